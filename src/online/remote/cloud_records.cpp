/*
 * Ties cloud keys to the records that the save manager holds, each with a getter and the setter
 * that replaces it. A template wraps those two member functions in type-erased ones, so that
 * records of different types fit in one list. The list is built once and keeps its order, and the
 * lookup by key walks that same list. The save manager is passed in with each use, so the list
 * itself belongs to none.
 */
#include "online/remote/cloud_records.h"

#include "persistence/record_replacement.h"
#include "persistence/records/achievement_save.h"
#include "persistence/records/challenge_save.h"
#include "persistence/records/daily_activity_save.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/item_save.h"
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
#include "persistence/records/tile_pass_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"

namespace Saves::Remote {

namespace {

// T is deduced from both member pointers, so a getter paired with another record's setter does not
// compile.
template <class T>
CloudRecord Record(const char* key, const Shared<T>& (SaveManager::*get)() const,
                   void (SaveManager::*override)(Shared<T>)) {
    // The first function lends a raw pointer and keeps nothing alive, so ask for it again after an
    // override.
    return {key, [get](SaveManager& hub) -> SaveBase* { return (hub.*get)().Get(); },
            [override](SaveManager& hub, std::string_view text) { return PrepareReplacement(hub, text, override); },
            [get, override](SaveManager& hub) -> std::function<void()> {
                // Copied, not bound by reference: the getter returns the manager's own slot, which
                // shows the new record once one is installed. The answered function also refers to
                // the manager and must not outlive it.
                Shared<T> held = (hub.*get)();
                return [&hub, override, held] { (hub.*override)(held); };
            }};
}

}  // namespace

const std::vector<CloudRecord>& CloudRecords() {
    // Built on the first call and never changed afterwards, so the pointers that FindRecord gives
    // out stay valid.
    static const std::vector<CloudRecord> records{
        Record("GameData", &SaveManager::Game, &SaveManager::OverrideGameSave),
        Record("ResourcesData", &SaveManager::Resources, &SaveManager::OverrideResourceSave),
        Record("HomeData", &SaveManager::Home, &SaveManager::OverrideHomeSave),
        Record("ItemData", &SaveManager::Items, &SaveManager::OverrideItemSave),
        Record("SkinData", &SaveManager::Skins, &SaveManager::OverrideSkinSave),
        Record("QuestData", &SaveManager::Quests, &SaveManager::OverrideQuestSave),
        Record("TimeData", &SaveManager::Time, &SaveManager::OverrideTimeSave),
        Record("PrestigeData", &SaveManager::Prestige, &SaveManager::OverridePrestigeSave),
        Record("PetData", &SaveManager::GetPetSave, &SaveManager::OverridePetSave),
        Record("ObjectiveData", &SaveManager::Objectives, &SaveManager::OverrideObjectiveSave),
        Record("ChallengeData", &SaveManager::Challenges, &SaveManager::OverrideChallengeSave),
        Record("DailyActivityData", &SaveManager::DailyActivity, &SaveManager::OverrideDailyActivitySave),
        Record("StatisticData", &SaveManager::StatSave, &SaveManager::OverrideStatisticSave),
        Record("DailyPuzzleData", &SaveManager::GetDailyPuzzleSave, &SaveManager::OverrideDailyPuzzleSave),
        Record("SeasonEventData", &SaveManager::GetSeasonEventSave, &SaveManager::OverrideSeasonEventSave),
        Record("AchievementData", &SaveManager::Achievements, &SaveManager::OverrideAchievementSave),
        Record("StationData", &SaveManager::Stations, &SaveManager::OverrideStationSave),
        Record("TilePass", &SaveManager::GetTilePassSave, &SaveManager::OverrideTilePassSave),
        Record("LimitedRefineryData", &SaveManager::GetLimitedRefinerySave, &SaveManager::OverrideLimitedRefinerySave)};
    return records;
}

// The whole key must match: "TilePass" is found, while "TilePassData" gives null, although the
// other keys end in "Data".
const CloudRecord* FindRecord(std::string_view key) {
    for (const CloudRecord& record : CloudRecords()) {
        if (record.key == key) return &record;
    }
    return nullptr;
}

}  // namespace Saves::Remote
