#include <gmock/gmock.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/ranges.h>
#include <fstream>
#include <map>
#include <random>

#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "platform/game_server_client.h"
#include "platform/gameserver/game_server.h"
#include "platform/runtime/http_client.h"
#include "postgres_cluster/postgres_cluster.h"

using namespace Platform;
using json = nlohmann::json;
using namespace GameServerClient;

namespace {

/// The account's stored objects, key by key.
std::map<std::string, std::string> StoredOf(const GameDatabase& database, const json& account) {
    std::map<std::string, std::string> stored;
    for (const GameServerOperator::StoredObject& object :
         GameServerOperator::Objects(database, account["userName"].get<std::string>())) {
        stored[object.collection + "/" + object.key] = object.value;
    }
    return stored;
}

enum class Storage { SQLite, PostgreSQL };

/// The storage of a test: a file in its folder, or a database of a throwaway cluster of its own.
struct TestDatabase {
    explicit TestDatabase(Storage storage) {
        if (storage == Storage::SQLite) {
            database = folder.Path() / "server.db";
        } else {
            cluster.emplace();
            database = GameDatabase::Address(cluster->NewDatabase());
        }
    }

    /// All that the storage keeps, as text.
    std::string Everything() const {
        if (!cluster) {
            return Files::Read(folder.Path() / "server.db").value_or("") +
                   Files::Read(folder.Path() / "server.db-wal").value_or("");
        }
        std::string everything;
        for (const char* table : {"users", "identities", "sessions", "objects", "failures"}) {
            everything += Testing::PostgresCluster::Query(database.address, fmt::format("SELECT * FROM {}", table));
        }
        return everything;
    }

    /// How many sessions the storage keeps.
    int Sessions() const {
        constexpr const char* COUNT = "SELECT count(*) FROM sessions";
        if (cluster) return std::stoi(Testing::PostgresCluster::Query(database.address, COUNT));
        sqlite3* opened = nullptr;
        int count = -1;
        if (sqlite3_open_v2(database.file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_exec(
                opened, COUNT,
                [](void* found, int, char** values, char**) {
                    *static_cast<int*>(found) = std::stoi(values[0]);
                    return 0;
                },
                &count, nullptr);
        }
        sqlite3_close(opened);
        return count;
    }

    TemporaryFolder folder;
    std::optional<Testing::PostgresCluster> cluster;
    GameDatabase database;
};

std::string StorageName(const testing::TestParamInfo<Storage>& info) {
    return info.param == Storage::SQLite ? "SQLite" : "PostgreSQL";
}

class GameServerTest : public testing::TestWithParam<Storage> {
protected:
    GameServerTest()
        : stored(GetParam()),
          database(stored.database),
          server({.database = database,
                  .serverKey = KEY,
                  .platformPublicKey = platformKey.publicPem,
                  .bundleId = BUNDLE_ID,
                  .idleSeconds = 0,
                  .followsTestClock = true}) {
        port = server.Listen("127.0.0.1", 0);
    }

    RuntimeResponse Post(std::string_view route, const json& body, std::string token = "", bool withKey = false,
                         std::int64_t time = -1) {
        return PostTo(port, route, body, std::move(token), withKey, time);
    }

    json SignIn(const std::string& id, std::int64_t time = -1) { return SignInTo(port, id, time); }

    PlatformKey platformKey;
    TestDatabase stored;
    GameDatabase database;
    GameServer server;
    int port = -1;
};

INSTANTIATE_TEST_SUITE_P(Storages, GameServerTest, testing::Values(Storage::SQLite, Storage::PostgreSQL), StorageName);

}  // namespace

TEST_P(GameServerTest, SignsInOnlyWithTheKeyAndKeepsTokensAsHashes) {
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

    const std::string everything = stored.Everything();
    EXPECT_THAT(everything, testing::HasSubstr(first["userName"].get<std::string>()));
    EXPECT_THAT(everything, Not(testing::HasSubstr(first["token"].get<std::string>())));
    EXPECT_THAT(everything, Not(testing::HasSubstr(first["refreshToken"].get<std::string>())));

    // A logout revokes both tokens.
    const std::string token = again["token"];
    EXPECT_EQ(Post("session/logout", {{"refreshToken", again["refreshToken"]}}, token).status, 200);
    EXPECT_EQ(Post("storage/list", {{"collection", "saves"}}, token).status, 401);
    EXPECT_EQ(Post("session/refresh", {{"refreshToken", again["refreshToken"]}}, "", true).status, 401);
    EXPECT_EQ(Post("session/refresh", {{"refreshToken", first["refreshToken"]}}, "", true).status, 200);
}

// A Play Games user id is no secret: it signs in only with the platform's fresh signature of it, used once. The account
// that an older build made for the bare id, as a device, is reached and becomes the player's Play Games account, which
// the bare id reaches no more.
TEST_P(GameServerTest, PlayGamesSignsInOnlyByAFreshSignatureAndTakesOverItsOlderDeviceAccount) {
    constexpr std::int64_t NOW = 1'772'452'800;
    constexpr std::uint64_t MILLISECONDS = NOW * 1000;
    const auto post = [&](std::string_view route, const json& body, std::string token = "") {
        const bool withKey = token.empty();
        return Post(route, body, std::move(token), withKey, NOW);
    };
    const auto device = [&](bool create) { return post("auth/device", {{"id", "g-player"}, {"create", create}}); };
    const json old = json::parse(device(true).body);
    ASSERT_EQ(post("storage/write", {{"objects", {Saved("GameData", 7)}}}, old["token"]).status, 200);

    const PlatformKey stranger;
    json anothersSignature = platformKey.Signed("salt-b", MILLISECONDS, "g-someone");
    anothersSignature["playerId"] = "g-player";
    struct Case {
        const char* name;
        json body;
        int status;
    };
    const std::vector<Case> refused{
        {"the bare user id", {{"playerId", "g-player"}, {"create", true}}, 400},
        {"another platform's key", stranger.Signed("salt-a", MILLISECONDS, "g-player"), 401},
        {"another player's signature", anothersSignature, 401},
        {"another game's signature", platformKey.Signed("salt-e", MILLISECONDS, "g-player", "com.elsewhere"), 401},
        {"three days old", platformKey.Signed("salt-c", MILLISECONDS - 3ull * 24 * 3600 * 1000, "g-player"), 401},
        {"an hour ahead", platformKey.Signed("salt-d", MILLISECONDS + 3600ull * 1000, "g-player"), 401},
    };
    for (const Case& test : refused) {
        EXPECT_EQ(post("auth/playgames", test.body).status, test.status) << test.name;
    }
    // None of them moved the older account.
    EXPECT_EQ(json::parse(device(false).body)["userId"], old["userId"]);

    const json fresh = platformKey.Signed("salt-1", MILLISECONDS, "g-player");
    const RuntimeResponse signedIn = post("auth/playgames", fresh);
    ASSERT_EQ(signedIn.status, 200) << signedIn.body;
    EXPECT_EQ(json::parse(signedIn.body)["userId"], old["userId"]);
    EXPECT_FALSE(json::parse(signedIn.body)["created"].get<bool>());
    EXPECT_EQ(post("auth/playgames", fresh).status, 401) << "the same signature again";
    // Whoever signed in by the bare id before keeps no session of the account, nor a refresh of one.
    EXPECT_EQ(post("storage/list", {{"collection", "saves"}}, old["token"]).status, 401);
    EXPECT_EQ(post("session/refresh", {{"refreshToken", old["refreshToken"]}}).status, 401);

    // The bare id reaches the account no more; one that makes an account makes another, empty one.
    EXPECT_EQ(device(false).status, 404);
    const json squatter = json::parse(device(true).body);
    EXPECT_NE(squatter["userId"], old["userId"]);
    const RuntimeResponse again = post("auth/playgames", platformKey.Signed("salt-2", MILLISECONDS, "g-player"));
    ASSERT_EQ(again.status, 200);
    const json session = json::parse(again.body);
    EXPECT_EQ(session["userId"], old["userId"]);
    const RuntimeResponse read =
        post("storage/read", {{"objects", {{{"collection", "saves"}, {"key", "GameData"}}}}}, session["token"]);
    EXPECT_EQ(json::parse(read.body)["objects"][0]["value"], Saved("GameData", 7)["value"]) << read.body;
    EXPECT_EQ(post("storage/list", {{"collection", "saves"}}, json::parse(signedIn.body)["token"]).status, 200)
        << "a later signed sign-in ends no session";

    // A player without an older account gets a new one, and only when asked to.
    json newcomer = platformKey.Signed("salt-3", MILLISECONDS, "g-newcomer");
    newcomer["create"] = false;
    EXPECT_EQ(post("auth/playgames", newcomer).status, 404);
    const RuntimeResponse made = post("auth/playgames", platformKey.Signed("salt-4", MILLISECONDS, "g-newcomer"));
    ASSERT_EQ(made.status, 200);
    EXPECT_TRUE(json::parse(made.body)["created"].get<bool>());
}

// A signature's salt is remembered for as long as the signature could be taken, its last second included: overheard, it
// signs in to nothing at any time.
TEST_P(GameServerTest, ASignatureReplayedAtAnyTimeOfItsWindowSignsInToNothing) {
    constexpr std::int64_t SIGNED = 1'772'452'800;
    constexpr std::int64_t WINDOW = 10 * 60;
    const json signature = platformKey.Signed("salt-1", SIGNED * 1000, "g-player");
    ASSERT_EQ(Post("auth/playgames", signature, "", true, SIGNED).status, 200);
    for (const std::int64_t replayed :
         {SIGNED, SIGNED + 1, SIGNED + WINDOW - 1, SIGNED + WINDOW, SIGNED + WINDOW + 1}) {
        EXPECT_EQ(Post("auth/playgames", signature, "", true, replayed).status, 401) << replayed - SIGNED << " s later";
    }
    // Once the window is over, the salt is forgotten and another signature may bring it.
    const std::int64_t later = SIGNED + 2 * WINDOW;
    EXPECT_EQ(Post("auth/playgames", platformKey.Signed("salt-1", later * 1000, "g-player"), "", true, later).status,
              200);
}

// An account of an older build signs in by its user id, which travels, until a device of the player retires it:
// whoever signed in by it before keeps no session then, and the device that retired it keeps its own.
TEST_P(GameServerTest, ACustomIdUnlinkedEndsTheAccountsOtherSessions) {
    const json device = SignIn("device-a");
    const std::string userId = device["userId"];
    ASSERT_EQ(Post("account/link/custom", {{"id", userId}}, device["token"]).status, 200);
    const RuntimeResponse overheard = Post("auth/custom", {{"id", userId}}, "", true);
    ASSERT_EQ(overheard.status, 200);
    const json eavesdropper = json::parse(overheard.body);
    ASSERT_EQ(eavesdropper["userId"], userId);

    // An id that is not linked unlinks nothing and ends nothing.
    EXPECT_EQ(Post("account/unlink/custom", {{"id", "never-linked"}}, device["token"]).status, 200);
    EXPECT_EQ(Post("storage/list", {{"collection", "saves"}}, eavesdropper["token"]).status, 200);

    EXPECT_EQ(Post("account/unlink/custom", {{"id", userId}}, device["token"]).status, 200);
    EXPECT_EQ(Post("storage/list", {{"collection", "saves"}}, eavesdropper["token"]).status, 401);
    EXPECT_EQ(Post("session/refresh", {{"refreshToken", eavesdropper["refreshToken"]}}, "", true).status, 401);
    EXPECT_EQ(Post("storage/list", {{"collection", "saves"}}, device["token"]).status, 200);
    EXPECT_EQ(Post("session/refresh", {{"refreshToken", device["refreshToken"]}}, "", true).status, 200);
}

TEST_P(GameServerTest, ListsInPagesOfAHundredAndActsOnlyForTheSessionsOwnUser) {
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
    // A value is any JSON object text, laid out over lines or not, and reads back as it was written.
    const json laidOut = {{"collection", "notes"}, {"key", "a"}, {"value", "{\n\t\"n\": 1\r\n}"}};
    ASSERT_EQ(Post("storage/write", {{"objects", {laidOut}}}, token).status, 200);
    const RuntimeResponse read = Post("storage/read", {{"objects", {{{"collection", "notes"}, {"key", "a"}}}}}, token);
    EXPECT_EQ(json::parse(read.body)["objects"][0]["value"], laidOut["value"]) << read.body;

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
    // A cursor is the last key of a page; one that is no Base64, or decodes to bytes that no key holds (a byte that is
    // no UTF-8, a zero byte), is the client's fault on either storage.
    for (const char* made : {"!!!", "/w==", "YQBi", "AA=="}) {
        const RuntimeResponse answer = Post("storage/list", {{"collection", "saves"}, {"cursor", made}}, token);
        EXPECT_EQ(answer.status, 400) << made;
    }
    // Every key that may be written is a cursor that goes on: keys at the ends of the printable bytes, and the longest.
    const std::vector<std::string> edges{" ", " ~", "\"\\", "~", std::string(128, '~')};
    json edgeObjects = json::array();
    for (const std::string& key : edges)
        edgeObjects.push_back({{"collection", "edges"}, {"key", key}, {"value", "{}"}});
    ASSERT_EQ(Post("storage/write", {{"objects", edgeObjects}}, token).status, 200);
    std::vector<std::string> walked;
    cursor.clear();
    do {
        const RuntimeResponse answer =
            Post("storage/list", {{"collection", "edges"}, {"limit", 1}, {"cursor", cursor}}, token);
        ASSERT_EQ(answer.status, 200) << cursor;
        const json page = json::parse(answer.body);
        for (const json& object : page["objects"]) walked.push_back(object["key"]);
        cursor = page.value("cursor", "");
    } while (!cursor.empty());
    EXPECT_EQ(walked, edges);

    EXPECT_EQ(Post("storage/list", {{"collection", "saves"}, {"owner", other["userId"]}}, token).status, 403);
    EXPECT_EQ(Post("storage/delete",
                   {{"objects", {{{"collection", "saves"}, {"key", "k000"}, {"owner", other["userId"]}}}}}, token)
                  .status,
              403);
    const json theirs = json::parse(Post("storage/list", {{"collection", "saves"}}, other["token"]).body);
    EXPECT_TRUE(theirs["objects"].empty());

    GameServerOperator::SetFailing(database, "list", true);
    const RuntimeResponse failed = Post("storage/list", {{"collection", "saves"}}, token);
    EXPECT_EQ(failed.status, 403);
    EXPECT_THAT(failed.body, testing::HasSubstr("message"));
    GameServerOperator::SetFailing(database, "list", false);
    EXPECT_EQ(Post("storage/list", {{"collection", "saves"}}, token).status, 200);
}

// Eight players at once, each writing, listing and deleting its own saves: every answer is right for its player alone,
// and the database ends holding what each one's answered requests left.
TEST_P(GameServerTest, AnswersEightClientsAtOnceEachForItsOwnObjects) {
    constexpr int CLIENTS = 8;
    constexpr int REQUESTS = 125;
    std::vector<json> accounts;
    for (int client = 0; client < CLIENTS; ++client) accounts.push_back(SignIn(fmt::format("client{}", client)));
    std::vector<std::vector<std::string>> faults(CLIENTS);
    std::vector<std::map<std::string, std::string>> expected(CLIENTS);
    {
        std::vector<std::jthread> clients;
        for (int client = 0; client < CLIENTS; ++client) {
            clients.emplace_back([&, client] {
                const std::string token = accounts[client]["token"];
                std::map<std::string, int> kept;
                auto fault = [&](int request, std::string what) {
                    faults[client].push_back(fmt::format("request {}: {}", request, what));
                };
                for (int request = 0; request < REQUESTS; ++request) {
                    const std::string key = fmt::format("c{}k{:02}", client, request % 20);
                    if (request % 5 == 3) {
                        const RuntimeResponse answer = Post("storage/list", {{"collection", "saves"}}, token);
                        if (answer.status != 200) {
                            fault(request, fmt::format("list answered {}", answer.status));
                            continue;
                        }
                        std::map<std::string, int> listed;
                        const json page = json::parse(answer.body);
                        for (const json& object : page["objects"]) {
                            listed[object["key"]] = json::parse(object["value"].get<std::string>())["n"];
                        }
                        if (listed != kept) fault(request, fmt::format("listed {} for {}", listed, kept));
                    } else if (request % 5 == 4) {
                        const RuntimeResponse answer =
                            Post("storage/delete", {{"objects", {{{"collection", "saves"}, {"key", key}}}}}, token);
                        if (answer.status != 200) fault(request, fmt::format("delete answered {}", answer.status));
                        kept.erase(key);
                    } else {
                        const int number = client * 1000 + request;
                        const RuntimeResponse answer =
                            Post("storage/write", {{"objects", {Saved(key, number)}}}, token);
                        if (answer.status != 200) fault(request, fmt::format("write answered {}", answer.status));
                        kept[key] = number;
                    }
                }
                for (const auto& [key, number] : kept) {
                    expected[client]["saves/" + key] = json{{"n", number}}.dump();
                }
            });
        }
    }
    for (int client = 0; client < CLIENTS; ++client) {
        EXPECT_EQ(faults[client].size(), 0u) << "client " << client << ", first " << faults[client].front();
        EXPECT_EQ(StoredOf(database, accounts[client]), expected[client]) << "client " << client;
    }
}

// A server's port is its own while it listens, so that another process binding it is refused rather than handed some
// of its connections, and it is free again as soon as the server ends, though the connections it closed wait out
// their end.
TEST_P(GameServerTest, HoldsItsPortAloneAndLetsItGoWhenItEnds) {
    ASSERT_GT(port, 0);
    ASSERT_FALSE(SignIn("player").empty());
    GameServer second({.database = database, .serverKey = KEY, .idleSeconds = 0});
    EXPECT_EQ(second.Listen("127.0.0.1", port), -1);
    server.Stop();
    GameServer again({.database = database, .serverKey = KEY, .idleSeconds = 0});
    EXPECT_EQ(again.Listen("127.0.0.1", port), port);
    EXPECT_FALSE(SignInTo(port, "player").empty());
}

// The storage keeps only sessions that may still be used: one that is refreshed or logged out is deleted as it ends,
// and those whose tokens have both expired are deleted sixteen at a time as sessions are made, the longest expired
// first, so that a sign-in does no more than a little of it.
TEST_P(GameServerTest, ForgetsSessionsThatCanNeverBeUsedAgain) {
    constexpr std::int64_t NOW = 1'772'452'800;
    constexpr std::int64_t DAY = 24 * 60 * 60;
    const json player = SignIn("player", NOW);
    const json other = SignIn("other", NOW + 2 * DAY);
    EXPECT_EQ(stored.Sessions(), 2);
    const RuntimeResponse refreshed =
        Post("session/refresh", {{"refreshToken", player["refreshToken"]}}, "", true, NOW + DAY);
    ASSERT_EQ(refreshed.status, 200);
    EXPECT_EQ(stored.Sessions(), 2);
    const json renewed = json::parse(refreshed.body);
    ASSERT_EQ(
        Post("session/logout", {{"refreshToken", renewed["refreshToken"]}}, renewed["token"], false, NOW + DAY).status,
        200);
    EXPECT_EQ(stored.Sessions(), 1);

    for (int i = 0; i < 20; ++i) SignIn("player", NOW);
    EXPECT_EQ(stored.Sessions(), 21);
    // Thirty-one days on, the twenty have expired and the other player's has not.
    const std::int64_t later = NOW + 31 * DAY;
    SignIn("player", later);
    EXPECT_EQ(stored.Sessions(), 21 - 16 + 1);
    const RuntimeResponse refreshedLater =
        Post("session/refresh", {{"refreshToken", other["refreshToken"]}}, "", true, later);
    ASSERT_EQ(refreshedLater.status, 200);
    EXPECT_EQ(stored.Sessions(), 2);
    EXPECT_EQ(
        Post("storage/list", {{"collection", "saves"}}, json::parse(refreshedLater.body)["token"], false, later).status,
        200);
}

// A request with no token, a made-up one, one that has expired or one of another player reaches nothing of the first
// player's and changes nothing.
TEST_P(GameServerTest, RefusesMissingExpiredAndOtherPlayersTokensAndChangesNothing) {
    constexpr std::int64_t NOW = 1'772'452'800;
    const json player = SignIn("player", NOW);
    const json other = SignIn("other", NOW);
    const std::string owner = player["userId"];
    ASSERT_EQ(Post("storage/write", {{"objects", {Saved("slot", 1)}}}, player["token"], false, NOW).status, 200);
    const std::map<std::string, std::string> before = StoredOf(database, player);

    const json write = {{"objects", {Saved("slot", 2), Saved("new", 3)}}};
    json theirSlot = Saved("slot", 2);
    theirSlot["owner"] = owner;
    const json writeTheirs = {{"objects", {theirSlot}}};
    const json remove = {{"objects", {{{"collection", "saves"}, {"key", "slot"}}}}};
    const json removeTheirs = {{"objects", {{{"collection", "saves"}, {"key", "slot"}, {"owner", owner}}}}};
    const json listTheirs = {{"collection", "saves"}, {"owner", owner}};
    const std::int64_t expired = NOW + 2 * 60 * 60 + 1;
    struct Refused {
        std::string name;
        std::string route;
        json body;
        std::string token;
        std::int64_t time;
        int status;
    };
    const std::vector<Refused> refusals{
        {"no token, write", "storage/write", write, "", NOW, 401},
        {"no token, delete", "storage/delete", remove, "", NOW, 401},
        {"no token, list", "storage/list", listTheirs, "", NOW, 401},
        {"no token, read", "storage/read", remove, "", NOW, 401},
        {"made-up token", "storage/write", write, "not-a-token", NOW, 401},
        {"expired, write", "storage/write", write, player["token"], expired, 401},
        {"expired, delete", "storage/delete", remove, player["token"], expired, 401},
        {"expired, list", "storage/list", {{"collection", "saves"}}, player["token"], expired, 401},
        {"expired, read", "storage/read", remove, player["token"], expired, 401},
        {"other's token, write", "storage/write", writeTheirs, other["token"], NOW, 403},
        {"other's token, delete", "storage/delete", removeTheirs, other["token"], NOW, 403},
        {"other's token, list", "storage/list", listTheirs, other["token"], NOW, 403},
        {"other's token, read", "storage/read", removeTheirs, other["token"], NOW, 403},
    };
    for (const Refused& refused : refusals) {
        const RuntimeResponse answer = Post(refused.route, refused.body, refused.token, false, refused.time);
        EXPECT_EQ(answer.status, refused.status) << refused.name << ": " << answer.body;
        EXPECT_FALSE(json::parse(answer.body, nullptr, false).contains("objects")) << refused.name;
        EXPECT_EQ(StoredOf(database, player), before) << refused.name;
        EXPECT_TRUE(StoredOf(database, other).empty()) << refused.name;
    }
    // What the other player writes with their own token is theirs alone.
    ASSERT_EQ(Post("storage/write", write, other["token"], false, NOW).status, 200);
    ASSERT_EQ(Post("storage/delete", remove, other["token"], false, NOW).status, 200);
    EXPECT_EQ(StoredOf(database, player), before);
    EXPECT_EQ(StoredOf(database, other).size(), 1u);
    // An expired session is refreshed, and the new token reaches the player's objects again.
    const RuntimeResponse refreshed =
        Post("session/refresh", {{"refreshToken", player["refreshToken"]}}, "", true, expired);
    ASSERT_EQ(refreshed.status, 200);
    const RuntimeResponse listed =
        Post("storage/list", {{"collection", "saves"}}, json::parse(refreshed.body)["token"], false, expired);
    ASSERT_EQ(listed.status, 200);
    EXPECT_EQ(json::parse(listed.body)["objects"].size(), 1u);
}

/// Fork copies only the calling thread, so a parent with others could leave the child a lock that no one releases.
bool SingleThreaded() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) return std::stoi(line.substr(8)) == 1;
    }
    return false;
}

/// Runs a server in a process of its own on the database, and answers its id and port.
std::pair<pid_t, int> ServeInChild(const std::filesystem::path& database) {
    int pipes[2];
    if (pipe(pipes) != 0) return {-1, -1};
    const pid_t child = fork();
    if (child == 0) {
        close(pipes[0]);
        try {
            GameServer server({.database = database, .serverKey = KEY, .idleSeconds = 0});
            const int port = server.Listen("127.0.0.1", 0);
            if (write(pipes[1], &port, sizeof port) != sizeof port) _exit(2);
            server.WaitUntilStopped();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    close(pipes[1]);
    int port = -1;
    if (child < 0 || read(pipes[0], &port, sizeof port) != sizeof port) port = -1;
    close(pipes[0]);
    return {child, port};
}

/// The number that a stored object of the player holds.
int NumberIn(const std::map<std::string, std::string>& stored, const std::string& key) {
    const auto found = stored.find("saves/" + key);
    return found == stored.end() ? -1 : json::parse(found->second)["n"].get<int>();
}

// The server dies at once, fifty times at random moments, while one player writes without pause, two objects a
// request: every write that it answered is in the database, the one on its way is kept whole or not at all, and each
// new server opens the database and serves the same account.
TEST(KilledGameServer, LosesNoWriteThatItAnswered) {
    constexpr int KILLS = 50;
    const TemporaryFolder folder;
    const auto database = folder.Path() / "server.db";
    std::mt19937 random(16);
    std::uniform_int_distribution<int> delay(5, 120);
    std::map<std::string, int> answered;
    json player;
    int number = 0;
    int keptOnTheirWay = 0;
    for (int round = 0; round < KILLS; ++round) {
        ASSERT_TRUE(SingleThreaded()) << "round " << round;
        auto [child, port] = ServeInChild(database);
        ASSERT_GT(port, 0);
        const json signedIn = SignInTo(port, "player");
        if (round == 0) player = signedIn;
        ASSERT_EQ(signedIn["userId"], player["userId"]) << "round " << round;
        const std::string token = signedIn["token"];
        std::jthread killer([pid = child, wait = std::chrono::milliseconds(delay(random))] {
            std::this_thread::sleep_for(wait);
            kill(pid, SIGKILL);
        });
        const auto keyOf = [](int written) { return fmt::format("k{:02}", written % 20); };
        int onItsWay = -1;
        for (;; ++number) {
            const RuntimeResponse answer = PostTo(
                port, "storage/write", {{"objects", {Saved(keyOf(number), number), Saved("last", number)}}}, token);
            if (answer.status != 200) {
                onItsWay = number++;
                break;
            }
            answered[keyOf(number)] = number;
            answered["last"] = number;
        }
        killer.join();
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        const std::map<std::string, std::string> stored = StoredOf(database, player);
        const bool lastKept = NumberIn(stored, "last") == onItsWay;
        EXPECT_EQ(NumberIn(stored, keyOf(onItsWay)) == onItsWay, lastKept) << "round " << round;
        if (lastKept) {
            ++keptOnTheirWay;
            answered[keyOf(onItsWay)] = onItsWay;
            answered["last"] = onItsWay;
        }
        for (const auto& [key, written] : answered) EXPECT_EQ(NumberIn(stored, key), written) << key;
    }
    EXPECT_EQ(answered.size(), 21u);
    // At least one answered write a round on average; how many more depends on the machine's speed.
    EXPECT_GT(answered["last"], KILLS);
    // Kills fell after a write reached the database and before its answer, and before it reached it.
    EXPECT_GT(keptOnTheirWay, 0);
    EXPECT_LT(keptOnTheirWay, KILLS);

    GameServer again({.database = database, .serverKey = KEY, .idleSeconds = 0});
    const int newPort = again.Listen("127.0.0.1", 0);
    const json back = SignInTo(newPort, "player");
    EXPECT_EQ(back["userId"], player["userId"]);
    const RuntimeResponse listed = PostTo(newPort, "storage/list", {{"collection", "saves"}}, back["token"]);
    ASSERT_EQ(listed.status, 200);
    EXPECT_EQ(json::parse(listed.body)["objects"].size(), answered.size());
}

// A restarted database has ended every connection that the server kept to it; none of them costs a request its
// answer, whether the requests come one by one or eight at once. While the database is away the log tells of it
// once, one line, and once more when it answers again, however many requests failed between; a lone failed request
// only by its own line.
TEST(GameServerOnPostgreSQL, ARestartedDatabaseCostsNoAnswerAndAnOutageIsLoggedOnce) {
    Testing::PostgresCluster cluster;
    GameServer server({.database = GameDatabase::Address(cluster.NewDatabase()), .serverKey = KEY, .idleSeconds = 0});
    const int port = server.Listen("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    const std::string token = SignInTo(port, "player")["token"];
    const auto list = [&] { return PostTo(port, "storage/list", {{"collection", "saves"}}, token).status; };
    // Eight requests at once, so that the server keeps as many connections.
    const auto eightAtOnce = [&] {
        std::vector<int> statuses(8);
        std::vector<std::thread> clients;
        for (int& status : statuses) clients.emplace_back([&] { status = list(); });
        for (std::thread& client : clients) client.join();
        return statuses;
    };
    for (int round = 0; round < 3; ++round) ASSERT_THAT(eightAtOnce(), testing::Each(200));

    cluster.Stop();
    cluster.Start();
    std::vector<int> oneByOne;
    for (int i = 0; i < 12; ++i) oneByOne.push_back(list());
    EXPECT_THAT(oneByOne, testing::Each(200));
    for (int round = 0; round < 3; ++round) ASSERT_THAT(eightAtOnce(), testing::Each(200));
    cluster.Stop();
    cluster.Start();
    EXPECT_THAT(eightAtOnce(), testing::Each(200));

    Log::Capture log;
    cluster.Stop();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list(), 500);
    const std::vector<std::string> errors = log.Take();
    ASSERT_EQ(errors.size(), 1u) << fmt::format("{}", fmt::join(errors, "\n---\n"));
    EXPECT_THAT(errors.front(), testing::HasSubstr("storage/list"));
    EXPECT_THAT(errors.front(), testing::Not(testing::HasSubstr("\n")));
    cluster.Start();
    EXPECT_EQ(list(), 200);
    EXPECT_EQ(list(), 200);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_THAT(log.Take(Log::Severity::Warning),
                testing::ElementsAre(testing::HasSubstr("again after 20 failed requests")));

    // A lone failure is told by its own line alone.
    cluster.Stop();
    EXPECT_EQ(list(), 500);
    cluster.Start();
    EXPECT_EQ(list(), 200);
    EXPECT_EQ(log.Take().size(), 1u);
    EXPECT_TRUE(log.Take(Log::Severity::Warning).empty());
}

// The database ends the connections of requests that wait in it (an operator ends them, or a restart) before their
// work is committed: a write's transaction and a query outside one run again on new connections, and are answered, the
// write landing once. After a restart, no connection that it ended is handed to a request, so a request that the
// database ends once more still has its new connection to run again on.
TEST(GameServerOnPostgreSQL, RequestsWhoseConnectionsEndBeforeTheirCommitRunAgain) {
    Testing::PostgresCluster cluster;
    const std::string address = cluster.NewDatabase();
    GameServer server({.database = GameDatabase::Address(address), .serverKey = KEY, .idleSeconds = 0});
    const int port = server.Listen("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    const std::string token = SignInTo(port, "player")["token"];
    const auto query = [&](const std::string& sql) { return Testing::PostgresCluster::Query(address, sql); };
    // Whether `count` connections wait for the event, within ten seconds.
    const auto waiting = [&](std::string_view event, int count) {
        for (int i = 0; i < 200; ++i) {
            const std::string sql = fmt::format("SELECT count(*) FROM pg_stat_activity WHERE wait_event = '{}'", event);
            if (query(sql) == fmt::format("{}\n", count)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    };
    query("CREATE TABLE let_go (go BOOLEAN)");
    // Another client holds a table until it is told to let it go, while the requests wait in the database for it; the
    // database ends their connections once. Answers the requests' statuses.
    const auto endedWhileWaiting = [&](std::string_view table, const std::vector<std::pair<std::string, json>>& posts) {
        query("DELETE FROM let_go");
        std::thread holder([&] {
            query(fmt::format(R"(DO $$ BEGIN LOCK TABLE {} IN ACCESS EXCLUSIVE MODE;
                WHILE NOT EXISTS (SELECT 1 FROM let_go) LOOP PERFORM pg_sleep(0.02); END LOOP; END $$)",
                              table));
        });
        EXPECT_TRUE(waiting("PgSleep", 1));
        std::vector<int> statuses(posts.size());
        std::vector<std::thread> clients;
        for (std::size_t i = 0; i < posts.size(); ++i) {
            clients.emplace_back([&, i] { statuses[i] = PostTo(port, posts[i].first, posts[i].second, token).status; });
        }
        const int count = static_cast<int>(posts.size());
        EXPECT_TRUE(waiting("relation", count));
        query("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE wait_event = 'relation'");
        // Back on new connections, they wait again.
        EXPECT_TRUE(waiting("relation", count));
        query("INSERT INTO let_go VALUES (true)");
        holder.join();
        for (std::thread& client : clients) client.join();
        return statuses;
    };
    const json listing{{"collection", "saves"}};
    EXPECT_THAT(
        endedWhileWaiting("objects", {{"storage/write", {{"objects", {Saved("a", 1)}}}}, {"storage/list", listing}}),
        testing::ElementsAre(200, 200));
    EXPECT_EQ(query("SELECT count(*) FROM objects"), "1\n");

    // Eight requests at once, so that the server keeps as many connections for the restart to end.
    std::vector<std::thread> clients;
    for (int i = 0; i < 8; ++i) clients.emplace_back([&] { PostTo(port, "storage/list", listing, token); });
    for (std::thread& client : clients) client.join();
    cluster.Stop();
    cluster.Start();
    EXPECT_THAT(endedWhileWaiting("sessions", {{"storage/list", listing}, {"storage/list", listing}}),
                testing::ElementsAre(200, 200));
}
