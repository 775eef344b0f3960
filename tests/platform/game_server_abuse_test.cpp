// The game server as an attacker and an unlucky client meet it: each attack on a server of the test's own, on a free
// loopback port, after which a normal request is still answered at once.

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <poll.h>
#include <sys/resource.h>
#include <sstream>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>
#include <csignal>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>
#include <tuple>

#include "engine/core/cipher.h"
#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "platform/game_server_client.h"
#include "platform/gameserver/game_server.h"
#include "platform/runtime/http_client.h"
#include "platform/signin/sign_in.h"

using namespace Platform;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;
using GameServerClient::PlatformKey;

namespace {

constexpr const char* KEY = "test-server-key";
constexpr std::int64_t NOW = 1'772'452'800;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The largest resident size that this process has had, in megabytes.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// A connection of its own to the server, for requests that no proper client would send.
class RawConnection {
public:
    explicit RawConnection(int port) {
        _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        _connected = connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        // What is sent goes at once, a byte as one segment when it is one.
        const int on = 1;
        setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    ~RawConnection() { close(_socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return _connected; }

    /// False when the server no longer takes what is sent.
    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// The status of the answer that arrives whole within the time, or 0 when none does.
    int Status(double seconds) {
        const Clock::time_point end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        const auto whole = [&]() -> std::size_t {
            const std::size_t head = _received.find("\r\n\r\n");
            if (head == std::string::npos) return 0;
            std::size_t length = 0;
            const std::size_t at = _received.find("Content-Length: ");
            if (at != std::string::npos && at < head) length = std::stoul(_received.substr(at + 16));
            return _received.size() >= head + 4 + length ? head + 4 + length : 0;
        };
        while (whole() == 0 && Clock::now() < end) {
            pollfd polled{.fd = _socket, .events = POLLIN, .revents = 0};
            if (poll(&polled, 1, 50) <= 0) continue;
            char chunk[4096];
            const ssize_t received = recv(_socket, chunk, sizeof chunk, 0);
            if (received <= 0) break;
            _received.append(chunk, static_cast<std::size_t>(received));
        }
        const std::size_t size = whole();
        int status = 0;
        if (size == 0 || std::sscanf(_received.c_str(), "HTTP/1.1 %d", &status) != 1) return 0;
        _received.erase(0, size);
        return status;
    }

    /// Whether the server closed the connection within the time.
    bool ClosedWithin(double seconds) {
        const Clock::time_point end =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        while (Clock::now() < end) {
            pollfd polled{.fd = _socket, .events = POLLIN, .revents = 0};
            if (poll(&polled, 1, 50) <= 0) continue;
            char chunk[4096];
            if (recv(_socket, chunk, sizeof chunk, 0) <= 0) return true;
        }
        return false;
    }

private:
    int _socket = -1;
    bool _connected = false;
    std::string _received;
};

std::string RequestHead(std::string_view route, std::string_view credential, std::size_t length,
                        std::string_view extra = "") {
    return fmt::format(
        "POST /v1/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n{}{}"
        "X-Test-Time: {}\r\nContent-Length: {}\r\n\r\n",
        route, credential, extra, NOW, length);
}

/// gzip of `count` zero bytes, made a megabyte at a time.
std::string GzipOfZeros(std::size_t count) {
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const std::string zeros(1 << 20, '0');
    std::string out;
    char buffer[1 << 16];
    for (std::size_t left = count;;) {
        const std::size_t taken = std::min(left, zeros.size());
        left -= taken;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = static_cast<uInt>(taken);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int result = Z_OK;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            result = deflate(&stream, flush);
            out.append(buffer, sizeof buffer - stream.avail_out);
        } while (stream.avail_out == 0);
        if (result == Z_STREAM_END || left == 0) break;
    }
    deflateEnd(&stream);
    return out;
}

class GameServerAbuseTest : public testing::Test {
protected:
    GameServerAbuseTest()
        : server({.database = folder.Path() / "data" / "server.db",
                  .serverKey = KEY,
                  .platformPublicKey = platformKey.publicPem,
                  .bundleId = GameServerClient::BUNDLE_ID,
                  .idleSeconds = 0,
                  .followsTestClock = true,
                  .connections = {.headerSeconds = 1}}) {
        port = server.Listen("127.0.0.1", 0);
    }

    RuntimeResponse Post(std::string_view route, std::string_view body, std::string token = "", bool withKey = false) {
        HttpRequest request{.address = fmt::format("http://127.0.0.1:{}/v1/{}", port, route),
                            .bearerToken = std::move(token),
                            .largestAnswer = 64 << 20};
        if (withKey) request.headers.push_back(std::string("X-Server-Key: ") + KEY);
        request.headers.push_back(fmt::format("X-Test-Time: {}", NOW));
        return HttpPostJson(request, body);
    }

    json SignIn(const std::string& id) {
        const RuntimeResponse answer = Post("auth/custom", json{{"id", id}, {"create", true}}.dump(), "", true);
        EXPECT_EQ(answer.status, 200) << answer.body;
        return json::parse(answer.body, nullptr, false);
    }

    /// A normal request, answered at once.
    void ExpectAnsweredAtOnce(const std::string& token, const std::string& after) {
        const Clock::time_point start = Clock::now();
        const RuntimeResponse answer = Post("storage/list", R"({"collection": "saves"})", token);
        EXPECT_EQ(answer.status, 200) << after;
        EXPECT_LT(MillisecondsSince(start), 250) << after;
    }

    PlatformKey platformKey;
    TemporaryFolder folder;
    GameServer server;
    int port = -1;
};

std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

}  // namespace

// Every hand-made body is the client's fault: 400 or 413 with a message, never 500, and never the end of the server.
TEST_F(GameServerAbuseTest, RefusesBadBodiesWithOneClearMessageAndGoesOnAnswering) {
    const json player = SignIn("player");
    const std::string token = player["token"];
    const std::string megabyte = json{{"n", std::string((1 << 20) - 16, 'x')}}.dump();
    json tooMuch = json::array();
    for (int i = 0; i < 20; ++i)
        tooMuch.push_back({{"collection", "saves"}, {"key", fmt::format("k{}", i)}, {"value", megabyte}});
    const std::string deep = Nested(50'000);
    struct Attack {
        std::string name;
        std::string route;
        std::string body;
        bool session;
        int status;
        std::string message;
    };
    const std::vector<Attack> attacks{
        {"deep objects, write", "storage/write", R"({"objects": )" + deep + "}", true, 400, "nests deeper than 16"},
        {"deep objects, read", "storage/read", R"({"objects": )" + deep + "}", true, 400, "nests deeper"},
        {"deep objects, delete", "storage/delete", R"({"objects": )" + deep + "}", true, 400, "nests deeper"},
        {"deep id, sign-in", "auth/custom", R"({"id": )" + Nested(10'000) + "}", false, 400, "nests deeper"},
        {"deep value", "storage/write",
         json{{"objects", {{{"collection", "saves"}, {"key", "k"}, {"value", "{\"a\":" + Nested(200) + "}"}}}}}.dump(),
         true, 400, "a value nests deeper than 128"},
        {"create as text", "auth/custom", R"({"id": "someone", "create": "yes"})", false, 400,
         "'create' must be true or false"},
        {"id as number", "auth/custom", R"({"id": 7, "create": true})", false, 400, "'id' must be a text"},
        {"timestamp as text", "auth/signature",
         R"({"playerId": "G:1", "bundleId": "b", "salt": "s", "signature": "c", "timestamp": "now"})", false, 400,
         "'timestamp' must be a whole number"},
        {"limit as text", "storage/list", R"({"collection": "saves", "limit": "ten"})", true, 400,
         "'limit' must be a whole number from 1 to 100"},
        {"limit beyond the page", "storage/list", R"({"collection": "saves", "limit": 1000000})", true, 400,
         "'limit' must be"},
        {"collection as list", "storage/list", R"({"collection": ["saves"]})", true, 400, "'collection' must be"},
        {"objects as text", "storage/write", R"({"objects": "all"})", true, 400, "'objects' must be a list"},
        {"display name as number", "account", R"({"displayName": 5})", true, 400, "'displayName' must be a text"},
        {"display name too long", "account", json{{"displayName", std::string(65, 'a')}}.dump(), true, 400,
         "at most 64 characters"},
        {"display name with control characters", "account", json{{"displayName", "a\nb"}}.dump(), true, 400,
         "without control characters"},
        {"display name with a next line", "account", R"({"displayName": "a\u0085b"})", true, 400,
         "without control characters"},
        {"display name of 10 MB", "account", json{{"displayName", std::string(10 << 20, 'a')}}.dump(), true, 413,
         "larger than 65536 bytes"},
        {"twenty values of 1 MB", "storage/write", json{{"objects", tooMuch}}.dump(), true, 413,
         "the values of one write are larger than 16777216 bytes"},
        {"no JSON", "storage/write", "{objects", true, 400, "no JSON object"},
    };
    for (const Attack& attack : attacks) {
        const RuntimeResponse answer = Post(attack.route, attack.body, attack.session ? token : "", !attack.session);
        EXPECT_EQ(answer.status, attack.status) << attack.name << ": " << answer.body;
        EXPECT_THAT(answer.body, testing::HasSubstr(attack.message)) << attack.name;
        ExpectAnsweredAtOnce(token, attack.name);
    }
    // Nothing of the refused writes was kept, and the display name stayed empty.
    EXPECT_TRUE(json::parse(Post("storage/list", R"({"collection": "saves"})", token).body)["objects"].empty());
}

// Nothing unbounded before authentication: a gzip body that expands to a gigabyte is refused before it is read, and a
// signed-in one stops at the expanded cap; the server stays small and answers the others meanwhile.
TEST_F(GameServerAbuseTest, AGzipBombIsRefusedBeforeItIsExpandedAndMemoryStaysSmall) {
    const json player = SignIn("player");
    const std::string token = player["token"];
    const std::string bomb = GzipOfZeros(std::size_t{1} << 30);
    ASSERT_LT(bomb.size(), 2u << 20);
    const double before = PeakMegabytes();

    for (const std::string& route : {std::string("storage/write"), std::string("auth/custom")}) {
        RawConnection attacker(port);
        ASSERT_TRUE(attacker.Connected());
        attacker.Send(RequestHead(route, "", bomb.size(), "Content-Encoding: gzip\r\n"));
        EXPECT_EQ(attacker.Status(2), 401) << route;
        attacker.Send(bomb);
        ExpectAnsweredAtOnce(token, "the bomb of " + route);
    }
    {
        // Signed in, it is read only up to the expanded cap.
        RawConnection attacker(port);
        attacker.Send(RequestHead("storage/write", "Authorization: Bearer " + token + "\r\n", bomb.size(),
                                  "Content-Encoding: gzip\r\n"));
        std::jthread sender([&] { attacker.Send(bomb); });
        EXPECT_EQ(attacker.Status(5), 413);
    }
    // A body announced as 200 MB is refused as it is announced, with or without a session.
    for (const std::string& credential : {std::string(), "Authorization: Bearer " + token + "\r\n"}) {
        RawConnection attacker(port);
        attacker.Send(RequestHead("storage/write", credential, 200u << 20));
        EXPECT_EQ(attacker.Status(2), credential.empty() ? 401 : 413);
        ExpectAnsweredAtOnce(token, "a body of 200 MB");
    }
    const double peak = PeakMegabytes();
    RecordProperty("PeakMegabytes", static_cast<int>(peak));
    fmt::print("peak memory {:.0f} MB, {:.0f} MB before the bombs\n", peak, before);
    // The address sanitizer keeps freed memory aside and shadows all of it, which doubles what the same run holds.
#if defined(__has_feature) && __has_feature(address_sanitizer)
    constexpr double LARGEST_PEAK = 200;
#else
    constexpr double LARGEST_PEAK = 100;
#endif
    EXPECT_LT(peak, LARGEST_PEAK);
}

// Slow clients wait at the gate: forty connections that sent half a header hold no worker, and are closed when their
// time is over; one address holds at most its share of connections.
TEST_F(GameServerAbuseTest, SlowAndManyConnectionsKeepNoOneElseWaiting) {
    const json player = SignIn("player");
    const std::string token = player["token"];
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 40; ++i) {
        slow.push_back(std::make_unique<RawConnection>(port));
        slow.back()->Send("POST /v1/storage/list HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le");
    }
    ExpectAnsweredAtOnce(token, "forty half headers");
    for (auto& connection : slow) EXPECT_TRUE(connection->ClosedWithin(3));

    // Bodies that hardly come, sent with only the key that every copy of the game holds, by length or in chunks: more
    // of them than the server has workers, and a normal request is still answered at once.
    std::vector<std::unique_ptr<RawConnection>> slowBodies;
    const std::string key = std::string("X-Server-Key: ") + KEY + "\r\n";
    for (int i = 0; i < 12; ++i) {
        slowBodies.push_back(std::make_unique<RawConnection>(port));
        if (i % 2) {
            slowBodies.back()->Send(RequestHead("auth/custom", key, 1000) + "{");
        } else {
            slowBodies.back()->Send(
                fmt::format("POST /v1/auth/custom HTTP/1.1\r\nHost: 127.0.0.1\r\n{}"
                            "Transfer-Encoding: chunked\r\n\r\n1\r\n{{\r\n",
                            key));
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ExpectAnsweredAtOnce(token, "twelve slow bodies");
    slowBodies.clear();

    // 64 connections of one address are held; the next is closed at once.
    std::vector<std::unique_ptr<RawConnection>> many;
    for (int i = 0; i < 64; ++i) many.push_back(std::make_unique<RawConnection>(port));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    RawConnection oneMore(port);
    EXPECT_TRUE(oneMore.ClosedWithin(0.5));
    many.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ExpectAnsweredAtOnce(token, "64 idle connections");

    // A kept-alive connection is answered at once, request after request: its answers are not held back, which would
    // cost each about 40 ms. The median of the requests stays clear of a busy machine's occasional slow one.
    RawConnection kept(port);
    const std::string body = R"({"collection": "saves"})";
    std::vector<double> times;
    for (int i = 0; i < 21; ++i) {
        const Clock::time_point start = Clock::now();
        kept.Send(RequestHead("storage/list", "Authorization: Bearer " + token + "\r\n", body.size()) + body);
        ASSERT_EQ(kept.Status(2), 200) << "request " << i;
        times.push_back(MillisecondsSince(start));
    }
    std::ranges::nth_element(times, times.begin() + 10);
    EXPECT_LT(times[10], 20);
}

// Bodies past what a sign-in takes, sent slowly by a session's user, more of them than the server has workers: the gate
// holds each until it has arrived whole, so a normal request is still answered at once (before, it waited out their
// 30 s behind them).
TEST_F(GameServerAbuseTest, SlowLargeBodiesOfASessionKeepNoOneElseWaiting) {
    const std::string token = SignIn("player")["token"];
    const std::string session = "Authorization: Bearer " + token + "\r\n";
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 12; ++i) {
        slow.push_back(std::make_unique<RawConnection>(port));
        if (i % 3 < 2) {
            slow.back()->Send(RequestHead("storage/write", session, 100'000, i % 3 ? "Expect: 100-continue\r\n" : "") +
                              "{");
        } else {
            // Chunks past what the gate held before, the last of them still coming.
            slow.back()->Send(
                fmt::format("POST /v1/storage/write HTTP/1.1\r\nHost: 127.0.0.1\r\n{}X-Test-Time: {}\r\n"
                            "Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}",
                            session, NOW, 100'000, std::string(70'000, ' ')));
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ExpectAnsweredAtOnce(token, "twelve slow large bodies");
    // A client that waits is told to send, once.
    for (std::size_t i = 1; i < slow.size(); i += 3) EXPECT_EQ(slow[i]->Status(1), 100);
    // Without a session such a body is refused from its header, before any of it is held.
    RawConnection stranger(port);
    stranger.Send(RequestHead("storage/write", "", 100'000) + "{");
    EXPECT_EQ(stranger.Status(1), 401);
    // Chunks are checked as they pass 64 KB: their caller, and then the largest body that the route takes.
    const std::string key = std::string("X-Server-Key: ") + KEY + "\r\n";
    const std::vector<std::tuple<std::string, std::string, int>> chunkCases{
        {"storage/write", "", 401}, {"auth/custom", key, 413}, {"session/logout", session, 413}};
    for (const auto& [route, credential, status] : chunkCases) {
        RawConnection chunks(port);
        chunks.Send(
            fmt::format("POST /v1/{} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}X-Test-Time: {}\r\n"
                        "Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}",
                        route, credential, NOW, 100'000, std::string(70'000, ' ')));
        EXPECT_EQ(chunks.Status(1), status) << route;
        EXPECT_TRUE(chunks.ClosedWithin(2)) << route;
    }
    // A body that does arrive whole is answered.
    const std::string value = json{{"p", std::string(99'000, 'x')}}.dump();
    const std::string write = json{{"objects", {{{"collection", "saves"}, {"key", "large"}, {"value", value}}}}}.dump();
    RawConnection proper(port);
    proper.Send(RequestHead("storage/write", session, write.size()) + write.substr(0, 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    proper.Send(std::string_view(write).substr(1));
    EXPECT_EQ(proper.Status(2), 200);
}

// Large bodies past the gate's budget wait unread in their sockets: the process holds no more than the budget for them
// however many come, a normal request is still answered at once, and each is answered once there is room for it.
TEST_F(GameServerAbuseTest, LargeBodiesPastTheBudgetWaitInTheirSocketsAndAreAllAnswered) {
    const std::string token = SignIn("player")["token"];
    const std::string session = "Authorization: Bearer " + token + "\r\n";
    // Twenty-four writes of 12 MB, 288 MB in all, half as much again as the budget: each sent whole but its last
    // byte, which waits for the word. Their values are one text, sent from one place.
    const std::string value = json(json{{"p", std::string((1 << 20) - 100, 'x')}}.dump()).dump();
    const auto pieces = [&](int i) {
        std::vector<std::string> heads;
        for (int j = 0; j < 12; ++j) {
            heads.push_back(
                fmt::format(R"({}{{"collection":"bulk","key":"k{}-{}","value":)", j ? "}," : R"({"objects":[)", i, j));
        }
        return heads;
    };
    const double before = PeakMegabytes();
    std::vector<std::unique_ptr<RawConnection>> connections;
    std::atomic<bool> finish = false;
    std::vector<std::jthread> senders;
    for (int i = 0; i < 24; ++i) {
        connections.push_back(std::make_unique<RawConnection>(port));
        senders.emplace_back([&, i, connection = connections.back().get()] {
            const std::vector<std::string> heads = pieces(i);
            constexpr std::string_view END = "}]}";
            std::size_t length = END.size();
            for (const std::string& head : heads) length += head.size() + value.size();
            connection->Send(RequestHead("storage/write", session, length));
            for (const std::string& head : heads) connection->Send(head) && connection->Send(value);
            connection->Send(END.substr(0, END.size() - 1));
            while (!finish) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            connection->Send(END.substr(END.size() - 1));
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ExpectAnsweredAtOnce(token, "a full budget");
    const double full = PeakMegabytes();
    finish = true;
    for (auto& connection : connections) EXPECT_EQ(connection->Status(30), 200);
    std::printf("Peak memory with the budget full: %.0f MB (%.0f MB before)\n", full, before);
    // The budget (192 MB) and the server's own; without a budget the bodies alone came to 288 MB.
#if defined(__has_feature) && __has_feature(address_sanitizer)
    EXPECT_LT(full - before, 500);
#else
    EXPECT_LT(full - before, 250);
#endif
}

// A body whose length cannot be known is refused at once at the gate, with only the key that every copy of the game
// holds: a worker would wait for it until its time is over (30 s), and twelve of them held every worker.
TEST_F(GameServerAbuseTest, BodiesOfALengthThatCannotBeKnownAreRefusedAtOnceAndHoldNoWorker) {
    const std::string token = SignIn("player")["token"];
    const std::string key = std::string("X-Server-Key: ") + KEY + "\r\n";
    struct Case {
        std::string framing;
        int status;
    };
    const std::vector<Case> cases{
        {"Content-Length: -5\r\n", 400},
        {"Content-Length: 99999999999999999999999\r\n", 400},
        {"Content-Length:\r\n", 400},
        {"Content-Length: 2, 2\r\n", 400},
        {"Transfer-Encoding: gzip\r\n", 400},
        {"Transfer-Encoding: identity\r\nContent-Length: 2\r\n", 400},
        {"Expect: 100-continue\r\nContent-Length: -5\r\n", 400},
        {"", 411},
    };
    for (const Case& refused : cases) {
        std::vector<std::unique_ptr<RawConnection>> connections;
        for (int i = 0; i < 12; ++i) {
            connections.push_back(std::make_unique<RawConnection>(port));
            connections.back()->Send(
                fmt::format("POST /v1/auth/custom HTTP/1.1\r\nHost: 127.0.0.1\r\n{}{}\r\n{{}}", key, refused.framing));
        }
        for (auto& connection : connections) EXPECT_EQ(connection->Status(1), refused.status) << refused.framing;
        ExpectAnsweredAtOnce(token, refused.framing);
    }
    // Bodies that the gate holds whole, whatever they announce: twelve each that wait to be told to come (once or
    // twice over) and then hardly come, whose first chunk says it is a megabyte, or whose chunk is as large as a count
    // can be.
    const std::string body = json{{"id", "player"}}.dump();
    const std::string chunked =
        fmt::format("POST /v1/auth/custom HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Transfer-Encoding: chunked\r\n\r\n", key);
    const std::vector<std::string> held{
        RequestHead("auth/custom", key, body.size(), "Expect: 100-continue\r\n"),
        RequestHead("auth/custom", key, body.size(), "Expect: 100-continue\r\nExpect: 100-continue\r\n"),
        chunked + "100000\r\n{",
        chunked + "fffffffffffffffe\r\n0\r\n\r\n",
    };
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (std::size_t i = 0; i < 12 * held.size(); ++i) {
        slow.push_back(std::make_unique<RawConnection>(port));
        slow.back()->Send(held[i % held.size()]);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ExpectAnsweredAtOnce(token, "bodies that wait or hardly come");
    // A client that waits is told once, by the gate.
    for (std::size_t i = 0; i < slow.size(); ++i) {
        const bool waits = i % held.size() < 2;
        EXPECT_EQ(slow[i]->Status(waits ? 1 : 0.01), waits ? 100 : 0) << held[i % held.size()];
    }
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(slow[i]->Status(0.3), 0) << held[i];
    slow.clear();

    // What the game sends is read as before, and a client that waits to be told is told once.
    RawConnection proper(port);
    proper.Send(RequestHead("auth/custom", key, body.size()) + body);
    EXPECT_EQ(proper.Status(1), 200);
    RawConnection waiting(port);
    waiting.Send(RequestHead("auth/custom", key, body.size(), "Expect: 100-continue\r\n"));
    EXPECT_EQ(waiting.Status(1), 100);
    waiting.Send(body);
    EXPECT_EQ(waiting.Status(1), 200);
    EXPECT_EQ(waiting.Status(0.3), 0);
}

// A header or a chunked body that the gate and the HTTP layer could read apart is refused at the gate: read one way a
// worker waits for a body that is not coming, and read the other it takes the rest of the body for another request.
TEST_F(GameServerAbuseTest, FramingThatCouldBeReadTwoWaysIsRefusedAtTheGate) {
    const std::string token = SignIn("player")["token"];
    const std::string key = std::string("X-Server-Key: ") + KEY + "\r\n";
    const std::string body = json{{"id", "player"}}.dump();
    const auto request = [&](std::string_view framing, std::string_view rest) {
        return fmt::format("POST /v1/auth/custom HTTP/1.1\r\nHost: 127.0.0.1\r\n{}{}\r\n{}", key, framing, rest);
    };
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body);
    const std::string length = fmt::format("Content-Length: {}\r\n", body.size());
    const std::vector<std::pair<std::string, std::string>> refused{
        {length + "Content-Length: 60000\r\n", body},
        {"X-Note: a\nContent-Length: 60000\r\n" + length, body},
        {"X-Note: a\r\n Transfer-Encoding: chunked\r\n" + length, body},
        {"Content-Length : 60000\r\n" + length, body},
        {"Transfer-Encoding: chunked\r\n" + length, chunk},
        {"Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", chunk},
        {"Transfer-Encoding: chunked\r\n", "0x1000\r\n" + body},
        {"Transfer-Encoding: chunked\r\n", " 1000\r\n" + body},
        {"Transfer-Encoding: chunked\r\n", fmt::format("{:x}\r\n{}XX\r\n0\r\n\r\n", body.size(), body)},
        {"Transfer-Encoding: chunked\r\n", fmt::format("{:x}\r\n{}\r\n0\r\nX-Note: a\n\r\n", body.size(), body)},
    };
    for (const auto& [framing, rest] : refused) {
        std::vector<std::unique_ptr<RawConnection>> connections;
        for (int i = 0; i < 12; ++i) {
            connections.push_back(std::make_unique<RawConnection>(port));
            connections.back()->Send(request(framing, rest));
        }
        for (auto& connection : connections) {
            EXPECT_EQ(connection->Status(1), 400) << framing << rest;
            EXPECT_TRUE(connection->ClosedWithin(2)) << framing << rest;
        }
        ExpectAnsweredAtOnce(token, framing + rest);
    }

    // What a proper client may send is read, on one kept-alive connection: a length given twice alike, chunks with an
    // extension and leading zeros, chunks a byte at a time and a request behind chunks; and an expectation that is not
    // to be told is not.
    RawConnection proper(port);
    proper.Send(request(length + length, body));
    EXPECT_EQ(proper.Status(1), 200);
    proper.Send(
        request("Transfer-Encoding: Chunked\r\n", fmt::format("00{:x};x=y\r\n{}\r\n0\r\n\r\n", body.size(), body)));
    EXPECT_EQ(proper.Status(1), 200);
    for (const char byte : request("Transfer-Encoding: chunked\r\n", chunk)) {
        proper.Send(std::string_view(&byte, 1));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(proper.Status(1), 200);
    // A request right behind a chunked body is the next one.
    proper.Send(request("Transfer-Encoding: chunked\r\n", chunk) + request(length, body));
    EXPECT_EQ(proper.Status(1), 200);
    EXPECT_EQ(proper.Status(1), 200);
    RawConnection expecting(port);
    expecting.Send(request(length + "Expect: something-else\r\n", ""));
    EXPECT_EQ(expecting.Status(0.3), 0);
    expecting.Send(body);
    EXPECT_EQ(expecting.Status(1), 200);
}

/// The processor seconds that the server's gate thread has spent in its own code, the system's work for its sockets
/// aside, from /proc; 0 when it is not found.
double GateSeconds() {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream name(task.path() / "comm");
        std::string comm;
        std::getline(name, comm);
        if (comm != "server-gate") continue;
        std::ifstream stat(task.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // The fields after the name, which ends at the last parenthesis: user time is the 14th.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        for (int i = 3; i < 14; ++i) fields >> field;
        long user = 0;
        fields >> user;
        return static_cast<double>(user) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    return 0;
}

// Requests whose heads are long and whose bodies come a byte at a time in chunks of 16 bytes cost the gate what
// arrives, not again what arrived before it: about what requests with short heads and bodies by length cost, which
// is mostly the system's work for the sockets.
TEST_F(GameServerAbuseTest, BodiesThatTrickleInCostTheGateOnlyWhatArrives) {
    const std::string token = SignIn("player")["token"];
    const std::string session = "Authorization: Bearer " + token + "\r\n";
    std::string notes;
    for (int line = 0; line < 3; ++line) notes += fmt::format("X-Note-{}: {}\r\n", line, std::string(4000, 'n'));
    // Sixteen writes of 60 KB: each head is sent whole, then the bodies a byte at a time, one connection after the
    // other. Answers the gate's processor seconds.
    const auto trickle = [&](bool heavy) {
        std::vector<std::unique_ptr<RawConnection>> connections;
        std::vector<std::string> bodies;
        for (int i = 0; i < 16; ++i) {
            const std::string value = json{{"p", std::string(60'000, 'x')}}.dump();
            const std::string whole =
                json{{"objects", {{{"collection", "saves"}, {"key", fmt::format("k{}", i)}, {"value", value}}}}}.dump();
            connections.push_back(std::make_unique<RawConnection>(port));
            if (heavy && i % 2 == 0) {
                // A head of 12 KB.
                connections.back()->Send(RequestHead("storage/write", session, whole.size(), notes));
                bodies.push_back(whole);
            } else if (heavy) {
                // The body in chunks of 16 bytes.
                connections.back()->Send(
                    fmt::format("POST /v1/storage/write HTTP/1.1\r\nHost: 127.0.0.1\r\n{}X-Test-Time: {}\r\n"
                                "Transfer-Encoding: chunked\r\n\r\n",
                                session, NOW));
                std::string chunks;
                for (std::size_t at = 0; at < whole.size(); at += 16) {
                    const std::string_view chunk = std::string_view(whole).substr(at, 16);
                    chunks += fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk);
                }
                bodies.push_back(chunks + "0\r\n\r\n");
            } else {
                connections.back()->Send(RequestHead("storage/write", session, whole.size()));
                bodies.push_back(whole);
            }
        }
        const double before = GateSeconds();
        std::size_t longest = 0;
        for (const std::string& body : bodies) longest = std::max(longest, body.size());
        for (std::size_t at = 0; at < longest; ++at) {
            for (std::size_t i = 0; i < connections.size(); ++i) {
                if (at < bodies[i].size()) connections[i]->Send(std::string_view(bodies[i]).substr(at, 1));
            }
        }
        for (auto& connection : connections) EXPECT_EQ(connection->Status(30), 200);
        return GateSeconds() - before;
    };
    const double plain = trickle(false);
    const double heavy = trickle(true);
    std::printf("The gate's processor time: %.2f s for short heads and lengths, %.2f s for long heads and chunks\n",
                plain, heavy);
    EXPECT_GT(plain, 0);
    EXPECT_LT(heavy, 1.5 * plain + 0.3);
}

// A chunked body past what the gate holds from anyone is read as strictly as a smaller one, after its caller's check:
// a chunk whose data no line break ends is refused and its connection closed, and what follows it is never taken for
// another request.
TEST_F(GameServerAbuseTest, ALargeChunkedBodyIsReadAsStrictlyAsASmallOne) {
    const std::string token = SignIn("player")["token"];
    const std::string head = fmt::format(
        "POST /v1/storage/write HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\nX-Test-Time: {}\r\n"
        "Transfer-Encoding: chunked\r\n\r\n",
        token, NOW);
    const auto write = [](std::string_view key) {
        return json{
            {"objects",
             {{{"collection", "saves"}, {"key", key}, {"value", json{{"p", std::string(70'000, 'x')}}.dump()}}}}}
            .dump();
    };
    const std::string first = write("first");
    const std::string second = write("second");
    // The first body whole in one chunk, then a line that is no line break, then another request.
    const std::string smuggled = fmt::format("{:x}\r\n{}", second.size(), second);
    const std::string body = fmt::format("{:x}\r\n{}XX\r\n", first.size(), first);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"data ended by XX", body + head + smuggled + "\r\n0\r\n\r\n"},
        {"data ended by a lone LF",
         fmt::format("{:x}\r\n{}\n", first.size(), first) + head + smuggled + "\r\n0\r\n\r\n"},
        {"a trailer ended by a lone LF",
         fmt::format("{:x}\r\n{}\r\n0\r\nX-Note: a\n\r\n", first.size(), first) + head + smuggled + "\r\n0\r\n\r\n"},
    };
    // The caller is checked once more than 64 KB has arrived, and the rest comes after.
    const auto send = [&](RawConnection& connection, const std::string& request) {
        constexpr std::size_t HELD = (64 << 10) + 500;
        connection.Send(std::string_view(request).substr(0, HELD));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        connection.Send(std::string_view(request).substr(HELD));
    };
    for (const auto& [name, rest] : cases) {
        RawConnection connection(port);
        send(connection, head + rest);
        EXPECT_EQ(connection.Status(5), 400) << name;
        EXPECT_EQ(connection.Status(0.5), 0) << name;
        EXPECT_TRUE(connection.ClosedWithin(2)) << name;
        const json listed = json::parse(Post("storage/list", R"({"collection": "saves"})", token).body);
        EXPECT_TRUE(listed["objects"].empty()) << name << ": " << listed.dump().substr(0, 200);
    }
    // Proper chunks of that size are read, and the request behind them is the next one.
    RawConnection proper(port);
    send(proper,
         head + fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", first.size(), first) + head + smuggled + "\r\n0\r\n\r\n");
    EXPECT_EQ(proper.Status(5), 200);
    EXPECT_EQ(proper.Status(5), 200);
    EXPECT_EQ(json::parse(Post("storage/list", R"({"collection": "saves"})", token).body)["objects"].size(), 2u);
}

// Identity signatures are fresh and used once; a custom id that is another account's user id is never taken.
TEST_F(GameServerAbuseTest, RefusesStaleAndReplayedSignaturesAndSquattedIds) {
    constexpr std::uint64_t MILLISECONDS = NOW * 1000;
    struct Case {
        const char* name;
        json body;
        int status;
    };
    const json fresh = platformKey.Signed("salt-1", MILLISECONDS);
    const std::vector<Case> cases{
        {"fresh", fresh, 200},
        {"the same body again", fresh, 401},
        {"timestamp 0", platformKey.Signed("salt-2", 0), 401},
        {"three days old", platformKey.Signed("salt-3", MILLISECONDS - 3ull * 24 * 3600 * 1000), 401},
        {"an hour ahead", platformKey.Signed("salt-4", MILLISECONDS + 3600ull * 1000), 401},
        {"five minutes old", platformKey.Signed("salt-5", MILLISECONDS - 300ull * 1000), 200},
        {"another game's", platformKey.Signed("salt-6", MILLISECONDS, "G:1", "com.elsewhere"), 401},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Post("auth/signature", test.body.dump(), "", true).status, test.status) << test.name;
    }

    const json victim = SignIn("victim-device");
    const json squatter = SignIn("squatter-device");
    const std::string victimId = victim["userId"];
    EXPECT_EQ(Post("account/link/custom", json{{"id", victimId}}.dump(), squatter["token"]).status, 409);
    EXPECT_EQ(Post("auth/custom", json{{"id", victimId}, {"create", true}}.dump(), "", true).status, 409);
    // The owner links it; once it unlinks it again, the id signs in to nothing.
    EXPECT_EQ(Post("account/link/custom", json{{"id", victimId}}.dump(), victim["token"]).status, 200);
    EXPECT_EQ(Post("auth/custom", json{{"id", victimId}}.dump(), "", true).status, 200);
    EXPECT_EQ(Post("account/unlink/custom", json{{"id", victimId}}.dump(), squatter["token"]).status, 409);
    EXPECT_EQ(Post("account/unlink/custom", json{{"id", victimId}}.dump(), victim["token"]).status, 200);
    EXPECT_EQ(Post("auth/custom", json{{"id", victimId}}.dump(), "", true).status, 404);
}

// A page of a listing, or the answer of a read, never passes what the game accepts (64 MB), however large the account's
// objects are or however often a read names one; and only the owner may read the database's files.
TEST_F(GameServerAbuseTest, PagesAndReadsStayWithinTheGamesCapAndTheFilesAreTheOwnersAlone) {
    const json player = SignIn("player");
    const std::string token = player["token"];
    // Quotes, which the answer writes twice over.
    const std::string value = json{{"n", std::string((1 << 19) - 32, '"')}}.dump();
    ASSERT_LE(value.size(), 1u << 20);
    for (int write = 0; write < 6; ++write) {
        json objects = json::array();
        for (int i = 0; i < 7; ++i) {
            objects.push_back({{"collection", "saves"}, {"key", fmt::format("k{}{}", write, i)}, {"value", value}});
        }
        ASSERT_EQ(Post("storage/write", json{{"objects", objects}}.dump(), token).status, 200);
    }
    std::size_t listed = 0;
    std::string cursor;
    do {
        const RuntimeResponse answer =
            Post("storage/list", json{{"collection", "saves"}, {"cursor", cursor}}.dump(), token);
        ASSERT_EQ(answer.status, 200);
        EXPECT_LE(answer.body.size(), 64u << 20);
        const json page = json::parse(answer.body);
        listed += page["objects"].size();
        cursor = page.value("cursor", "");
    } while (!cursor.empty());
    EXPECT_EQ(listed, 42u);

    const auto read = [&](std::vector<std::string> keys) {
        json objects = json::array();
        for (const std::string& key : keys) objects.push_back({{"collection", "saves"}, {"key", key}});
        return Post("storage/read", json{{"objects", objects}}.dump(), token);
    };
    const double peakBefore = PeakMegabytes();
    // Every object (84 MB of answer), and one object named 500 times (1 GB of answer).
    std::vector<std::string> all;
    for (int write = 0; write < 6; ++write) {
        for (int i = 0; i < 7; ++i) all.push_back(fmt::format("k{}{}", write, i));
    }
    for (const std::vector<std::string>& keys : {all, std::vector<std::string>(500, "k00")}) {
        const RuntimeResponse answer = read(keys);
        EXPECT_EQ(answer.status, 413) << keys.size() << " keys";
        EXPECT_THAT(answer.body, testing::HasSubstr("ask for fewer")) << keys.size() << " keys";
    }
    EXPECT_LT(PeakMegabytes() - peakBefore, 200);
    // What fits is answered whole.
    const RuntimeResponse some = read({"k00", "k01", "missing", "k00"});
    ASSERT_EQ(some.status, 200);
    EXPECT_EQ(json::parse(some.body)["objects"].size(), 3u);
    ExpectAnsweredAtOnce(SignIn("another")["token"], "the reads");

    const auto mode = [](const std::filesystem::path& path) {
        struct stat status{};
        stat(path.c_str(), &status);
        return status.st_mode & 0777;
    };
    EXPECT_EQ(mode(folder.Path() / "data"), 0700u);
    for (const char* file : {"server.db", "server.db-wal", "server.db-shm"}) {
        EXPECT_EQ(mode(folder.Path() / "data" / file), 0600u) << file;
    }
}

/// What a load of eight players measured: every request's time, in order, and how many failed.
struct LoadFigures {
    std::vector<double> milliseconds;
    int failures = 0;

    double Share(double share) const { return milliseconds[static_cast<std::size_t>(milliseconds.size() * share)]; }
};

// Eight players at once, writing and listing: ten seconds alone, then thirty while forty slow connections stand open,
// opened anew as the server closes them. Every request is answered, and the slowest hundredth keeps its pace.
TEST_F(GameServerAbuseTest, EightClientsForThirtySecondsHoldTheirPaceBesideFortySlowConnections) {
    constexpr int CLIENTS = 8;
    std::vector<json> accounts;
    for (int client = 0; client < CLIENTS; ++client) accounts.push_back(SignIn(fmt::format("client{}", client)));
    const auto load = [&](std::chrono::seconds length, bool withSlowConnections) {
        std::atomic<bool> loading = true;
        std::jthread attacker([&] {
            std::vector<std::unique_ptr<RawConnection>> slow;
            while (loading && withSlowConnections) {
                std::erase_if(slow, [](const auto& connection) { return connection->ClosedWithin(0); });
                while (slow.size() < 40) {
                    slow.push_back(std::make_unique<RawConnection>(port));
                    slow.back()->Send("POST /v1/storage/list HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le");
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        std::vector<std::vector<double>> times(CLIENTS);
        std::vector<int> failures(CLIENTS, 0);
        {
            const Clock::time_point end = Clock::now() + length;
            std::vector<std::jthread> clients;
            for (int client = 0; client < CLIENTS; ++client) {
                clients.emplace_back([&, client] {
                    const std::string token = accounts[client]["token"];
                    for (int request = 0; Clock::now() < end; ++request) {
                        const json written = {{"collection", "saves"},
                                              {"key", fmt::format("k{}", request % 20)},
                                              {"value", json{{"n", request}}.dump()}};
                        const bool writes = request % 2 == 0;
                        const std::string body =
                            writes ? json{{"objects", {written}}}.dump() : R"({"collection": "saves"})";
                        const Clock::time_point start = Clock::now();
                        const RuntimeResponse answer = Post(writes ? "storage/write" : "storage/list", body, token);
                        times[client].push_back(MillisecondsSince(start));
                        if (answer.status != 200) ++failures[client];
                    }
                });
            }
        }
        loading = false;
        LoadFigures figures;
        for (int client = 0; client < CLIENTS; ++client) {
            figures.milliseconds.insert(figures.milliseconds.end(), times[client].begin(), times[client].end());
            figures.failures += failures[client];
        }
        std::ranges::sort(figures.milliseconds);
        fmt::print("{} slow connections: {} requests in {} s, median {:.1f} ms, p99 {:.1f} ms, slowest {:.1f} ms\n",
                   withSlowConnections ? 40 : 0, figures.milliseconds.size(), length.count(), figures.Share(0.5),
                   figures.Share(0.99), figures.milliseconds.back());
        return figures;
    };
    const LoadFigures alone = load(std::chrono::seconds(10), false);
    const LoadFigures beside = load(std::chrono::seconds(30), true);
    EXPECT_EQ(alone.failures, 0);
    EXPECT_EQ(beside.failures, 0);
    // The pace of the shared machine varies; the slow connections must not be what slows the players.
    EXPECT_LT(beside.Share(0.99), std::max(3 * alone.Share(0.99), 50.0));
    EXPECT_LT(beside.Share(0.99), 500);
}

// A write that the disk cannot take is a server error whose log line names the disk's error, not a failed rollback;
// the server answers again once there is room.
TEST_F(GameServerAbuseTest, AFullDiskIsLoggedByItsOwnErrorAndTheServerGoesOn) {
    const json player = SignIn("player");
    const std::string token = player["token"];
    const auto database = folder.Path() / "data" / "server.db";
    const auto size = [](const std::filesystem::path& file) {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(file, error);
        return error ? 0 : bytes;
    };
    const json write = {
        {"objects",
         {{{"collection", "saves"}, {"key", "big"}, {"value", json{{"n", std::string(900'000, 'x')}}.dump()}}}}};

    Log::Capture log;
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // No file of this process may grow past what the database's files hold now, as on a full disk.
    const rlimit full{.rlim_cur = std::max(size(database), size(database.string() + "-wal")) + 4096,
                      .rlim_max = before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const RuntimeResponse refused = Post("storage/write", write.dump(), token);
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(refused.status, 500);
    const std::vector<std::string> errors = log.Take();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), testing::HasSubstr("disk"));
    EXPECT_THAT(errors, testing::Not(testing::Contains(testing::HasSubstr("rollback"))));
    EXPECT_EQ(Post("storage/write", write.dump(), token).status, 200);
}
