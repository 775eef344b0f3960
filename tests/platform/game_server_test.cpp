#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/temporary_folder.h"
#include "platform/gameserver/game_server.h"
#include "platform/runtime/http_client.h"

using namespace Platform;
using json = nlohmann::json;

namespace {

constexpr const char* KEY = "test-server-key";

class GameServerTest : public testing::Test {
protected:
    GameServerTest() : server({.database = folder.Path() / "server.db", .serverKey = KEY, .idleSeconds = 0}) {
        port = server.Listen("127.0.0.1", 0);
    }

    RuntimeResponse Post(std::string_view route, const json& body, std::string token = "", bool withKey = false) {
        HttpRequest request{.address = fmt::format("http://127.0.0.1:{}/v1/{}", port, route),
                            .bearerToken = std::move(token)};
        if (withKey) request.headers.push_back(std::string("X-Server-Key: ") + KEY);
        return HttpPostJson(request, body.dump());
    }

    json SignIn(const std::string& id) {
        const RuntimeResponse answer = Post("auth/custom", {{"id", id}, {"create", true}}, "", true);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return json::parse(answer.body);
    }

    TemporaryFolder folder;
    GameServer server;
    int port = -1;
};

}  // namespace

TEST_F(GameServerTest, SignsInOnlyWithTheKeyAndKeepsTokensAsHashes) {
    ASSERT_GT(port, 0);
    EXPECT_EQ(Post("auth/custom", {{"id", "player"}, {"create", true}}).status, 401);
    EXPECT_EQ(Post("auth/custom", {{"id", "player"}, {"create", false}}, "", true).status, 404);
    const json first = SignIn("player");
    EXPECT_TRUE(first["created"].get<bool>());
    const json again = SignIn("player");
    EXPECT_FALSE(again["created"].get<bool>());
    EXPECT_EQ(again["userId"], first["userId"]);
    EXPECT_EQ(first["userName"].get<std::string>().size(), 10);
    EXPECT_EQ(Post("auth/custom", {{"id", std::string(129, 'x')}, {"create", true}}, "", true).status, 400);

    const std::string database = Files::Read(folder.Path() / "server.db").value_or("") +
                                 Files::Read(folder.Path() / "server.db-wal").value_or("");
    EXPECT_THAT(database, Not(testing::HasSubstr(first["token"].get<std::string>())));
    EXPECT_THAT(database, Not(testing::HasSubstr(first["refreshToken"].get<std::string>())));

    // A logout revokes both tokens.
    const std::string token = again["token"];
    EXPECT_EQ(Post("session/logout", {{"refreshToken", again["refreshToken"]}}, token).status, 200);
    EXPECT_EQ(Post("storage/list", {{"collection", "saves"}}, token).status, 401);
    EXPECT_EQ(Post("session/refresh", {{"refreshToken", again["refreshToken"]}}, "", true).status, 401);
    EXPECT_EQ(Post("session/refresh", {{"refreshToken", first["refreshToken"]}}, "", true).status, 200);
}

TEST_F(GameServerTest, ListsInPagesOfAHundredAndActsOnlyForTheSessionsOwnUser) {
    const json player = SignIn("player");
    const json other = SignIn("other");
    const std::string token = player["token"];
    json objects = json::array();
    for (int i = 0; i < 230; ++i) {
        objects.push_back({{"collection", "saves"}, {"key", fmt::format("k{:03}", i)}, {"value", R"({"n":1})"}});
    }
    objects.push_back({{"collection", "saves"}, {"key", "'); DROP TABLE objects; --"}, {"value", "{}"}});
    ASSERT_EQ(Post("storage/write", {{"objects", objects}}, token).status, 200);
    EXPECT_EQ(
        Post("storage/write", {{"objects", {{{"collection", "saves"}, {"key", "a"}, {"value", "[1]"}}}}}, token).status,
        400);

    std::vector<std::size_t> pages;
    std::string cursor;
    do {
        const RuntimeResponse answer = Post("storage/list", {{"collection", "saves"}, {"cursor", cursor}}, token);
        ASSERT_EQ(answer.status, 200);
        const json page = json::parse(answer.body);
        pages.push_back(page["objects"].size());
        cursor = page.value("cursor", "");
    } while (!cursor.empty());
    EXPECT_THAT(pages, testing::ElementsAre(100, 100, 31));

    EXPECT_EQ(Post("storage/list", {{"collection", "saves"}, {"owner", other["userId"]}}, token).status, 403);
    EXPECT_EQ(Post("storage/delete",
                   {{"objects", {{{"collection", "saves"}, {"key", "k000"}, {"owner", other["userId"]}}}}}, token)
                  .status,
              403);
    const json theirs = json::parse(Post("storage/list", {{"collection", "saves"}}, other["token"]).body);
    EXPECT_TRUE(theirs["objects"].empty());

    GameServerOperator::SetFailing(folder.Path() / "server.db", "list", true);
    const RuntimeResponse failed = Post("storage/list", {{"collection", "saves"}}, token);
    EXPECT_EQ(failed.status, 403);
    EXPECT_THAT(failed.body, testing::HasSubstr("message"));
    GameServerOperator::SetFailing(folder.Path() / "server.db", "list", false);
    EXPECT_EQ(Post("storage/list", {{"collection", "saves"}}, token).status, 200);
}
