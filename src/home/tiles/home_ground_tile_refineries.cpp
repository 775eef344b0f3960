/*
 * Puts a refinery on a tile, restores it from the save, upgrades it and takes it away. AddRefinery
 * and LoadSavedRefinery both go through SpawnRefinery, which reserves the tile, loads the template
 * and hands it to PlaceRefinery, unless construction is still running. _refineryAdded says that
 * the tile is taken, while _refinerySpawned follows only after the refinery has initialised. Since
 * the loads may answer late, _refineryRequest numbers the attempts, and an answer with an old
 * number is ignored. DestroyCurrentRefinery pays back the queue, clears these fields and raises
 * the number.
 */
#include "engine/animation/animator.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "home/items/home_refinery_data.h"
#include "home/level/home_level.h"
#include "home/tiles/home_ground_tile.h"
#include "home/tiles/home_ground_tile_ui.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "refining/new_ui/new_refinery_ui.h"
#include "refining/refineries/labels/refinery_ui.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_core.h"
#include "refining/refineries/refinery_data.h"
#include "refining/upgrades/refinery_upgrade_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/assets/asset_manager.h"
#include "world/level/level.h"

bool HomeGroundTile::UpgradeButtonDue() const {
    return (_slaveSpawned || _refinerySpawned) && !UnderConstruction();
}

// With force, neither the Built state nor a refinery already on the tile stops the call; data is
// needed in either case. The paths differ in rewards: an instant build gives prestige and raises
// the build event here, a timed one does neither here.
void HomeGroundTile::AddRefinery(Asset<HomeRefineryData> data, bool force, bool addPrestige) {
    if (!data || (!force && (_state != StateType::Built || _refineryAdded))) return;
    const Shared<HomeSave>& home = SaveManager::I->Home();
    // Must run before AddBuiltHomeShopItem at the end, because it adds the new item to the count
    // itself. With 2 built, a shop supply of 5 and 1 additional, it reports "3/6".
    Analytics::AnalyticsHomePlanet::TrackHomePlanetBuild(
        data->PrestigeAmount(), "Refinery", data->Name(),
        fmt::format("{0}/{1}", home->GetBuiltItem(data->Name()) + 1,
                    data->ShopSupply() + home->GetItemAdditionalSupply(data->Name())));
    // The record names the refinery before it spawns, so that a quit at any moment keeps what was paid for.
    Record()->refineryKey = data->Name();
    if (data->BuildDuration() < 1) {
        SpawnRefinery(data, false, {});
        if (addPrestige) AddPrestige(data->PrestigeAmount());
        if (_homeLevel) _homeLevel->OnHomeItemBuild.Raise(data);
    } else {
        // Set before SpawnRefinery, which asks UnderConstruction() to decide whether to stop after
        // reserving the tile. In the other order the finished refinery would start loading at
        // once.
        SetUnderConstructionValues(-1);
        SpawnRefinery(data, false, {});
        UnderConstructionStart();
    }
    SaveManager::I->CurrentLevel()->Save(true);
    home->AddBuiltHomeShopItem(data->Name());
}

void HomeGroundTile::LoadSavedRefinery(const std::string& key) {
    AssetManager::LoadAsset<HomeRefineryData>(
        "Refineries/" + key + ".asset",
        {this,
         [this, key](Asset<HomeRefineryData> data) {
             if (!data) return Log::Warning("Home tile {} names a refinery {} that loads nothing", elementIndex, key);
             // Passing loading as true keeps the build animation from playing again for a refinery
             // the player already had.
             SpawnRefinery(data, true, {});
             // A refinery under construction never spawns, so the check cannot wait for it.
             if (_underConstructionDuration != 0) UnderConstructionStart();
         }},
        true);
}

void HomeGroundTile::SpawnRefinery(Asset<HomeRefineryData> data, bool loading, Action<> onInitialized) {
    // Read before the flag is set, so the extra content is spawned when the tile is first taken
    // and not again when a later call brings in the refinery itself.
    const bool first = !_refineryAdded;
    _refineryAdded = true;
    _currentRefineryData = data;
    if (first && !startingTile) SpawnCurrentExtraContent();
    // A refinery under construction stops here: the tile is taken and its data known, but no
    // template is requested.
    if (UnderConstruction()) return;
    ValidateContentRotation();
    // The flag and the data alone cannot expose a late answer. Say a spawn gets number 1, the
    // refinery is destroyed (2) and the same kind is added again (3): when the first load answers,
    // flag and data match, but 1 is not 3, so it is dropped and no second refinery is placed.
    const int request = ++_refineryRequest;
    data->GetRefineryTemplate({this, [this, data, loading, onInitialized, request](Template<Refinery> original) {
                                   if (!original) return Log::Warning("The refinery {} loads nothing", data->Name());
                                   if (!_refineryAdded || _currentRefineryData != data || request != _refineryRequest)
                                       return;
                                   PlaceRefinery(original, data, loading, onInitialized);
                               }});
    // The effects do not depend on the load's answer; they play even if the template turns out to
    // be missing.
    PlayEffects(refinerySpawnEffects);
}

void HomeGroundTile::PlaceRefinery(Template<Refinery> original, Asset<HomeRefineryData> data, bool loading,
                                   Action<> onInitialized) {
    // Not pooled: a refinery binds its listeners at every initialisation and lets them go only when destroyed.
    _refineryTemplate = original;
    const Ref<Refinery> refinery = Instantiate(Ref<Refinery>(original), Content());
    _currentRefinery = refinery;
    const Ref<Transform> transform = refinery->GetTransform();
    transform->SetLocalPosition(Vec3::ZERO);
    transform->SetLocalRotation(Quat::IDENTITY);
    // DestroyCurrentRefinery uses the same index to find the saved queue, so the two must agree.
    refinery->SetElementIndex(RefineryElementIndex());
    // Initialisation may also end late. Without this check, a refinery destroyed meanwhile would
    // still mark the tile as spawned and bring up the upgrade button.
    const int request = _refineryRequest;
    refinery->Initialize(GetLevel(),
                         {this, [this, onInitialized, request] {
                              if (request != _refineryRequest) return;
                              _refinerySpawned = true;
                              onInitialized();
                              // The upgrade button belongs to normal play alone, as in RefreshUI.
                              // For a tile out of range nothing is lost: SpawnUI calls RefreshUI,
                              // which works the button out again when the viewer comes near.
                              if (_editMode == HomePlanet::EditModeType::None && (_ui || UIVisible(0)))
                                  ValidateUI({this, [this] { _ui->ToggleUpgradeButton(UpgradeButtonDue(), false); }});
                          }});
    // It stands finished: the tile's own construction timer has stood in for its site.
    if (const Ref<Animator> animator = refinery->GetAnimator()) {
        animator->SetInteger("Stage", 1);
        animator->SetTrigger("Skip");
    }
    UpdatePathNodes();
    if (!loading) refinery->BuildAnimation();
}

// Progress is stored by refinery type, not by tile, so an upgrade bought here counts for the type
// as a whole. The save is raised first, then UpdateRefineryData brings the data in line, and only
// then are the animator and labels refreshed from it.
void HomeGroundTile::UpgradeRefinery(RefineryUpgradeType type) {
    if (!_refineryAdded || !_currentRefineryData) return;
    const Asset<RefineryData>& refineryData = _currentRefineryData->GetRefineryData();
    if (!refineryData) return;
    GameSave& game = *SaveManager::I->Game();
    const Shared<RefineryUpgradeSaveData> upgrade = game.GetRefineryUpgrade(refineryData->refineryType);
    const std::string& name = _currentRefineryData->Name();
    if (type == RefineryUpgradeType::Conversion) {
        game.RaiseRefineryTierUpgradeLevel(refineryData->refineryType);
        Analytics::AnalyticsHomePlanet::TrackHomePlanetBuildingUpgrade("Refinery", name, upgrade->tierUpgradeLevel + 1,
                                                                       EnumName(type), upgrade->tier + 1);
    } else {
        // Raising the progress can also move the tier. Comparing with the tier from before gives
        // the prestige when a tier is reached and not at the steps in between.
        const int tierBefore = upgrade->tier;
        game.RaiseRefineryUpgradeProgress(refineryData->refineryType);
        if (upgrade->tier > tierBefore && refineryData->upgradeData)
            AddPrestige(refineryData->upgradeData->PrestigePerTier());
        Analytics::AnalyticsHomePlanet::TrackHomePlanetBuildingUpgrade("Refinery", name, upgrade->progress + 1,
                                                                       EnumName(type), upgrade->tier + 1);
    }
    refineryData->UpdateRefineryData();
    PlayEffects(refineryUpgradeEffects);
    // A refinery still under construction has no object yet; the upgrade is already recorded and
    // there is nothing to redraw.
    if (!_currentRefinery) return;
    _currentRefinery->RefreshAnimatorSpeed();
    if (_currentRefinery->GetUIType() == UIType::New) {
        if (_currentRefinery->NewUI()) _currentRefinery->NewUI()->UpdateProductIcon();
    } else if (const Ref<RefineryUI> label = _currentRefinery->UI()) {
        label->UpdateProductData();
        label->UpdateButtons(true);
        label->UpdateProducts();
        label->UpdateRequirements(true);
    }
}

void HomeGroundTile::DestroyCurrentRefinery() {
    if (!_refineryAdded || !_currentRefineryData) return;
    // A copy, because _currentRefineryData is cleared at the end while data is used throughout.
    const Asset<HomeRefineryData> data = _currentRefineryData;
    const Asset<RefineryData>& refineryData = data->GetRefineryData();
    if (_refinerySpawned && _currentRefinery) {
        // What waits in the queue was paid with the player's resources: its inputs come back in full, less what the
        // bonus would have added on top.
        const int queued = SaveManager::I->CurrentLevel()->RemoveRefinery(RefineryElementIndex());
        const int bonus = _currentRefinery->Core() ? _currentRefinery->Core()->GetBonusRefineAmount(queued) : 0;
        const int remaining = queued - bonus;
        if (remaining >= 1 && refineryData) {
            const std::vector<ResourceCollection> requirements = refineryData->GetRequirementsCurrent();
            ResourceSave& resources = *SaveManager::I->Resources();
            if (!requirements.empty()) {
                // Just the first set of requirements is paid back. The save is written once after
                // the loop, not per resource.
                for (const ResourceInfo& input : requirements.front().resources) {
                    const int amount = remaining * input.amount;
                    Analytics::AnalyticsTracker::TrackResourceMovement(input.resourceType, amount, "HomeEditorScreen",
                                                                       false);
                    resources.AddResource(input.resourceType, amount, {.refresh = true});
                }
            }
            resources.Save(true);
        }
    }
    if (_currentRefinery) {
        // Its colliders leave at once, so that the walking graph that the removal checks next finds the ground free;
        // the object itself goes at the end of the frame.
        _currentRefinery->GetObject()->SetActive(false);
        Destroy(_currentRefinery->GetObject());
    }
    const int tier = refineryData ? SaveManager::I->Game()->GetRefineryUpgrade(refineryData->refineryType)->tier : 0;
    Analytics::AnalyticsHomePlanet::TrackHomePlanetBuildingSold("Refinery", data->Name(), tier + 1);
    SaveManager::I->Home()->RemoveBuiltItem(data->Name());
    SaveManager::I->Home()->Save(true);
    // Cleared last, since the steps above read these fields. Raising the request number here
    // discards template loads and initialisations still on their way.
    _refineryAdded = false;
    _refinerySpawned = false;
    ++_refineryRequest;
    if (_ui) _ui->ToggleUpgradeButton(false, false);
    _currentRefinery = nullptr;
    _refineryTemplate = nullptr;
    _currentRefineryData = nullptr;
}
