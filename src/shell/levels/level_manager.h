#pragma once

#include "engine/scene/component.h"
#include "shell/levels/level_remote_data.h"
#include "shell/publisher/remote_faults.h"

class GameSave;
class Level;
class LevelData;
class LevelPlanetData;

/// A level that a developer names by hand.
struct LevelInfo {
    std::string key;
    std::string sceneTemplateName;
    std::string title = "Default planet";
};

/// Knows the levels and their order, defines a level for play and loads its scene. It outlives scene loads.
class LevelManager : public Component {
public:
    static inline Ref<LevelManager> I;
    /// The level being loaded or played.
    static inline Ref<Level> CurrentLevel;
    /// Where the next level places the player; that level takes it and sets it back to -1.
    static inline int SpawnPointIndex = -1;
    /// Set before a level change, read and cleared by the next level.
    static inline bool ReturnToDynamicPoint = false;
    /// The level left last in this process; empty after a cold start.
    static inline Shared<LevelData> PreviousLevelData;

    /// Reads the remote level tables. A sequence that names no level, or one that the catalogue lacks, gives way to
    /// the built-in one. Start-up calls this twice: a bad text is logged the first time.
    void Initialize();

    /// An empty id stands for the first level, which it makes current and unlocks.
    Shared<LevelData> GetLevelData(std::string levelId) const;
    /// None for an empty text.
    static std::optional<LevelInfo> GetDebugLevel(const std::string& text);
    /// Ends without calling back when the scene cannot be loaded or holds no level.
    Routine LoadLevel(Shared<LevelData> levelData, Action<Ref<Level>> callback);
    /// The definition and the planet of the level that was loaded last in this game scene; empty before.
    static Shared<LevelData> CurrentLevelData();
    static Asset<LevelPlanetData> CurrentPlanetData();
    /// Empty while there is no level.
    static std::string CurrentLevelId();
    /// The address of the scene of the level that a start of the game scene goes to: the override's, or that of the
    /// save's current level; empty when there is none.
    static std::string SceneToStartOn();

    /// The queries answer the empty text when there is no such level.
    const LevelSequence& GetLevelSequence() const { return _levelSequence; }
    std::string GetFirstLevelId() const;
    std::string GetManualLevelId(int index) const;
    /// The last level is its own successor; outside the sequence it is the last unlocked level.
    std::string GetNextLevelId() const;
    /// The last id for a key outside the sequence.
    std::string GetPreviousLevelId(const std::string& key) const;
    /// The level before the first locked one.
    std::string GetLastUnlockedLevelId() const;
    std::string GetLastUnlockedLevelId(const GameSave& gameSave) const;
    bool PartOfLevelSequence(const std::string& levelId) const;

    std::vector<ConstructionStagesRemoteData> GetConstructionStagesRemoteData(const std::string& planetKey) const;
    std::string GetLevelGangRemote(const std::string& planetKey) const;

private:
    void OnCreated() override;
    void Teardown() override;

    void ReadLevelSequence(const std::string& text);
    template <class Record>
    Record ReadRemote(std::string_view key, const std::string& text);

    LevelSequence _levelSequence;
    std::vector<LevelConstructionsRemoteData> _remoteLevelConstructionsData;
    std::vector<RemoteDisabledGangs> _remoteDisabledGangsData;
    Ref<Tracked> _levelScene;
    Shared<LevelData> _currentLevelData;
    RemoteFaults _faults;
};
