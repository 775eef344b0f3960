/*
 * Keeps accounts, sessions, used salts and stored objects in one SQLite file. SqliteGameStorage
 * owns a single Database connection, and each of its public methods locks the mutex before it
 * prepares, binds and steps its Statements. Writes that take several statements run inside
 * Database::Transaction, so they take effect as a whole or not at all. Opening follows a fixed
 * order: file rights first, then the connection, the journal mode and the schema steps, and only
 * then any query.
 */
#include "platform/gameserver/sqlite_game_storage.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <stdexcept>

namespace Platform {

namespace {

// How long a statement waits for a lock that another connection holds before SQLite gives up with
// a busy error, which Step and Execute throw.
constexpr int BUSY_MILLISECONDS = 5000;

/// The schema's steps, each from the version before it to its own (its place from 1); `user_version` holds how many
/// have been taken. The first is the schema of the builds that kept no version, which it leaves as it is.
constexpr std::array<const char*, 3> SCHEMA_STEPS{
    R"(
CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, user_name TEXT UNIQUE NOT NULL, display_name TEXT NOT NULL,
    avatar TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS identities (kind TEXT NOT NULL, id TEXT NOT NULL, user_id TEXT NOT NULL,
    PRIMARY KEY (kind, id));
CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, refresh TEXT UNIQUE NOT NULL, user_id TEXT NOT NULL,
    expires INTEGER NOT NULL, refresh_expires INTEGER NOT NULL, revoked INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS objects (user_id TEXT NOT NULL, collection TEXT NOT NULL, key TEXT NOT NULL,
    value TEXT NOT NULL, PRIMARY KEY (user_id, collection, key));
CREATE TABLE IF NOT EXISTS failures (operation TEXT PRIMARY KEY);
)",
    "CREATE TABLE IF NOT EXISTS used_salts (salt TEXT PRIMARY KEY, until INTEGER NOT NULL);",
    // Ended sessions are deleted as they end, and expired ones a few at a time by their end.
    R"(
DELETE FROM sessions WHERE revoked <> 0;
CREATE INDEX IF NOT EXISTS sessions_by_end ON sessions (refresh_expires);
)",
};

/// The database holds sign-in ids and every save: its folder is its owner's alone (0700), and so are the file and the
/// journal files that SQLite makes beside it with the file's own mode (0600). A folder or file of older builds is
/// narrowed too.
void KeepPrivate(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    // A bare name such as "server.db" has no parent path; the working directory then keeps the
    // rights it has.
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path());
        std::error_code ignored;
        fs::permissions(file.parent_path(), fs::perms::owner_all, fs::perm_options::replace, ignored);
    }
    // Makes the file before SQLite can, which would give it wider rights. An empty file is a valid
    // new database. The descriptor must be closed before SQLite opens the file, because closing
    // any descriptor of a file drops the POSIX locks that the process holds on it.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        // The mode given to open counts only for a new file; this narrows one that was already
        // there.
        fchmod(descriptor, 0600);
        ::close(descriptor);
    }
    // Journal files left by an earlier run keep the mode they were made with, so they are narrowed
    // by themselves: for server.db these are server.db-wal and server.db-shm.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        const fs::path journal = file.string() + suffix;
        if (fs::exists(journal, ignored)) {
            fs::permissions(journal, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                            ignored);
        }
    }
}

/// One statement; its texts are bound, never written into the SQL.
class Statement {
public:
    // Compiles only the first statement of the text; several at once need Database::Execute. After
    // a failure SQLite leaves the handle null, so nothing is left to finalize although the
    // destructor doesn't run.
    Statement(sqlite3* database, const char* sql) {
        if (sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("bad statement: ") + sqlite3_errmsg(database));
        }
    }
    ~Statement() { sqlite3_finalize(_statement); }
    // A copy would finalize the same handle a second time.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Fills the next question mark, counted from 1, so calls must follow the order of the marks in
    // the SQL. SQLITE_TRANSIENT makes SQLite copy the text, which may therefore end before the
    // statement runs. Nothing resets the count: a statement is made, bound and run once.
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
        // A busy database or a broken constraint is neither a row nor the end, and is thrown;
        // inside a transaction that rolls the work back.
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(_statement)));
        return false;
    }
    // One step is enough for a statement that returns no rows: it does all its work in that step.
    void Run() { Step(); }
    // Call it only while Step has returned true. The text is copied because SQLite's pointer ends
    // with the next step, and its length is asked for after the text, so that it is the length of
    // the UTF-8 form. NULL reads as an empty text.
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : "";
    }
    // Columns count from 0, unlike the bound places; NULL reads as 0.
    std::int64_t Integer(int column) const { return sqlite3_column_int64(_statement, column); }

private:
    sqlite3_stmt* _statement = nullptr;
    int _bound = 0;
};

// Owns the connection. Once constructed, the file is at the newest schema; a constructor that
// throws leaves no connection open.
class Database {
public:
    explicit Database(const std::filesystem::path& file) {
        KeepPrivate(file);
        if (sqlite3_open(file.c_str(), &_database) != SQLITE_OK) {
            // SQLite gives a handle even when opening fails, except when memory runs out. The
            // message belongs to that handle, so it is copied before the handle is closed.
            const std::string error = _database ? sqlite3_errmsg(_database) : "no memory";
            sqlite3_close(_database);
            throw std::runtime_error("cannot open the game server's database: " + error);
        }
        // Set before the first statement, so that the journal mode and the schema steps also wait
        // for another process.
        sqlite3_busy_timeout(_database, BUSY_MILLISECONDS);
        try {
            // With a write-ahead log, readers go on while another connection writes. The mode
            // can't change inside a transaction, so this stands before StepUp.
            Execute("PRAGMA journal_mode = WAL");
            StepUp();
        } catch (...) {
            // No destructor runs for an object that was never made.
            sqlite3_close(_database);
            throw;
        }
    }
    ~Database() { sqlite3_close(_database); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs all statements of a text separated by semicolons, which the schema steps need. It binds
    // nothing, so only fixed SQL belongs here.
    void Execute(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(_database, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : "unknown";
            sqlite3_free(error);
            throw std::runtime_error("database: " + message);
        }
    }
    // The statement is built directly in the caller's object, which is why this works although
    // Statement can't be copied.
    Statement Prepare(const char* sql) { return Statement(_database, sql); }
    /// Rows that the last statement changed.
    int Changes() const { return sqlite3_changes(_database); }

    /// Runs the work in one transaction, which a throw rolls back.
    template <class Work>
    auto Transaction(Work work) {
        // Takes the write lock at once, so what the work reads can't be changed by another process
        // before it writes. It stands outside the try, since a failed BEGIN leaves nothing to roll
        // back. SQLite doesn't nest transactions, so the work must not call Transaction itself.
        Execute("BEGIN IMMEDIATE");
        try {
            // The result is kept until after the commit, so the work must return a value; those
            // with nothing to tell return 0. Statements local to the work are finalized before
            // COMMIT runs.
            auto result = work();
            Execute("COMMIT");
            return result;
        } catch (...) {
            // SQLite may have rolled back by itself (a full disk, an I/O error): the error that ended the work is the
            // one to tell, not that there is nothing to roll back.
            sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    /// Takes the schema's steps that the file lacks; two processes that open it at once take each step once.
    void StepUp() {
        Transaction([&] {
            // Read under the write lock: a second process waits at BEGIN and then finds the
            // version that the first one left.
            Statement version(_database, "PRAGMA user_version");
            version.Step();
            const std::int64_t taken = version.Integer(0);
            // A file with more steps than this program knows is refused unchanged, since its
            // tables may no longer fit the queries here.
            if (taken > static_cast<std::int64_t>(SCHEMA_STEPS.size())) {
                throw std::runtime_error("the game server's database is of a newer build");
            }
            if (taken == static_cast<std::int64_t>(SCHEMA_STEPS.size())) return 0;
            // A version of 1 means that the step at index 0 is taken, so the loop starts at index
            // 1 and runs the last two. New steps must therefore go at the end, and those in place
            // must keep their order.
            for (std::size_t step = taken; step < SCHEMA_STEPS.size(); ++step) Execute(SCHEMA_STEPS[step]);
            Execute(("PRAGMA user_version = " + std::to_string(SCHEMA_STEPS.size())).c_str());
            return 0;
        });
    }

    sqlite3* _database = nullptr;
};

class SqliteGameStorage final : public GameStorage {
public:
    explicit SqliteGameStorage(const std::filesystem::path& file) : _database(file) {}

    // An operation fails as long as its row exists; the table is in the file, so a switch set by
    // another process counts from the next call.
    bool Failing(std::string_view operation) override {
        const std::lock_guard lock(_mutex);
        return _database.Prepare("SELECT 1 FROM failures WHERE operation = ?").Bind(operation).Step();
    }

    void SetFailing(std::string_view operation, bool failing) override {
        const std::lock_guard lock(_mutex);
        if (failing) {
            // Switching on twice keeps one row and is no error.
            _database.Prepare("INSERT OR IGNORE INTO failures (operation) VALUES (?)").Bind(operation).Run();
        } else {
            _database.Prepare("DELETE FROM failures WHERE operation = ?").Bind(operation).Run();
        }
    }

    std::optional<SessionAccount> SignIn(std::string_view kind, std::string_view id,
                                         const std::optional<NewAccount>& create, const NewSession& session) override {
        const std::lock_guard lock(_mutex);
        return _database.Transaction([&]() -> std::optional<SessionAccount> {
            Statement known = _database.Prepare("SELECT user_id FROM identities WHERE kind = ? AND id = ?");
            // A known identity gets a new session whether or not `create` is given; only without
            // one does `create` decide between a new account and no result.
            if (known.Bind(kind).Bind(id).Step()) return Begin(known.Text(0), false, session);
            if (!create) return std::nullopt;
            // A custom id that equals the id of an existing user is refused, so that it can't pass
            // for that account. LinkCustomId keeps the same rule.
            if (kind == "custom" && _database.Prepare("SELECT 1 FROM users WHERE id = ?").Bind(id).Step()) {
                return std::nullopt;
            }
            std::string name;
            // Draws names until one is free. The write lock keeps it free until the insert below.
            // The callback runs while the mutex is held, so it must not call this storage.
            do {
                name = create->userName();
            } while (_database.Prepare("SELECT 1 FROM users WHERE user_name = ?").Bind(name).Step());
            // The display name and avatar start empty, until SetProfile fills them.
            _database.Prepare("INSERT INTO users (id, user_name, display_name, avatar, created) VALUES (?,?,'','',?)")
                .Bind(create->userId)
                .Bind(name)
                .Bind(create->created)
                .Run();
            _database.Prepare("INSERT INTO identities (kind, id, user_id) VALUES (?,?,?)")
                .Bind(kind)
                .Bind(id)
                .Bind(create->userId)
                .Run();
            return Begin(create->userId, true, session);
        });
    }

    // Gives the end of the session without comparing it to the time: an expired session is still
    // returned until it is deleted, and the caller must check.
    std::optional<SessionOwner> SessionOf(std::string_view tokenHash) override {
        const std::lock_guard lock(_mutex);
        Statement found = _database.Prepare("SELECT user_id, expires FROM sessions WHERE token = ? AND revoked = 0");
        if (!found.Bind(tokenHash).Step()) return std::nullopt;
        return SessionOwner{found.Text(0), found.Integer(1)};
    }

    // Trades a refresh hash for a new session. Deleting the old row and inserting the new one
    // share a transaction, so a hash works once, and a failed insert leaves the old session in
    // place.
    Refreshed Refresh(std::string_view refreshHash, std::int64_t now, const NewSession& session) override {
        const std::lock_guard lock(_mutex);
        return _database.Transaction([&] {
            Statement found =
                _database.Prepare("SELECT user_id, refresh_expires FROM sessions WHERE refresh = ? AND revoked = 0");
            if (!found.Bind(refreshHash).Step()) return Refreshed{Refreshed::Outcome::Unknown, {}};
            // The end itself counts as expired: with an end of 1000, a call at 1000 is refused and
            // one at 999 succeeds. The row stays for ForgetExpiredSessions.
            if (found.Integer(1) <= now) return Refreshed{Refreshed::Outcome::Expired, {}};
            _database.Prepare("DELETE FROM sessions WHERE refresh = ?").Bind(refreshHash).Run();
            return Refreshed{Refreshed::Outcome::Refreshed, Begin(found.Text(0), false, session)};
        });
    }

    void Revoke(std::string_view userId, std::string_view tokenHash,
                const std::optional<std::string>& refreshHash) override {
        const std::lock_guard lock(_mutex);
        _database.Transaction([&] {
            _database.Prepare("DELETE FROM sessions WHERE token = ?").Bind(tokenHash).Run();
            // The refresh hash may name another session than the token does, so it counts only
            // together with the user's id; one user can't end another's session with it. A hash
            // that isn't found deletes nothing and is no error.
            if (refreshHash) {
                _database.Prepare("DELETE FROM sessions WHERE refresh = ? AND user_id = ?")
                    .Bind(*refreshHash)
                    .Bind(userId)
                    .Run();
            }
            return 0;
        });
    }

    void ForgetExpiredSessions(std::int64_t now, int count) override {
        const std::lock_guard lock(_mutex);
        // Removes at most `count` rows, the earliest ends first, so a long backlog goes in small
        // parts. The inner query carries the limit because SQLite takes LIMIT on a DELETE only
        // when built with that option. Both ends must have passed: at 1000, a session with a
        // refresh end of 900 and a token end of 1100 stays.
        _database
            .Prepare(
                "DELETE FROM sessions WHERE rowid IN (SELECT rowid FROM sessions WHERE refresh_expires <= ? AND "
                "expires <= ? ORDER BY refresh_expires LIMIT ?)")
            .Bind(now)
            .Bind(now)
            .Bind(std::int64_t{count})
            .Run();
    }

    CustomIdLink LinkCustomId(std::string_view userId, std::string_view id) override {
        const std::lock_guard lock(_mutex);
        return _database.Transaction([&] {
            Statement known = _database.Prepare("SELECT user_id FROM identities WHERE kind = 'custom' AND id = ?");
            // An id that is already linked is never moved here; the answer only tells whose it is.
            if (known.Bind(id).Step()) {
                return known.Text(0) == userId ? CustomIdLink::AlreadyTheirs : CustomIdLink::AnotherAccounts;
            }
            // Another user's id can't become a custom id, but a user may link their own.
            if (id != userId && _database.Prepare("SELECT 1 FROM users WHERE id = ?").Bind(id).Step()) {
                return CustomIdLink::AnotherAccounts;
            }
            _database.Prepare("INSERT INTO identities (kind, id, user_id) VALUES ('custom',?,?)")
                .Bind(id)
                .Bind(userId)
                .Run();
            return CustomIdLink::Linked;
        });
    }

    bool UnlinkCustomId(std::string_view userId, std::string_view id, std::string_view keptTokenHash) override {
        const std::lock_guard lock(_mutex);
        return _database.Transaction([&] {
            Statement known = _database.Prepare("SELECT user_id FROM identities WHERE kind = 'custom' AND id = ?");
            // An id that nobody holds counts as unlinked, so repeating the call succeeds; false
            // means that it belongs to another account.
            if (!known.Bind(id).Step()) return true;
            if (known.Text(0) != userId) return false;
            _database.Prepare("DELETE FROM identities WHERE kind = 'custom' AND id = ?").Bind(id).Run();
            // Ends every other session of the user, however it was begun, since a session row
            // doesn't tell which identity it came from. The session of the kept token goes on.
            _database.Prepare("DELETE FROM sessions WHERE user_id = ? AND token <> ?")
                .Bind(userId)
                .Bind(keptTokenHash)
                .Run();
            return true;
        });
    }

    bool UserExists(std::string_view userId) override {
        const std::lock_guard lock(_mutex);
        return _database.Prepare("SELECT 1 FROM users WHERE id = ?").Bind(userId).Step();
    }

    // True for the first use of a salt, false for a repeat before its `until`. Test and insert
    // share a transaction, so of two processes with the same salt only one gets true.
    bool UseSalt(std::string_view salt, std::int64_t now, std::int64_t until) override {
        const std::lock_guard lock(_mutex);
        return _database.Transaction([&] {
            // Goes first, so the table holds only salts that still count. A salt kept until 1600
            // is refused at 1599; at 1600 its row is gone and it is taken anew.
            _database.Prepare("DELETE FROM used_salts WHERE until <= ?").Bind(now).Run();
            if (_database.Prepare("SELECT 1 FROM used_salts WHERE salt = ?").Bind(salt).Step()) return false;
            _database.Prepare("INSERT INTO used_salts (salt, until) VALUES (?,?)").Bind(salt).Bind(until).Run();
            return true;
        });
    }

    bool MoveIdentity(std::string_view from, std::string_view to, std::string_view id) override {
        const std::lock_guard lock(_mutex);
        return _database.Transaction([&] {
            // Changes the kind only if the new kind doesn't hold this id yet; otherwise, or when
            // there is nothing to move, no row comes back and the result is false. RETURNING gives
            // the user without a second query.
            Statement moved = _database.Prepare(
                "UPDATE identities SET kind = ? WHERE kind = ? AND id = ? AND NOT EXISTS (SELECT 1 FROM identities "
                "WHERE kind = ? AND id = ?) RETURNING user_id");
            if (!moved.Bind(to).Bind(from).Bind(id).Bind(to).Bind(id).Step()) return false;
            const std::string user = moved.Text(0);
            // Runs the statement to its end before the next one starts. The user's id is copied
            // first, because this step discards the row.
            moved.Step();
            // All sessions of the user end, so each device has to sign in again.
            _database.Prepare("DELETE FROM sessions WHERE user_id = ?").Bind(user).Run();
            return true;
        });
    }

    void SetProfile(std::string_view userId, std::string_view displayName, std::string_view avatar) override {
        const std::lock_guard lock(_mutex);
        // An unknown user matches no row: nothing changes and nothing is thrown.
        _database.Prepare("UPDATE users SET display_name = ?, avatar = ? WHERE id = ?")
            .Bind(displayName)
            .Bind(avatar)
            .Bind(userId)
            .Run();
    }

    void Write(std::string_view userId, const std::vector<StoredObject>& objects) override {
        const std::lock_guard lock(_mutex);
        _database.Transaction([&] {
            for (const StoredObject& object : objects) {
                // Replaces the whole value under the same user, collection and key. If a list
                // names a key twice, the later one stays; if one insert fails, none of the list is
                // kept.
                _database.Prepare("INSERT OR REPLACE INTO objects (user_id, collection, key, value) VALUES (?,?,?,?)")
                    .Bind(userId)
                    .Bind(object.collection)
                    .Bind(object.key)
                    .Bind(object.value)
                    .Run();
            }
            return 0;
        });
    }

    // Objects that don't exist are left out, so the result can be shorter than `keys` and must be
    // matched by collection and key, not by place.
    std::vector<StoredObject> Read(std::string_view userId, const std::vector<ObjectKey>& keys,
                                   std::size_t largest) override {
        const std::lock_guard lock(_mutex);
        std::vector<StoredObject> objects;
        std::size_t bytes = 0;
        for (const ObjectKey& key : keys) {
            // Tested before each read, so the result may pass the limit by its last value. With a
            // limit of 100 and values of 60, 60 and 10 bytes, the first two are returned (120
            // bytes) and the third isn't read.
            if (bytes > largest) break;
            Statement found =
                _database.Prepare("SELECT value FROM objects WHERE user_id = ? AND collection = ? AND key = ?");
            if (found.Bind(userId).Bind(key.collection).Bind(key.key).Step()) {
                objects.push_back({key.collection, key.key, found.Text(0)});
                bytes += objects.back().value.size();
            }
        }
        return objects;
    }

    // Pages by key and not by offset: the caller passes the last key it got as `after`. With the
    // keys a, b and c and a count of 2, the first page ends at b and the next holds c, even if a
    // was deleted in between.
    std::vector<StoredObject> List(std::string_view userId, std::string_view collection, std::string_view after,
                                   int count) override {
        const std::lock_guard lock(_mutex);
        Statement rows = _database.Prepare(
            "SELECT key, value FROM objects WHERE user_id = ? AND collection = ? AND key > ? ORDER BY key LIMIT ?");
        rows.Bind(userId).Bind(collection).Bind(after).Bind(std::int64_t{count});
        std::vector<StoredObject> objects;
        while (rows.Step()) objects.push_back({std::string(collection), rows.Text(0), rows.Text(1)});
        return objects;
    }

    void Delete(std::string_view userId, const std::vector<ObjectKey>& keys) override {
        const std::lock_guard lock(_mutex);
        _database.Transaction([&] {
            // Keys that have no object are passed over; an error at any key brings back those
            // already deleted.
            for (const ObjectKey& key : keys) {
                _database.Prepare("DELETE FROM objects WHERE user_id = ? AND collection = ? AND key = ?")
                    .Bind(userId)
                    .Bind(key.collection)
                    .Bind(key.key)
                    .Run();
            }
            return 0;
        });
    }

    bool ChangeObject(std::string_view userName, std::string_view collection, std::string_view key,
                      const std::function<std::optional<std::string>(const std::string&)>& change) override {
        const std::lock_guard lock(_mutex);
        return _database.Transaction([&] {
            Statement found = _database.Prepare(
                "SELECT objects.user_id, value FROM objects JOIN users ON users.id = objects.user_id "
                "WHERE users.user_name = ? AND collection = ? AND key = ?");
            if (!found.Bind(userName).Bind(collection).Bind(key).Step()) return false;
            // `change` runs inside the transaction with the mutex held, so no other write comes
            // between reading and updating. It must not call this storage: the mutex isn't
            // recursive and the call would never return. If it throws, the object stays as it was.
            const std::optional<std::string> changed = change(found.Text(1));
            // No value from `change` leaves the object untouched and gives the same false as an
            // object that isn't there.
            if (!changed) return false;
            _database.Prepare("UPDATE objects SET value = ? WHERE user_id = ? AND collection = ? AND key = ?")
                .Bind(*changed)
                .Bind(found.Text(0))
                .Bind(collection)
                .Bind(key)
                .Run();
            return true;
        });
    }

    std::vector<StoredObject> ObjectsOf(std::string_view userName) override {
        const std::lock_guard lock(_mutex);
        Statement rows = _database.Prepare(
            "SELECT collection, key, value FROM objects JOIN users ON users.id = objects.user_id "
            "WHERE users.user_name = ? ORDER BY collection, key");
        rows.Bind(userName);
        std::vector<StoredObject> objects;
        while (rows.Step()) objects.push_back({rows.Text(0), rows.Text(1), rows.Text(2)});
        return objects;
    }

    std::vector<std::string> CustomIds() override {
        const std::lock_guard lock(_mutex);
        // By rowid, so the ids come in the order in which their rows were added.
        Statement rows = _database.Prepare("SELECT id FROM identities WHERE kind = 'custom' ORDER BY rowid");
        std::vector<std::string> ids;
        while (rows.Step()) ids.push_back(rows.Text(0));
        return ids;
    }

private:
    /// Makes the session of a user, inside the caller's transaction.
    SessionAccount Begin(const std::string& user, bool created, const NewSession& session) {
        // `revoked` is left to its default of 0, which the lookups ask for. The token and refresh
        // hashes are unique in the table; one that repeats makes this throw and rolls back the
        // caller's transaction.
        _database.Prepare("INSERT INTO sessions (token, refresh, user_id, expires, refresh_expires) VALUES (?,?,?,?,?)")
            .Bind(session.tokenHash)
            .Bind(session.refreshHash)
            .Bind(user)
            .Bind(session.expires)
            .Bind(session.refreshExpires)
            .Run();
        // Read back from the table, since for a known identity or a refresh the caller holds only
        // the user's id.
        Statement account = _database.Prepare("SELECT user_name FROM users WHERE id = ?");
        account.Bind(user).Step();
        return {user, account.Text(0), created};
    }

    Database _database;
    std::mutex _mutex;  ///< One call at a time reaches the connection.
};

}  // namespace

// File rights, opening and schema steps all run in the constructor, so a failure throws from here
// and no half-opened storage is returned.
std::unique_ptr<GameStorage> OpenSqliteGameStorage(const std::filesystem::path& file) {
    return std::make_unique<SqliteGameStorage>(file);
}

}  // namespace Platform
