#include "debug/debug_save.h"

#include "engine/data/fields.h"

REGISTER_ASSET(DebugSave);

void DebugSave::DebugLevelSaveData::Describe(Fields& fields) {
    fields("Key", Key);
    fields("Data", Data);
}

void DebugSave::Describe(Fields& fields) {
    fields("saveName", saveName);
    fields("gameDataString", gameDataString);
    fields("timeDataString", timeDataString);
    fields("itemDataString", itemDataString);
    fields("skinDataString", skinDataString);
    fields("questDataString", questDataString);
    fields("objectiveDataString", objectiveDataString);
    fields("resourcesDataString", resourcesDataString);
    fields("prestigeDataString", prestigeDataString);
    fields("petDataString", petDataString);
    fields("homeDataString", homeDataString);
    fields("challengeDataString", challengeDataString);
    fields("dailyActivityDataString", dailyActivityDataString);
    fields("statisticDataString", statisticDataString);
    fields("dailyPuzzleDataString", dailyPuzzleDataString);
    fields("seasonEventDataString", seasonEventDataString);
    fields("stationDataString", stationDataString);
    fields("limitedRefineryDataString", limitedRefineryDataString);
    fields("debugLevelSaveDatas", debugLevelSaveDatas);
}
