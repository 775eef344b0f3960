#pragma once

#include <string>
#include <vector>

#include "characters/config/pawn_types.h"
#include "shell/config/resource_info.h"
#include "shell/levels/level_types.h"

struct ConstructionStagesRemoteData;

/// What the remote configuration makes of one construction site.
struct ConstructionOverrides {
    int elementID = 0;
    int initiallyUnlockedStage = 0;
    std::vector<ResourceCollection> stageRequirements;
};

/// The run-time definition of a level. Held through `Shared`.
class LevelData {
public:
    void Initialize(const std::string& id, LevelType levelType,
                    const std::vector<ConstructionStagesRemoteData>& constructionStageRemoteData,
                    const std::string& disabledGangsRemote, bool save);

    const std::string& Id() const { return _id; }
    /// Such as "ManualLevel_Level2".
    const std::string& Name() const { return _name; }
    LevelType Type() const { return _type; }
    /// False for a level that keeps no save.
    bool Save() const { return _save; }
    const std::vector<ConstructionOverrides>& GetConstructionOverrides() const { return _constructionOverrides; }
    /// The gangs that do not appear.
    const std::vector<Data::Pawns::Gang>& DisabledGangs() const { return _disabledGangs; }
    void SetDisabledGangs(std::vector<Data::Pawns::Gang> gangs) { _disabledGangs = std::move(gangs); }

private:
    std::string _id;
    std::string _name;
    LevelType _type = LevelType::Debug;
    bool _save = false;
    std::vector<ConstructionOverrides> _constructionOverrides;
    std::vector<Data::Pawns::Gang> _disabledGangs;
};
