#include "platform/gameserver/postgres_game_storage.h"

#include <fmt/format.h>
#include <libpq-fe.h>
#include <poll.h>

#include <array>
#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>

namespace Platform {

namespace {

/// Tries of a transaction that the database ends for a conflict with another, or for a key that another took first.
constexpr int TRIES = 30;
/// Any number; processes that open the database at once step its schema up one after the other under it.
constexpr std::int64_t SCHEMA_LOCK = 0x6f726176696e65;

/// The schema's steps, each from the version before it to its own (its place from 1); `schema_version` holds how many
/// have been taken. Keys compare byte by byte, as in SQLite, whatever the database's collation.
constexpr std::array<const char*, 3> SCHEMA_STEPS{
    R"(
CREATE TABLE users (id TEXT PRIMARY KEY, user_name TEXT UNIQUE NOT NULL, display_name TEXT NOT NULL,
    avatar TEXT NOT NULL, created BIGINT NOT NULL);
CREATE TABLE identities (kind TEXT NOT NULL, id TEXT NOT NULL, user_id TEXT NOT NULL REFERENCES users (id),
    linked BIGSERIAL NOT NULL, PRIMARY KEY (kind, id));
CREATE TABLE sessions (token TEXT PRIMARY KEY, refresh TEXT UNIQUE NOT NULL, user_id TEXT NOT NULL REFERENCES users (id),
    expires BIGINT NOT NULL, refresh_expires BIGINT NOT NULL, revoked BOOLEAN NOT NULL DEFAULT false);
CREATE TABLE objects (user_id TEXT NOT NULL REFERENCES users (id), collection TEXT COLLATE "C" NOT NULL,
    key TEXT COLLATE "C" NOT NULL, value TEXT NOT NULL, PRIMARY KEY (user_id, collection, key));
CREATE TABLE failures (operation TEXT PRIMARY KEY);
)",
    "CREATE TABLE used_salts (salt TEXT PRIMARY KEY, until BIGINT NOT NULL);",
    // Ended sessions are deleted as they end, and expired ones a few at a time by their end.
    R"(
DELETE FROM sessions WHERE revoked;
CREATE INDEX sessions_by_end ON sessions (refresh_expires);
)",
};

constexpr const char* SERIALIZABLE = "BEGIN ISOLATION LEVEL SERIALIZABLE";
/// For work that waits for row locks and then reads what the transactions that held them committed.
constexpr const char* READ_COMMITTED = "BEGIN ISOLATION LEVEL READ COMMITTED";

/// A failure that another try of the whole transaction may not meet.
struct Conflict : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The answer of one statement.
class Rows {
public:
    explicit Rows(PGresult* result) : _result(result) {}
    ~Rows() { PQclear(_result); }
    Rows(Rows&& other) noexcept : _result(std::exchange(other._result, nullptr)) {}
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    Rows& operator=(Rows&&) = delete;

    PGresult* Result() const { return _result; }
    int Count() const { return PQntuples(_result); }
    bool Any() const { return Count() > 0; }
    std::string Text(int row, int column) const {
        return {PQgetvalue(_result, row, column), static_cast<std::size_t>(PQgetlength(_result, row, column))};
    }
    std::int64_t Integer(int row, int column) const { return std::stoll(Text(row, column)); }

private:
    PGresult* _result;
};

/// A parameter of a statement, always sent as text; the statement's SQL never holds a value.
class Value {
public:
    Value(std::string_view text) : _text(text) {}                  // NOLINT: texts and numbers are bound alike
    Value(const std::string& text) : _text(text) {}                // NOLINT
    Value(const char* text) : _text(text) {}                       // NOLINT
    Value(std::int64_t number) : _text(std::to_string(number)) {}  // NOLINT
    Value(int number) : _text(std::to_string(number)) {}           // NOLINT

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

class Connection {
public:
    explicit Connection(const std::string& address) : _connection(PQconnectdb(address.c_str())) {
        if (PQstatus(_connection) != CONNECTION_OK) {
            const std::string error = PQerrorMessage(_connection);
            PQfinish(_connection);
            throw std::runtime_error("cannot reach the game server's database: " + error);
        }
        // The schema's steps tell of what exists already; that is not the server's to log.
        PQsetNoticeProcessor(_connection, [](void*, const char*) {}, nullptr);
    }
    ~Connection() { PQfinish(_connection); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Healthy() const { return PQstatus(_connection) == CONNECTION_OK; }

    /// Whether a connection that stood idle still stands. The database sends nothing to an idle connection but the
    /// notice that it ends it (a restart, an operator's command) and the end itself, so one with anything to read is
    /// ending. Reading what is there would not tell: the notice is read as a notice, and the end is found only by the
    /// next read, which the request's statement would make.
    bool StillOpen() const {
        if (!Healthy()) return false;
        pollfd polled{.fd = PQsocket(_connection), .events = POLLIN, .revents = 0};
        return poll(&polled, 1, 0) <= 0;
    }

    Rows Run(const char* sql, std::initializer_list<Value> values = {}) {
        std::vector<const char*> texts;
        std::vector<int> lengths;
        for (const Value& value : values) {
            texts.push_back(value.Text().c_str());
            lengths.push_back(static_cast<int>(value.Text().size()));
        }
        return Checked(Rows(PQexecParams(_connection, sql, static_cast<int>(texts.size()), nullptr, texts.data(),
                                         lengths.data(), nullptr, 0)));
    }

    /// Runs a statement outside a transaction whose second run changes nothing that the first did not (a query, or a
    /// change that sets what it sets): on a connection that turns out to be broken it runs again on a new one.
    Rows Repeatable(const char* sql, std::initializer_list<Value> values = {}) {
        try {
            return Run(sql, values);
        } catch (const std::runtime_error&) {
            if (Healthy() || !Reconnected()) throw;
            return Run(sql, values);
        }
    }

    /// Runs statements that take no values, as the schema's steps.
    void Script(const char* sql) { Checked(Rows(PQexec(_connection, sql))); }

    /// Runs the work in one transaction, serializable unless `begin` starts another, which a throw rolls back; tries it
    /// again from the start when the database ended it for a conflict with a concurrent one, so that each call has the
    /// answer of some order of them.
    /// A connection that breaks before the commit is sent leaves a transaction that the database rolls back, so the
    /// work runs again on a new connection, once; one that breaks while the commit is under way may have committed,
    /// and its failure is the caller's.
    template <class Work>
    auto Transaction(Work work, const char* begin = SERIALIZABLE) {
        bool reconnected = false;
        for (int attempt = 1;; ++attempt) {
            bool committing = false;
            try {
                Script(begin);
                auto result = work();
                committing = true;
                Script("COMMIT");
                return result;
            } catch (const Conflict&) {
                RollBack();
                if (attempt == TRIES) throw std::runtime_error("database: too many conflicts with other servers");
                Pause(attempt);
            } catch (const std::runtime_error&) {
                RollBack();
                if (committing || reconnected || Healthy()) throw;
                reconnected = true;
                if (!Reconnected()) throw;
            } catch (...) {
                RollBack();
                throw;
            }
        }
    }

private:
    Rows Checked(Rows rows) {
        const ExecStatusType status = PQresultStatus(rows.Result());
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return rows;
        const char* state = PQresultErrorField(rows.Result(), PG_DIAG_SQLSTATE);
        const std::string code = state ? state : "";
        // Only the primary message, which names no value: the detail of an error may quote a key, such as an id.
        const char* primary = PQresultErrorField(rows.Result(), PG_DIAG_MESSAGE_PRIMARY);
        const std::string message = primary ? fmt::format("{} ({})", primary, code) : PQerrorMessage(_connection);
        // A serialization failure, a deadlock, or a unique key that a concurrent transaction took first.
        if (code == "40001" || code == "40P01" || code == "23505") throw Conflict(message);
        throw std::runtime_error("database: " + message);
    }

    void RollBack() {
        if (Healthy()) PQclear(PQexec(_connection, "ROLLBACK"));
    }

    /// Connects anew with the same address; false when the database cannot be reached.
    bool Reconnected() {
        PQreset(_connection);
        if (!Healthy()) return false;
        PQsetNoticeProcessor(_connection, [](void*, const char*) {}, nullptr);
        return true;
    }

    /// A short random wait that grows with the tries, so that two transactions that met do not meet again.
    static void Pause(int attempt) {
        thread_local std::minstd_rand random(std::random_device{}());
        std::uniform_int_distribution<int> microseconds(0, 200 * std::min(attempt, 10));
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
    }

    PGconn* _connection;
};

/// Connections for the server's threads: one is taken for a call and given back after it; a broken one is dropped.
class Pool {
public:
    explicit Pool(std::string address) : _address(std::move(address)) {}

    class Lease {
    public:
        Lease(Pool& pool, std::unique_ptr<Connection> connection) : _pool(pool), _connection(std::move(connection)) {}
        ~Lease() {
            if (!_connection->Healthy()) return;
            const std::lock_guard lock(_pool._mutex);
            _pool._idle.push_back(std::move(_connection));
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Connection* operator->() const { return _connection.get(); }
        Connection& operator*() const { return *_connection; }

    private:
        Pool& _pool;
        std::unique_ptr<Connection> _connection;
    };

    /// An idle connection that still stands, or a new one: those that the database ended while they stood idle (it
    /// restarted) are dropped here rather than failing a request each.
    Lease Take() {
        for (;;) {
            std::unique_ptr<Connection> connection;
            {
                const std::lock_guard lock(_mutex);
                if (_idle.empty()) break;
                connection = std::move(_idle.back());
                _idle.pop_back();
            }
            if (connection->StillOpen()) return Lease(*this, std::move(connection));
        }
        return Lease(*this, std::make_unique<Connection>(_address));
    }

private:
    std::string _address;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Connection>> _idle;
};

/// Texts that PostgreSQL cannot hold name nothing that was stored: every key was checked when it was written.
bool Storable(std::string_view text) {
    return text.find('\0') == std::string_view::npos;
}

class PostgresGameStorage final : public GameStorage {
public:
    explicit PostgresGameStorage(const std::string& address) : _pool(address) { StepUp(); }

    bool Failing(std::string_view operation) override {
        return _pool.Take()->Repeatable("SELECT 1 FROM failures WHERE operation = $1", {operation}).Any();
    }

    void SetFailing(std::string_view operation, bool failing) override {
        if (failing) {
            _pool.Take()->Repeatable("INSERT INTO failures (operation) VALUES ($1) ON CONFLICT DO NOTHING",
                                     {operation});
        } else {
            _pool.Take()->Repeatable("DELETE FROM failures WHERE operation = $1", {operation});
        }
    }

    std::optional<SessionAccount> SignIn(std::string_view kind, std::string_view id,
                                         const std::optional<NewAccount>& create, const NewSession& session) override {
        auto connection = _pool.Take();
        return connection->Transaction([&]() -> std::optional<SessionAccount> {
            // Held until the commit, so that a move of the identity waits for the session made here.
            const Rows known =
                connection->Run("SELECT user_id FROM identities WHERE kind = $1 AND id = $2 FOR SHARE", {kind, id});
            if (known.Any()) return Begin(*connection, known.Text(0, 0), false, session);
            if (!create) return std::nullopt;
            if (kind == "custom" && connection->Run("SELECT 1 FROM users WHERE id = $1", {id}).Any()) {
                return std::nullopt;
            }
            std::string name;
            do {
                name = create->userName();
            } while (connection->Run("SELECT 1 FROM users WHERE user_name = $1", {name}).Any());
            connection->Run("INSERT INTO users (id, user_name, display_name, avatar, created) VALUES ($1,$2,'','',$3)",
                            {create->userId, name, create->created});
            connection->Run("INSERT INTO identities (kind, id, user_id) VALUES ($1,$2,$3)", {kind, id, create->userId});
            return Begin(*connection, create->userId, true, session);
        });
    }

    std::optional<SessionOwner> SessionOf(std::string_view tokenHash) override {
        const Rows found = _pool.Take()->Repeatable(
            "SELECT user_id, expires FROM sessions WHERE token = $1 AND NOT revoked", {tokenHash});
        if (!found.Any()) return std::nullopt;
        return SessionOwner{found.Text(0, 0), found.Integer(0, 1)};
    }

    Refreshed Refresh(std::string_view refreshHash, std::int64_t now, const NewSession& session) override {
        auto connection = _pool.Take();
        return connection->Transaction([&] {
            const Rows found = connection->Run(
                "SELECT user_id, refresh_expires FROM sessions WHERE refresh = $1 AND NOT revoked", {refreshHash});
            if (!found.Any()) return Refreshed{Refreshed::Outcome::Unknown, {}};
            if (found.Integer(0, 1) <= now) return Refreshed{Refreshed::Outcome::Expired, {}};
            // The account before the session, in the order of a move of its identity, which would deadlock with this
            // otherwise.
            connection->Run("SELECT 1 FROM users WHERE id = $1 FOR SHARE", {found.Text(0, 0)});
            connection->Run("DELETE FROM sessions WHERE refresh = $1", {refreshHash});
            return Refreshed{Refreshed::Outcome::Refreshed, Begin(*connection, found.Text(0, 0), false, session)};
        });
    }

    void Revoke(std::string_view userId, std::string_view tokenHash,
                const std::optional<std::string>& refreshHash) override {
        auto connection = _pool.Take();
        connection->Transaction([&] {
            connection->Run("DELETE FROM sessions WHERE token = $1", {tokenHash});
            if (refreshHash) {
                connection->Run("DELETE FROM sessions WHERE refresh = $1 AND user_id = $2", {*refreshHash, userId});
            }
            return 0;
        });
    }

    void ForgetExpiredSessions(std::int64_t now, int count) override {
        // Outside any sign-in's transaction, which it would meet; rows that another process forgets at once are left
        // to it rather than waited for.
        _pool.Take()->Repeatable(
            "DELETE FROM sessions WHERE token IN (SELECT token FROM sessions WHERE refresh_expires <= $1 AND "
            "expires <= $1 ORDER BY refresh_expires LIMIT $2 FOR UPDATE SKIP LOCKED)",
            {now, count});
    }

    CustomIdLink LinkCustomId(std::string_view userId, std::string_view id) override {
        auto connection = _pool.Take();
        return connection->Transaction([&] {
            const Rows known =
                connection->Run("SELECT user_id FROM identities WHERE kind = 'custom' AND id = $1", {id});
            if (known.Any()) {
                return known.Text(0, 0) == userId ? CustomIdLink::AlreadyTheirs : CustomIdLink::AnotherAccounts;
            }
            if (id != userId && connection->Run("SELECT 1 FROM users WHERE id = $1", {id}).Any()) {
                return CustomIdLink::AnotherAccounts;
            }
            connection->Run("INSERT INTO identities (kind, id, user_id) VALUES ('custom',$1,$2)", {id, userId});
            return CustomIdLink::Linked;
        });
    }

    bool UnlinkCustomId(std::string_view userId, std::string_view id, std::string_view keptTokenHash) override {
        // As a move of an identity: the sign-ins and refreshes under way are waited for and their sessions ended.
        auto connection = _pool.Take();
        return connection->Transaction(
            [&] {
                const Rows known = connection->Run(
                    "SELECT user_id FROM identities WHERE kind = 'custom' AND id = $1 FOR UPDATE", {id});
                if (!known.Any()) return true;
                if (known.Text(0, 0) != userId) return false;
                connection->Run("DELETE FROM identities WHERE kind = 'custom' AND id = $1", {id});
                EndSessions(*connection, userId, keptTokenHash);
                return true;
            },
            READ_COMMITTED);
    }

    bool UserExists(std::string_view userId) override {
        return _pool.Take()->Repeatable("SELECT 1 FROM users WHERE id = $1", {userId}).Any();
    }

    bool UseSalt(std::string_view salt, std::int64_t now, std::int64_t until) override {
        auto connection = _pool.Take();
        // Forgetting salts whose time is over changes no answer, so it need not share the check's transaction, where
        // it would meet every other sign-in's.
        connection->Repeatable("DELETE FROM used_salts WHERE until <= $1", {now});
        // One statement takes a new salt, or one whose time is over; of two processes that take one salt at once, the
        // second waits for the first and then finds it taken.
        return connection
            ->Run(
                "INSERT INTO used_salts (salt, until) VALUES ($1,$2) ON CONFLICT (salt) DO UPDATE SET until = "
                "EXCLUDED.until WHERE used_salts.until <= $3 RETURNING 1",
                {salt, until, now})
            .Any();
    }

    bool MoveIdentity(std::string_view from, std::string_view to, std::string_view id) override {
        // No session may outlive the move, whichever process makes it. A sign-in holds its identity and its account
        // shared until it commits, so the move waits for those under way, whose sessions its later statements then
        // see and end; one that comes after the move finds the identity moved. Serializable, the move would meet every
        // sign-in of the account under way and try again, for as long as they came.
        auto connection = _pool.Take();
        return connection->Transaction(
            [&] {
                const Rows moved = connection->Run(
                    "UPDATE identities SET kind = $1 WHERE kind = $2 AND id = $3 AND NOT EXISTS (SELECT 1 FROM "
                    "identities WHERE kind = $1 AND id = $3) RETURNING user_id",
                    {to, from, id});
                if (!moved.Any()) return false;
                EndSessions(*connection, moved.Text(0, 0), "");
                return true;
            },
            READ_COMMITTED);
    }

    void SetProfile(std::string_view userId, std::string_view displayName, std::string_view avatar) override {
        auto connection = _pool.Take();
        connection->Transaction([&] {
            connection->Run("UPDATE users SET display_name = $1, avatar = $2 WHERE id = $3",
                            {displayName, avatar, userId});
            return 0;
        });
    }

    void Write(std::string_view userId, const std::vector<StoredObject>& objects) override {
        // The last value of each object, in one order for every write: two writes that share objects then take their
        // locks in the same order and wait for each other, where in opposite orders they would deadlock.
        std::map<std::pair<std::string_view, std::string_view>, std::string_view> values;
        for (const StoredObject& object : objects) values[{object.collection, object.key}] = object.value;
        auto connection = _pool.Take();
        connection->Transaction([&] {
            for (const auto& [place, value] : values) {
                connection->Run(
                    "INSERT INTO objects (user_id, collection, key, value) VALUES ($1,$2,$3,$4) "
                    "ON CONFLICT (user_id, collection, key) DO UPDATE SET value = EXCLUDED.value",
                    {userId, place.first, place.second, value});
            }
            return 0;
        });
    }

    std::vector<StoredObject> Read(std::string_view userId, const std::vector<ObjectKey>& keys,
                                   std::size_t largest) override {
        auto connection = _pool.Take();
        // One snapshot for all of them, as the objects stood at one moment.
        return connection->Transaction([&] {
            std::vector<StoredObject> objects;
            std::size_t bytes = 0;
            for (const ObjectKey& key : keys) {
                if (bytes > largest) break;
                const Rows found =
                    connection->Run("SELECT value FROM objects WHERE user_id = $1 AND collection = $2 AND key = $3",
                                    {userId, key.collection, key.key});
                if (!found.Any()) continue;
                objects.push_back({key.collection, key.key, found.Text(0, 0)});
                bytes += objects.back().value.size();
            }
            return objects;
        });
    }

    std::vector<StoredObject> List(std::string_view userId, std::string_view collection, std::string_view after,
                                   int count) override {
        if (!Storable(collection) || !Storable(after)) return {};
        const Rows rows = _pool.Take()->Repeatable(
            "SELECT key, value FROM objects WHERE user_id = $1 AND collection = $2 AND key > $3 ORDER BY key LIMIT $4",
            {userId, collection, after, count});
        std::vector<StoredObject> objects;
        for (int row = 0; row < rows.Count(); ++row) {
            objects.push_back({std::string(collection), rows.Text(row, 0), rows.Text(row, 1)});
        }
        return objects;
    }

    void Delete(std::string_view userId, const std::vector<ObjectKey>& keys) override {
        // In one order, as a write's.
        std::set<std::pair<std::string_view, std::string_view>> places;
        for (const ObjectKey& key : keys) places.insert({key.collection, key.key});
        auto connection = _pool.Take();
        connection->Transaction([&] {
            for (const auto& [collection, key] : places) {
                connection->Run("DELETE FROM objects WHERE user_id = $1 AND collection = $2 AND key = $3",
                                {userId, collection, key});
            }
            return 0;
        });
    }

    bool ChangeObject(std::string_view userName, std::string_view collection, std::string_view key,
                      const std::function<std::optional<std::string>(const std::string&)>& change) override {
        auto connection = _pool.Take();
        return connection->Transaction([&] {
            const Rows found = connection->Run(
                "SELECT objects.user_id, value FROM objects JOIN users ON users.id = objects.user_id "
                "WHERE users.user_name = $1 AND collection = $2 AND key = $3",
                {userName, collection, key});
            if (!found.Any()) return false;
            const std::optional<std::string> changed = change(found.Text(0, 1));
            if (!changed) return false;
            connection->Run("UPDATE objects SET value = $1 WHERE user_id = $2 AND collection = $3 AND key = $4",
                            {*changed, found.Text(0, 0), collection, key});
            return true;
        });
    }

    std::vector<StoredObject> ObjectsOf(std::string_view userName) override {
        const Rows rows = _pool.Take()->Repeatable(
            "SELECT collection, key, value FROM objects JOIN users ON users.id = objects.user_id "
            "WHERE users.user_name = $1 ORDER BY collection, key",
            {userName});
        std::vector<StoredObject> objects;
        for (int row = 0; row < rows.Count(); ++row) {
            objects.push_back({rows.Text(row, 0), rows.Text(row, 1), rows.Text(row, 2)});
        }
        return objects;
    }

    std::vector<std::string> CustomIds() override {
        const Rows rows = _pool.Take()->Repeatable("SELECT id FROM identities WHERE kind = 'custom' ORDER BY linked");
        std::vector<std::string> ids;
        for (int row = 0; row < rows.Count(); ++row) ids.push_back(rows.Text(row, 0));
        return ids;
    }

private:
    /// Takes the schema's steps that the database lacks, one process at a time.
    void StepUp() {
        auto connection = _pool.Take();
        connection->Transaction([&] {
            connection->Run("SELECT pg_advisory_xact_lock($1)", {SCHEMA_LOCK});
            connection->Script("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
            const Rows version = connection->Run("SELECT version FROM schema_version");
            const std::int64_t taken = version.Any() ? version.Integer(0, 0) : 0;
            if (taken > static_cast<std::int64_t>(SCHEMA_STEPS.size())) {
                throw std::runtime_error("the game server's database is of a newer build");
            }
            if (taken == static_cast<std::int64_t>(SCHEMA_STEPS.size())) return 0;
            for (std::size_t step = taken; step < SCHEMA_STEPS.size(); ++step) connection->Script(SCHEMA_STEPS[step]);
            connection->Script("DELETE FROM schema_version");
            connection->Run("INSERT INTO schema_version (version) VALUES ($1)",
                            {static_cast<std::int64_t>(SCHEMA_STEPS.size())});
            return 0;
        });
    }

    /// Ends every session of a user but the one of `keptTokenHash`, once the sign-ins and refreshes of the user that
    /// are under way have committed, so that none of their sessions is left; inside the caller's transaction at read
    /// committed, after it took the identity that they signed in by.
    static void EndSessions(Connection& connection, std::string_view user, std::string_view keptTokenHash) {
        connection.Run("SELECT 1 FROM users WHERE id = $1 FOR UPDATE", {user});
        connection.Run("DELETE FROM sessions WHERE user_id = $1 AND token <> $2", {user, keptTokenHash});
    }

    /// Makes the session of a user, inside the caller's transaction.
    static SessionAccount Begin(Connection& connection, const std::string& user, bool created,
                                const NewSession& session) {
        connection.Run(
            "INSERT INTO sessions (token, refresh, user_id, expires, refresh_expires) VALUES ($1,$2,$3,$4,$5)",
            {session.tokenHash, session.refreshHash, user, session.expires, session.refreshExpires});
        // The account is held until the commit, so that a move of one of its identities waits for this session.
        const Rows account = connection.Run("SELECT user_name FROM users WHERE id = $1 FOR SHARE", {user});
        return {user, account.Text(0, 0), created};
    }

    Pool _pool;
};

}  // namespace

std::unique_ptr<GameStorage> OpenPostgresGameStorage(const std::string& address) {
    return std::make_unique<PostgresGameStorage>(address);
}

}  // namespace Platform
