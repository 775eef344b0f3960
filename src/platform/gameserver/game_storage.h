#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Where a game server keeps its data: an SQLite file, or the connection address of a PostgreSQL database.
struct GameDatabase {
    GameDatabase() = default;
    GameDatabase(std::filesystem::path sqliteFile)
        : file(std::move(sqliteFile)) {}  // NOLINT: a file is the common case
    /// A "postgresql://" or "postgres://" address, or a libpq "key=value" list.
    static GameDatabase Address(std::string address) {
        GameDatabase database;
        database.address = std::move(address);
        return database;
    }

    std::filesystem::path file;
    std::string address;
};

/// A stored object of an account.
struct StoredObject {
    std::string collection;
    std::string key;
    std::string value;
};

struct ObjectKey {
    std::string collection;
    std::string key;
};

/// A session as the storage keeps it: only the hashes of its tokens.
struct NewSession {
    std::string tokenHash;
    std::string refreshHash;
    std::int64_t expires = 0;
    std::int64_t refreshExpires = 0;
};

/// An account to make when none has the identity.
struct NewAccount {
    std::string userId;
    std::int64_t created = 0;
    /// Answers a random user name to try; the storage tries until one is free.
    std::function<std::string()> userName;
};

/// The account that a session was made for.
struct SessionAccount {
    std::string userId;
    std::string userName;
    bool created = false;
};

struct SessionOwner {
    std::string userId;
    std::int64_t expires = 0;
};

struct Refreshed {
    enum class Outcome { Refreshed, Unknown, Expired } outcome = Outcome::Unknown;
    SessionAccount account;
};

enum class CustomIdLink { Linked, AlreadyTheirs, AnotherAccounts };

/// What the game server keeps: accounts, the identities that sign them in, sessions, objects and the operator's failure
/// switches. Each call is one transaction, whole or not at all, and may come from any thread. The game server itself
/// keeps nothing between requests, so that any number of processes may share one storage.
class GameStorage {
public:
    virtual ~GameStorage() = default;

    /// Whether the operator made an operation ("signin", "list", "read", "write") fail.
    virtual bool Failing(std::string_view operation) = 0;
    virtual void SetFailing(std::string_view operation, bool failing) = 0;

    /// Signs in by an identity of a kind with the new session, making an account for it when asked to; none when no
    /// account has the identity and none is to be made.
    virtual std::optional<SessionAccount> SignIn(std::string_view kind, std::string_view id,
                                                 const std::optional<NewAccount>& create,
                                                 const NewSession& session) = 0;
    /// The session of a token hash.
    virtual std::optional<SessionOwner> SessionOf(std::string_view tokenHash) = 0;
    /// Ends the unexpired session of a refresh token hash and makes the new one; a token works once.
    virtual Refreshed Refresh(std::string_view refreshHash, std::int64_t now, const NewSession& session) = 0;
    /// Ends the session of a token and, when one is named, the user's session of a refresh token.
    virtual void Revoke(std::string_view userId, std::string_view tokenHash,
                        const std::optional<std::string>& refreshHash) = 0;
    /// Forgets up to `count` sessions whose token and refresh token have both expired at `now`, the longest expired
    /// first. A session that was ended (refreshed, or logged out) is forgotten as it ends: the storage keeps only
    /// sessions that may still be used.
    virtual void ForgetExpiredSessions(std::int64_t now, int count) = 0;

    /// A custom id that is another account's user id is that account's alone: it is never linked to another, nor made
    /// the id of a new account by `SignIn`, so that no one takes it before its owner links it.
    virtual CustomIdLink LinkCustomId(std::string_view userId, std::string_view id) = 0;
    /// Removes a custom id of the user; false when the id is another account's. Removing one ends every session of
    /// the account but the one of `keptTokenHash`, since no one can tell those that the id made.
    virtual bool UnlinkCustomId(std::string_view userId, std::string_view id, std::string_view keptTokenHash) = 0;
    /// Whether an account has this user id.
    virtual bool UserExists(std::string_view userId) = 0;
    /// Notes a sign-in signature's salt as used until `until`, forgetting those whose time is over at `now`; false when
    /// it was used and its time is not over. Every server process on the storage sees the same salts.
    virtual bool UseSalt(std::string_view salt, std::int64_t now, std::int64_t until) = 0;
    /// Makes the identity `id` of kind `from` one of kind `to`, unless an identity of kind `to` has that id already;
    /// false when nothing moved. A move ends every session of the account, since no one can tell those that the old
    /// identity made, and whoever made one keeps no way in that the identity no longer gives.
    virtual bool MoveIdentity(std::string_view from, std::string_view to, std::string_view id) = 0;
    virtual void SetProfile(std::string_view userId, std::string_view displayName, std::string_view avatar) = 0;

    /// Writes the objects in their order, a later one of the same collection and key replacing an earlier one.
    virtual void Write(std::string_view userId, const std::vector<StoredObject>& objects) = 0;
    /// The objects that exist, in the order asked, until their values pass `largest` bytes: the one that passes it is
    /// the last, so that a read of many large objects (or of one many times) holds no more than that in memory.
    virtual std::vector<StoredObject> Read(std::string_view userId, const std::vector<ObjectKey>& keys,
                                           std::size_t largest) = 0;
    /// Up to `count` objects of a collection whose keys come after `after`, by key.
    virtual std::vector<StoredObject> List(std::string_view userId, std::string_view collection, std::string_view after,
                                           int count) = 0;
    virtual void Delete(std::string_view userId, const std::vector<ObjectKey>& keys) = 0;

    // What the operator reaches by user name.

    /// Replaces the value of an object of the account with that user name by what `change` makes of it, unless it
    /// answers none; false when there is no such object or no change.
    virtual bool ChangeObject(std::string_view userName, std::string_view collection, std::string_view key,
                              const std::function<std::optional<std::string>(const std::string&)>& change) = 0;
    /// The objects of the account with that user name, by collection and key.
    virtual std::vector<StoredObject> ObjectsOf(std::string_view userName) = 0;
    /// The custom ids, oldest first.
    virtual std::vector<std::string> CustomIds() = 0;
};

/// Opens or makes the storage, stepping its schema up to this build's; throws when that is impossible.
std::unique_ptr<GameStorage> OpenGameStorage(const GameDatabase& database);

}  // namespace Platform
