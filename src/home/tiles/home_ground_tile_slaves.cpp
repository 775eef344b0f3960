/*
 * Houses a worker on a home tile: builds it, restores it from the save, upgrades it and removes
 * it. AddSlave and LoadSavedSlave set the three upgrade counters and call SpawnSlave, which
 * requests the base's template; PlaceSlaveBase then places the base and requests the worker's own
 * character. Both requests answer through callbacks, and _slaveRequest numbers them so that an
 * answer to an outdated request is dropped. Upgrades are written to the tile's record and saved
 * before the standing worker is told. UpdateNearbySlaveRanges links to the tile's resources, as a
 * new one can lie within a worker's range.
 */
#include "audio_input/sound/sound_manager.h"
#include "characters/combat/attack_type.h"
#include "characters/config/pawn_data.h"
#include "characters/workers/slave.h"
#include "characters/workers/slave_bag.h"
#include "characters/workers/slave_data.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "home/items/home_slave_data.h"
#include "home/level/home_level.h"
#include "home/tiles/home_ground_tile.h"
#include "home/tiles/home_ground_tile_ui.h"
#include "home/workers/home_slave_base.h"
#include "persistence/records/home_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/feature_trackers.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/pools/pool_manager.h"
#include "world/level/level.h"

// Whole division turns the upgrade total into a tier counted from 0: with 3 upgrades per tier, a
// total of 7 gives tier 2. Without a worker, or with no upgrades per tier, the tier is 0, which
// also avoids a division by zero.
int HomeGroundTile::CurrentSlaveTier() const {
    const int perTier = _currentSlaveData ? _currentSlaveData->UpgradesPerTier() : 0;
    return perTier > 0 ? CurrentSlaveUpgrade() / perTier : 0;
}

void HomeGroundTile::AddSlave(Asset<HomeSlaveData> data, bool force, bool addPrestige) {
    // Force skips the tests of the tile's state and of a worker already added, but not the test
    // for missing data.
    if (!data || (!force && (_state != StateType::Built || _slaveAdded))) return;
    _slaveToolUpgrade = _slaveCapacityUpgrade = _slaveRangeUpgrade = 0;
    const Shared<HomeSave>& home = SaveManager::I->Home();
    Analytics::AnalyticsHomePlanet::TrackHomePlanetBuild(
        data->PrestigeAmount(), "Worker", data->Name(),
        fmt::format("{0}/{1}", home->GetBuiltItem(data->Name()) + 1,
                    data->ShopSupply() + home->GetItemAdditionalSupply(data->Name())));
    if (SoundManager::I) SoundManager::I->BuildWorker(true);
    // The record is filled from scratch, so stocks and upgrades of an earlier worker on this tile
    // are not handed to the new one.
    const Shared<LevelSave::CustomTileSaveData> record = Record();
    record->slaveKey = data->Name();
    record->slaveToolUpgrade = record->slaveCapacityUpgrade = record->slaveRangeUpgrade = 0;
    record->slaveGatheredResources.clear();
    record->slaveDeliveredResources.clear();
    record->slaveLastSimulationTime = 0;
    if (data->BuildDuration() < 1) {
        SpawnSlave(data, false, {this, [this] { UpdateSlaveSelectionEffects(); }});
        if (addPrestige) AddPrestige(data->PrestigeAmount());
        if (_homeLevel) _homeLevel->OnHomeItemBuild.Raise(data);
    } else {
        // Set before SpawnSlave, which checks UnderConstruction() before requesting the base. No
        // callback is passed, and neither prestige nor the build event is given in this branch.
        SetUnderConstructionValues(-1);
        SpawnSlave(data, false, {});
        UnderConstructionStart();
    }
    SaveManager::I->CurrentLevel()->Save(true);
    home->AddBuiltHomeShopItem(data->Name());
}

void HomeGroundTile::LoadSavedSlave(const std::string& key) {
    AssetManager::LoadAsset<HomeSlaveData>(
        "Slaves/" + key + ".asset",
        {this,
         [this, key](Asset<HomeSlaveData> data) {
             if (!data) return Log::Warning("Home tile {} names a worker {} that loads nothing", elementIndex, key);
             const Shared<LevelSave::CustomTileSaveData> record = Record();
             // Keeps a saved step within the list it indexes, so unlike a resource's upgrade it
             // must stay below the length. With 4 entries a saved 6 becomes 3. For an empty list
             // the inner max makes the upper bound 0 rather than -1, as std::clamp needs a lower
             // bound no greater than the upper.
             const auto held = [this](int value, int lineLength, const char* line) {
                 if (value >= 0 && value < lineLength) return value;
                 Log::Warning("Home tile {} has the worker {} step {}; it is held to 0 to {}", elementIndex, line,
                              value, lineLength - 1);
                 return std::clamp(value, 0, std::max(0, lineLength - 1));
             };
             _slaveToolUpgrade = held(record->slaveToolUpgrade, static_cast<int>(data->ToolUpgrades().size()), "tool");
             _slaveCapacityUpgrade =
                 held(record->slaveCapacityUpgrade, static_cast<int>(data->CapacityUpgrades().size()), "capacity");
             _slaveRangeUpgrade =
                 held(record->slaveRangeUpgrade, static_cast<int>(data->RangeUpgrades().size()), "range");
             // The stocks can be handed over only once the worker and its home exist, so this
             // waits for the callback that PlaceSlaveBase runs after initialization. The record is
             // fetched anew at that time.
             SpawnSlave(data, true, {this, [this] {
                                         const Shared<LevelSave::CustomTileSaveData> saved = Record();
                                         if (!_currentSlave || !_currentSlave->Home()) return;
                                         _currentSlave->Home()->SetDeliveredResources(saved->slaveDeliveredResources);
                                         _currentSlave->Home()->SetGatheredResources(saved->slaveGatheredResources);
                                     }});
             // The construction check runs now, as a worker under construction never spawns.
             if (_underConstructionDuration != 0) UnderConstructionStart();
         }},
        true);
}

// Marks the worker as added at once and requests its base. The flag and the data are set even
// under construction, when the method stops before any request is made.
void HomeGroundTile::SpawnSlave(Asset<HomeSlaveData> data, bool loading, Action<> onInitialized) {
    const bool first = !_slaveAdded;
    _slaveAdded = true;
    _currentSlaveData = data;
    if (first && !startingTile) SpawnCurrentExtraContent();
    if (UnderConstruction()) return;
    ValidateContentRotation();
    // Comparing the data alone can't tell apart two workers of the same kind. If request 4 is
    // pending, removal raises the number to 5 and a rebuild to 6, so the answer to 4 no longer
    // matches and places nothing.
    const int request = ++_slaveRequest;
    data->GetBaseTemplate({this, [this, data, loading, onInitialized, request](Template<HomeSlaveBase> original) {
                               if (!original) return Log::Warning("The worker base of {} loads nothing", data->Name());
                               if (!_slaveAdded || _currentSlaveData != data || request != _slaveRequest) return;
                               PlaceSlaveBase(original, data, loading, onInitialized);
                           }});
    PlayEffects(slaveSpawnEffects);
}

// Places the base first, because the worker's character starts at a spawn point that the base
// provides. The template is remembered, as DestroyCurrentSlave needs it to return the base to the
// pool.
void HomeGroundTile::PlaceSlaveBase(Template<HomeSlaveBase> original, Asset<HomeSlaveData> data, bool loading,
                                    Action<> onInitialized) {
    _slaveBaseTemplate = original;
    const Ref<HomeSlaveBase> base = PoolManager::Spawn(Ref<HomeSlaveBase>(original), 1, 1, 0, true);
    _currentSlaveBase = base;
    const Ref<Transform> transform = base->GetTransform();
    transform->SetParent(Content(), false);
    transform->SetLocalPosition(Vec3::ZERO);
    transform->SetLocalRotation(Quat::IDENTITY);
    // The base gets its data and tile before it is initialized.
    base->SetHomeData(data, this);
    base->Initialize(GetLevel(), {});
    // The hut grows in from nothing: only at full size does it block the ground beneath.
    if (!loading)
        base->BuildAnimation({this, [this] {
                                  if (_state == StateType::Built) UpdatePathNodes();
                              }});
    const int request = _slaveRequest;
    // Runs when the worker reports that it is initialized, possibly after it has been removed,
    // hence the new check of the request. The caller's callback comes first, so saved stocks are
    // in place before the base and the listeners of the event hear of the worker.
    const Action<> spawned(this, [this, onInitialized, request] {
        if (request != _slaveRequest || !_currentSlaveBase) return;
        onInitialized();
        _currentSlaveBase->OnSlaveSpawned();
        _slaveSpawned = true;
        EventManager::Events.OnSlaveInitialized.Raise();
        UpdateSlaveSelectionEffects();
        // Outside edit mode the upgrade button appears with the worker. _slaveSpawned is read when
        // the UI is ready and not captured earlier, so a worker removed in between leaves the
        // button hidden.
        if (_editMode == HomePlanet::EditModeType::None && (_ui || UIVisible(0)))
            ValidateUI({this, [this] { _ui->ToggleUpgradeButton(_slaveSpawned, false); }});
    });
    data->GetSlaveData()->GetPawnTemplate<Slave>(
        {this, [this, data, spawned, request](Template<Slave> pawn) {
             if (!pawn) return Log::Warning("The worker {} loads no character", data->Name());
             // The base may have been returned to the pool while the character loaded, and its
             // spawn point is needed next.
             if (request != _slaveRequest || !_currentSlaveBase) return;
             const Ref<Slave> slave = PoolManager::Spawn(Ref<Slave>(pawn), 1, 1, 0, true);
             _currentSlave = slave;
             const Ref<Transform> point = _currentSlaveBase->GetSlaveSpawnPoint();
             slave->GetTransform()->SetParent(Content(), true);
             // The spawn point's pose is given in world space, so it is set after the parent is
             // chosen.
             slave->GetTransform()->SetPose(point->Position(), point->Rotation());
             // The order matters: the data goes in before the setup, the home is looked up after
             // it, and the home gets its data before Initialize starts the worker.
             slave->SetData(data->GetSlaveData());
             slave->ForceSetup();
             if (slave->Home()) slave->Home()->SetHomeData(data, this);
             slave->Initialize(GetLevel(), spawned);
             UpdatePathNodes();
         }});
}

// Raises one of the three upgrade lines by a step, writes it to the record and saves. The worker,
// its home, its bag and the base are each told only if they exist, so an upgrade is kept even when
// no worker stands yet.
void HomeGroundTile::UpgradeSlave(SlaveUpgradeType type) {
    if (!_slaveAdded || !_currentSlaveData) return;
    // Taken before the counter changes, so the tracked step is this value plus one: from step 2
    // the event reports 3. A type that is neither tool nor capacity counts as range.
    const int before = type == SlaveUpgradeType::Tool       ? _slaveToolUpgrade
                       : type == SlaveUpgradeType::Capacity ? _slaveCapacityUpgrade
                                                            : _slaveRangeUpgrade;
    Analytics::AnalyticsHomePlanet::TrackHomePlanetBuildingUpgrade(
        "Slave", _currentSlave ? _currentSlave->GetObject()->Name() : _currentSlaveData->Name(), before + 1,
        EnumName(type), CurrentSlaveTier() + 1);
    const Shared<LevelSave::CustomTileSaveData> record = Record();
    const Ref<SlaveHome> home = _currentSlave ? _currentSlave->Home() : nullptr;
    switch (type) {
        case SlaveUpgradeType::Range: {
            record->slaveRangeUpgrade = ++_slaveRangeUpgrade;
            SaveManager::I->CurrentLevel()->Save(true);
            if (home) {
                std::vector<Ref<HomeGroundTile>> newTiles;
                home->UpgradeRange(newTiles);
                // Each tile that the wider range adds is told its place in the list, starting at
                // 0.
                for (int i = 0; i < static_cast<int>(newTiles.size()); ++i) newTiles[i]->DiscoveredBySlave(i);
            }
            UpdateSlaveSelectionEffects();
            GameManager::InterstitialTime("ad_interstitial_home_upgrade_range");
            break;
        }
        case SlaveUpgradeType::Capacity:
            record->slaveCapacityUpgrade = ++_slaveCapacityUpgrade;
            SaveManager::I->CurrentLevel()->Save(true);
            if (home) home->UpgradeCapacity();
            if (_currentSlave && _currentSlave->Bag()) _currentSlave->Bag()->UpdateSize();
            if (_currentSlaveBase) _currentSlaveBase->UpdateCapacityTargets();
            GameManager::InterstitialTime("ad_interstitial_home_upgrade_storage");
            break;
        case SlaveUpgradeType::Tool:
            record->slaveToolUpgrade = ++_slaveToolUpgrade;
            SaveManager::I->CurrentLevel()->Save(true);
            if (home) home->UpgradeTool();
            GameManager::InterstitialTime("ad_interstitial_home_upgrade_tool");
            break;
    }
    PlayEffects(slaveUpgradeEffects);
}

// Takes the worker off the tile and out of the home's count of built items. Much of the order here
// is fixed, because later steps still read the worker, its data and its counters.
void HomeGroundTile::DestroyCurrentSlave() {
    if (!_slaveAdded || !_currentSlaveData) return;
    const Asset<HomeSlaveData> data = _currentSlaveData;
    SaveManager::I->Home()->RemoveBuiltItem(data->Name());
    SaveManager::I->Home()->Save(true);
    _slaveAdded = false;
    _slaveSpawned = false;
    // Makes the answers to template requests still under way outdated, so that none of them puts a
    // base or a worker on the cleared tile.
    ++_slaveRequest;
    if (SoundManager::I) SoundManager::I->BuildWorker(false);
    // The outlines are found through the worker's home, so they must be switched off while
    // _currentSlave is still set; afterwards the tiles in range would keep them.
    if (_selected) ToggleSlaveSelectionEffects(false);
    if (_ui) _ui->ToggleUpgradeButton(false, false);
    // Under construction neither base nor worker stands: only what exists is taken away.
    if (_currentSlaveBase && _slaveBaseTemplate) PoolManager::Return(_slaveBaseTemplate, _currentSlaveBase);
    _currentSlaveBase = nullptr;
    if (_currentSlave) _currentSlave->Kill(AttackType::Permanent);
    // The tier comes from the data and the upgrade counters, so it is tracked before both are
    // reset below.
    Analytics::AnalyticsHomePlanet::TrackHomePlanetBuildingSold("Worker", data->Name(), CurrentSlaveTier() + 1);
    _currentSlave = nullptr;
    _currentSlaveData = nullptr;
    _slaveToolUpgrade = _slaveCapacityUpgrade = _slaveRangeUpgrade = 0;
}

void HomeGroundTile::ToggleSlaveSelectionEffects(bool enable) {
    if (!_currentSlave || !_currentSlave->Home()) return;
    for (const Ref<HomeGroundTile>& tile : _currentSlave->Home()->SlaveGroundTilesActive()) {
        if (tile) tile->ToggleOutlineDash(enable);
    }
}

// Called when the first part of a newly built resource stands. Looks through the planet's tiles
// for workers whose total range includes this one and has their range worked out again.
void HomeGroundTile::UpdateNearbySlaveRanges() {
    if (!_homePlanet) return;
    for (const Ref<HomeGroundTile>& tile : _homePlanet->HomeGroundTiles()) {
        if (!tile || !tile->_currentSlave || !tile->_currentSlave->Home()) continue;
        const auto& served = tile->_currentSlave->Home()->SlaveGroundTilesTotal();
        if (std::ranges::find(served, Ref<HomeGroundTile>(this)) == served.end()) continue;
        // UpdateRange needs a list to fill, but the tiles in it are not announced through
        // DiscoveredBySlave as they are after a range upgrade.
        std::vector<Ref<HomeGroundTile>> newTiles;
        tile->_currentSlave->Home()->UpdateRange(newTiles, true);
        tile->UpdateSlaveSelectionEffects();
    }
}
