// The levels' templates as built from their documents, which the game reads when it first loads a level in place of
// building it (`ScenePack`).

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "content_builder/build_step.h"
#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/assets/content_folders.h"
#include "engine/core/files.h"
#include "engine/scene/scene_pack.h"

namespace {

/// The scenes of the levels: what every scene record of the generated levels names.
std::vector<std::string> LevelScenes() {
    std::vector<std::string> scenes;
    for (const std::string& address : Content::Addresses()) {
        if (!address.starts_with("Levels/")) continue;
        const DataNode* record = Content::Find(address);
        if (record && (*record)["asset"].Text() == "SceneRecord") scenes.push_back((*record)["sceneReference"].Text());
    }
    std::ranges::sort(scenes);
    scenes.erase(std::ranges::unique(scenes).begin(), scenes.end());
    return scenes;
}

void BuildScenePack(BuildContext& context) {
    std::vector<ScenePack::Entry> entries;
    std::size_t bytes = 0;
    const std::vector<std::string> levels = LevelScenes();
    // The templates that the levels name, which a level's first read reads from their own entries where it would
    // build them.
    std::set<std::string> named;
    const auto write = [&](const std::string& address) {
        // Each from nothing made, as the game may load it first: the templates and assets that an earlier one made
        // would be found without their documents being looked up, and be missing from its entry.
        Assets::Clear();
        ScenePack::Written written = ScenePack::Write(address);
        if (!written.entry) {
            // Built from its documents in the game, where its faults are reported.
            fmt::print(stderr, "scene_pack: {} is left out: {}\n", address, written.fault);
            return false;
        }
        bytes += written.entry->bytes.size();
        entries.push_back(std::move(*written.entry));
        return true;
    };
    for (const std::string& address : levels) {
        if (write(address)) std::ranges::copy(Assets::TemplateAddresses(), std::inserter(named, named.end()));
    }
    const std::size_t scenes = entries.size();
    for (const std::string& address : named) {
        if (!std::ranges::binary_search(levels, address)) write(address);
    }
    fmt::print("scene_pack: {} scenes and {} templates that they name, {:.1f} MB\n", scenes, entries.size() - scenes,
               bytes / 1e6);
    const std::filesystem::path pack = ContentFolders::ScenePackFile().lexically_relative(context.Generated());
    // Replaced whole, so that a game starting meanwhile reads the old pack or the new one.
    Files::ReplaceAtomically(context.Output(pack), ScenePack::Build(entries));
}

// A level's build may read any document, and the levels that the other steps generate.
const RegisterBuildStep SCENE_PACK({"scene_pack", {""}, BuildScenePack, true});

}  // namespace
