/*
 * Runs the base of a home worker: it shows how full the store is and hands the goods to the
 * player. The capacity is split over a row of stages, and the delivered count decides which one is
 * current. SetHomeData and Initialize come first; OnSlaveSpawned then links the base to the
 * worker's home and listens for deliveries. Each delivery, upgrade or collection leads back to the
 * stage states, which are worked out from the home's counts. OnReturn drops the link so that the
 * object can be used again.
 */
#include "home/workers/home_slave_base.h"

#include <algorithm>
#include <cmath>

#include "audio_input/camera/camera_manager.h"
#include "characters/player/player.h"
#include "characters/workers/slave.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/random_choice.h"
#include "home/items/home_slave_data.h"
#include "home/level/home_level.h"
#include "home/tiles/home_ground_tile.h"
#include "home/workers/home_slave_base_ui.h"
#include "home/workers/slave_base_capacity_upgrade.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/curve_data.h"
#include "shell/config/resource_data.h"
#include "world/level/level.h"
#include "world/pickups/pickup_object.h"

REGISTER_COMPONENT(HomeSlaveBase);

void HomeSlaveBase::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("content", content);
    fields("billboard", billboard);
    fields("interactionInactiveCollider", interactionInactiveCollider);
    fields("interactionActiveCollider", interactionActiveCollider);
    fields("pawnSpawnPoints", pawnSpawnPoints);
    fields("capacityUpgrades", capacityUpgrades);
    fields.Optional("ui", ui);
    fields.Inspect("interactionStateEnabled", _interactionStateEnabled);
}

// The data and the tile must be set before the worker spawns: without the tile OnSlaveSpawned
// finds no worker, and without either one UpdateCapacityTargets does nothing.
void HomeSlaveBase::SetHomeData(Asset<HomeSlaveData> data, Ref<::HomeGroundTile> tile) {
    _homeSlaveData = std::move(data);
    _tile = tile;
}

void HomeSlaveBase::Initialize(Ref<Level> level, Action<> onInitialized) {
    MarkUninitialized();
    // The label shows once the worker stands.
    if (ui) ui->GetObject()->SetActive(false);
    for (int i = 0; i < static_cast<int>(capacityUpgrades.size()); ++i) {
        // Each stage gets its position in the list as its index, and the capacity sums below
        // multiply by it.
        if (capacityUpgrades[i]) capacityUpgrades[i]->Initialize(this, i);
    }
    _currentTarget = capacityUpgrades.empty() ? nullptr : capacityUpgrades.front();
    // The change is forced because the flag may already be false while the colliders are still in
    // another state.
    ToggleInteractionState(false, true);
    LevelElement::Initialize(level, std::move(onInitialized));
}

void HomeSlaveBase::OnLateStep(float deltaTime, bool force) {
    if (billboard && CameraManager::I) billboard->SetRotation(CameraManager::I->WorldCameraRotation());
}

void HomeSlaveBase::BuildAnimation(Action<> onBuilt) {
    // With nothing to scale, the callback runs at once, so the caller can wait for it in either
    // case.
    if (!content) return onBuilt();
    _buildRoutine = StartRoutine(BuildSequence(std::move(onBuilt)));
}

Routine HomeSlaveBase::BuildSequence(Action<> onBuilt) {
    const Curve& curve = AssetManager::Curves().itemBuild;
    const float length = curve.Duration();
    for (float time = 0; time < length; time += Time::Delta()) {
        const float scale = curve.Evaluate(time);
        content->SetLocalScale({scale, scale, scale});
        co_yield Wait::NextFrame();
    }
    // The loop stops before the curve's end, so the last frame may leave a scale slightly off; the
    // exact size is set before the callback runs.
    content->SetLocalScale(Vec3::ONE);
    onBuilt();
}

Ref<Transform> HomeSlaveBase::GetSlaveSpawnPoint() const {
    // Without spawn points the content is used, or the base itself if there is no content.
    if (pawnSpawnPoints.empty()) return content ? content : GetTransform();
    return pawnSpawnPoints[Random::Range(0, static_cast<int>(pawnSpawnPoints.size()))];
}

void HomeSlaveBase::OnSlaveSpawned() {
    _slave = _tile ? _tile->CurrentSlave() : nullptr;
    _slaveHome = _slave ? _slave->Home() : nullptr;
    if (!_slaveHome) return;
    if (ui) ui->Initialize(this);
    // The targets come before the pieces, because the pieces need the current stage and its share
    // of the capacity.
    UpdateCapacityTargets();
    SpawnCurrentCapacityUpgradeGibs();
    _slaveHome->OnResourceDeliveryFinished.Add(this, [this](ResourceType, int, Ref<PickupObject> pickup, int index) {
        OnResourceDeliveryFinished(pickup, index);
    });
}

void HomeSlaveBase::UpdateCapacityTargets() {
    if (!_homeSlaveData || !_tile || capacityUpgrades.empty()) return;
    const int steps = std::max(1, static_cast<int>(_homeSlaveData->CapacityUpgrades().size()));
    const int upgrade = _tile->CurrentSlaveCapacityUpgrade();
    const int stages = static_cast<int>(capacityUpgrades.size());
    _capacityTotal = static_cast<float>(_homeSlaveData->GetCapacityUpgrade(upgrade).step.capacity);
    // The stages in use grow with the upgrade level. With 4 upgrade steps, 3 stages and upgrade 1,
    // that is 2 / 4 * 3 = 1.5, rounded up to 2; a capacity of 20 then gives 10 per stage.
    const int count = static_cast<int>(
        std::ceil(static_cast<double>(upgrade + 1) / static_cast<double>(steps) * static_cast<double>(stages)));
    _capacityPerTarget = count > 0 ? _capacityTotal / static_cast<float>(count) : _capacityTotal;
    // The share is used as a divisor, so it must not be zero.
    if (_capacityPerTarget <= 0) _capacityPerTarget = 1;
    for (int i = 0; i < stages; ++i) {
        if (capacityUpgrades[i]) capacityUpgrades[i]->Toggle(i <= count, false);
    }
    // An active target goes through the normal update, which tells listeners if the stage changes.
    // An inactive or missing one is replaced quietly.
    if (_currentTarget && _currentTarget->Active()) {
        UpdateCurrentCapacityTarget();
    } else {
        _currentTarget =
            capacityUpgrades[GetUpgradeIndexByResourceCount(_slaveHome ? _slaveHome->ResourcesDeliveredCurrent() : 0)];
    }
    UpdateCapacityTargetStates(true);
}

// With 10 per stage, 14 delivered gives 1.4, so index 1. If that stage is inactive, the one before
// it is returned, and the result never falls below 0. The index is also held to the last stage
// when the count runs past the capacity.
int HomeSlaveBase::GetUpgradeIndexByResourceCount(int resourceCount) const {
    const int last = static_cast<int>(capacityUpgrades.size()) - 1;
    const int index =
        std::min(last, static_cast<int>(std::floor(static_cast<float>(resourceCount) / _capacityPerTarget)));
    if (index >= 0 && capacityUpgrades[index] && capacityUpgrades[index]->Active()) return index;
    return std::max(0, index - 1);
}

bool HomeSlaveBase::UpdateCurrentCapacityTarget() {
    if (capacityUpgrades.empty() || !_slaveHome) return false;
    const Ref<SlaveBaseCapacityUpgrade> target =
        capacityUpgrades[GetUpgradeIndexByResourceCount(_slaveHome->ResourcesDeliveredCurrent())];
    if (target == _currentTarget) return false;
    // The new target is stored first because the states are worked out from it. Path nodes follow,
    // and the event comes last, so listeners see the finished change.
    _currentTarget = target;
    UpdateCapacityTargetStates(false);
    if (_tile) _tile->UpdatePathNodes();
    OnCapacityTargetChanged.Raise();
    return true;
}

// With 7.5 per stage, index 1 and 9 delivered, 1.5 is taken and 6 is left. A full stage gives 0 or
// less.
int HomeSlaveBase::GetCurrentCapacitySpaceLeft() const {
    if (!_slaveHome || !_currentTarget) return 0;
    const float delivered = static_cast<float>(_slaveHome->ResourcesDeliveredCurrent());
    const float taken = delivered - _capacityPerTarget * static_cast<float>(_currentTarget->Index());
    return static_cast<int>(std::ceil(_capacityPerTarget - taken));
}

// Rounded up as well: the same numbers give 1.5, so 2. Taken and left can thus add up to more than
// the stage's share.
int HomeSlaveBase::GetCurrentCapacitySpaceTaken() const {
    if (!_slaveHome || !_currentTarget) return 0;
    const float delivered = static_cast<float>(_slaveHome->ResourcesDeliveredCurrent());
    return static_cast<int>(std::ceil(delivered - _capacityPerTarget * static_cast<float>(_currentTarget->Index())));
}

void HomeSlaveBase::UpdateCapacityTargetStates(bool force) {
    if (!_currentTarget) return;
    const int current = _currentTarget->Index();
    for (const Ref<SlaveBaseCapacityUpgrade>& stage : capacityUpgrades) {
        // Active stages form an unbroken run from the front, so the first inactive one ends the
        // work.
        if (!stage || !stage->Active()) break;
        if (stage->Index() < current) {
            stage->SetState(SlaveBaseCapacityUpgradeState::Finished, force);
        } else if (stage->Index() > current) {
            // The current stage counts as finished when less than one unit of space is left in it.
            stage->SetState(SlaveBaseCapacityUpgradeState::Upcoming, force);
        } else if (GetCurrentCapacitySpaceLeft() >= 1) {
            // A stage that stays current while the home is empty still shows its old pieces, so
            // they are cleared here.
            if (stage->CurrentState() == SlaveBaseCapacityUpgradeState::Current && _slaveHome &&
                _slaveHome->ResourcesDeliveredCurrent() < 1)
                stage->ClearResources();
            stage->SetState(SlaveBaseCapacityUpgradeState::Current, force);
        } else {
            stage->SetState(SlaveBaseCapacityUpgradeState::Finished, force);
        }
    }
}

void HomeSlaveBase::OnResourceDeliveryFinished(Ref<PickupObject> pickup, int targetIndex) {
    // Work simulated while away lands without a piece.
    if (pickup) {
        // The index comes with the delivery, and the stage may have changed since, so both its
        // range and its state are checked. A piece that no current stage takes goes back to the
        // pool, so it doesn't stay in the scene.
        const bool current = targetIndex >= 0 && targetIndex < static_cast<int>(capacityUpgrades.size()) &&
                             capacityUpgrades[targetIndex] &&
                             capacityUpgrades[targetIndex]->CurrentState() == SlaveBaseCapacityUpgradeState::Current;
        if (current) {
            capacityUpgrades[targetIndex]->AddResource(pickup);
        } else {
            pickup->ReturnToPool();
        }
    }
    if (_slaveHome && _slaveHome->MaxResourcesDelivered()) UpdateCapacityTargetStates(false);
}

void HomeSlaveBase::OnPlayerEnterTile() {
    // Repeated enter calls count once until the player leaves. An entry while the worker is
    // delivering collects nothing but still uses up that entry.
    if (std::exchange(_playerEntered, true)) return;
    if (_slave && !_slave->Delivering()) CollectResources(1);
}

void HomeSlaveBase::OnPlayerExitTile() {
    _playerEntered = false;
}

// Workers are of the player's gang too, and their swings touch the volumes: only the player opens the label.
void HomeSlaveBase::OnInteractionEnter(Ref<Pawn> pawn) {
    if (pawn.Is<Player>()) ToggleInteractionState(true, false);
}

void HomeSlaveBase::OnInteractionExit(Ref<Pawn> pawn) {
    if (pawn.Is<Player>()) ToggleInteractionState(false, false);
}

void HomeSlaveBase::ToggleInteractionState(bool enable, bool force) {
    // One of the two colliders is on at a time. Without force, a call that changes nothing returns
    // early.
    if (enable == _interactionStateEnabled && !force) return;
    _interactionStateEnabled = enable;
    if (ui) ui->ToggleInteractionState(enable);
    interactionActiveCollider->SetEnabled(enable);
    interactionInactiveCollider->SetEnabled(!enable);
}

void HomeSlaveBase::CollectResources(float multiplier) {
    if (!_slaveHome || _slaveHome->DeliveredResources().empty()) return;
    // The amounts are copied out first, because CompleteResourceDelivery works on the same home
    // while the second loop runs.
    std::vector<ResourceInfo> resources;
    for (const auto& [type, amount] : _slaveHome->DeliveredResources()) {
        if (amount.saved > 0) resources.push_back({type, amount.saved});
    }
    for (auto entry = resources.rbegin(); entry != resources.rend(); ++entry) {
        Analytics::AnalyticsTracker::TrackSoftIncome(entry->resourceType, entry->amount, "Home slave resource");
        Analytics::AnalyticsTracker::TrackResourceMovement(entry->resourceType, entry->amount, "HomeGameplayScreen",
                                                           false);
        // The multiplier plays no part here: with 10 saved and a multiplier of 2, tracking and the
        // home both see 10, and the 2 goes only to the player's reward.
        _slaveHome->CompleteResourceDelivery(entry->resourceType, entry->amount);
        if (const Ref<HomeLevel> level = GetLevel().As<HomeLevel>()) level->OnResourceCollect.Raise(*entry);
    }
    _slaveHome->CheckGatheredResources();
    // This must follow the deliveries above, since it picks the stage from the count that is left
    // in the home.
    ResourcesCollected();
    const Ref<Player> player = GetLevel()->GetPlayer();
    if (player && !resources.empty()) {
        const Ref<Transform> at = _tile && _tile->Content() ? _tile->Content() : GetTransform();
        player->Reward(resources, {.addResources = true,
                                   .position = at->Position() + at->Up() * 2,
                                   .multiplier = multiplier,
                                   .showText = true});
    }
}

void HomeSlaveBase::ResourcesCollected() {
    UpdateCurrentCapacityTarget();
    // The states are refreshed even if the target didn't change, because the same stage may have
    // been emptied.
    UpdateCapacityTargetStates(false);
    SpawnCurrentCapacityUpgradeGibs();
}

void HomeSlaveBase::SpawnCurrentCapacityUpgradeGibs() {
    const int taken = GetCurrentCapacitySpaceTaken();
    if (taken < 1 || !_slaveHome || !_currentTarget) return;
    // The list holds one entry per unit, so after the shuffle the pieces shown roughly follow the
    // mix of goods.
    std::vector<ResourceType> pieces;
    for (const auto& [type, amount] : _slaveHome->DeliveredResources())
        pieces.insert(pieces.end(), amount.current, type);
    CollectionExt::Shuffle(pieces);
    // With 6 taken, 14 units and 5 gib points, 5 pieces are spawned.
    const int count = std::min({taken, static_cast<int>(pieces.size()), _currentTarget->GibPointCount()});
    for (int i = 0; i < count; ++i) {
        AssetManager::Assets().LoadResourceData(
            pieces[i], {this, [this](Asset<ResourceData> data) {
                            if (!data) return;
                            data->GetPickupTemplate({this, [this](Template<PickupObject> original) {
                                                         // Loading may finish later, so the target is checked
                                                         // again; the piece goes to whichever stage is
                                                         // current by then.
                                                         if (!original || !_currentTarget) return;
                                                         const Ref<Transform> point = _currentTarget->GibPoint();
                                                         const Ref<PickupObject> piece =
                                                             PickupObject::Spawn(original, point->Position(), 0);
                                                         piece->GetTransform()->SetRotation(point->Rotation());
                                                         _currentTarget->AddResource(piece);
                                                     }});
                        }});
    }
}

void HomeSlaveBase::StopListening() {
    // The listener was added with this object as its owner, so removing the owner takes it off.
    if (_slaveHome) _slaveHome->OnResourceDeliveryFinished.RemoveOwner(this);
}

void HomeSlaveBase::OnReturn() {
    if (ui) ui->OnReturn();
    for (const Ref<SlaveBaseCapacityUpgrade>& stage : capacityUpgrades) {
        if (stage) stage->OnReturn();
    }
    // The listener is removed while the home is still known; once _slaveHome is cleared,
    // StopListening would do nothing.
    StopListening();
    _slave = nullptr;
    _slaveHome = nullptr;
    _playerEntered = false;
    ToggleInteractionState(false, true);
}

void HomeSlaveBase::Teardown() {
    LevelElement::Teardown();
    StopListening();
}
