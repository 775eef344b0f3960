#include "platform/gameserver/game_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/cipher.h"
#include "engine/core/log.h"
#include "platform/gameserver/connection_gate.h"
#include "platform/gameserver/request_limits.h"
#include "platform/signin/local_sign_in.h"

namespace Platform {

using json = nlohmann::json;
using namespace GameRequests;

namespace {

constexpr int MAX_PAGE = 100;
constexpr std::size_t LONGEST_TOKEN = 128;
constexpr std::size_t LONGEST_CURSOR = 512;
constexpr std::size_t LONGEST_BUNDLE_ID = 256;
constexpr std::size_t TOKEN_BYTES = 32;
constexpr std::size_t USER_NAME_LENGTH = 10;
/// No letters that read alike.
constexpr std::string_view USER_NAME_LETTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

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

/// An object of a write, read or delete names its collection and key, and no owner but the session's user.
ObjectKey KeyOf(const json& object, const std::string& user) {
    if (!object.is_object()) throw Refusal{400, "an object must be a JSON object"};
    ObjectKey key{Id(object, "collection"), Id(object, "key")};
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

/// What a route's handler is given: the request, its body, the server's time and, on a route for a session, its user.
struct Call {
    const httplib::Request& request;
    json body;
    std::int64_t now = 0;
    std::string user;
};

/// The body of a request as it arrives, gzip expanded, refused with 413 past `largest` bytes; the connection closes
/// then, since the rest is left unread.
std::string ReadBody(const httplib::ContentReader& reader, std::size_t largest) {
    std::string body;
    bool tooLarge = false;
    reader([&](const char* bytes, std::size_t length) {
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
    return body;
}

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

    std::int64_t Now(const httplib::Request& request) const {
        if (options.followsTestClock && request.has_header("X-Test-Time")) {
            const std::optional<std::int64_t> time = WholeNumber(request.get_header_value("X-Test-Time"));
            if (!time) throw Refusal{400, "'X-Test-Time' must be whole seconds"};
            return *time;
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
    static void CheckOwner(const httplib::Request& request, const json& body, const std::string& user) {
        const bool other = body.contains("owner") && body["owner"] != user;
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
        const Tokens tokens;
        std::optional<NewAccount> account;
        if (create) account = NewAccount{Hex(RandomBytes(16)), call.now, NewUserName};
        const std::optional<SessionAccount> signedIn = storage->SignIn(kind, id, account, Kept(tokens, call.now));
        if (!signedIn && create && kind == "custom" && storage->UserExists(id)) {
            // Another account's user id is its own to link, and never the id of a new one.
            throw Refusal{409, "the id belongs to another account"};
        }
        if (!signedIn) throw Refusal{404, "no account has this id"};
        return SessionAnswer(tokens, *signedIn, call.now);
    }

    json SignInById(const Call& call, std::string_view kind) {
        RefuseFailing("signin");
        return Authenticate(call, kind, Id(call.body, "id"), Flag(call.body, "create", false));
    }

    json SignInByCustomId(const Call& call) { return SignInById(call, "custom"); }
    json SignInByDevice(const Call& call) { return SignInById(call, "device"); }

    json SignInBySignature(const Call& call) {
        RefuseFailing("signin");
        const json& body = call.body;
        // The key is the one that the operator configured; an address that the client names is never fetched.
        OptionalText(body, "publicKeyAddress", LONGEST_ADDRESS);
        IdentitySignature signature{.playerId = Id(body, "playerId"),
                                    .bundleId = Id(body, "bundleId", LONGEST_BUNDLE_ID),
                                    .salt = Text(body, "salt", LONGEST_SIGNATURE_PART),
                                    .signature = Text(body, "signature", LONGEST_SIGNATURE_PART),
                                    .timestamp = static_cast<std::uint64_t>(Whole(
                                        body, "timestamp", 0, std::numeric_limits<std::int64_t>::max(), std::nullopt))};
        const bool create = Flag(body, "create", false);
        if (options.platformPublicKey.empty() || !LocalSignIn::Verify(signature, options.platformPublicKey)) {
            throw Refusal{401, "the identity signature does not hold"};
        }
        // A signature holds for a while only, and once: one that was overheard signs in to nothing.
        const std::int64_t signedAt = static_cast<std::int64_t>(signature.timestamp / 1000);
        if (signedAt < call.now - options.signatureSeconds || signedAt > call.now + options.signatureSeconds) {
            throw Refusal{401, "the identity signature is too old or from the future"};
        }
        if (!storage->UseSalt(Hash(signature.salt), call.now, signedAt + options.signatureSeconds)) {
            throw Refusal{401, "the identity signature was used before"};
        }
        return Authenticate(call, "signature", signature.playerId, create);
    }

    json RefreshSession(const Call& call) {
        const Tokens tokens;
        const Refreshed refreshed =
            storage->Refresh(Hash(Id(call.body, "refreshToken", LONGEST_TOKEN)), call.now, Kept(tokens, call.now));
        if (refreshed.outcome == Refreshed::Outcome::Unknown) throw Refusal{401, "the refresh token is unknown"};
        if (refreshed.outcome == Refreshed::Outcome::Expired) throw Refusal{401, "the refresh token has expired"};
        return SessionAnswer(tokens, refreshed.account, call.now);
    }

    json Logout(const Call& call) {
        const std::string token = call.request.get_header_value("Authorization").substr(7);
        std::optional<std::string> refresh = OptionalText(call.body, "refreshToken", LONGEST_TOKEN);
        if (refresh) refresh = Hash(*refresh);
        storage->Revoke(call.user, Hash(token), refresh);
        return json::object();
    }

    json LinkCustomId(const Call& call) {
        if (storage->LinkCustomId(call.user, Id(call.body, "id")) == CustomIdLink::AnotherAccounts) {
            throw Refusal{409, "the id belongs to another account"};
        }
        return json::object();
    }

    json UnlinkCustomId(const Call& call) {
        if (!storage->UnlinkCustomId(call.user, Id(call.body, "id"))) {
            throw Refusal{409, "the id belongs to another account"};
        }
        return json::object();
    }

    json UpdateAccount(const Call& call) {
        storage->SetProfile(call.user, DisplayText(call.body, "displayName", LONGEST_DISPLAY_NAME),
                            OptionalText(call.body, "avatarAddress", LONGEST_ADDRESS).value_or(""));
        return json::object();
    }

    json Write(const Call& call) {
        RefuseFailing("write");
        const json& objects = GameRequests::List(call.body, "objects", MOST_OBJECTS);
        std::vector<StoredObject> written;
        std::size_t total = 0;
        for (const json& object : objects) {
            ObjectKey key = KeyOf(object, call.user);
            // A value is checked as the JSON text that it must be, which may hold the layout's tabs and line breaks.
            if (!object.contains("value") || !object["value"].is_string()) {
                throw Refusal{400,
                              fmt::format("'value' must be a JSON object text of at most {} bytes", LARGEST_VALUE)};
            }
            std::string value = object["value"].get<std::string>();
            if (value.size() > LARGEST_VALUE) {
                throw Refusal{413, fmt::format("a value is larger than {} bytes", LARGEST_VALUE)};
            }
            total += value.size();
            if (total > LARGEST_WRITE) {
                throw Refusal{413, fmt::format("the values of one write are larger than {} bytes", LARGEST_WRITE)};
            }
            if (NestsDeeperThan(value, DEEPEST_VALUE)) {
                throw Refusal{400, fmt::format("a value nests deeper than {} levels", DEEPEST_VALUE)};
            }
            const json parsed = json::parse(value, nullptr, false);
            if (parsed.is_discarded() || !parsed.is_object()) throw Refusal{400, "a value must be a JSON object text"};
            written.push_back({std::move(key.collection), std::move(key.key), std::move(value)});
        }
        storage->Write(call.user, written);
        return {{"written", objects.size()}};
    }

    json Read(const Call& call) {
        RefuseFailing("read");
        json answer = {{"objects", json::array()}};
        for (const StoredObject& found :
             storage->Read(call.user, KeysOf(GameRequests::List(call.body, "objects", MOST_OBJECTS), call.user))) {
            answer["objects"].push_back({{"collection", found.collection}, {"key", found.key}, {"value", found.value}});
        }
        return answer;
    }

    json List(const Call& call) {
        RefuseFailing("list");
        const std::string collection = Id(call.body, "collection");
        const auto limit = static_cast<int>(Whole(call.body, "limit", 1, MAX_PAGE, MAX_PAGE));
        std::string after;
        if (const std::optional<std::string> cursor = OptionalText(call.body, "cursor", LONGEST_CURSOR);
            cursor && !cursor->empty()) {
            const std::optional<std::string> decoded = DecodeBase64(*cursor);
            if (!decoded) throw Refusal{400, "the cursor is not one of this server's"};
            after = *decoded;
        }
        // One more than a page tells whether another follows; a cursor is only the last key, valid on any server.
        const std::vector<StoredObject> rows = storage->List(call.user, collection, after, limit + 1);
        // A page also ends before its answer would pass what the game accepts; it holds at least one object.
        json answer = {{"objects", json::array()}};
        std::size_t bytes = 0;
        for (const StoredObject& row : rows) {
            json object = {{"collection", collection}, {"key", row.key}, {"value", row.value}};
            const std::size_t size = object.dump().size();
            const bool full = static_cast<int>(answer["objects"].size()) == limit ||
                              (!answer["objects"].empty() && bytes + size > LARGEST_PAGE);
            if (full) {
                answer["cursor"] = EncodeCursor(answer["objects"].back()["key"].get<std::string>());
                break;
            }
            bytes += size;
            answer["objects"].push_back(std::move(object));
        }
        return answer;
    }

    json Delete(const Call& call) {
        RefuseFailing("write");
        const json& objects = GameRequests::List(call.body, "objects", MOST_OBJECTS);
        storage->Delete(call.user, KeysOf(objects, call.user));
        return {{"deleted", objects.size()}};
    }

    /// The caller of a request is checked, and its announced size, before any of its body is read.
    Call Admit(const std::string& name, const httplib::Request& request, std::size_t& largest);
    json Handle(const std::string& name, const httplib::Request& request, const httplib::ContentReader& reader);

    static void Refuse(httplib::Response& response, const Refusal& refusal) {
        response.status = refusal.status;
        response.set_content(json{{"message", refusal.message}}.dump(), "application/json");
    }

    /// A client that waits before it sends its body learns at once when it would be refused.
    int AnswerExpectation(const httplib::Request& request, httplib::Response& response) {
        try {
            std::size_t largest = 0;
            Admit(RouteOf(request), request, largest);
            return 100;
        } catch (const Refusal& refusal) {
            GatedHttpServer::CloseAfterAnswer();
            Refuse(response, refusal);
            return refusal.status;
        } catch (const std::exception& error) {
            Log::Error("The game server failed to check a request: {}", error.what());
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
    Route{"account/unlink/custom", Caller::SessionUser, &GameServer::State::UnlinkCustomId},
    Route{"account", Caller::SessionUser, &GameServer::State::UpdateAccount},
    Route{"storage/write", Caller::SessionUser, &GameServer::State::Write},
    Route{"storage/read", Caller::SessionUser, &GameServer::State::Read},
    Route{"storage/list", Caller::SessionUser, &GameServer::State::List},
    Route{"storage/delete", Caller::SessionUser, &GameServer::State::Delete},
};

}  // namespace

/// The storage routes carry saves; the others a few short texts.
bool CarriesSaves(std::string_view route) {
    return route.starts_with("storage/");
}

Call GameServer::State::Admit(const std::string& name, const httplib::Request& request, std::size_t& largest) {
    const auto route = std::ranges::find(ROUTES, name, &Route::name);
    Call call{.request = request};
    // A route that is unknown is refused only to a session's user, as are the routes for sessions.
    if (route != ROUTES.end() && route->caller == Caller::KeyHolder) {
        CheckServerKey(request);
    } else {
        call.user = UserOf(request);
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
    Call call = [&] {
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
    return (this->*route->handle)(call);
}

GameServer::GameServer(GameServerOptions options) : _state(std::make_unique<State>(std::move(options))) {
    State& state = *_state;
    // What arrives before a request's caller is known is bounded: the raw body as it comes, and once expanded.
    state.server.set_payload_max_length(LARGEST_STORAGE_BODY);
    state.server.set_expect_100_continue_handler(
        [&state](const httplib::Request& request, httplib::Response& response) {
            return state.AnswerExpectation(request, response);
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
