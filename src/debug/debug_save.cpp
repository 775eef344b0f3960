/*
 * Names a stored save's fields and tests whether its texts can be parsed. `Describe` hands each
 * member to `Fields`, while `Problems` tries each non-empty text against its record type through
 * `Check`. The messages gather in one list, and a text that fails does not stop the ones after it.
 * The parsed records are thrown away, so the test leaves the stored save unchanged.
 */
#include "debug/debug_save.h"

#include <functional>

#include "engine/data/fields.h"
#include "persistence/records/challenge_save.h"
#include "persistence/records/daily_activity_save.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/item_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/limited_refinery_save.h"
#include "persistence/records/objective_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/quest_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/season_event_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/records/station_save.h"
#include "persistence/records/statistic_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_loading.h"
#include "persistence/store/save_file_store.h"

REGISTER_ASSET(DebugSave);

void DebugSave::DebugLevelSaveData::Describe(Fields& fields) {
    fields("Key", Key);
    fields("Data", Data);
}

// The quoted names equal the members' names, and `Problems` repeats them in its messages. A new
// record text needs a line here and a `Check` with its own record type there.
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

namespace {

// `T` appears in no parameter, so each call has to name the record type, and a wrong one would
// test the text against the wrong record.
template <class T>
void Check(std::vector<std::string>& problems, const std::string& saveName, const char* field,
           const std::string& text) {
    // An empty text means that the record is not part of this save, so it is no problem.
    if (text.empty()) return;
    try {
        // A scratch record that lives only for this test; nothing outside sees what was read into
        // it.
        T record;
        // A text can fail in two ways, by a false result or by an exception, and either adds one
        // message. For a save named "Late" whose quest text gives false, it is "Late:
        // questDataString cannot be read".
        if (!ParseRecord(text, record)) problems.push_back(saveName + ": " + field + " cannot be read");
    } catch (const std::exception& error) {
        problems.push_back(saveName + ": " + field + " does not read as its record (" + error.what() + ")");
    }
}

}  // namespace

// An empty result means that no check failed. The messages follow the order of the calls below,
// with the level saves last.
std::vector<std::string> DebugSave::Problems() const {
    std::vector<std::string> problems;
    Check<GameSave>(problems, saveName, "gameDataString", gameDataString);
    Check<TimeSave>(problems, saveName, "timeDataString", timeDataString);
    Check<ItemSave>(problems, saveName, "itemDataString", itemDataString);
    Check<SkinSave>(problems, saveName, "skinDataString", skinDataString);
    Check<QuestSave>(problems, saveName, "questDataString", questDataString);
    Check<ObjectiveSave>(problems, saveName, "objectiveDataString", objectiveDataString);
    Check<ResourceSave>(problems, saveName, "resourcesDataString", resourcesDataString);
    Check<PrestigeSave>(problems, saveName, "prestigeDataString", prestigeDataString);
    Check<PetSave>(problems, saveName, "petDataString", petDataString);
    Check<HomeSave>(problems, saveName, "homeDataString", homeDataString);
    Check<ChallengeSave>(problems, saveName, "challengeDataString", challengeDataString);
    Check<DailyActivitySave>(problems, saveName, "dailyActivityDataString", dailyActivityDataString);
    Check<StatisticSave>(problems, saveName, "statisticDataString", statisticDataString);
    Check<DailyPuzzleSave>(problems, saveName, "dailyPuzzleDataString", dailyPuzzleDataString);
    Check<SeasonEventSave>(problems, saveName, "seasonEventDataString", seasonEventDataString);
    Check<StationSave>(problems, saveName, "stationDataString", stationDataString);
    Check<LimitedRefinerySave>(problems, saveName, "limitedRefineryDataString", limitedRefineryDataString);
    // The name and the text of a level are checked independently, so one entry can add two
    // messages. An empty `Data` passes, but `Key` is tested even then. The messages carry the
    // save's name, not the level's.
    for (const DebugLevelSaveData& level : debugLevelSaveDatas) {
        if (!SaveFileStore::IsSafeFileName(level.Key))
            problems.push_back(saveName + ": the level file name is unusable");
        Check<LevelSave>(problems, saveName, "a level's Data", level.Data);
    }
    return problems;
}
