#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

/// A stored set of save records, each as its JSON text (empty for a record that it leaves as it is), and level saves
/// under their file names. The developer profile lists them and the panel loads one.
class DebugSave : public AssetObject {
public:
    /// One level save: its file name, which is the level's save id, and its text.
    struct DebugLevelSaveData {
        void Describe(Fields& fields);

        std::string Key;
        std::string Data;
    };

    void Describe(Fields& fields) override;
    /// What would stop its load: a text that does not read as its record, or a level file name that cannot be used.
    std::vector<std::string> Problems() const;

    std::string saveName;
    std::string gameDataString;
    std::string timeDataString;
    std::string itemDataString;
    std::string skinDataString;
    std::string questDataString;
    std::string objectiveDataString;
    std::string resourcesDataString;
    std::string prestigeDataString;
    std::string petDataString;
    std::string homeDataString;
    std::string challengeDataString;
    std::string dailyActivityDataString;
    std::string statisticDataString;
    std::string dailyPuzzleDataString;
    std::string seasonEventDataString;
    std::string stationDataString;
    std::string limitedRefineryDataString;
    std::vector<DebugLevelSaveData> debugLevelSaveDatas;
};
