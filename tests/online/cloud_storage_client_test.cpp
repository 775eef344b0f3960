// The game's client of the game server facing a server that misbehaves: every failure is told as one, never taken for
// success or for an empty cloud.

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "online/remote/game_server_remote_storage.h"
#include "support/test_scene.h"
#include "support/test_services.h"

using Saves::Remote::Account;
using Saves::Remote::Storages::GameServerRemoteStorage;
using Saves::Remote::Storages::Outcome;
using Saves::Remote::Storages::StorageEntry;

namespace {

class Host : public Component {
public:
    Routine Await(Routine inner, std::shared_ptr<bool> ended) {
        co_yield std::move(inner);
        *ended = true;
    }
};

/// How the server answers the route that misbehaves; it signs in, and answers the other routes, as the game server
/// does.
enum class Misbehaviour { Garbage, WrongShape, ServerFault, Slow };

class MisbehavingServer {
public:
    MisbehavingServer() {
        _server.Post(R"(/v1/([a-z/]+))", [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request.matches[1], response);
        });
        port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~MisbehavingServer() {
        _server.stop();
        _thread.join();
    }

    /// Set before the client asks.
    std::string misbehavingRoute;
    /// The session's times that a sign-in answers, as JSON numbers; none for two hours and a day from now.
    std::optional<std::pair<std::string, std::string>> sessionTimes;
    Misbehaviour misbehaviour = Misbehaviour::Garbage;
    std::atomic<int> writes = 0;
    std::atomic<int> refreshes = 0;
    int port = 0;

private:
    void Answer(const std::string& route, httplib::Response& response) {
        if (route == "storage/write") ++writes;
        if (route == "session/refresh") ++refreshes;
        if (route == misbehavingRoute) return Misbehave(response);
        const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
        if (route == "auth/custom") {
            const auto [expires, refreshExpires] =
                sessionTimes.value_or(std::pair{std::to_string(now + 7200), std::to_string(now + 86400)});
            return response.set_content(
                fmt::format(R"({{"token":"t","refreshToken":"r","expiresAt":{},"refreshExpiresAt":{},)"
                            R"("userId":"u1","userName":"NAME","created":false}})",
                            expires, refreshExpires),
                "application/json");
        }
        if (route == "storage/write") return response.set_content(R"({"written":1})", "application/json");
        if (route == "storage/delete") return response.set_content(R"({"deleted":1})", "application/json");
        if (route == "storage/list") {
            return response.set_content(R"({"objects":[{"collection":"saves","key":"Level3","value":"{}"}]})",
                                        "application/json");
        }
        if (route == "storage/read") return response.set_content(R"({"objects":[]})", "application/json");
        response.set_content("{}", "application/json");
    }

    void Misbehave(httplib::Response& response) const {
        switch (misbehaviour) {
            case Misbehaviour::Garbage:
                return response.set_content("<html><body>Sign in to the network</body></html>", "text/html");
            case Misbehaviour::WrongShape:
                return response.set_content(R"({"objects":7,"written":"all","deleted":0})", "application/json");
            case Misbehaviour::ServerFault:
                response.status = 500;
                return response.set_content("Internal Server Error", "text/plain");
            case Misbehaviour::Slow:
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                return response.set_content(R"({"written":1})", "application/json");
        }
    }

    httplib::Server _server;
    std::thread _thread;
};

struct CloudClient {
    CloudClient() : storage("http", "127.0.0.1", server.port, "key", 1) { host = scene.Add<Host>(); }

    /// Runs a routine of the storage to its end, stepping frames; false when it did not end within the time.
    bool Run(Routine routine, double seconds = 20) {
        const auto ended = std::make_shared<bool>(false);
        host->StartRoutine(host->Await(std::move(routine), ended));
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!*ended && std::chrono::steady_clock::now() < end) {
            scene.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *ended;
    }

    /// Runs the operation that asks on a route to its end, and tells whether it succeeded.
    bool Succeeds(const std::string& route) {
        if (route == "storage/write") {
            const auto written = std::make_shared<bool>(false);
            EXPECT_TRUE(Run(storage.Save({{"GameData", R"({"a":1})", StorageEntry::SavesCollectionKey}}, written)));
            return *written;
        }
        if (route == "storage/list") {
            const auto listed = std::make_shared<Outcome<std::vector<StorageEntry>>>();
            EXPECT_TRUE(Run(storage.LoadAll("saves", listed)));
            return !listed->Failed();
        }
        if (route == "storage/read") {
            const auto read = std::make_shared<Outcome<std::optional<std::string>>>();
            EXPECT_TRUE(Run(storage.Load("metadata", "metadata", read)));
            return !read->Failed();
        }
        const auto deleted = std::make_shared<bool>(false);
        EXPECT_TRUE(Run(storage.Delete("saves", deleted, {})));
        return *deleted;
    }

    bool SignIn() {
        bool signedIn = false;
        storage.Authenticated().Add(host, [&signedIn](Account) { signedIn = true; });
        return Run(storage.Authenticate(std::string("account"))) && signedIn;
    }

    TestServices services;
    TestScene scene;
    MisbehavingServer server;
    GameServerRemoteStorage storage;
    Ref<Host> host;
};

}  // namespace

TEST(CloudStorageClient, ABadAnswerToAWriteListReadOrDeleteIsAFailureAndTheGameGoesOn) {
    CloudClient client;
    ASSERT_TRUE(client.SignIn());
    const std::vector<std::string> routes{"storage/write", "storage/list", "storage/read", "storage/delete"};
    for (const std::string& route : routes) EXPECT_TRUE(client.Succeeds(route)) << route;
    client.scene.TakeErrors();

    for (const Misbehaviour misbehaviour :
         {Misbehaviour::Garbage, Misbehaviour::WrongShape, Misbehaviour::ServerFault}) {
        client.server.misbehaviour = misbehaviour;
        for (const std::string& route : routes) {
            client.server.misbehavingRoute = route;
            const std::string name = fmt::format("{} answered as {}", route, static_cast<int>(misbehaviour));
            EXPECT_FALSE(client.Succeeds(route)) << name;
            // One error line tells it, with the operation in brackets.
            EXPECT_THAT(client.scene.TakeErrors(), testing::SizeIs(1)) << name;
        }
    }
}

// A server that answers after the client's time is over is one that did not answer: the write is tried again, and
// then told as failed.
TEST(CloudStorageClient, AWriteThatIsAnsweredTooLateEachTimeIsAFailure) {
    CloudClient client;
    ASSERT_TRUE(client.SignIn());
    client.server.misbehaviour = Misbehaviour::Slow;
    client.server.misbehavingRoute = "storage/write";
    const auto written = std::make_shared<bool>(true);
    ASSERT_TRUE(
        client.Run(client.storage.Save({{"GameData", R"({"a":1})", StorageEntry::SavesCollectionKey}}, written)));
    EXPECT_FALSE(*written);
    EXPECT_EQ(client.server.writes, 1 + GameServerRemoteStorage::MAX_RETRIES);
    EXPECT_THAT(client.scene.TakeErrors(), testing::Contains(testing::HasSubstr("[Save]")));
}

// A session's times are the server's to give, at any end of their range, and a write goes on with them: one that has
// run out is refreshed first (here the refresh is refused, and the write is sent with the session it has).
TEST(CloudStorageClient, SessionTimesAtTheEndsOfTheirRangeNeitherOverflowNorStopAWrite) {
    struct Case {
        std::string expires;
        std::string refreshExpires;
        int refreshes;
    };
    const std::vector<Case> cases{
        {"-9223372036854775808", "9223372036854775807", 1},
        {"9223372036854775807", "-9223372036854775808", 0},
        {"-1e300", "1e300", 1},
    };
    for (const Case& times : cases) {
        CloudClient client;
        client.server.sessionTimes = {times.expires, times.refreshExpires};
        ASSERT_TRUE(client.SignIn()) << times.expires;
        const auto written = std::make_shared<bool>(false);
        ASSERT_TRUE(
            client.Run(client.storage.Save({{"GameData", R"({"a":1})", StorageEntry::SavesCollectionKey}}, written)));
        EXPECT_TRUE(*written) << times.expires;
        EXPECT_EQ(client.server.refreshes, times.refreshes) << times.expires;
        EXPECT_THAT(client.scene.TakeErrors(), testing::IsEmpty()) << times.expires;
        client.scene.TakeWarnings();
    }
}
