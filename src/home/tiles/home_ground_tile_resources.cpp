/*
 * Puts a resource on a home tile, rebuilds it from the save, upgrades it and takes it away. A
 * resource is a tier plus a number of upgrade steps, and it stands as several parts, one at each
 * spawn point used so far. AddResource, LoadSavedResource and UpgradeResource set the current
 * data, tier and step, then go through SpawnResource, which requests the tier's template, and
 * PlaceResource, which puts one part on the tile. The template arrives in a callback, so the
 * current data and tier are compared again before anything is placed. The tile's record holds the
 * key, tier and step from which a load starts.
 */
#include "audio_input/camera/camera_manager.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "home/items/home_resource_data.h"
#include "home/level/home_level.h"
#include "home/tiles/home_ground_tile.h"
#include "persistence/records/home_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/pools/pool_manager.h"
#include "world/level/level.h"
#include "world/pathfinding/pathfinding.h"
#include "world/resources/resource.h"

void HomeGroundTile::AddResource(Asset<HomeResourceData> data, bool force, bool addPrestige) {
    // With force the tile's state and an already added resource are not looked at, but data
    // without tiers is still refused, since tier 0 is read further on.
    if (!data || data->Tiers().empty() || (!force && (_state != StateType::Built || _resourceAdded))) return;
    _currentResourceData = data;
    _currentResourceTier = 0;
    _currentResourceUpgrade = 0;
    const Shared<HomeSave>& home = SaveManager::I->Home();
    // The count is raised by one here because AddBuiltHomeShopItem runs at the end of this method.
    // With 2 already built, a shop supply of 5 and 1 additional, the text is "3/6".
    Analytics::AnalyticsHomePlanet::TrackHomePlanetBuild(
        data->PrestigeAmount(), "Resource", data->Name(),
        fmt::format("{0}/{1}", home->GetBuiltItem(data->Name()) + 1,
                    data->ShopSupply() + home->GetItemAdditionalSupply(data->Name())));
    if (SoundManager::I) SoundManager::I->BuildResource(true);
    if (data->BuildDuration() < 1) {
        SpawnResource(data, 0, 0, false);
        if (addPrestige) AddPrestige(data->PrestigeAmount());
        if (_homeLevel) _homeLevel->OnHomeItemBuild.Raise(data);
    } else {
        // The construction values come before SpawnResource, which asks UnderConstruction() before
        // it requests a template. Prestige and the build event belong to the branch without a
        // build time and are not given here.
        SetUnderConstructionValues(-1);
        SpawnResource(data, 0, 0, false);
        UnderConstructionStart();
    }
    if (Content() && CameraManager::I)
        GetLevel()->SpawnWorldPopup("Tier 1", Content()->Position(),
                                    {.rotation = CameraManager::I->WorldCameraRotation()});
    const Shared<LevelSave::CustomTileSaveData> record = Record();
    record->resourceKey = data->Name();
    record->resourceTier = 0;
    record->resourceUpgrade = 0;
    SaveManager::I->CurrentLevel()->Save(true);
    home->AddBuiltHomeShopItem(data->Name());
}

// The record is read when the asset arrives, not when the load is asked for. Tier and step are
// held to what the data offers now, so a save made with longer lists still loads; the corrected
// numbers stay in the fields and are not written to the record here.
void HomeGroundTile::LoadSavedResource(const std::string& key) {
    AssetManager::LoadAsset<HomeResourceData>(
        "LevelResources/" + key + ".asset",
        {this,
         [this, key](Asset<HomeResourceData> data) {
             if (!data || data->Tiers().empty())
                 return Log::Warning("Home tile {} names a resource node {} that loads nothing", elementIndex, key);
             const Shared<LevelSave::CustomTileSaveData> record = Record();
             const int tiers = static_cast<int>(data->Tiers().size());
             int tier = record->resourceTier;
             if (tier < 0 || tier >= tiers) {
                 Log::Warning("Home tile {} has the resource tier {}; it is held to 0 to {}", elementIndex, tier,
                              tiers - 1);
                 tier = std::clamp(tier, 0, tiers - 1);
             }
             // A tier is an index and must stay below the number of tiers, but an upgrade counts
             // steps taken and may equal the number of steps. With 3 steps, 0 to 3 are valid.
             const int steps = static_cast<int>(data->Tiers()[tier].upgradeRequirements.size());
             int upgrade = record->resourceUpgrade;
             if (upgrade < 0 || upgrade > steps) {
                 Log::Warning("Home tile {} has {} steps of a tier of {}; it is held to that", elementIndex, upgrade,
                              steps);
                 upgrade = std::clamp(upgrade, 0, steps);
             }
             // These fields must be set before the loop: the template callback compares data and
             // tier with them, and PlaceResource takes the number of the last part from the
             // upgrade.
             _currentResourceData = data;
             _currentResourceTier = tier;
             _currentResourceUpgrade = upgrade;
             // Part 0 is the resource without upgrades and each step adds one, so a saved upgrade
             // of 2 spawns the parts 0, 1 and 2.
             for (int part = 0; part <= upgrade; ++part) SpawnResource(data, tier, part, true);
             if (_underConstructionDuration != 0) UnderConstructionStart();
         }},
        true);
}

// Marks the tile as holding a resource at once, but leaves the part itself to the template
// callback. An index without a spawn point is dropped before anything changes, so it doesn't mark
// the tile either.
void HomeGroundTile::SpawnResource(Asset<HomeResourceData> data, int tier, int index, bool loading) {
    if (index < 0 || index >= static_cast<int>(resourceSpawnPoints.size())) return;
    const bool first = !_resourceAdded;
    _resourceAdded = true;
    // Tested against the flag's earlier value, so the extra content is spawned with the first part
    // and not again for each further one.
    if (first && !startingTile) SpawnCurrentExtraContent();
    if (UnderConstruction()) return;
    ValidateContentRotation();
    data->Tiers().at(tier).GetResourceTemplate({this, [this, data, tier, index, loading](Template<Resource> original) {
                                                    // By the time the template arrives the resource may
                                                    // have been removed, replaced or raised to another
                                                    // tier. A part of the old tier would then stand
                                                    // among the new ones, so the answer is dropped.
                                                    if (!original || !_resourceAdded || _currentResourceData != data ||
                                                        _currentResourceTier != tier)
                                                        return;
                                                    PlaceResource(original, index, loading);
                                                }});
    PlayEffects(resourceSpawnEffects);
}

void HomeGroundTile::PlaceResource(Template<Resource> original, int index, bool loading) {
    _resourceTemplate = original;
    const Ref<Resource> node = PoolManager::Spawn(Ref<Resource>(original), 1, 1, 0, true);
    _currentResources.push_back(node);
    const Ref<Transform> point = resourceSpawnPoints[index];
    const Ref<Transform> transform = node->GetTransform();
    // The part is parented without keeping its world pose, and then takes the spawn point's local
    // values. These fit only if the point's values are meant relative to the same content.
    transform->SetParent(Content(), false);
    transform->SetLocalScale(point->LocalScale());
    // The random turn about the vertical axis is multiplied in after the point's own rotation, so
    // a tilted point keeps its tilt.
    transform->SetLocalRotation(point->LocalRotation() * Quat::Euler(0, Random::Range(0.0f, 360.0f), 0));
    transform->SetLocalPosition(point->LocalPosition());
    // Gives each part an index of its own, zero or below for tiles numbered from 0: part 2 of tile
    // 7 gets -72. Ten numbers are set aside per tile, so part 10 of tile 7 would share -80 with
    // part 0 of tile 8. The saved path nodes are looked up by this number, so a change to the
    // formula loses them.
    const int partIndex = -index - 10 * elementIndex;
    node->SetElementIndex(partIndex);
    const int last = _currentResourceUpgrade;
    // The counter tells when the last part of a load is ready, whichever part that is. With an
    // upgrade of 2, three parts report, and the one that finds the counter at 2 raises the event.
    // A part built in play counts too but raises nothing.
    node->Initialize(GetLevel(), {this, [this, loading, last] {
                                      const int before = _resourcePartsSpawned++;
                                      if (loading && before == last) EventManager::Events.OnResourceInitialized.Raise();
                                  }});
    if (loading) {
        for (const LevelSave::CustomTileDynamicNodeData& entry : Record()->dynamicNodes) {
            if (entry.resourceElementIndex != partIndex) continue;
            std::vector<int>& nodes = _resourceBlockedNodes[node];
            nodes.insert(nodes.end(), entry.pathNodeIndexes.begin(), entry.pathNodeIndexes.end());
        }
    } else {
        node->BuildAnimation();
        // Workers nearby need to hear of the resource once, when its first part stands; further
        // parts leave the set of tiles with resources as it was.
        if (_currentResources.size() == 1) UpdateNearbySlaveRanges();
    }
    UpdatePathNodes();
    // A gathered part frees the path nodes it blocked and a regrown one closes them again. Both
    // handlers are registered under this tile, which is how DestroyCurrentResources removes them
    // before the part goes back to the pool.
    node->OnGathered().Add(this, [this, node] { ToggleResourceBlockedPathNodes(node, true); });
    node->OnRegenerated().Add(this, [this, node] { ToggleResourceBlockedPathNodes(node, false); });
    _onResourceSpawned.Raise(node);
}

// Takes the next step within the tier, or, when its steps are used up, moves to the next tier at
// step 0. With 2 steps per tier, the first two calls add parts and the third replaces all parts
// with part 0 of the next tier. At the last step of the last tier neither branch runs.
void HomeGroundTile::UpgradeResource() {
    if (!_resourceAdded || !_currentResourceData) return;
    const Asset<HomeResourceData> data = _currentResourceData;
    const int steps = static_cast<int>(data->Tiers().at(_currentResourceTier).upgradeRequirements.size());
    const Shared<LevelSave::CustomTileSaveData> record = Record();
    if (_currentResourceUpgrade < steps) {
        // The number of parts standing is the index of the next one: with only part 0 placed, the
        // new part gets index 1.
        SpawnResource(data, _currentResourceTier, static_cast<int>(_currentResources.size()), false);
        ++_currentResourceUpgrade;
        Analytics::AnalyticsHomePlanet::TrackHomePlanetBuildingUpgrade(
            "Resource", data->Name(), _currentResourceUpgrade, "Upgrade", _currentResourceTier + 1);
        record->resourceUpgrade = _currentResourceUpgrade;
        SaveManager::I->CurrentLevel()->Save(true);
    } else if (_currentResourceTier < static_cast<int>(data->Tiers().size()) - 1) {
        // The old parts go while the old tier is still current, since the sale is tracked with it.
        // Passing false keeps the home's count of built items, as the same item stays on the tile.
        DestroyCurrentResources(false);
        _currentResourceData = data;
        ++_currentResourceTier;
        _currentResourceUpgrade = 0;
        SpawnResource(data, _currentResourceTier, 0, false);
        record->resourceKey = data->Name();
        record->resourceTier = _currentResourceTier;
        record->resourceUpgrade = 0;
        SaveManager::I->CurrentLevel()->Save(true);
        AddPrestige(data->Tiers()[_currentResourceTier].prestigeAmount);
        Analytics::AnalyticsHomePlanet::TrackHomePlanetBuildingUpgrade("Resource", data->Name(), 1, "Upgrade",
                                                                       _currentResourceTier + 1);
        if (Content() && CameraManager::I)
            GetLevel()->SpawnWorldPopup(fmt::format("Tier {0}", _currentResourceTier + 1), Content()->Position(),
                                        {.rotation = CameraManager::I->WorldCameraRotation()});
    }
    GameManager::InterstitialTime("ad_interstitial_home_resource_stage_upgrade");
}

void HomeGroundTile::DestroyCurrentResources(bool removeBuiltHomeShopItem) {
    if (!_resourceAdded || !_currentResourceData) return;
    const Asset<HomeResourceData> data = _currentResourceData;
    Analytics::AnalyticsHomePlanet::TrackHomePlanetBuildingSold("Resource", data->Name(), _currentResourceTier + 1);
    // The loop runs over a copy, so a handler of the removal event that changes the tile's list
    // can't upset the iteration.
    const std::vector<Ref<Resource>> parts = _currentResources;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        const Ref<Resource> node = *part;
        if (!node) continue;
        // The nodes must be opened before _resourceBlockedNodes is cleared below, or nothing would
        // be left to say which ones this part had closed.
        ToggleResourceBlockedPathNodes(node, true);
        if (node->Savable()) SaveManager::I->CurrentLevel()->DeleteLevelResourceSaveData(node->ElementIndex(), false);
        if (SoundManager::I) SoundManager::I->BuildResource(false);
        node->OnGathered().RemoveOwner(this);
        node->OnRegenerated().RemoveOwner(this);
        PoolManager::Return(_resourceTemplate, node);
        _onResourceRemoved.Raise(node);
    }
    _currentResources.clear();
    if (removeBuiltHomeShopItem) {
        SaveManager::I->Home()->RemoveBuiltItem(data->Name());
        SaveManager::I->Home()->Save(true);
    }
    _resourceBlockedNodes.clear();
    // Clearing the flag lets a new resource be added and makes template answers still on their way
    // drop out. The part counter restarts at 0 so that the next load can find its last part.
    _resourceAdded = false;
    _resourcePartsSpawned = 0;
}

void HomeGroundTile::ToggleResourceBlockedPathNodes(Ref<Resource> resource, bool enable) {
    const auto found = _resourceBlockedNodes.find(resource);
    if (found == _resourceBlockedNodes.end()) return;
    Pathfinding& pathfinding = GetLevel()->GetPathfinding();
    for (auto node = found->second.rbegin(); node != found->second.rend(); ++node) {
        // The indexes can come from a save, and one that the current graph doesn't have is
        // skipped.
        if (*node >= 0 && *node < static_cast<int>(pathfinding.PathNodes().size()))
            pathfinding.PathNodes()[*node].ToggleAvailability(enable);
    }
}
