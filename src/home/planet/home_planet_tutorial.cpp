// The planet's share of the tutorial: a stage left unfinished is taken back, and the arrow and the two trigger
// volumes come when the tutorial asks for them.

#include "home/planet/home_planet.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "home/level/home_level.h"
#include "home/quests/home_quest_collection_data.h"
#include "home/quests/home_quest_data.h"
#include "home/tiles/home_ground_tile.h"
#include "home/tutorial/tutorial_arrow.h"
#include "home/tutorial/tutorial_trigger.h"
#include "persistence/records/home_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"

namespace {

/// Where the player lands while the tutorial is in its first stage.
constexpr int TUTORIAL_SPAWN_POINT = 4;

}  // namespace

// Whatever the tutorial had done in the stage that was left unfinished is taken back, so that it starts again there.
// Prestige loses only what the stage itself granted: what the player earned on the planets before stays.
void HomePlanet::ResetTutorialStage(int stage) {
    const Shared<HomeSave> home = SaveManager::I->Home();
    const Shared<PrestigeSave> prestige = SaveManager::I->Prestige();
    const int granted = PrestigeGrantedInStage(stage);
    home->ResetQuests();
    if (stage == HomeSave::TUTORIAL_STAGE_RESOURCES) {
        if (const Ref<HomeLevel> level = GetLevel().As<HomeLevel>()) {
            level->SetTutorialBuildTwoTilesQuest();
            level->SetResourceStageQuestProgress();
        }
        if (tutorialTileResource) IsolateTileSelection(tutorialTileResource->ElementIndex(), false);
        if (granted > 0) prestige->AddPrestige(-granted, true);
        prestige->WithdrawTutorialRewards(true);
        for (const Ref<HomeGroundTile>& tile : {tutorialTileResource, tutorialTileResourceSecond, tutorialTileSlave}) {
            ClearTutorialTile(tile);
        }
        home->ResetPrestigeTiles();
        return;
    }
    LevelManager::SpawnPointIndex = TUTORIAL_SPAWN_POINT;
    if (tutorialTileFirst) IsolateTileSelection(tutorialTileFirst->ElementIndex(), false);
    if (granted > 0) prestige->AddPrestige(-granted, true);
    prestige->WithdrawTutorialPortal(true);
    for (const Ref<HomeGroundTile>& tile : {tutorialTileFirst, tutorialTileSecond, tutorialTileFlag}) {
        ClearTutorialTile(tile);
    }
}

// The first stage grants prestige for the flag and for the name, the second only through its quests.
int HomePlanet::PrestigeGrantedInStage(int stage) const {
    const Shared<HomeSave> home = SaveManager::I->Home();
    if (stage == HomeSave::TUTORIAL_STAGE_RESOURCES) {
        const Ref<HomeLevel> level = GetLevel().As<HomeLevel>();
        if (!level) return 0;
        const auto& quests = *level->QuestCollection();
        int granted = 0;
        for (const Asset<HomeQuestData>& quest :
             {quests.TutorialBuildTwoTreesQuestData(), quests.TutorialUpgradeTwoTreesQuestData(),
              quests.TutorialBuildLumberWorkerTileQuestData(), quests.TutorialBuildLumberWorkerQuestData()}) {
            if (quest && home->QuestCompleted(quest->Name())) granted += quest->PrestigeReward();
        }
        return granted;
    }
    bool flagPlaced = false;
    if (tutorialTileFlag) {
        for (const Shared<LevelSave::CustomTileSaveData>& record : SaveManager::I->CurrentLevel()->CustomTiles()) {
            if (record->levelElementIndex == tutorialTileFlag->ElementIndex() && !record->decorationKeys.empty()) {
                flagPlaced = true;
            }
        }
    }
    if (!flagPlaced) return 0;
    // The name outlives a restart of the stage, but its prestige follows the flag, which is taken back: a name given
    // in an earlier try granted nothing in this one.
    int granted = HomeSave::TUTORIAL_PRESTIGE_AMOUNT_FLAG;
    if (home->PlanetName() != HomeSave::DEFAULT_PLANET_NAME) granted += HomeSave::TUTORIAL_PRESTIGE_AMOUNT_RENAME;
    return granted;
}

void HomePlanet::ClearTutorialTile(const Ref<HomeGroundTile>& tile) {
    if (!tile) return;
    const Shared<HomeSave> home = SaveManager::I->Home();
    const Shared<LevelSave> level = SaveManager::I->CurrentLevel();
    for (const Shared<LevelSave::CustomTileSaveData>& record : level->CustomTiles()) {
        if (record->levelElementIndex != tile->ElementIndex()) continue;
        for (const std::string& key : record->decorationKeys) home->RemoveBuiltItem(key);
        if (!record->resourceKey.empty()) home->RemoveBuiltItem(record->resourceKey);
        if (!record->slaveKey.empty()) home->RemoveBuiltItem(record->slaveKey);
        break;
    }
    level->ClearCustomTileSaveData(tile->ElementIndex(), false, true);
}

void HomePlanet::LoadTutorialArrow() {
    AssetManager::LoadTemplate<::TutorialArrow>(tutorialArrowAddress,
                                                {this,
                                                 [this](Template<::TutorialArrow> original) {
                                                     if (!original) return;
                                                     _tutorialArrow = Instantiate(original, GetLevel()->GetTransform());
                                                     _tutorialArrow->Initialize(GetLevel(), true);
                                                 }},
                                                true);
}

void HomePlanet::ActivateTutorialFlagTrigger() {
    if (std::exchange(_flagTutorialTriggerActive, true)) return;
    flagTutorialTrigger->GetObject()->SetActive(true);
}

void HomePlanet::ActivateTutorialResourceTrigger() {
    if (std::exchange(_resourceTutorialTriggerActive, true)) return;
    resourceTutorialTrigger->GetObject()->SetActive(true);
}
