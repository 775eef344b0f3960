// The panel's controls of snapshots and debug saves. A load parses every text before anything changes, and writes
// every new file before an old one goes, so that a quit at any moment leaves the old saves or the loaded ones, whole.

#include <filesystem>
#include <functional>

#include "debug/auto_saver.h"
#include "debug/debug_manager.h"
#include "debug/debug_panel.h"
#include "debug/debug_save.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/text_field.h"
#include "online/auth/auth_manager.h"
#include "online/remote/remote_storage_manager.h"
#include "persistence/record_replacement.h"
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
#include "persistence/records/skin_save.h"
#include "persistence/records/station_save.h"
#include "persistence/records/statistic_save.h"
#include "persistence/records/tile_pass_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "shell/game/game_manager.h"
#include "ui/widgets/custom_button.h"

namespace {

using Install = std::function<void()>;

/// Files of the data folder, besides the saves, that a reset removes.
constexpr const char* RESET_FILES[] = {"analytics.jsonl", "reminders.json"};

/// A record's replacement, when its text is not empty; an empty text keeps the record as it is.
template <class T>
void Prepare(std::vector<Install>& installs, SaveManager& hub, const std::string& text,
             void (SaveManager::*override)(Shared<T>)) {
    if (!text.empty()) installs.push_back(PrepareReplacement(hub, text, override));
}

/// The level saves that a load brings, under their files.
struct LoadedLevels {
    std::vector<Shared<LevelSave>> levels;

    void Add(SaveManager& hub, const std::string& text, const std::string& fileName) {
        Shared<LevelSave> level = ParseLevelSaveData(hub, text, fileName);
        if (!level) throw std::runtime_error("the level file name \"" + fileName + "\" cannot be used");
        levels.push_back(std::move(level));
    }
};

/// Installs the records, makes the loaded levels the current and previous ones (fresh where none was loaded) and
/// writes the new set in one replacement. False, with the old files left, when it could not be written.
bool InstallLoaded(SaveManager& hub, const std::vector<Install>& installs, const LoadedLevels& loaded) {
    for (const Install& install : installs) install();
    if (!ReplaceLevels(hub, loaded.levels)) {
        Log::Error("The loaded saves could not be written, so the files on the disk stay as they were");
        return false;
    }
    return true;
}

void ShowUsable(const Ref<CustomButton>& button, bool usable) {
    if (usable) {
        button->GetObject()->SetActive(true);
        button->Enable(false);
    } else {
        button->Disable(false);
        button->GetObject()->SetActive(false);
    }
}

}  // namespace

void DebugPanel::TakeSnapshot() {
    AutoSaver::CreateAutoSave();
}

void DebugPanel::ToggleAutoSave() {
    autosaveEnabled = !autosaveEnabled;
    RefreshAutoSaveSwitchLabel();
}

void DebugPanel::RefreshAutoSaveSwitchLabel() {
    autoSaveSwitchLabel->SetText(autosaveEnabled ? "AutoSave <b>Enabled</b>" : "AutoSave <b>Disabled</b>");
}

void DebugPanel::RefreshAutoSaveControls() {
    AutoSaver::GetAllAutoSaves();
    const int count = static_cast<int>(AutoSaver::SaveFileNames().size());
    for (const Ref<CustomButton>& button : {autoSavePrevious, autoSaveNext}) ShowUsable(button, count > 1);
    ShowUsable(autoSaveLoad, count > 0);
    _autoSaveIndex = count > 0 ? 0 : -1;
    RefreshAutoSaveLabels();
    RefreshAutoSaveSwitchLabel();
}

void DebugPanel::RefreshAutoSaveLabels() {
    const std::vector<std::string>& names = AutoSaver::SaveFileNames();
    if (!names.empty() && _autoSaveIndex >= 0 && _autoSaveIndex < static_cast<int>(names.size())) {
        autoSaveLoadLabel->SetText(names.at(_autoSaveIndex));
    } else {
        autoSaveLoadLabel->SetText("");
    }
    autoSaveCountLabel->SetText(Format("AutoSave: {0}/{1}", _autoSaveIndex + 1, names.size()));
}

void DebugPanel::SwitchAutoSave(bool next) {
    const int count = static_cast<int>(AutoSaver::SaveFileNames().size());
    if (count == 0) return;
    _autoSaveIndex = (_autoSaveIndex + (next ? 1 : count - 1)) % count;
    RefreshAutoSaveLabels();
}

void DebugPanel::DeleteAutoSaves() {
    _autoSaveIndex = -1;
    AutoSaver::DeleteAll();
    ClosePanel();
}

void DebugPanel::LoadAutoSave() {
    if (_autoSaveIndex < 0 || _autoSaveIndex >= static_cast<int>(AutoSaver::SaveFileNames().size())) {
        return Log::Error("Index {0} is out of range!", _autoSaveIndex);
    }
    const std::optional<AutoSave> snapshot = AutoSaver::GetAutoSave(_autoSaveIndex);
    if (!snapshot || snapshot->g.empty()) {
        return Log::Error("Debug Save {0} Load aborted, save data empty", _autoSaveIndex);
    }
    SaveManager& hub = *SaveManager::I;
    hub.WaitForFiles();
    std::vector<Install> installs;
    LoadedLevels loaded;
    try {
        Prepare(installs, hub, snapshot->g, &SaveManager::OverrideGameSave);
        Prepare(installs, hub, snapshot->i, &SaveManager::OverrideItemSave);
        Prepare(installs, hub, snapshot->s, &SaveManager::OverrideSkinSave);
        Prepare(installs, hub, snapshot->q, &SaveManager::OverrideQuestSave);
        Prepare(installs, hub, snapshot->r, &SaveManager::OverrideResourceSave);
        Prepare(installs, hub, snapshot->h, &SaveManager::OverrideHomeSave);
        Prepare(installs, hub, snapshot->c, &SaveManager::OverrideChallengeSave);
        // The level texts carry no name: they belong to the snapshot's current and previous levels.
        GameSave names;
        ParseRecord(snapshot->g, names);
        const std::string levelNames[] = {names.CurrentLevelSaveId(), names.PreviousLevelSaveId()};
        for (std::size_t n = 0; n < snapshot->l.size(); ++n) {
            const std::string name = n < std::size(levelNames) ? levelNames[n] : "";
            if (name.empty()) {
                Log::Error("The snapshot's level text {0} names no level, so it is left out", n);
                continue;
            }
            loaded.Add(hub, snapshot->l.at(n), name);
        }
    } catch (const std::exception& error) {
        return Log::Error("Debug Save {0} Load aborted, a record cannot be used: {1}", _autoSaveIndex, error.what());
    }
    if (InstallLoaded(hub, installs, loaded)) RestartLevel();
}

void DebugPanel::RefreshDebugSaveControls() {
    const std::vector<Asset<DebugSave>>& saves = DebugManager::Profile().debugSaves;
    for (const Ref<CustomButton>& button : {savePrevious, saveNext}) ShowUsable(button, saves.size() > 1);
    ShowUsable(saveLoad, !saves.empty());
    _saveIndex = saves.empty() ? -1 : 0;
    saveNameLabel->SetText(saves.empty() || !saves.front() ? "" : saves.front()->saveName);
}

void DebugPanel::SwitchSaveIndex(bool next) {
    const std::vector<Asset<DebugSave>>& saves = DebugManager::Profile().debugSaves;
    if (saves.empty()) return;
    const int count = static_cast<int>(saves.size());
    _saveIndex = (_saveIndex + (next ? 1 : count - 1)) % count;
    saveNameLabel->SetText(saves.at(_saveIndex) ? saves.at(_saveIndex)->saveName : "");
}

void DebugPanel::LoadDebugSave() {
    const std::vector<Asset<DebugSave>>& saves = DebugManager::Profile().debugSaves;
    if (_saveIndex < 0 || _saveIndex >= static_cast<int>(saves.size())) {
        return Log::Error("Index {0} is out of range!", _saveIndex);
    }
    const Asset<DebugSave>& save = saves.at(_saveIndex);
    if (!save) return Log::Error("Debug Save {0} Load aborted, no save data found", _saveIndex);

    SaveManager& hub = *SaveManager::I;
    hub.WaitForFiles();
    std::vector<Install> installs;
    LoadedLevels loaded;
    try {
        Prepare(installs, hub, save->gameDataString, &SaveManager::OverrideGameSave);
        Prepare(installs, hub, save->timeDataString, &SaveManager::OverrideTimeSave);
        Prepare(installs, hub, save->itemDataString, &SaveManager::OverrideItemSave);
        Prepare(installs, hub, save->skinDataString, &SaveManager::OverrideSkinSave);
        Prepare(installs, hub, save->questDataString, &SaveManager::OverrideQuestSave);
        Prepare(installs, hub, save->objectiveDataString, &SaveManager::OverrideObjectiveSave);
        Prepare(installs, hub, save->resourcesDataString, &SaveManager::OverrideResourceSave);
        Prepare(installs, hub, save->prestigeDataString, &SaveManager::OverridePrestigeSave);
        Prepare(installs, hub, save->petDataString, &SaveManager::OverridePetSave);
        Prepare(installs, hub, save->homeDataString, &SaveManager::OverrideHomeSave);
        Prepare(installs, hub, save->challengeDataString, &SaveManager::OverrideChallengeSave);
        Prepare(installs, hub, save->dailyActivityDataString, &SaveManager::OverrideDailyActivitySave);
        Prepare(installs, hub, save->statisticDataString, &SaveManager::OverrideStatisticSave);
        Prepare(installs, hub, save->dailyPuzzleDataString, &SaveManager::OverrideDailyPuzzleSave);
        Prepare(installs, hub, save->seasonEventDataString, &SaveManager::OverrideSeasonEventSave);
        Prepare(installs, hub, save->stationDataString, &SaveManager::OverrideStationSave);
        Prepare(installs, hub, save->limitedRefineryDataString, &SaveManager::OverrideLimitedRefinerySave);
        for (const DebugSave::DebugLevelSaveData& level : save->debugLevelSaveDatas)
            loaded.Add(hub, level.Data, level.Key);
    } catch (const std::exception& error) {
        return Log::Error("Debug Save {0} Load aborted, a record cannot be used: {1}", _saveIndex, error.what());
    }
    if (InstallLoaded(hub, installs, loaded)) RestartLevel();
}

void DebugPanel::ResetAll() {
    if (Saves::Remote::RemoteStorageManager::I) Saves::Remote::RemoteStorageManager::I->Enabled = false;
    if (Authentication::AuthManager::I) Authentication::AuthManager::I->ForceLogout();
    SaveManager& hub = *SaveManager::I;
    hub.WaitForFiles();
    const std::string currentLevel = hub.Game()->CurrentLevelSaveId();
    hub.OverrideGameSave({});
    hub.OverrideTimeSave({});
    hub.OverrideHomeSave({});
    hub.OverrideItemSave({});
    hub.OverrideSkinSave({});
    hub.OverrideQuestSave({});
    hub.OverrideObjectiveSave({});
    hub.OverrideResourceSave({});
    hub.OverridePrestigeSave({});
    hub.OverrideDailyActivitySave({});
    hub.OverrideDailyPuzzleSave({});
    hub.OverrideAchievementSave({});
    hub.OverrideStationSave({});
    hub.OverrideLimitedRefinerySave({});
    hub.OverrideTilePassSave({});
    hub.OverrideStatisticSave({});
    hub.OverrideSeasonEventSave({});
    hub.OverridePetSave({});
    hub.OverrideChallengeSave({});
    hub.ReplaceLevelSaves({}, currentLevel, {}, "");

    // What the game keeps in the data folder goes, but the folder stays with anything else that the player put there:
    // a desktop's data folder may be any folder named with --data.
    std::vector<std::string> deleted = LevelFilesExcept({hub.CurrentLevel()->FileInfo().path});
    for (SaveBase* record : hub.Records()) deleted.push_back(record->FileInfo().path + ".bac");
    deleted.push_back(hub.CurrentLevel()->FileInfo().path + ".bac");
    const std::filesystem::path folder = Platform::Device().DataFolder();
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(AutoSaver::AutoSaveFolderPath(), error)) {
        deleted.push_back(file.path().string());
    }
    for (const char* file : RESET_FILES) deleted.push_back((folder / file).string());
    // The preferences go first: the fresh files' integrity entries are written with them.
    Platform::Preferences().DeleteAll();
    Platform::Preferences().Save();
    if (!hub.ReplaceFiles(std::move(deleted))) {
        Log::Error("The fresh saves could not be written, so the files on the disk stay as they were");
    }
    AutoSaver::DeleteAll();
    RestartLevel();
}

void DebugPanel::LoadCloudSave() {
    StartRoutine(ImportCloudSave(Trim(saveIdInput->GetText())));
}

Routine DebugPanel::ImportCloudSave(std::string accountId) {
    using Saves::Remote::RemoteStorageManager;
    if (!RemoteStorageManager::I || accountId.empty()) co_return;
    if (Authentication::AuthManager::I && Authentication::AuthManager::Authenticated()) {
        Authentication::AuthManager::I->ForceLogout();
    }
    RemoteStorageManager::I->AssumedAccountId = accountId;
    co_yield RemoteStorageManager::I->Authenticate();
    if (!RemoteStorageManager::I) co_return;
    if (!RemoteStorageManager::I->Storage->IsAuthenticated()) {
        RemoteStorageManager::I->AssumedAccountId.reset();
        Log::Warning("The cloud save of the account id that was typed could not be opened");
        co_return;
    }
    co_yield RemoteStorageManager::I->RemoteToLocal();
}
