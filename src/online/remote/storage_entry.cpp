/*
 * Supplies the small values that the cloud saves work with: the server settings, the derived forms
 * of an account id and the metadata of an upload. Each account form serves one use: a shortened
 * one for logs, a fixed digest for analytics and a digest with the device's secret for signing in.
 * The secret lives in the preferences and is made when first asked for. Metadata is created from
 * the running game and device, written as JSON and checked member by member when read back.
 */
#include "online/remote/storage_entry.h"

#include "engine/core/cipher.h"
#include "engine/data/data_node.h"
#include "persistence/preference_keys.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/settings.h"
#include "shell/game/game_manager.h"

namespace Saves::Remote {

namespace {

constexpr std::size_t SHOWN_ID_CHARACTERS = 4;
constexpr std::size_t ANALYTICS_ID_CHARACTERS = 32;
constexpr std::size_t SECRET_BYTES = 32;

}  // namespace

RemoteStorageSettings RemoteStorageSettings::FromBuild() {
    const Platform::BuildSettings::GameServer& server = Platform::Settings().gameServer;
    return {.Scheme = server.scheme,
            .Host = server.host,
            .Port = server.port,
            .Key = server.key,
            .Timeout = server.timeout};
}

std::string MaskedId(std::string_view accountId) {
    // Never more than half of the id is shown: 20 characters show 4, 6 show 3, and a single one
    // shows none.
    const std::size_t shown = std::min(SHOWN_ID_CHARACTERS, accountId.size() / 2);
    return "…" + std::string(accountId.substr(accountId.size() - shown));
}

std::string AnalyticsAccountId(std::string_view accountId) {
    // The fixed prefix keeps this digest different from a plain one of the id. Changing the prefix
    // or the length would give every account a new name in analytics.
    return Sha256Hex(fmt::format("oravine-analytics-account:{}", accountId)).substr(0, ANALYTICS_ID_CHARACTERS);
}

std::string DeviceSignInId(std::string_view accountId) {
    auto& preferences = Platform::Preferences();
    std::string secret = preferences.GetString(PreferenceKeys::CLOUD_SIGN_IN_SECRET);
    if (secret.empty()) {
        secret = RandomHex(SECRET_BYTES);
        preferences.SetString(PreferenceKeys::CLOUD_SIGN_IN_SECRET, secret);
        // Saved before the id is handed out, because a lost secret would give this device another
        // id for the same account.
        preferences.Save();
    }
    return Sha256Hex(fmt::format("{}:{}", secret, accountId));
}

namespace Storages {

Metadata Metadata::Create(bool overwrite) {
    // Without a game manager there is no server time, and the timestamp is 0.
    const std::int64_t now = GameManager::I ? GameManager::I->ServerEpochTime() : 0;
    return {.timestamp = now,
            .version = Platform::Settings().applicationVersion,
            .uniqueID = Platform::Device().Facts().uniqueIdentifier,
            .overwrite = overwrite,
            .trelkitVersion = Platform::Settings().applicationVersion};
}

std::optional<Metadata> Metadata::Parse(std::string_view text) {
    const Parsed<DataNode> node = ParseJson(text);
    if (!node || !node->IsMap()) return std::nullopt;
    Metadata metadata;
    // An absent or null member passes; only a present one of the wrong type rejects the text. So
    // {"timestamp":5} is read, while {"timestamp":"5"} gives none.
    const auto member = [&](std::string_view key, bool (*fits)(const DataNode&)) {
        const DataNode* value = node->Find(key);
        return !value || value->IsNull() || fits(*value);
    };
    const auto text_ = [](const DataNode& value) { return value.IsString(); };
    if (!member("timestamp", [](const DataNode& value) { return value.IsNumber(); }) || !member("version", text_) ||
        !member("uniqueID", text_) || !member("overwrite", [](const DataNode& value) { return value.IsBool(); }) ||
        !member("trelkitVersion", text_)) {
        return std::nullopt;
    }
    metadata.timestamp = (*node)["timestamp"].Int64();
    metadata.version = (*node)["version"].Text();
    metadata.uniqueID = (*node)["uniqueID"].Text();
    metadata.overwrite = (*node)["overwrite"].Bool();
    metadata.trelkitVersion = (*node)["trelkitVersion"].Text();
    return metadata;
}

// The member names must match those that Parse() looks up: a renamed one would count as absent
// there and raise no failure.
std::string Metadata::ToJson() const {
    DataNode node = DataNode::Map();
    node.Set("timestamp", timestamp);
    node.Set("version", version);
    node.Set("uniqueID", uniqueID);
    node.Set("overwrite", overwrite);
    node.Set("trelkitVersion", trelkitVersion);
    return WriteJson(node);
}

}  // namespace Storages

}  // namespace Saves::Remote
