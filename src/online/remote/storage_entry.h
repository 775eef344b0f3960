#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Saves::Remote {

/// The game-server account of a sign-in.
struct Account {
    Account() = default;
    Account(std::string id, std::string username, bool created)
        : Id(std::move(id)), Username(std::move(username)), Created(created) {}

    /// Alone it signs in to the account, so it is never logged whole.
    std::string Id;
    /// Shown and copied as the player's ID.
    std::string Username;
    bool Created = false;
};

/// Where the game server lives: the `gameServer` block of the build's settings.
struct RemoteStorageSettings {
    static RemoteStorageSettings FromBuild();

    std::string Scheme = "https";
    std::string Host;
    int Port = 0;
    /// Never logged.
    std::string Key;
    int Timeout = 60;  ///< Seconds that a request may take.
};

/// At most the last four characters of an account id, for a log line.
std::string MaskedId(std::string_view accountId);
/// A one-way name of an account for analytics: it tells accounts apart and signs in to none.
std::string AnalyticsAccountId(std::string_view accountId);
/// The custom id by which this device signs in to the account: a digest of the account id and a secret that only this
/// device keeps (made at its first use), so that neither the account id nor anything that names it signs in.
std::string DeviceSignInId(std::string_view accountId);

namespace Storages {

struct StorageEntry {
    static constexpr const char* MetadataCollectionKey = "metadata";
    static constexpr const char* SavesCollectionKey = "saves";

    StorageEntry(std::string key, std::string data, std::string collection)
        : Key(std::move(key)), Data(std::move(data)), Collection(std::move(collection)) {}

    std::string Key;
    /// A JSON object text.
    std::string Data;
    std::string Collection;
};

/// Who wrote the cloud saves, and when.
struct Metadata {
    static Metadata Create(bool overwrite);
    /// None for a text that is no JSON object or holds a member of the wrong type.
    static std::optional<Metadata> Parse(std::string_view text);
    std::string ToJson() const;

    std::int64_t timestamp = 0;  ///< Unix seconds of the upload.
    std::string version;
    std::string uniqueID;
    /// Set only by a server operator: the next sign-in replaces the local saves by the cloud's.
    bool overwrite = false;
    std::string trelkitVersion;
};

/// How an operation that reads ended: its value, or a failure told apart from absence.
template <class T>
struct Outcome {
    bool Failed() const { return !value.has_value(); }

    std::optional<T> value;
    std::string error;
};

}  // namespace Storages

}  // namespace Saves::Remote
