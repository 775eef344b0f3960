#include "platform/gameserver/game_server.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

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
constexpr int BUSY_MILLISECONDS = 5000;
constexpr std::size_t TOKEN_BYTES = 32;
constexpr std::size_t USER_NAME_LENGTH = 10;
/// No letters that read alike.
constexpr std::string_view USER_NAME_LETTERS = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

const char* SCHEMA = R"(
PRAGMA journal_mode = WAL;
CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, user_name TEXT UNIQUE NOT NULL, display_name TEXT NOT NULL,
    avatar TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS identities (kind TEXT NOT NULL, id TEXT NOT NULL, user_id TEXT NOT NULL,
    PRIMARY KEY (kind, id));
CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, refresh TEXT UNIQUE NOT NULL, user_id TEXT NOT NULL,
    expires INTEGER NOT NULL, refresh_expires INTEGER NOT NULL, revoked INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS objects (user_id TEXT NOT NULL, collection TEXT NOT NULL, key TEXT NOT NULL,
    value TEXT NOT NULL, PRIMARY KEY (user_id, collection, key));
CREATE TABLE IF NOT EXISTS failures (operation TEXT PRIMARY KEY);
)";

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

bool IsValidKey(std::string_view key) {
    return !key.empty() && key.size() <= MAX_KEY_LENGTH &&
           std::ranges::all_of(key, [](unsigned char character) { return character >= ' ' && character <= '~'; });
}

/// One statement; its texts are bound, never written into the SQL.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        if (sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("bad statement: ") + sqlite3_errmsg(database));
        }
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(std::string_view text) {
        sqlite3_bind_text(_statement, ++_bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(std::int64_t number) {
        sqlite3_bind_int64(_statement, ++_bound, number);
        return *this;
    }
    /// True while there is a row.
    bool Step() {
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(_statement)));
        return false;
    }
    void Run() { Step(); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : "";
    }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(_statement, column); }

private:
    sqlite3_stmt* _statement = nullptr;
    int _bound = 0;
};

class Database {
public:
    explicit Database(const std::filesystem::path& file) {
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        if (sqlite3_open(file.c_str(), &_database) != SQLITE_OK) {
            const std::string error = _database ? sqlite3_errmsg(_database) : "no memory";
            sqlite3_close(_database);
            throw std::runtime_error("cannot open the game server's database: " + error);
        }
        sqlite3_busy_timeout(_database, BUSY_MILLISECONDS);
        Execute(SCHEMA);
    }
    ~Database() { sqlite3_close(_database); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Execute(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(_database, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "unknown";
            sqlite3_free(error);
            throw std::runtime_error("database: " + message);
        }
    }
    Statement Prepare(const char* sql) { return Statement(_database, sql); }
    int Changes() const { return sqlite3_changes(_database); }

    /// Runs the work in one transaction, which a throw rolls back.
    template <class Work>
    auto Transaction(Work work) {
        Execute("BEGIN IMMEDIATE");
        try {
            auto result = work();
            Execute("COMMIT");
            return result;
        } catch (...) {
            Execute("ROLLBACK");
            throw;
        }
    }

private:
    sqlite3* _database = nullptr;
};

bool Failing(Database& database, std::string_view operation) {
    Statement statement = database.Prepare("SELECT 1 FROM failures WHERE operation = ?");
    return statement.Bind(operation).Step();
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

}  // namespace

struct GameServer::State {
    explicit State(GameServerOptions chosen) : options(std::move(chosen)), database(options.database) {}

    GameServerOptions options;
    Database database;
    std::mutex mutex;  ///< One request at a time reaches the database.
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
        if (Failing(database, operation)) throw Refusal{403, fmt::format("the operator made {} fail", operation)};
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
        Statement statement = database.Prepare("SELECT user_id, expires FROM sessions WHERE token = ? AND revoked = 0");
        if (!statement.Bind(Hash(header.substr(7))).Step()) throw Refusal{401, "the session is unknown"};
        if (statement.Integer(1) <= Now(request)) throw Refusal{401, "the session has expired"};
        return statement.Text(0);
    }

    /// A request that names another owner is refused.
    void CheckOwner(const httplib::Request& request, const std::string& user) const {
        const json body = json::parse(request.body, nullptr, false);
        const bool other = body.is_object() && body.contains("owner") && body["owner"] != user;
        if (other || (request.has_param("owner") && request.get_param_value("owner") != user)) {
            throw Refusal{403, "a session reaches only its own user's objects"};
        }
    }

    std::string NewUserName() {
        for (;;) {
            std::string name;
            for (const unsigned char byte : RandomBytes(USER_NAME_LENGTH)) {
                name += USER_NAME_LETTERS[byte % USER_NAME_LETTERS.size()];
            }
            Statement taken = database.Prepare("SELECT 1 FROM users WHERE user_name = ?");
            if (!taken.Bind(name).Step()) return name;
        }
    }

    json Session(const std::string& user, bool created, std::int64_t now) {
        const std::string token = Hex(RandomBytes(TOKEN_BYTES));
        const std::string refresh = Hex(RandomBytes(TOKEN_BYTES));
        database.Prepare("INSERT INTO sessions (token, refresh, user_id, expires, refresh_expires) VALUES (?,?,?,?,?)")
            .Bind(Hash(token))
            .Bind(Hash(refresh))
            .Bind(user)
            .Bind(now + options.sessionSeconds)
            .Bind(now + options.refreshSeconds)
            .Run();
        Statement account = database.Prepare("SELECT user_name FROM users WHERE id = ?");
        account.Bind(user).Step();
        return {{"token", token},
                {"refreshToken", refresh},
                {"expiresAt", now + options.sessionSeconds},
                {"refreshExpiresAt", now + options.refreshSeconds},
                {"userId", user},
                {"userName", account.Text(0)},
                {"created", created}};
    }

    /// Signs in by an identity of a kind, making an account for it when asked to.
    json Authenticate(const httplib::Request& request, std::string_view kind, const std::string& id, bool create) {
        if (!IsValidKey(id)) throw Refusal{400, "the id must have 1 to 128 printable characters"};
        return database.Transaction([&] {
            Statement known = database.Prepare("SELECT user_id FROM identities WHERE kind = ? AND id = ?");
            if (known.Bind(kind).Bind(id).Step()) return Session(known.Text(0), false, Now(request));
            if (!create) throw Refusal{404, "no account has this id"};
            const std::string user = Hex(RandomBytes(16));
            database.Prepare("INSERT INTO users (id, user_name, display_name, avatar, created) VALUES (?,?,'','',?)")
                .Bind(user)
                .Bind(NewUserName())
                .Bind(Now(request))
                .Run();
            database.Prepare("INSERT INTO identities (kind, id, user_id) VALUES (?,?,?)")
                .Bind(kind)
                .Bind(id)
                .Bind(user)
                .Run();
            return Session(user, true, Now(request));
        });
    }

    json Handle(const std::string& route, const httplib::Request& request) {
        if (route == "auth/custom" || route == "auth/device") {
            CheckServerKey(request);
            RefuseFailing("signin");
            const json body = Body(request);
            return Authenticate(request, route.substr(5), TextOf(body, "id"), body.value("create", false));
        }
        if (route == "auth/signature") {
            CheckServerKey(request);
            RefuseFailing("signin");
            const json body = Body(request);
            // The key is the one that the operator configured; an address that the client names is never fetched.
            IdentitySignature signature{.playerId = TextOf(body, "playerId"),
                                        .bundleId = TextOf(body, "bundleId"),
                                        .salt = TextOf(body, "salt"),
                                        .signature = TextOf(body, "signature"),
                                        .timestamp = body.value("timestamp", std::uint64_t{0})};
            if (options.platformPublicKey.empty() || !LocalSignIn::Verify(signature, options.platformPublicKey)) {
                throw Refusal{401, "the identity signature does not hold"};
            }
            return Authenticate(request, "signature", signature.playerId, body.value("create", false));
        }
        if (route == "session/refresh") {
            CheckServerKey(request);
            const json body = Body(request);
            return database.Transaction([&] {
                Statement session =
                    database.Prepare("SELECT user_id, refresh_expires FROM sessions WHERE refresh = ? AND revoked = 0");
                if (!session.Bind(Hash(TextOf(body, "refreshToken"))).Step()) {
                    throw Refusal{401, "the refresh token is unknown"};
                }
                if (session.Integer(1) <= Now(request)) throw Refusal{401, "the refresh token has expired"};
                const std::string user = session.Text(0);
                database.Prepare("UPDATE sessions SET revoked = 1 WHERE refresh = ?")
                    .Bind(Hash(TextOf(body, "refreshToken")))
                    .Run();
                return Session(user, false, Now(request));
            });
        }

        const std::string user = UserOf(request);
        CheckOwner(request, user);
        if (route == "session/logout") {
            const std::string token = request.get_header_value("Authorization").substr(7);
            database.Prepare("UPDATE sessions SET revoked = 1 WHERE token = ?").Bind(Hash(token)).Run();
            const json body = json::parse(request.body, nullptr, false);
            if (body.is_object() && body.contains("refreshToken") && body["refreshToken"].is_string()) {
                database.Prepare("UPDATE sessions SET revoked = 1 WHERE refresh = ? AND user_id = ?")
                    .Bind(Hash(body["refreshToken"].get<std::string>()))
                    .Bind(user)
                    .Run();
            }
            return json::object();
        }
        if (route == "account/link/custom") {
            const std::string id = TextOf(Body(request), "id");
            if (!IsValidKey(id)) throw Refusal{400, "the id must have 1 to 128 printable characters"};
            Statement known = database.Prepare("SELECT user_id FROM identities WHERE kind = 'custom' AND id = ?");
            if (known.Bind(id).Step()) {
                if (known.Text(0) != user) throw Refusal{409, "the id belongs to another account"};
                return json::object();
            }
            database.Prepare("INSERT INTO identities (kind, id, user_id) VALUES ('custom',?,?)")
                .Bind(id)
                .Bind(user)
                .Run();
            return json::object();
        }
        if (route == "account") {
            const json body = Body(request);
            database.Prepare("UPDATE users SET display_name = ?, avatar = ? WHERE id = ?")
                .Bind(body.value("displayName", std::string()))
                .Bind(body.value("avatarAddress", std::string()))
                .Bind(user)
                .Run();
            return json::object();
        }
        if (route == "storage/write") return Write(user, Body(request));
        if (route == "storage/read") return Read(user, Body(request));
        if (route == "storage/list") return List(user, Body(request));
        if (route == "storage/delete") return Delete(user, Body(request));
        throw Refusal{404, "no such operation"};
    }

    /// An object of a write, read or delete names its collection and key, and no owner but the session's user.
    static void CheckObject(const json& object, const std::string& user) {
        if (!object.is_object()) throw Refusal{400, "an object must be a JSON object"};
        if (!IsValidKey(TextOf(object, "collection")) || !IsValidKey(TextOf(object, "key"))) {
            throw Refusal{400, "collections and keys have 1 to 128 printable characters"};
        }
        if (object.contains("owner") && object["owner"] != user) {
            throw Refusal{403, "a session reaches only its own user's objects"};
        }
    }

    json Write(const std::string& user, const json& body) {
        RefuseFailing("write");
        const json& objects = body.value("objects", json::array());
        if (!objects.is_array()) throw Refusal{400, "no list of objects"};
        for (const json& object : objects) {
            CheckObject(object, user);
            const std::string value = TextOf(object, "value");
            if (value.size() > MAX_VALUE_BYTES) throw Refusal{413, "a value is too large"};
            const json parsed = json::parse(value, nullptr, false);
            if (parsed.is_discarded() || !parsed.is_object()) throw Refusal{400, "a value must be a JSON object text"};
        }
        database.Transaction([&] {
            for (const json& object : objects) {
                database.Prepare("INSERT OR REPLACE INTO objects (user_id, collection, key, value) VALUES (?,?,?,?)")
                    .Bind(user)
                    .Bind(object["collection"].get<std::string>())
                    .Bind(object["key"].get<std::string>())
                    .Bind(object["value"].get<std::string>())
                    .Run();
            }
            return 0;
        });
        return {{"written", objects.size()}};
    }

    json Read(const std::string& user, const json& body) {
        RefuseFailing("read");
        json answer = {{"objects", json::array()}};
        for (const json& object : body.value("objects", json::array())) {
            CheckObject(object, user);
            Statement found =
                database.Prepare("SELECT value FROM objects WHERE user_id = ? AND collection = ? AND key = ?");
            if (found.Bind(user)
                    .Bind(object["collection"].get<std::string>())
                    .Bind(object["key"].get<std::string>())
                    .Step()) {
                answer["objects"].push_back(
                    {{"collection", object["collection"]}, {"key", object["key"]}, {"value", found.Text(0)}});
            }
        }
        return answer;
    }

    json List(const std::string& user, const json& body) {
        RefuseFailing("list");
        const std::string collection = TextOf(body, "collection");
        const int limit = std::clamp(body.value("limit", MAX_PAGE), 1, MAX_PAGE);
        std::string after;
        if (body.contains("cursor") && body["cursor"].is_string() && !body["cursor"].get<std::string>().empty()) {
            const std::optional<std::string> decoded = DecodeBase64(body["cursor"].get<std::string>());
            if (!decoded) throw Refusal{400, "the cursor is not one of this server's"};
            after = *decoded;
        }
        Statement rows = database.Prepare(
            "SELECT key, value FROM objects WHERE user_id = ? AND collection = ? AND key > ? ORDER BY key LIMIT ?");
        rows.Bind(user).Bind(collection).Bind(after).Bind(limit + 1);
        json answer = {{"objects", json::array()}};
        std::string last;
        while (rows.Step()) {
            if (static_cast<int>(answer["objects"].size()) == limit) {
                answer["cursor"] = EncodeCursor(last);
                break;
            }
            last = rows.Text(0);
            answer["objects"].push_back({{"collection", collection}, {"key", last}, {"value", rows.Text(1)}});
        }
        return answer;
    }

    static std::string EncodeCursor(std::string_view key) {
        std::string text(4 * ((key.size() + 2) / 3) + 1, '\0');
        text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                    reinterpret_cast<const unsigned char*>(key.data()), static_cast<int>(key.size())));
        return text;
    }

    json Delete(const std::string& user, const json& body) {
        RefuseFailing("write");
        const json& objects = body.value("objects", json::array());
        for (const json& object : objects) {
            CheckObject(object, user);
        }
        database.Transaction([&] {
            for (const json& object : objects) {
                database.Prepare("DELETE FROM objects WHERE user_id = ? AND collection = ? AND key = ?")
                    .Bind(user)
                    .Bind(object["collection"].get<std::string>())
                    .Bind(object["key"].get<std::string>())
                    .Run();
            }
            return 0;
        });
        return {{"deleted", objects.size()}};
    }

    void Answer(const httplib::Request& request, httplib::Response& response) {
        lastRequest = std::chrono::steady_clock::now();
        const std::string route = request.matches[1];
        const std::lock_guard lock(mutex);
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

void SetFailing(const std::filesystem::path& file, std::string_view operation, bool failing) {
    Database database(file);
    if (failing) {
        database.Prepare("INSERT OR IGNORE INTO failures (operation) VALUES (?)").Bind(operation).Run();
    } else {
        database.Prepare("DELETE FROM failures WHERE operation = ?").Bind(operation).Run();
    }
}

bool SetField(const std::filesystem::path& file, std::string_view userName, std::string_view collection,
              std::string_view key, std::string_view field, std::string_view jsonValue) {
    Database database(file);
    // A value that is no JSON is a text.
    json value = json::parse(jsonValue, nullptr, false);
    if (value.is_discarded()) value = std::string(jsonValue);
    return database.Transaction([&] {
        Statement found = database.Prepare(
            "SELECT objects.user_id, value FROM objects JOIN users ON users.id = objects.user_id "
            "WHERE users.user_name = ? AND collection = ? AND key = ?");
        if (!found.Bind(userName).Bind(collection).Bind(key).Step()) return false;
        json object = json::parse(found.Text(1), nullptr, false);
        if (!object.is_object()) return false;
        object[std::string(field)] = value;
        database.Prepare("UPDATE objects SET value = ? WHERE user_id = ? AND collection = ? AND key = ?")
            .Bind(object.dump())
            .Bind(found.Text(0))
            .Bind(collection)
            .Bind(key)
            .Run();
        return true;
    });
}

std::vector<StoredObject> Objects(const std::filesystem::path& file, std::string_view userName) {
    Database database(file);
    Statement rows = database.Prepare(
        "SELECT collection, key, value FROM objects JOIN users ON users.id = objects.user_id WHERE users.user_name = ? "
        "ORDER BY collection, key");
    rows.Bind(userName);
    std::vector<StoredObject> objects;
    while (rows.Step()) objects.push_back({rows.Text(0), rows.Text(1), rows.Text(2)});
    return objects;
}

std::vector<std::string> AccountIds(const std::filesystem::path& file) {
    Database database(file);
    Statement rows = database.Prepare("SELECT id FROM identities WHERE kind = 'custom' ORDER BY rowid");
    std::vector<std::string> ids;
    while (rows.Step()) ids.push_back(rows.Text(0));
    return ids;
}

}  // namespace GameServerOperator

}  // namespace Platform
