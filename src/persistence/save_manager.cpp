/*
 * Holds the save records and decides when they go to disk. Loading fills the slots from their
 * files in a fixed order. During play a marked record raises the shared `_saveReady` flag, and a
 * timed check in OnFrame then gathers the marked records and hands them to the `SaveWriter`, which
 * does the file work. Flush and ReplaceFiles gather records the same way but wait for the writer.
 * OnCreated makes the writer, so it has to run before any method that reaches `_writer`.
 */
#include "persistence/save_manager.h"

#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "persistence/records/achievement_save.h"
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
#include "persistence/records/settings_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/records/station_save.h"
#include "persistence/records/statistic_save.h"
#include "persistence/records/tile_pass_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_loading.h"
#include "persistence/store/file_steps.h"
#include "persistence/store/save_writer.h"
#include "platform/device/device.h"
#include "platform/settings.h"
#include "shell/game/game_manager.h"

REGISTER_COMPONENT(SaveManager);

SaveManager::SaveManager() = default;
SaveManager::~SaveManager() = default;

void SaveManager::OnCreated() {
    // An instance that does not get the claim returns before a writer is made, which keeps a
    // second writer off the same data folder.
    if (!ClaimInstance(I)) return;
    const Platform::BuildSettings& settings = Platform::Settings();
    _writer = std::make_unique<SaveWriter>(
        SaveFileStore(Platform::Device().DataFolder(), Cipher(settings.cipherKey, settings.cipherVector)));
}

void SaveManager::OnFrame() {
    // Unscaled time keeps the interval the same when the game is slowed or paused. After a check
    // at 10.0 the next moment is 13.0; a frame at exactly 13.0 still returns, and the first one
    // after it checks.
    if (::Time::Unscaled() <= _saveCheckTime) return;
    _saveCheckTime = ::Time::Unscaled() + SAVING_COOLDOWN;
    CheckSave();
}

void SaveManager::OnApplicationQuit() {
    Flush();
}

const SaveFileStore& SaveManager::Files() const {
    return _writer->Store();
}

bool SaveManager::Saving() const {
    return _writer->Saving();
}

bool SaveManager::SaveReady() const {
    // QueueWrite leaves `_saveReady` alone, so the writer is asked too. Without that, a queued
    // record would wait until some other record is marked.
    return _saveReady || _writer->HasQueuedFiles();
}

void SaveManager::WaitForFiles() {
    _writer->WaitForFiles();
}

void SaveManager::QueueWrite(SaveBase& record) {
    _writer->Queue(record);
}

void SaveManager::CheckSave() {
    // A check that is skipped here loses nothing: the flag stays up and the records stay marked,
    // so a later check picks them up.
    const bool restarting = GameManager::I && GameManager::I->Restarting();
    if (!Saving() && SaveReady() && !restarting) StartSave();
}

void SaveManager::Flush() {
    // A running save took its records when it started, so records marked since then need a save of
    // their own. This first wait lets that one start, and the last wait keeps the method from
    // returning before it is written. Unlike CheckSave, this path does not ask whether the game is
    // restarting.
    _writer->FinishSave();
    if (!SaveReady()) return;
    if (!Saving()) StartSave();
    _writer->FinishSave();
}

bool SaveManager::ReplaceFiles(std::vector<std::string> deleted) {
    _writer->FinishSave();
    // This goes ahead even when no record is marked, since there may still be queued records to
    // write or files to delete.
    return _writer->SaveAsOne(TakeMarkedRecords(), std::move(deleted));
}

void SaveManager::StartSave() {
    _writer->StartSave(TakeMarkedRecords());
}

std::vector<SaveBase*> SaveManager::TakeMarkedRecords() {
    // The flag drops before the records are gathered, so a mark made after this point raises it
    // again and leads to another save.
    _saveReady = false;
    std::vector<SaveBase*> records = Records();
    // The time record goes along with every save, marked or not. If only the item record is
    // marked, the result is the time record and the item record, in the order of Records(). If
    // only a queued file caused the save, the time record is the sole entry.
    std::erase_if(records, [this](SaveBase* record) { return !record->SaveReady() && record != _timeSave.Get(); });
    return records;
}

std::vector<SaveBase*> SaveManager::Records() const {
    // The slot can hold a record while the flag is false, as after LoadLevelSaves met a level
    // override that is not saved. Such a record must stay out of the list.
    SaveBase* previousLevel = _previousLevelSaveLoaded ? _previousLevelSave.Get() : nullptr;
    std::vector<SaveBase*> records{_gameSave.Get(),
                                   _timeSave.Get(),
                                   _settingsSave.Get(),
                                   _homeSave.Get(),
                                   _itemSave.Get(),
                                   _skinSave.Get(),
                                   _questSave.Get(),
                                   _objectiveSave.Get(),
                                   _resourceSave.Get(),
                                   _prestigeSave.Get(),
                                   _dailyActivitySave.Get(),
                                   _statisticSave.Get(),
                                   _dailyPuzzleSave.Get(),
                                   _seasonEventSave.Get(),
                                   _achievementSave.Get(),
                                   _stationSave.Get(),
                                   _limitedRefinerySave.Get(),
                                   _tilePassSave.Get(),
                                   _currentLevelSave.Get(),
                                   previousLevel,
                                   _petSave.Get(),
                                   _challengeSave.Get()};
    // Slots that are not loaded yet give null pointers. They are dropped here so that callers can
    // use each entry unchecked. The pointers are borrowed: replacing a slot can end the life of
    // the record behind one.
    std::erase(records, nullptr);
    return records;
}

template <typename T>
void SaveManager::LoadMainSave(Shared<T>& slot) {
    LoadSaveFile(*this, FileInfoOf<T>(*this), slot, true, true);
}

void SaveManager::LoadMainSaves() {
    // Reading starts only after the background save is done with the files. If finishing the
    // replacement then fails, the error is logged and loading goes on with the files as they are.
    WaitForFiles();
    // A replacement of the whole set that a quit cut short is finished before anything is read.
    TryFileStep("Failed to finish replacing the save files in {0}! Exception: {1}",
                Platform::Device().DataFolder().string(), [this] { _writer->Store().CompleteJournal(); });
    // With the slot empty, AddImportedResources holds on to whatever arrives while the earlier
    // records load. On a repeated load, the old record would otherwise take those amounts and then
    // be replaced, and they would be lost.
    _resourceSave = {};

    // A record may draw on those that load before it.
    LoadMainSave(_gameSave);
    LoadMainSave(_timeSave);
    LoadMainSave(_settingsSave);
    LoadMainSave(_itemSave);
    LoadMainSave(_skinSave);
    LoadMainSave(_questSave);
    LoadMainSave(_objectiveSave);
    LoadMainSave(_resourceSave);
    // The exchange empties the field as it hands the list over, so a later load does not add the
    // same resources again.
    if (!_heldResources.empty()) AddImportedResources(std::exchange(_heldResources, {}));
    LoadMainSave(_prestigeSave);
    LoadMainSave(_petSave);
    LoadMainSave(_homeSave);
    LoadMainSave(_challengeSave);
    LoadMainSave(_dailyActivitySave);
    LoadMainSave(_statisticSave);
    LoadMainSave(_dailyPuzzleSave);
    LoadMainSave(_seasonEventSave);
    LoadMainSave(_achievementSave);
    LoadMainSave(_stationSave);
    LoadMainSave(_limitedRefinerySave);
    LoadMainSave(_tilePassSave);
}

void SaveManager::AddImportedResources(const std::vector<ResourceSaveData>& resources) {
    // Before the resource record exists the list is only kept, and LoadMainSaves comes back with
    // it once the slot is filled.
    if (!_resourceSave) {
        _heldResources = resources;
        return;
    }
    for (const ResourceSaveData& resource : resources)
        _resourceSave->AddResource(resource.type, resource.amount, {.refresh = true});
    _resourceSave->Save(true);
}

template <typename T>
void SaveManager::OverrideSave(Shared<T>& slot, Shared<T> record) {
    // Initialize binds the record to this hub and its file, so it has to come before Save. The
    // slot changes last, so its readers do not meet an unbound record. A pending mark on the
    // replaced record no longer counts, because Records() sees only what is in the slots.
    if (!record) record = InstantiateSave<T>();
    record->Initialize(*this, FileInfoOf<T>(*this), {});
    record->Save(true);
    slot = std::move(record);
}

// OverrideSave is a template that is defined in this file, so these plain methods are what other
// files can call for each record type.
void SaveManager::OverrideGameSave(Shared<GameSave> record) {
    OverrideSave(_gameSave, std::move(record));
}
void SaveManager::OverrideTimeSave(Shared<TimeSave> record) {
    OverrideSave(_timeSave, std::move(record));
}
void SaveManager::OverrideItemSave(Shared<ItemSave> record) {
    OverrideSave(_itemSave, std::move(record));
}
void SaveManager::OverrideSkinSave(Shared<SkinSave> record) {
    OverrideSave(_skinSave, std::move(record));
}
void SaveManager::OverrideQuestSave(Shared<QuestSave> record) {
    OverrideSave(_questSave, std::move(record));
}
void SaveManager::OverrideObjectiveSave(Shared<ObjectiveSave> record) {
    OverrideSave(_objectiveSave, std::move(record));
}
void SaveManager::OverrideResourceSave(Shared<ResourceSave> record) {
    OverrideSave(_resourceSave, std::move(record));
}
void SaveManager::OverridePrestigeSave(Shared<PrestigeSave> record) {
    OverrideSave(_prestigeSave, std::move(record));
}
void SaveManager::OverridePetSave(Shared<PetSave> record) {
    OverrideSave(_petSave, std::move(record));
}
void SaveManager::OverrideHomeSave(Shared<HomeSave> record) {
    OverrideSave(_homeSave, std::move(record));
}
void SaveManager::OverrideChallengeSave(Shared<ChallengeSave> record) {
    OverrideSave(_challengeSave, std::move(record));
}
void SaveManager::OverrideDailyActivitySave(Shared<DailyActivitySave> record) {
    OverrideSave(_dailyActivitySave, std::move(record));
}
void SaveManager::OverrideStatisticSave(Shared<StatisticSave> record) {
    OverrideSave(_statisticSave, std::move(record));
}
void SaveManager::OverrideDailyPuzzleSave(Shared<DailyPuzzleSave> record) {
    OverrideSave(_dailyPuzzleSave, std::move(record));
}
void SaveManager::OverrideSeasonEventSave(Shared<SeasonEventSave> record) {
    OverrideSave(_seasonEventSave, std::move(record));
}
void SaveManager::OverrideAchievementSave(Shared<AchievementSave> record) {
    OverrideSave(_achievementSave, std::move(record));
}
void SaveManager::OverrideStationSave(Shared<StationSave> record) {
    OverrideSave(_stationSave, std::move(record));
}
void SaveManager::OverrideLimitedRefinerySave(Shared<LimitedRefinerySave> record) {
    OverrideSave(_limitedRefinerySave, std::move(record));
}
void SaveManager::OverrideTilePassSave(Shared<TilePassSave> record) {
    OverrideSave(_tilePassSave, std::move(record));
}
