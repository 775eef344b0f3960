#pragma once

#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/scene_event.h"
#include "home/quests/home_quest_data.h"
#include "world/level/level.h"

class GroundTileData;
class HomeHub;
class HomeQuestCollectionData;
class HomeTutorialManager;
class HomeItemData;
class HomeRefineryData;
class HomeResourceData;
class HomeSlaveData;
class LevelPlanetData;

/// The level of the player's home planet, "LevelHome". Its tiles, editor and worker bases report every edit through
/// its events.
class HomeLevel : public Level {
public:
    /// A room of the level, and where the player comes back onto the planet from it.
    struct HomeHubInfo {
        void Describe(Fields& fields);

        Ref<HomeHub> hub;
        Ref<Transform> exitPoint;  ///< Optional; the level's player spawn point without it.
    };

    /// The current level when it is the home planet.
    static Ref<HomeLevel> Current();

    Routine Initialize(Shared<LevelData> levelData) override;
    const Asset<GroundTileData>& GenericTileData() const { return genericTileData; }
    const Asset<HomeQuestCollectionData>& QuestCollection() const { return homeQuestCollectionData; }
    Ref<::HomeTutorialManager> HomeTutorialManager() const { return homeTutorialManager; }

    // The rooms
    /// From the start of a room transition until the screen has uncovered again.
    bool Traveling() const { return _traveling; }
    /// The room the player is in; none on the planet.
    Ref<HomeHub> CurrentHub() const { return _currentHub; }
    /// Behind the full-screen transition, puts the player into the room of that key, or out of it onto the planet.
    void EnterHub(std::string key);
    void ExitHub(std::string key);
    /// The first room whose data has that key.
    std::optional<HomeHubInfo> GetHomeHubInfo(const std::string& key) const;

    // The quest chain
    /// Makes the chain quest at the home save's position current, once the tutorial is done.
    void SetCurrentQuest();
    /// An amount below 1 only looks at the saved count, which may complete the current quest.
    void ProgressQuest(const Asset<HomeQuestData>& quest, int amount);
    void RegressQuest(const Asset<HomeQuestData>& quest, int amount);
    /// Offers the edit to every chain quest of the class `kind`.
    void ProgressQuests(std::type_index kind, const HomeQuestEventData& data = {});
    void RegressQuests(std::type_index kind, const HomeQuestEventData& data = {});
    void SetTutorialBuildTwoTilesQuest();
    void SetTutorialBuildTwoTreesQuest();
    void SetTutorialUpgradeTwoTreesQuest();
    void SetTutorialBuildLumberWorkerTileQuest();
    void SetTutorialBuildLumberWorkerQuest();
    /// The two tiles that stand when the tutorial starts again at its resource stage.
    void SetResourceStageQuestProgress();
    const Asset<HomeQuestData>& CurrentQuestData() const { return _currentQuestData; }
    bool QuestActive() const { return _questActive; }

    SceneEvent<Asset<LevelPlanetData>> OnPlanetTravel;
    SceneEvent<ResourceInfo> OnResourceCollect;
    SceneEvent<> OnHomeTileBuild;
    SceneEvent<> OnHomeTileDestroy;
    SceneEvent<Asset<HomeItemData>> OnHomeItemBuild;
    SceneEvent<Asset<HomeItemData>> OnHomeItemDestroy;
    SceneEvent<Asset<HomeResourceData>> OnHomeResourceUpgrade;
    SceneEvent<Asset<HomeResourceData>> OnHomeResourceDowngrade;
    SceneEvent<Asset<HomeSlaveData>> OnHomeSlaveUpgradeTool;
    SceneEvent<Asset<HomeSlaveData>> OnHomeSlaveDowngradeTool;
    SceneEvent<Asset<HomeSlaveData>> OnHomeSlaveUpgradeRange;
    SceneEvent<Asset<HomeSlaveData>> OnHomeSlaveDowngradeRange;
    SceneEvent<Asset<HomeSlaveData>> OnHomeSlaveUpgradeCapacity;
    SceneEvent<Asset<HomeSlaveData>> OnHomeSlaveDowngradeCapacity;
    SceneEvent<Asset<HomeRefineryData>> OnHomeRefineryUpgradeProduction;
    SceneEvent<Asset<HomeRefineryData>> OnHomeRefineryUpgradeConversion;

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;

private:
    void InitializeHubs();
    void StartHubTransition(Action<> whileCovered);
    void FinishHubTransition();
    void ShowHub(const HomeHubInfo& info);
    void ShowPlanet(const HomeHubInfo& info);
    void PlacePlayer(Ref<Transform> point);
    void SettleCamera(bool homePanel);

    void IndexQuests();
    void BindQuestListeners();
    void CountCompletedPlanets();
    void SetTutorialQuest(const Asset<HomeQuestData>& quest);
    void CompleteQuest(const Asset<HomeQuestData>& quest);
    void OnTutorialCompleted();
    void OnStartGameSequenceFinished();

    Asset<GroundTileData> genericTileData;
    Asset<HomeQuestCollectionData> homeQuestCollectionData;
    Ref<::HomeTutorialManager> homeTutorialManager;
    std::vector<HomeHubInfo> hubs;

    bool _traveling = false;
    Ref<HomeHub> _currentHub;
    bool _questActive = false;
    int _currentQuestIndex = 0;
    Asset<HomeQuestData> _currentQuestData;
    /// The chain's quests by class, each in chain order and once.
    std::map<std::type_index, std::vector<Asset<HomeQuestData>>> _homeQuestDatas;
};
