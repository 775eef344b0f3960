#include "platform/gameserver/game_server.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/log.h"
#include "platform/gameserver/connection_gate.h"
#include "platform/gameserver/game_routes.h"
#include "platform/gameserver/request_limits.h"

namespace Platform {

using json = nlohmann::json;
using namespace GameRequests;

namespace {

std::optional<std::int64_t> WholeNumber(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

/// The route that a request's path names, as "storage/write" of "/v1/storage/write".
std::string RouteOf(const httplib::Request& request) {
    constexpr std::string_view PREFIX = "/v1/";
    return request.path.starts_with(PREFIX) ? request.path.substr(PREFIX.size()) : "";
}

/// The body of a request as it arrives, gzip expanded, refused with 413 past `largest` bytes, and with 400 when it
/// could not be read whole (its chunks are malformed, or the client went away): what was read of it is never taken for
/// the body. The connection closes then, since the rest is left unread.
std::string ReadBody(const httplib::ContentReader& reader, std::size_t largest) {
    std::string body;
    bool tooLarge = false;
    const bool whole = reader([&](const char* bytes, std::size_t length) {
        if (body.size() + length > largest) {
            tooLarge = true;
            return false;
        }
        body.append(bytes, length);
        return true;
    });
    if (tooLarge) {
        GatedHttpServer::CloseAfterAnswer();
        throw Refusal{413, fmt::format("the body is larger than {} bytes", largest)};
    }
    if (!whole) {
        GatedHttpServer::CloseAfterAnswer();
        throw Refusal{400, "the body could not be read"};
    }
    return body;
}

/// A failure's message on one line: a database's may run over several.
std::string OneLine(std::string_view text) {
    std::string line;
    bool blank = false;
    for (const char character : text) {
        const bool space = character == ' ' || character == '\t' || character == '\n' || character == '\r';
        if (space && !line.empty()) blank = true;
        if (space) continue;
        if (blank) line += ' ';
        blank = false;
        line += character;
    }
    return line;
}

/// The server's failures as the log tells them. While something that every request needs is away (the database), every
/// request fails alike: the first failure of such a spell is logged, then once a minute how many more there were, and
/// when a request is answered again how many failed in all, so that the log does not grow with each failed request.
class FailureLog {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration TOLD_EVERY = std::chrono::minutes(1);

    void Failed(std::string_view what, std::string_view error) {
        const std::lock_guard lock(_mutex);
        const Clock::time_point now = Clock::now();
        ++_failures;
        if (_failures == 1) {
            Log::Error("The game server failed to {}: {}", what, OneLine(error));
            _told = now;
            _untold = 0;
            return;
        }
        ++_untold;
        if (now - _told < TOLD_EVERY) return;
        Log::Error("The game server failed {} more requests in the last minute, the last to {}: {}", _untold, what,
                   OneLine(error));
        _told = now;
        _untold = 0;
    }

    void Answered() {
        // Answers that follow no failure, the common case, take no lock.
        if (_failures.load(std::memory_order_relaxed) == 0) return;
        const std::lock_guard lock(_mutex);
        if (_failures == 0) return;
        // A lone failure was told whole by its own line; only a spell is closed by a count.
        if (_failures > 1) Log::Warning("The game server answers again after {} failed requests", _failures.load());
        _failures = 0;
    }

private:
    std::mutex _mutex;
    std::atomic<int> _failures = 0;
    int _untold = 0;
    Clock::time_point _told;
};

}  // namespace

struct GameServer::State {
    explicit State(GameServerOptions chosen)
        : options(std::move(chosen)), storage(OpenGameStorage(options.database)), server(options.connections) {}

    GameServerOptions options;
    std::unique_ptr<GameStorage> storage;  ///< All that a request leaves; the server keeps nothing between requests.
    GatedHttpServer server;
    std::thread thread;
    std::thread watchdog;
    std::atomic<bool> stopped = false;
    std::mutex stopMutex;
    std::condition_variable stopping;
    std::atomic<std::chrono::steady_clock::time_point> lastRequest = std::chrono::steady_clock::now();
    FailureLog failures;

    std::int64_t Now(const httplib::Request& request) const {
        if (options.followsTestClock && request.has_header("X-Test-Time")) {
            const std::optional<std::int64_t> time = WholeNumber(request.get_header_value("X-Test-Time"));
            if (!time) throw Refusal{400, "'X-Test-Time' must be whole seconds"};
            return *time;
        }
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    void CheckServerKey(const httplib::Request& request) const {
        if (request.get_header_value("X-Server-Key") != options.serverKey || options.serverKey.empty()) {
            throw Refusal{401, "the server key is wrong"};
        }
    }

    /// The user whose session the request's token is.
    std::string UserOf(const httplib::Request& request) {
        const std::string header = request.get_header_value("Authorization");
        if (!header.starts_with("Bearer ")) throw Refusal{401, "no session token"};
        const std::optional<SessionOwner> session = storage->SessionOf(GameRoutes::Hash(header.substr(7)));
        if (!session) throw Refusal{401, "the session is unknown"};
        if (session->expires <= Now(request)) throw Refusal{401, "the session has expired"};
        return session->userId;
    }

    /// A request that names another owner is refused.
    static void CheckOwner(const httplib::Request& request, const json& body, const std::string& user) {
        const bool other = body.contains("owner") && body["owner"] != user;
        if (other || (request.has_param("owner") && request.get_param_value("owner") != user)) {
            throw Refusal{403, "a session reaches only its own user's objects"};
        }
    }

    /// The caller of a request is checked, and its announced size, before any of its body is read.
    GameRoutes::Call Admit(const std::string& name, const httplib::Request& request, std::size_t& largest);
    json Handle(const std::string& name, const httplib::Request& request, const httplib::ContentReader& reader);

    static void Refuse(httplib::Response& response, const Refusal& refusal) {
        response.status = refusal.status;
        response.set_content(json{{"message", refusal.message}}.dump(), "application/json");
    }

    /// A body larger than a sign-in's is held only for a caller that may send it, and no larger than the route takes:
    /// one that would be refused is refused from its header, before any of it is read, and a client that waits before
    /// it sends the body learns it at once.
    int AdmitBody(const httplib::Request& request, httplib::Response& response, std::size_t& largest) {
        try {
            Admit(RouteOf(request), request, largest);
            return 100;
        } catch (const Refusal& refusal) {
            GatedHttpServer::CloseAfterAnswer();
            Refuse(response, refusal);
            return refusal.status;
        } catch (const std::exception& error) {
            failures.Failed("check a request", error.what());
            GatedHttpServer::CloseAfterAnswer();
            Refuse(response, {500, "the server failed"});
            return 500;
        }
    }

    void Answer(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
        lastRequest = std::chrono::steady_clock::now();
        const std::string route = request.matches[1];
        try {
            response.set_content(Handle(route, request, reader).dump(), "application/json");
            failures.Answered();
        } catch (const Refusal& refusal) {
            response.status = refusal.status;
            response.set_content(json{{"message", refusal.message}}.dump(), "application/json");
        } catch (const std::exception& error) {
            failures.Failed("answer " + route, error.what());
            response.status = 500;
            response.set_content(json{{"message", "the server failed"}}.dump(), "application/json");
        }
    }
};

namespace {

/// Whom a route answers: a client that holds the server key, or a session's user.
enum class Caller { KeyHolder, SessionUser };
/// A route: its name, whom it answers and the handler that serves it.
struct Route {
    std::string_view name;
    Caller caller;
    json (*handle)(const GameRoutes::Call&);
};
/// The routes by name, each with its handler.
constexpr std::array ROUTES{
    Route{"auth/custom", Caller::KeyHolder, &GameRoutes::SignInByCustomId},
    Route{"auth/device", Caller::KeyHolder, &GameRoutes::SignInByDevice},
    Route{"auth/signature", Caller::KeyHolder, &GameRoutes::SignInBySignature},
    Route{"auth/playgames", Caller::KeyHolder, &GameRoutes::SignInByPlayGames},
    Route{"session/refresh", Caller::KeyHolder, &GameRoutes::RefreshSession},
    Route{"session/logout", Caller::SessionUser, &GameRoutes::Logout},
    Route{"account/link/custom", Caller::SessionUser, &GameRoutes::LinkCustomId},
    Route{"account/unlink/custom", Caller::SessionUser, &GameRoutes::UnlinkCustomId},
    Route{"account", Caller::SessionUser, &GameRoutes::UpdateAccount},
    Route{"storage/write", Caller::SessionUser, &GameRoutes::Write},
    Route{"storage/read", Caller::SessionUser, &GameRoutes::Read},
    Route{"storage/list", Caller::SessionUser, &GameRoutes::List},
    Route{"storage/delete", Caller::SessionUser, &GameRoutes::Delete},
};

/// The storage routes carry saves; the others a few short texts.
bool CarriesSaves(std::string_view route) {
    return route.starts_with("storage/");
}

}  // namespace

GameRoutes::Call GameServer::State::Admit(const std::string& name, const httplib::Request& request,
                                          std::size_t& largest) {
    const auto route = std::ranges::find(ROUTES, name, &Route::name);
    GameRoutes::Call call{.options = options, .storage = *storage};
    // A route that is unknown is refused only to a session's user, as are the routes for sessions.
    if (route != ROUTES.end() && route->caller == Caller::KeyHolder) {
        CheckServerKey(request);
    } else {
        call.user = UserOf(request);
        call.token = request.get_header_value("Authorization").substr(7);
    }
    if (route == ROUTES.end()) throw Refusal{404, "no such operation"};
    largest = CarriesSaves(name) ? LARGEST_STORAGE_BODY : LARGEST_SMALL_BODY;
    if (request.has_header("Content-Length")) {
        const std::optional<std::int64_t> length = WholeNumber(request.get_header_value("Content-Length"));
        if (length && *length > static_cast<std::int64_t>(largest)) {
            throw Refusal{413, fmt::format("the body is larger than {} bytes", largest)};
        }
    }
    return call;
}

json GameServer::State::Handle(const std::string& name, const httplib::Request& request,
                               const httplib::ContentReader& reader) {
    std::size_t largest = 0;
    GameRoutes::Call call = [&] {
        try {
            return Admit(name, request, largest);
        } catch (const Refusal&) {
            // The body is left unread, so the connection cannot carry another request.
            GatedHttpServer::CloseAfterAnswer();
            throw;
        }
    }();
    call.body = ParseBody(ReadBody(reader, largest));
    if (!call.user.empty()) CheckOwner(request, call.body, call.user);
    call.now = Now(request);
    const auto route = std::ranges::find(ROUTES, name, &Route::name);
    return route->handle(call);
}

GameServer::GameServer(GameServerOptions options) : _state(std::make_unique<State>(std::move(options))) {
    State& state = *_state;
    // What arrives before a request's caller is known is bounded: the raw body as it comes, and once expanded.
    state.server.set_payload_max_length(LARGEST_STORAGE_BODY);
    state.server.SetBodyAdmission(
        [&state](const httplib::Request& request, httplib::Response& response, std::size_t& largest) {
            return state.AdmitBody(request, response, largest);
        });
    state.server.Post(R"(/v1/([a-z/]+))",
                      [&state](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) { state.Answer(request, response, reader); });
}

GameServer::~GameServer() {
    Stop();
}

int GameServer::Listen(const std::string& host, int port) {
    State& state = *_state;
    const int bound =
        port == 0 ? state.server.bind_to_any_port(host) : (state.server.bind_to_port(host, port) ? port : -1);
    if (bound < 0) return -1;
    state.server.WidenBacklog();
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    state.watchdog = std::thread([&state] {
        std::unique_lock lock(state.stopMutex);
        while (!state.stopped) {
            state.stopping.wait_for(lock, std::chrono::milliseconds(500));
            const double idle =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - state.lastRequest.load()).count();
            if (state.options.idleSeconds > 0 && idle > state.options.idleSeconds) break;
        }
        state.stopped = true;
        state.server.stop();
    });
    return bound;
}

void GameServer::WaitUntilStopped() {
    if (_state->thread.joinable()) _state->thread.join();
    if (_state->watchdog.joinable()) _state->watchdog.join();
}

void GameServer::Stop() {
    {
        const std::lock_guard lock(_state->stopMutex);
        _state->stopped = true;
    }
    _state->stopping.notify_all();
    _state->server.stop();
    WaitUntilStopped();
    _state->server.Close();
}

namespace GameServerOperator {

void SetFailing(const GameDatabase& database, std::string_view operation, bool failing) {
    OpenGameStorage(database)->SetFailing(operation, failing);
}

bool SetField(const GameDatabase& database, std::string_view userName, std::string_view collection,
              std::string_view key, std::string_view field, std::string_view jsonValue) {
    // A value that is no JSON is a text.
    json value = json::parse(jsonValue, nullptr, false);
    if (value.is_discarded()) value = std::string(jsonValue);
    return OpenGameStorage(database)->ChangeObject(userName, collection, key,
                                                   [&](const std::string& stored) -> std::optional<std::string> {
                                                       json object = json::parse(stored, nullptr, false);
                                                       if (!object.is_object()) return std::nullopt;
                                                       object[std::string(field)] = value;
                                                       return object.dump();
                                                   });
}

std::vector<StoredObject> Objects(const GameDatabase& database, std::string_view userName) {
    return OpenGameStorage(database)->ObjectsOf(userName);
}

std::vector<std::string> AccountIds(const GameDatabase& database) {
    return OpenGameStorage(database)->CustomIds();
}

}  // namespace GameServerOperator

}  // namespace Platform
