/*
 * Builds the settings from the shipped YAML file with an optional override file merged over it,
 * then copies the merged tree into typed fields. Fallbacks are applied after the merge, so they
 * count only where neither file gives a value. Any unreadable or malformed file ends the load with
 * an exception.
 */
#include "platform/settings.h"

#include "engine/core/files.h"
#include "engine/data/data_node.h"

namespace Platform {

namespace {

constexpr std::size_t CIPHER_KEY_LENGTH = 32;
constexpr std::size_t CIPHER_VECTOR_LENGTH = 16;

// An override file goes through the same checks as the shipped one.
DataNode ReadSettingsFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    const auto documents = ParseYaml(*text);
    // The parser's own message may quote a secret.
    if (!documents || (!documents->empty() && !documents->front().IsMap())) {
        throw std::runtime_error(file.string() + " is not a YAML map");
    }
    // An empty file has no documents and counts as an empty map, so an empty override changes
    // nothing.
    return documents->empty() ? DataNode::Map() : documents->front();
}

std::string TextOfLength(const DataNode& settings, std::string_view key, std::size_t length) {
    const std::string& text = settings[key].Text();
    // The length is counted in bytes. The message names the setting and the length it needs, but
    // leaves the value out because it is a secret.
    if (text.size() != length) throw std::runtime_error(fmt::format("the setting {} needs {} characters", key, length));
    return text;
}

}  // namespace

BuildSettings BuildSettings::Load(const std::filesystem::path& shippedFile, const std::filesystem::path& dataFolder) {
    DataNode data = ReadSettingsFile(shippedFile);
    const std::filesystem::path overrides = dataFolder / "settings.yaml";
    if (std::filesystem::exists(overrides)) data.Merge(ReadSettingsFile(overrides));

    BuildSettings settings{
        .applicationVersion = data["applicationVersion"].Text(),
        .applicationIdentifier = data["applicationIdentifier"].Text(),
        .developmentBuild = data["developmentBuild"].Bool(),
        .applicationKey = data["applicationKey"].Text(),
        .cipherKey = TextOfLength(data, "cipherKey", CIPHER_KEY_LENGTH),
        .cipherVector = TextOfLength(data, "cipherVector", CIPHER_VECTOR_LENGTH),
        .runtimeToken = data["runtimeToken"].Text(),
        .runtimeAddress = data["runtimeAddress"].Text(),
        .storeDeferredSeconds = data["storeDeferredSeconds"].Int(120),
    };
    for (const auto& [name, address] : data["links"].Entries()) settings.links[name] = address.Text();
    // Asked first, so that a missing entry leaves the default of the field in place.
    if (data.Has("signInService")) settings.signInService = data["signInService"].Text();
    const DataNode& server = data["gameServer"];
    settings.gameServer = {.scheme = server["scheme"].Text().empty() ? "https" : server["scheme"].Text(),
                           .host = server["host"].Text().empty() ? "127.0.0.1" : server["host"].Text(),
                           .port = static_cast<int>(server["port"].Int64()),
                           .key = server["key"].Text(),
                           .timeout = static_cast<int>(server["timeout"].Int64(60))};
    return settings;
}

std::string BuildSettings::Link(std::string_view name) const {
    const auto found = links.find(name);
    return found == links.end() ? "" : found->second;
}

}  // namespace Platform
