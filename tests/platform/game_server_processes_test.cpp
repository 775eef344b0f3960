#include <gmock/gmock.h>
#include <httplib.h>

#include <fmt/ranges.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "engine/core/temporary_folder.h"
#include "platform/game_server_client.h"
#include "platform/gameserver/game_server.h"
#include "postgres_cluster/postgres_cluster.h"

using namespace Platform;
using namespace GameServerClient;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int CLIENTS = 8;
constexpr int KEYS = 20;
/// A bound on each client's requests, whatever the time.
constexpr int MOST_REQUESTS = 200'000;

/// Whether the figures of docs/platform.md are measured (ORAVINE_SERVER_LOAD=full): at full speed, on a database that
/// syncs to disk.
bool MeasuresFigures() {
    const char* load = std::getenv("ORAVINE_SERVER_LOAD");
    return load && std::string_view(load) == "full";
}

/// Each player's pause after each request, so that the load leaves the tests that run beside it their share of the
/// machine.
std::chrono::milliseconds Pace() {
    return std::chrono::milliseconds(MeasuresFigures() ? 0 : 10);
}

/// One database and the server processes on it.
struct Servers {
    Servers(bool postgres, int count) {
        if (postgres) {
            cluster.emplace(MeasuresFigures());
            address = cluster->NewDatabase();
        }
        for (int server = 0; server < count; ++server) Start(server);
    }

    /// Starts the server at that place, anew after a kill.
    void Start(int server) {
        const std::vector<std::string> storage = cluster ? std::vector<std::string>{"--database", address}
                                                         : std::vector<std::string>{"--data", folder.Path()};
        if (server < static_cast<int>(processes.size())) {
            processes[server] = std::make_unique<ServerProcess>(storage);
        } else {
            processes.push_back(std::make_unique<ServerProcess>(storage));
        }
        ASSERT_GT(processes[server]->Port(), 0) << "server " << server << " did not start";
    }

    int Port(int server) const { return processes[server]->Port(); }
    int Count() const { return static_cast<int>(processes.size()); }

    TemporaryFolder folder;
    std::optional<Testing::PostgresCluster> cluster;
    std::string address;
    std::vector<std::unique_ptr<ServerProcess>> processes;
};

int NumberOf(const json& object) {
    return json::parse(object["value"].get<std::string>())["n"].get<int>();
}

/// Sends a request as `PostTo` does, but on a connection that this thread keeps alive to that port, as a busy client
/// would: a load of new connections would use up the loopback's ports for the tests that run beside it.
RuntimeResponse Send(int port, std::string_view route, const json& body, const std::string& token = "",
                     bool withKey = false) {
    thread_local std::map<int, std::unique_ptr<httplib::Client>> clients;
    std::unique_ptr<httplib::Client>& client = clients[port];
    if (!client) {
        client = std::make_unique<httplib::Client>("127.0.0.1", port);
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true);
        client->set_read_timeout(10);
    }
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    if (withKey) headers.emplace("X-Server-Key", KEY);
    const httplib::Result result = client->Post(fmt::format("/v1/{}", route), headers, body.dump(), "application/json");
    if (!result) return {};
    return {.outcome = RuntimeResponse::Outcome::Answered, .status = result->status, .body = result->body};
}

/// A player's objects as one server lists them, key by number; none when it refuses.
std::optional<std::map<std::string, int>> ListedOn(int port, const std::string& token) {
    const RuntimeResponse answer = Send(port, "storage/list", {{"collection", "saves"}}, token);
    if (answer.status != 200) return std::nullopt;
    std::map<std::string, int> listed;
    const json page = json::parse(answer.body);
    for (const json& object : page["objects"]) {
        listed[object["key"].get<std::string>()] = NumberOf(object);
    }
    return listed;
}

/// One player of the load: it writes, reads, lists, deletes and refreshes its session, each request on the next server
/// in turn, and checks every answer against what it knows it left.
struct Player {
    int index = 0;
    std::string token;
    std::string refresh;
    std::map<std::string, int> kept;
    std::vector<std::string> faults;
    std::vector<std::int64_t> microseconds;

    void Fault(int request, const std::string& what) {
        if (faults.size() < 20) faults.push_back(fmt::format("player {} request {}: {}", index, request, what));
    }

    void Play(const Servers& servers, Clock::time_point until) {
        for (int request = 0; request < MOST_REQUESTS && Clock::now() < until; ++request) {
            const int port = servers.Port((index + request) % servers.Count());
            const std::string key = fmt::format("p{}k{:02}", index, request * 7 % KEYS);
            const int number = index * MOST_REQUESTS + request;
            const Clock::time_point sent = Clock::now();
            switch (request % 10) {
                case 6: {
                    const RuntimeResponse answer =
                        Send(port, "storage/read", {{"objects", {{{"collection", "saves"}, {"key", key}}}}}, token);
                    const json body = json::parse(answer.body, nullptr, false);
                    const json objects = body.is_object() ? body.value("objects", json::array()) : json::array();
                    const int read = objects.empty() ? -1 : NumberOf(objects[0]);
                    const int expected = kept.contains(key) ? kept[key] : -1;
                    if (answer.status != 200 || read != expected) {
                        Fault(request, fmt::format("read {} for {} ({})", read, expected, answer.status));
                    }
                    break;
                }
                case 7: {
                    const std::optional<std::map<std::string, int>> listed = ListedOn(port, token);
                    if (listed != kept)
                        Fault(request,
                              fmt::format("listed {} for {}", listed.value_or(std::map<std::string, int>{}), kept));
                    break;
                }
                case 8: {
                    const RuntimeResponse answer =
                        Send(port, "storage/delete", {{"objects", {{{"collection", "saves"}, {"key", key}}}}}, token);
                    if (answer.status != 200) Fault(request, fmt::format("delete answered {}", answer.status));
                    kept.erase(key);
                    break;
                }
                case 9:
                    // A session refreshed on one server is the one that the next request shows the other.
                    if (request % 50 == 49) {
                        const RuntimeResponse answer =
                            Send(port, "session/refresh", {{"refreshToken", refresh}}, "", true);
                        if (answer.status != 200) {
                            Fault(request, fmt::format("refresh answered {}", answer.status));
                            break;
                        }
                        const json session = json::parse(answer.body);
                        token = session["token"];
                        refresh = session["refreshToken"];
                        break;
                    }
                    [[fallthrough]];
                default: {
                    const RuntimeResponse answer =
                        Send(port, "storage/write", {{"objects", {Saved(key, number), Saved("last", number)}}}, token);
                    if (answer.status != 200) Fault(request, fmt::format("write answered {}", answer.status));
                    kept[key] = number;
                    kept["last"] = number;
                }
            }
            microseconds.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - sent).count());
            std::this_thread::sleep_for(Pace());
        }
    }
};

std::vector<Player> SignInPlayers(const Servers& servers) {
    std::vector<Player> players(CLIENTS);
    for (int index = 0; index < CLIENTS; ++index) {
        const json session = SignInTo(servers.Port(index % servers.Count()), fmt::format("player{}", index));
        players[index].index = index;
        players[index].token = session["token"];
        players[index].refresh = session["refreshToken"];
    }
    return players;
}

/// Runs the players at once until then; prints and answers the requests a second, and tells the 99th percentile.
double Load(const Servers& servers, std::vector<Player>& players, std::chrono::seconds duration, const char* name) {
    const Clock::time_point start = Clock::now();
    {
        std::vector<std::jthread> threads;
        for (Player& player : players) threads.emplace_back([&] { player.Play(servers, start + duration); });
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<std::int64_t> all;
    for (const Player& player : players) all.insert(all.end(), player.microseconds.begin(), player.microseconds.end());
    std::ranges::sort(all);
    const double perSecond = static_cast<double>(all.size()) / seconds;
    const double p99 = all.empty() ? 0 : static_cast<double>(all[all.size() * 99 / 100]) / 1000;
    fmt::print("{}: {} requests in {:.1f} s, {:.0f} a second, p99 {:.1f} ms\n", name, all.size(), seconds, perSecond,
               p99);
    return perSecond;
}

void ExpectNoFaultsAndEverythingKept(const Servers& servers, const std::vector<Player>& players) {
    for (const Player& player : players) {
        EXPECT_THAT(player.faults, testing::IsEmpty());
        for (int server = 0; server < servers.Count(); ++server) {
            EXPECT_EQ(ListedOn(servers.Port(server), player.token), player.kept)
                << "player " << player.index << " on server " << server;
        }
    }
}

struct LoadSetup {
    const char* name;
    bool postgres;
    int servers;
    int seconds;
};

class GameServerLoad : public testing::TestWithParam<LoadSetup> {};

}  // namespace

// Eight players at once for a while, each alone on its objects but spread over every server: no answer is wrong for
// its player and each ends holding what it left, whichever server it asks.
TEST_P(GameServerLoad, EightPlayersGetRightAnswersFromEveryServer) {
    const LoadSetup setup = GetParam();
    Servers servers(setup.postgres, setup.servers);
    std::vector<Player> players = SignInPlayers(servers);
    EXPECT_GT(Load(servers, players, std::chrono::seconds(setup.seconds), setup.name), 0);
    ExpectNoFaultsAndEverythingKept(servers, players);
}

INSTANTIATE_TEST_SUITE_P(Storages, GameServerLoad,
                         testing::Values(LoadSetup{"OneSQLiteServer", false, 1, 10},
                                         LoadSetup{"OnePostgreSQLServer", true, 1, 10},
                                         LoadSetup{"TwoPostgreSQLServers", true, 2, 30}),
                         [](const testing::TestParamInfo<LoadSetup>& info) { return info.param.name; });

// Then one of two servers dies at once while the players write through both: every write that was answered is kept,
// one on its way is kept whole or not at all, and every player's session works on the server started again and on the
// other.
TEST(GameServersOnOneDatabase, LoseNoAnsweredWriteWhenOneIsKilled) {
    Servers servers(true, 2);
    std::vector<Player> players = SignInPlayers(servers);
    struct Writes {
        std::map<std::string, int> answered;
        std::map<std::string, std::set<int>> unanswered;
        int failed = 0;
    };
    std::vector<Writes> writes(CLIENTS);
    std::atomic<int> answeredTotal = 0;
    {
        const Clock::time_point until = Clock::now() + std::chrono::seconds(4);
        std::vector<std::jthread> threads;
        for (int index = 0; index < CLIENTS; ++index) {
            threads.emplace_back([&, index] {
                for (int request = 0; request < MOST_REQUESTS && Clock::now() < until; ++request) {
                    const std::string key = fmt::format("p{}k{:02}", index, request % KEYS);
                    const RuntimeResponse answer =
                        Send(servers.Port((index + request) % 2), "storage/write",
                             {{"objects", {Saved(key, request), Saved("last", request)}}}, players[index].token);
                    std::this_thread::sleep_for(Pace());
                    if (answer.status == 200) {
                        writes[index].answered[key] = writes[index].answered["last"] = request;
                        ++answeredTotal;
                    } else {
                        writes[index].unanswered[key].insert(request);
                        writes[index].unanswered["last"].insert(request);
                        ++writes[index].failed;
                    }
                }
            });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ASSERT_TRUE(servers.processes[0]->KillAtOnce());
    }
    servers.Start(0);
    int failed = 0;
    for (int index = 0; index < CLIENTS; ++index) {
        const Writes& written = writes[index];
        failed += written.failed;
        for (int server = 0; server < 2; ++server) {
            const std::optional<std::map<std::string, int>> listed =
                ListedOn(servers.Port(server), players[index].token);
            ASSERT_TRUE(listed) << "player " << index << "'s session on server " << server;
            for (const auto& [key, number] : *listed) {
                const auto answered = written.answered.find(key);
                const int last = answered == written.answered.end() ? -1 : answered->second;
                const auto unanswered = written.unanswered.find(key);
                const bool later =
                    unanswered != written.unanswered.end() && unanswered->second.contains(number) && number > last;
                EXPECT_TRUE(number == last || later) << "player " << index << " " << key << " holds " << number;
            }
            for (const auto& [key, number] : written.answered) EXPECT_TRUE(listed->contains(key)) << key;
        }
    }
    // The kill fell among the writes: some were answered after it by the other server, some found no server.
    EXPECT_GT(failed, 0);
    EXPECT_GT(answeredTotal.load(), failed);
}

// The program tells how it is used when asked, after a command or before it.
TEST(GameServerProgram, TellsItsUsageWhenAsked) {
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "oravine-server";
    for (const char* asked : {"serve --help", "--help"}) {
        FILE* output = popen(fmt::format("'{}' {} 2>&1", program.string(), asked).c_str(), "r");
        ASSERT_NE(output, nullptr);
        std::string text;
        char buffer[512];
        while (const std::size_t read = fread(buffer, 1, sizeof buffer, output)) text.append(buffer, read);
        EXPECT_EQ(pclose(output), 0) << asked << ": " << text;
        EXPECT_THAT(text, testing::HasSubstr("serve [--host H]")) << asked;
    }
}

// Writers of one player's same three objects through both servers at once, some in the opposite order: every write
// lands whole, a read never finds the objects of two writes mixed, and they end as one answered write left them.
TEST(GameServersOnOneDatabase, WritesOfTheSameObjectsAtOnceLandWholeInSomeOrder) {
    constexpr int WRITERS = 4;
    constexpr int WRITES = 60;
    Servers servers(true, 2);
    const std::string token = SignInTo(servers.Port(0), "player")["token"];
    const std::array<std::string, 3> keys{"a", "b", "c"};
    std::vector<std::string> faults;
    std::mutex faultsMutex;
    const auto fault = [&](std::string what) {
        const std::lock_guard lock(faultsMutex);
        faults.push_back(std::move(what));
    };
    std::atomic<bool> writing = true;
    {
        std::jthread reader([&] {
            for (int read = 0; writing && read < MOST_REQUESTS; ++read) {
                const RuntimeResponse answer = Send(servers.Port(read % 2), "storage/read",
                                                    {{"objects",
                                                      {{{"collection", "saves"}, {"key", "a"}},
                                                       {{"collection", "saves"}, {"key", "b"}},
                                                       {{"collection", "saves"}, {"key", "c"}}}}},
                                                    token);
                const json body = json::parse(answer.body, nullptr, false);
                const json objects = body.is_object() ? body.value("objects", json::array()) : json::array();
                std::set<int> numbers;
                for (const json& object : objects) numbers.insert(NumberOf(object));
                if (answer.status != 200 || numbers.size() > 1 || (!objects.empty() && objects.size() != 3)) {
                    fault(fmt::format("read {} answered {}: {}", read, answer.status, answer.body));
                }
            }
        });
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < WRITERS; ++writer) {
            writers.emplace_back([&, writer] {
                for (int write = 0; write < WRITES; ++write) {
                    const int number = writer * 1000 + write;
                    json objects = json::array();
                    for (const std::string& key : keys) objects.push_back(Saved(key, number));
                    if (writer % 2) std::ranges::reverse(objects);
                    const RuntimeResponse answer =
                        Send(servers.Port(writer % 2), "storage/write", {{"objects", objects}}, token);
                    if (answer.status != 200) fault(fmt::format("write {} answered {}", number, answer.status));
                }
            });
        }
        writers.clear();
        writing = false;
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    const std::optional<std::map<std::string, int>> listed = ListedOn(servers.Port(1), token);
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 3u);
    const int last = listed->at("a");
    EXPECT_EQ(listed->at("b"), last);
    EXPECT_EQ(listed->at("c"), last);
    EXPECT_EQ(last % 1000, WRITES - 1) << "the last write of a writer is the last to land";
}

// Servers on one database answer as one: a session, a refresh, a logout, a list's cursor and the operator's switches
// made through one hold on the other, and a refresh token sent to both at once works once.
TEST(GameServersOnOneDatabase, ShareSessionsCursorsAndSwitches) {
    Servers servers(true, 2);
    const int first = servers.Port(0);
    const int second = servers.Port(1);
    const json player = SignInTo(first, "player");
    EXPECT_EQ(SignInTo(second, "player")["userId"], player["userId"]);
    json objects = json::array();
    for (int i = 0; i < 12; ++i) objects.push_back(Saved(fmt::format("k{:02}", i), i));
    ASSERT_EQ(PostTo(second, "storage/write", {{"objects", objects}}, player["token"]).status, 200);

    std::vector<std::size_t> pages;
    std::string cursor;
    for (int page = 0; page == 0 || !cursor.empty(); ++page) {
        const RuntimeResponse answer =
            PostTo(page % 2 ? second : first, "storage/list",
                   {{"collection", "saves"}, {"limit", 5}, {"cursor", cursor}}, player["token"]);
        ASSERT_EQ(answer.status, 200) << answer.body;
        const json listed = json::parse(answer.body);
        pages.push_back(listed["objects"].size());
        cursor = listed.value("cursor", "");
    }
    EXPECT_THAT(pages, testing::ElementsAre(5, 5, 2));

    GameServerOperator::SetFailing(GameDatabase::Address(servers.address), "read", true);
    const json read = {{"objects", {{{"collection", "saves"}, {"key", "k00"}}}}};
    EXPECT_EQ(PostTo(first, "storage/read", read, player["token"]).status, 403);
    EXPECT_EQ(PostTo(second, "storage/read", read, player["token"]).status, 403);
    GameServerOperator::SetFailing(GameDatabase::Address(servers.address), "read", false);
    EXPECT_EQ(PostTo(second, "storage/read", read, player["token"]).status, 200);
    EXPECT_TRUE(GameServerOperator::SetField(GameDatabase::Address(servers.address),
                                             player["userName"].get<std::string>(), "saves", "k03", "n", "33"));
    EXPECT_THAT(
        PostTo(first, "storage/read", {{"objects", {{{"collection", "saves"}, {"key", "k03"}}}}}, player["token"]).body,
        testing::HasSubstr(R"({\"n\":33})"));

    // Each round's refresh token goes to both servers at the same moment.
    std::string refresh = player["refreshToken"];
    std::string token;
    for (int round = 0; round < 20; ++round) {
        std::array<RuntimeResponse, 2> answers;
        std::atomic<int> ready = 0;
        {
            std::vector<std::jthread> both;
            for (int server = 0; server < 2; ++server) {
                both.emplace_back([&, server] {
                    ++ready;
                    while (ready < 2) std::this_thread::yield();
                    answers[server] =
                        PostTo(servers.Port(server), "session/refresh", {{"refreshToken", refresh}}, "", true);
                });
            }
        }
        const int worked =
            std::ranges::count_if(answers, [](const RuntimeResponse& answer) { return answer.status == 200; });
        ASSERT_EQ(worked, 1) << "round " << round << ": " << answers[0].body << " / " << answers[1].body;
        const json session = json::parse(answers[0].status == 200 ? answers[0].body : answers[1].body);
        refresh = session["refreshToken"];
        token = session["token"];
        EXPECT_EQ(PostTo(round % 2 ? first : second, "storage/read", read, token).status, 200);
    }
    EXPECT_EQ(PostTo(first, "storage/read", read, player["token"]).status, 401);
    ASSERT_EQ(PostTo(first, "session/logout", {{"refreshToken", refresh}}, token).status, 200);
    EXPECT_EQ(PostTo(second, "storage/read", read, token).status, 401);
    EXPECT_EQ(PostTo(second, "session/refresh", {{"refreshToken", refresh}}, "", true).status, 401);
}
