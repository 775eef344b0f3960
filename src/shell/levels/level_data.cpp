/*
 * Builds a level's run-time definition from the texts of the remote configuration. Initialize
 * stores the identity and derives the name, then passes each construction record through
 * ParseConstruction, which hands its stage texts to ParseStage. Entries that cannot be read are
 * dropped one by one, so the rest of a record still counts.
 */
#include "shell/levels/level_data.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "shell/levels/level_remote_data.h"

namespace {

/// Reads "Wood,10;Rock,5". An unreadable amount is 0; an entry without a known kind and an amount is left out.
ResourceCollection ParseStage(const std::string& text) {
    ResourceCollection stage;
    for (const std::string& entry : Split(text, ';')) {
        const std::vector<std::string> parts = Split(entry, ',');
        const std::optional<ResourceType> type = ParseEnum<ResourceType>(parts.front());
        // "Wood,x" gives Wood with the amount 0, while "Wood" alone is logged and dropped. The
        // other entries of the stage are kept.
        if (type && parts.size() >= 2) {
            stage.resources.emplace_back(*type, ParseInt(parts[1]).value_or(0));
        } else {
            Log::Error("Can't parse construction requirement \"{}\" in \"{}\"", entry, text);
        }
    }
    return stage;
}

ConstructionOverrides ParseConstruction(const ConstructionStagesRemoteData& remote) {
    ConstructionOverrides construction{remote.elementID, remote.initiallyUnlockedStage};
    // A stage without a readable entry is still pushed, empty, so that a stage's index matches its
    // place in the remote list.
    for (const std::string& stage : remote.constructionStages)
        construction.stageRequirements.push_back(ParseStage(stage));
    return construction;
}

}  // namespace

void LevelData::Initialize(const std::string& id, LevelType levelType,
                           const std::vector<ConstructionStagesRemoteData>& constructionStageRemoteData,
                           const std::string& disabledGangsRemote, bool save) {
    _id = id;
    _type = levelType;
    _save = save;
    _name = Format("{0}Level_{1}", levelType, id);

    _constructionOverrides.clear();
    for (const auto& remote : constructionStageRemoteData) _constructionOverrides.push_back(ParseConstruction(remote));
    for (const std::string& part : Split(disabledGangsRemote, ';')) {
        // A part that is not a number is skipped without a log.
        if (const auto gang = ParseInt(part)) _disabledGangs.push_back(static_cast<Data::Pawns::Gang>(*gang));
    }
}
