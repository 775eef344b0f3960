#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/component.h"

class LevelSave;

/// Keeps the records of other levels once they have been read, and knows whether the last level is finished.
class SaveDataCache : public Component {
public:
    static inline Ref<SaveDataCache> I;

    void Describe(Fields& fields) override;

    /// Forgets what was read, and looks at the last level's record.
    void CacheData();
    /// Absent for a level that has no stored record.
    Shared<LevelSave> GetLevelSave(const std::string& levelId);

    /// To be called when a construction is completed.
    void UpdateLastConstructionCompleted();
    bool LastConstructionCompleted() const { return _lastConstructionCompleted; }

private:
    void OnCreated() override { ClaimInstance(I); }
    void CacheLastConstructionCompleted();
    bool FinalPortalCompleted(const Shared<LevelSave>& levelSave) const;

    int lastLevelCompletedPortalConstructionIndex = 869;

    std::unordered_map<std::string, Shared<LevelSave>> _levelSaves;
    bool _lastConstructionCompleted = false;
};
