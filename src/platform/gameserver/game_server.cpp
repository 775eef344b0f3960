#include "platform/gameserver/game_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/cipher.h"
#include "engine/core/log.h"
#include "platform/signin/local_sign_in.h"

namespace Platform {

using json = nlohmann::json;

namespace {

constexpr std::size_t MAX_KEY_LENGTH = 128;
constexpr std::size_t MAX_VALUE_BYTES = 1 << 20;
constexpr int MAX_PAGE = 100;
constexpr std::size_t TOKEN_BYTES = 32;
constexpr std::size_t USER_NAME_LENGTH = 10;
/// No letters that read alike.
constexpr std::string_view USER_NAME_LETTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

/// An answer with a status and a JSON message.
struct Refusal {
    int status;
    std::string message;
};

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw Refusal{500, "no random bytes"};
    }
    return bytes;
}

std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string Hash(std::string_view token) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(token.data(), token.size(), digest, &length, EVP_sha256(), nullptr);
    return Hex({reinterpret_cast<const char*>(digest), length});
}

std::string NewUserName() {
    std::string name;
    for (const unsigned char byte : RandomBytes(USER_NAME_LENGTH)) {
        name += USER_NAME_LETTERS[byte % USER_NAME_LETTERS.size()];
    }
    return name;
}

bool IsValidKey(std::string_view key) {
    return !key.empty() && key.size() <= MAX_KEY_LENGTH &&
           std::ranges::all_of(key, [](unsigned char character) { return character >= ' ' && character <= '~'; });
}

json Body(const httplib::Request& request) {
    json body = json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) throw Refusal{400, "the body is no JSON object"};
    return body;
}

std::string TextOf(const json& body, const char* name) {
    const auto found = body.find(name);
    if (found == body.end() || !found->is_string()) throw Refusal{400, std::string("no text '") + name + "'"};
    return found->get<std::string>();
}

/// An object of a write, read or delete names its collection and key, and no owner but the session's user.
ObjectKey KeyOf(const json& object, const std::string& user) {
    if (!object.is_object()) throw Refusal{400, "an object must be a JSON object"};
    ObjectKey key{TextOf(object, "collection"), TextOf(object, "key")};
    if (!IsValidKey(key.collection) || !IsValidKey(key.key)) {
        throw Refusal{400, "collections and keys have 1 to 128 printable characters"};
    }
    if (object.contains("owner") && object["owner"] != user) {
        throw Refusal{403, "a session reaches only its own user's objects"};
    }
    return key;
}

std::vector<ObjectKey> KeysOf(const json& objects, const std::string& user) {
    std::vector<ObjectKey> keys;
    for (const json& object : objects) keys.push_back(KeyOf(object, user));
    return keys;
}

std::string EncodeCursor(std::string_view key) {
    std::string text(4 * ((key.size() + 2) / 3) + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(key.data()), static_cast<int>(key.size())));
    return text;
}

/// What a route's handler is given: the request, the server's time and, on a route for a session, its user.
struct Call {
    const httplib::Request& request;
    std::int64_t now = 0;
    std::string user;
};

}  // namespace

struct GameServer::State {
    explicit State(GameServerOptions chosen) : options(std::move(chosen)), storage(OpenGameStorage(options.database)) {}

    GameServerOptions options;
    std::unique_ptr<GameStorage> storage;  ///< All that a request leaves; the server keeps nothing between requests.
    httplib::Server server;
    std::thread thread;
    std::thread watchdog;
    std::atomic<bool> stopped = false;
    std::mutex stopMutex;
    std::condition_variable stopping;
    std::atomic<std::chrono::steady_clock::time_point> lastRequest = std::chrono::steady_clock::now();

    std::int64_t Now(const httplib::Request& request) const {
        if (options.followsTestClock && request.has_header("X-Test-Time")) {
            return std::stoll(request.get_header_value("X-Test-Time"));
        }
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    void RefuseFailing(std::string_view operation) {
        if (storage->Failing(operation)) throw Refusal{403, fmt::format("the operator made {} fail", operation)};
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
        const std::optional<SessionOwner> session = storage->SessionOf(Hash(header.substr(7)));
        if (!session) throw Refusal{401, "the session is unknown"};
        if (session->expires <= Now(request)) throw Refusal{401, "the session has expired"};
        return session->userId;
    }

    /// A request that names another owner is refused.
    static void CheckOwner(const httplib::Request& request, const std::string& user) {
        const json body = json::parse(request.body, nullptr, false);
        const bool other = body.is_object() && body.contains("owner") && body["owner"] != user;
        if (other || (request.has_param("owner") && request.get_param_value("owner") != user)) {
            throw Refusal{403, "a session reaches only its own user's objects"};
        }
    }

    /// A new session's tokens, which only the answer holds, and what the storage keeps of them.
    struct Tokens {
        std::string token = Hex(RandomBytes(TOKEN_BYTES));
        std::string refresh = Hex(RandomBytes(TOKEN_BYTES));
    };

    NewSession Kept(const Tokens& tokens, std::int64_t now) const {
        return {Hash(tokens.token), Hash(tokens.refresh), now + options.sessionSeconds, now + options.refreshSeconds};
    }

    json SessionAnswer(const Tokens& tokens, const SessionAccount& account, std::int64_t now) const {
        return {{"token", tokens.token},
                {"refreshToken", tokens.refresh},
                {"expiresAt", now + options.sessionSeconds},
                {"refreshExpiresAt", now + options.refreshSeconds},
                {"userId", account.userId},
                {"userName", account.userName},
                {"created", account.created}};
    }

    /// Signs in by an identity of a kind, making an account for it when asked to.
    json Authenticate(const Call& call, std::string_view kind, const std::string& id, bool create) {
        if (!IsValidKey(id)) throw Refusal{400, "the id must have 1 to 128 printable characters"};
        const Tokens tokens;
        std::optional<NewAccount> account;
        if (create) account = NewAccount{Hex(RandomBytes(16)), call.now, NewUserName};
        const std::optional<SessionAccount> signedIn = storage->SignIn(kind, id, account, Kept(tokens, call.now));
        if (!signedIn) throw Refusal{404, "no account has this id"};
        return SessionAnswer(tokens, *signedIn, call.now);
    }

    json SignInById(const Call& call, std::string_view kind) {
        RefuseFailing("signin");
        const json body = Body(call.request);
        return Authenticate(call, kind, TextOf(body, "id"), body.value("create", false));
    }

    json SignInByCustomId(const Call& call) { return SignInById(call, "custom"); }
    json SignInByDevice(const Call& call) { return SignInById(call, "device"); }

    json SignInBySignature(const Call& call) {
        RefuseFailing("signin");
        const json body = Body(call.request);
        // The key is the one that the operator configured; an address that the client names is never fetched.
        IdentitySignature signature{.playerId = TextOf(body, "playerId"),
                                    .bundleId = TextOf(body, "bundleId"),
                                    .salt = TextOf(body, "salt"),
                                    .signature = TextOf(body, "signature"),
                                    .timestamp = body.value("timestamp", std::uint64_t{0})};
        if (options.platformPublicKey.empty() || !LocalSignIn::Verify(signature, options.platformPublicKey)) {
            throw Refusal{401, "the identity signature does not hold"};
        }
        return Authenticate(call, "signature", signature.playerId, body.value("create", false));
    }

    json RefreshSession(const Call& call) {
        const json body = Body(call.request);
        const Tokens tokens;
        const Refreshed refreshed =
            storage->Refresh(Hash(TextOf(body, "refreshToken")), call.now, Kept(tokens, call.now));
        if (refreshed.outcome == Refreshed::Outcome::Unknown) throw Refusal{401, "the refresh token is unknown"};
        if (refreshed.outcome == Refreshed::Outcome::Expired) throw Refusal{401, "the refresh token has expired"};
        return SessionAnswer(tokens, refreshed.account, call.now);
    }

    json Logout(const Call& call) {
        const std::string token = call.request.get_header_value("Authorization").substr(7);
        const json body = json::parse(call.request.body, nullptr, false);
        std::optional<std::string> refresh;
        if (body.is_object() && body.contains("refreshToken") && body["refreshToken"].is_string()) {
            refresh = Hash(body["refreshToken"].get<std::string>());
        }
        storage->Revoke(call.user, Hash(token), refresh);
        return json::object();
    }

    json LinkCustomId(const Call& call) {
        const std::string id = TextOf(Body(call.request), "id");
        if (!IsValidKey(id)) throw Refusal{400, "the id must have 1 to 128 printable characters"};
        if (storage->LinkCustomId(call.user, id) == CustomIdLink::AnotherAccounts) {
            throw Refusal{409, "the id belongs to another account"};
        }
        return json::object();
    }

    json UpdateAccount(const Call& call) {
        const json body = Body(call.request);
        storage->SetProfile(call.user, body.value("displayName", std::string()),
                            body.value("avatarAddress", std::string()));
        return json::object();
    }

    json Write(const Call& call) {
        RefuseFailing("write");
        const json body = Body(call.request);
        const json& objects = body.value("objects", json::array());
        if (!objects.is_array()) throw Refusal{400, "no list of objects"};
        std::vector<StoredObject> written;
        for (const json& object : objects) {
            ObjectKey key = KeyOf(object, call.user);
            std::string value = TextOf(object, "value");
            if (value.size() > MAX_VALUE_BYTES) throw Refusal{413, "a value is too large"};
            const json parsed = json::parse(value, nullptr, false);
            if (parsed.is_discarded() || !parsed.is_object()) throw Refusal{400, "a value must be a JSON object text"};
            written.push_back({std::move(key.collection), std::move(key.key), std::move(value)});
        }
        storage->Write(call.user, written);
        return {{"written", objects.size()}};
    }

    json Read(const Call& call) {
        RefuseFailing("read");
        const json body = Body(call.request);
        json answer = {{"objects", json::array()}};
        for (const StoredObject& found :
             storage->Read(call.user, KeysOf(body.value("objects", json::array()), call.user))) {
            answer["objects"].push_back({{"collection", found.collection}, {"key", found.key}, {"value", found.value}});
        }
        return answer;
    }

    json List(const Call& call) {
        RefuseFailing("list");
        const json body = Body(call.request);
        const std::string collection = TextOf(body, "collection");
        const int limit = std::clamp(body.value("limit", MAX_PAGE), 1, MAX_PAGE);
        std::string after;
        if (body.contains("cursor") && body["cursor"].is_string() && !body["cursor"].get<std::string>().empty()) {
            const std::optional<std::string> decoded = DecodeBase64(body["cursor"].get<std::string>());
            if (!decoded) throw Refusal{400, "the cursor is not one of this server's"};
            after = *decoded;
        }
        // One more than a page tells whether another follows; a cursor is only the last key, valid on any server.
        const std::vector<StoredObject> rows = storage->List(call.user, collection, after, limit + 1);
        json answer = {{"objects", json::array()}};
        for (const StoredObject& row : rows) {
            if (static_cast<int>(answer["objects"].size()) == limit) {
                answer["cursor"] = EncodeCursor(answer["objects"].back()["key"].get<std::string>());
                break;
            }
            answer["objects"].push_back({{"collection", collection}, {"key", row.key}, {"value", row.value}});
        }
        return answer;
    }

    json Delete(const Call& call) {
        RefuseFailing("write");
        const json body = Body(call.request);
        const json& objects = body.value("objects", json::array());
        storage->Delete(call.user, KeysOf(objects, call.user));
        return {{"deleted", objects.size()}};
    }

    json Handle(const std::string& name, const httplib::Request& request);

    void Answer(const httplib::Request& request, httplib::Response& response) {
        lastRequest = std::chrono::steady_clock::now();
        const std::string route = request.matches[1];
        try {
            response.set_content(Handle(route, request).dump(), "application/json");
        } catch (const Refusal& refusal) {
            response.status = refusal.status;
            response.set_content(json{{"message", refusal.message}}.dump(), "application/json");
        } catch (const std::exception& error) {
            Log::Error("The game server failed to answer {}: {}", route, error.what());
            response.status = 500;
            response.set_content(json{{"message", "the server failed"}}.dump(), "application/json");
        }
    }
};

namespace {

/// Whom a route answers: a client that holds the server key, or a session's user.
enum class Caller { KeyHolder, SessionUser };
struct Route {
    std::string_view name;
    Caller caller;
    json (GameServer::State::*handle)(const Call&);
};
/// The routes by name, each with its handler.
constexpr std::array ROUTES{
    Route{"auth/custom", Caller::KeyHolder, &GameServer::State::SignInByCustomId},
    Route{"auth/device", Caller::KeyHolder, &GameServer::State::SignInByDevice},
    Route{"auth/signature", Caller::KeyHolder, &GameServer::State::SignInBySignature},
    Route{"session/refresh", Caller::KeyHolder, &GameServer::State::RefreshSession},
    Route{"session/logout", Caller::SessionUser, &GameServer::State::Logout},
    Route{"account/link/custom", Caller::SessionUser, &GameServer::State::LinkCustomId},
    Route{"account", Caller::SessionUser, &GameServer::State::UpdateAccount},
    Route{"storage/write", Caller::SessionUser, &GameServer::State::Write},
    Route{"storage/read", Caller::SessionUser, &GameServer::State::Read},
    Route{"storage/list", Caller::SessionUser, &GameServer::State::List},
    Route{"storage/delete", Caller::SessionUser, &GameServer::State::Delete},
};

}  // namespace

json GameServer::State::Handle(const std::string& name, const httplib::Request& request) {
    const auto route = std::ranges::find(ROUTES, name, &Route::name);
    Call call{.request = request};
    // A route that is unknown is refused only to a session's user, as are the routes for sessions.
    if (route != ROUTES.end() && route->caller == Caller::KeyHolder) {
        CheckServerKey(request);
    } else {
        call.user = UserOf(request);
        CheckOwner(request, call.user);
    }
    if (route == ROUTES.end()) throw Refusal{404, "no such operation"};
    call.now = Now(request);
    return (this->*route->handle)(call);
}

GameServer::GameServer(GameServerOptions options) : _state(std::make_unique<State>(std::move(options))) {
    _state->server.Post(R"(/v1/([a-z/]+))",
                        [state = _state.get()](const httplib::Request& request, httplib::Response& response) {
                            state->Answer(request, response);
                        });
}

GameServer::~GameServer() {
    Stop();
}

int GameServer::Listen(const std::string& host, int port) {
    State& state = *_state;
    const int bound =
        port == 0 ? state.server.bind_to_any_port(host) : (state.server.bind_to_port(host, port) ? port : -1);
    if (bound < 0) return -1;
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
