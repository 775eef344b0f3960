#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class AchievementSave;
class ChallengeSave;
class DailyActivitySave;
class DailyPuzzleSave;
class GameSave;
class HomeSave;
class ItemSave;
class LevelData;
class LevelSave;
class LimitedRefinerySave;
class ObjectiveSave;
class PetSave;
class PrestigeSave;
class QuestSave;
class ResourceSave;
class SaveBase;
class SaveFileStore;
class SaveWriter;
class SeasonEventSave;
class SettingsSave;
class SkinSave;
class StationSave;
class StatisticSave;
class TilePassSave;
class TimeSave;
struct ResourceSaveData;
struct SaveFileInfo;

/// Owns the save records, loads them at start and writes the marked ones in the background every few seconds.
/// Records get replaced during play, so ask for one at each use. They are absent until loaded.
class SaveManager : public Component {
public:
    static constexpr float SAVING_COOLDOWN = 3;  ///< Seconds of unscaled time.

    static inline Ref<SaveManager> I;

    SaveManager();
    ~SaveManager() override;

    const Shared<GameSave>& Game() const { return _gameSave; }
    const Shared<TimeSave>& Time() const { return _timeSave; }
    const Shared<SettingsSave>& Settings() const { return _settingsSave; }
    const Shared<ItemSave>& Items() const { return _itemSave; }
    const Shared<SkinSave>& Skins() const { return _skinSave; }
    const Shared<QuestSave>& Quests() const { return _questSave; }
    const Shared<ObjectiveSave>& Objectives() const { return _objectiveSave; }
    const Shared<ResourceSave>& Resources() const { return _resourceSave; }
    const Shared<PrestigeSave>& Prestige() const { return _prestigeSave; }
    const Shared<PetSave>& GetPetSave() const { return _petSave; }
    const Shared<HomeSave>& Home() const { return _homeSave; }
    const Shared<ChallengeSave>& Challenges() const { return _challengeSave; }
    const Shared<DailyActivitySave>& DailyActivity() const { return _dailyActivitySave; }
    const Shared<StatisticSave>& StatSave() const { return _statisticSave; }
    const Shared<DailyPuzzleSave>& GetDailyPuzzleSave() const { return _dailyPuzzleSave; }
    const Shared<SeasonEventSave>& GetSeasonEventSave() const { return _seasonEventSave; }
    const Shared<AchievementSave>& Achievements() const { return _achievementSave; }
    const Shared<StationSave>& Stations() const { return _stationSave; }
    const Shared<LimitedRefinerySave>& GetLimitedRefinerySave() const { return _limitedRefinerySave; }
    const Shared<TilePassSave>& GetTilePassSave() const { return _tilePassSave; }
    const Shared<LevelSave>& CurrentLevel() const { return _currentLevelSave; }
    const Shared<LevelSave>& PreviousLevel() const { return _previousLevelSave; }
    bool PreviousLevelSaveLoaded() const { return _previousLevelSaveLoaded; }
    /// The records that are written, in the order of writing.
    std::vector<SaveBase*> Records() const;

    void LoadMainSaves();
    /// `previousLevelData` may be null.
    void LoadLevelSaves(const LevelData& currentLevelData, const LevelData* previousLevelData);
    /// Reads any level's record from the disk; the hub does not write what it hands out here.
    /// Where nothing is stored, the answer is a fresh record if `instantiate`, else absent.
    Shared<LevelSave> LoadLevelSave(const std::string& levelSaveId, bool instantiate);

    bool Saving() const;
    bool SaveReady() const;
    /// Called by a record that is marked.
    void SetSaveReady() { _saveReady = true; }
    /// Starts writing what is marked, unless a save is running or the game is restarting.
    void CheckSave();
    /// Waits for the running save, then writes what is still marked or queued and waits for that too.
    void Flush();
    /// Waits for the running save, then writes every marked or queued record and deletes the `deleted` files as one
    /// replacement, which a quit at any moment leaves old or new, whole. Answers whether all of it was written.
    bool ReplaceFiles(std::vector<std::string> deleted);
    /// Blocks until the background save has left the files alone.
    void WaitForFiles();
    /// Has the next save write a record that the hub does not own, such as an imported level.
    void QueueWrite(SaveBase& record);
    const SaveFileStore& Files() const;

    /// Each installs and marks the given record, or a fresh one for an absent argument.
    void OverrideGameSave(Shared<GameSave> record);
    void OverrideTimeSave(Shared<TimeSave> record);
    void OverrideItemSave(Shared<ItemSave> record);
    void OverrideSkinSave(Shared<SkinSave> record);
    void OverrideQuestSave(Shared<QuestSave> record);
    void OverrideObjectiveSave(Shared<ObjectiveSave> record);
    void OverrideResourceSave(Shared<ResourceSave> record);
    void OverridePrestigeSave(Shared<PrestigeSave> record);
    void OverridePetSave(Shared<PetSave> record);
    void OverrideHomeSave(Shared<HomeSave> record);
    void OverrideChallengeSave(Shared<ChallengeSave> record);
    void OverrideDailyActivitySave(Shared<DailyActivitySave> record);
    void OverrideStatisticSave(Shared<StatisticSave> record);
    void OverrideDailyPuzzleSave(Shared<DailyPuzzleSave> record);
    void OverrideSeasonEventSave(Shared<SeasonEventSave> record);
    void OverrideAchievementSave(Shared<AchievementSave> record);
    void OverrideStationSave(Shared<StationSave> record);
    void OverrideLimitedRefinerySave(Shared<LimitedRefinerySave> record);
    void OverrideTilePassSave(Shared<TilePassSave> record);
    /// These install a fresh record for the file; an empty name leaves no previous level.
    void OverrideCurrentLevelSave(const std::string& fileName);
    void OverridePreviousLevelSave(const std::string& fileName);
    /// Installs imported level records as the current and previous ones, a fresh one for a file where a record is
    /// absent (an empty previous name leaves none), and queues them for writing.
    void ReplaceLevelSaves(Shared<LevelSave> current, const std::string& currentFile, Shared<LevelSave> previous,
                           const std::string& previousFile);

    /// Adds resources that the oldest item files held, as soon as there is a resource record.
    void AddImportedResources(const std::vector<ResourceSaveData>& resources);

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnApplicationQuit() override;

    void StartSave();
    std::vector<SaveBase*> TakeMarkedRecords();
    template <typename T>
    void LoadMainSave(Shared<T>& slot);
    template <typename T>
    void OverrideSave(Shared<T>& slot, Shared<T> record);
    void LoadOwnLevelSave(const std::string& levelSaveId, Shared<LevelSave>& slot);
    /// Takes over the file that is named by the level's old index. Without one, `instantiate` leaves a fresh record
    /// bound to that file.
    bool CheckOldSave(const std::string& levelSaveId, Shared<LevelSave>& levelSave, bool instantiate);
    bool AdoptVariant(std::string_view variantSaveId, const std::string& levelSaveId, Shared<LevelSave>& levelSave);
    Shared<LevelSave> FreshLevelSave(const std::string& fileName);
    SaveFileInfo LevelFile(std::string_view fileName) const;

    Shared<GameSave> _gameSave;
    Shared<TimeSave> _timeSave;
    Shared<SettingsSave> _settingsSave;
    Shared<ItemSave> _itemSave;
    Shared<SkinSave> _skinSave;
    Shared<QuestSave> _questSave;
    Shared<ObjectiveSave> _objectiveSave;
    Shared<ResourceSave> _resourceSave;
    Shared<PrestigeSave> _prestigeSave;
    Shared<PetSave> _petSave;
    Shared<HomeSave> _homeSave;
    Shared<ChallengeSave> _challengeSave;
    Shared<DailyActivitySave> _dailyActivitySave;
    Shared<StatisticSave> _statisticSave;
    Shared<DailyPuzzleSave> _dailyPuzzleSave;
    Shared<SeasonEventSave> _seasonEventSave;
    Shared<AchievementSave> _achievementSave;
    Shared<StationSave> _stationSave;
    Shared<LimitedRefinerySave> _limitedRefinerySave;
    Shared<TilePassSave> _tilePassSave;
    Shared<LevelSave> _currentLevelSave;
    Shared<LevelSave> _previousLevelSave;
    bool _previousLevelSaveLoaded = false;

    std::unique_ptr<SaveWriter> _writer;
    bool _saveReady = false;
    float _saveCheckTime = 0;  ///< A moment of unscaled time, in seconds.
    std::vector<ResourceSaveData> _heldResources;
};
