/*
 * Connects a refinery placed in a level to its entity, which holds the amounts and rules.
 * Initialize looks up the entity, starts it now or when the clock becomes available, and
 * subscribes to its events. Trigger callbacks from the player go to the parts, while Input, Claim
 * and Clear go to the entity. Teardown undoes the subscriptions.
 */
#include "refining/limited/limited_refinery.h"

#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/clock/satellite.h"
#include "refining/limited/limited_refinery_entity.h"
#include "refining/limited/limited_refinery_part.h"
#include "refining/limited/limited_refinery_repository.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/game/game_manager.h"
#include "world/level/billboard.h"
#include "world/level/level.h"

namespace Qivra::World::LimitedRefineries {

REGISTER_COMPONENT(LimitedRefinery, LevelElement);
REGISTER_COMPONENT(TimedLimitedRefinery, LimitedRefinery);

void LimitedRefinery::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("record", record);
    fields("parts", parts);
    fields.Optional("teleportPoint", teleportPoint);
    fields.Optional("billboards", billboards);
    fields("elementIndex", elementIndex);
    fields("onUnlocked", OnUnlocked);
    fields("onLevelChanged", OnLevelChanged);
    fields.Method("Unlock", &LimitedRefinery::Unlock);
}

// The id joins the record's name with the level and element index, so one record placed twice gets
// two entities. Changing an element's index gives it another id.
void LimitedRefinery::CacheEntity() {
    const LimitedRefineryId id(record->Name(), PlacedInstanceId(GetLevel()->Id(), ElementIndex()));
    _entity = AssetManager::Repositories().limitedRefineryRepository->Get(id);
}

// Builds the same id parts in the timed id type, which selects the repository's lookup for timed
// refineries.
void TimedLimitedRefinery::CacheEntity() {
    const TimedLimitedRefineryId id(record->Name(), PlacedInstanceId(GetLevel()->Id(), ElementIndex()));
    _entity = AssetManager::Repositories().limitedRefineryRepository->Get(id);
}

void LimitedRefinery::Initialize(Ref<Level> level, Action<> onInitialized) {
    // The level must be set first, because CacheEntity builds the id from it.
    SetLevel(level);
    CacheEntity();
    _clock = GameManager::I->satellite;
    if (_clock->Available()) {
        _entity->Initialize();
    } else {
        _clock->OnAvailable.Add(this, &LimitedRefinery::InitializeEntity);
    }
    for (const auto& part : parts) part->Initialize(_entity);
    // Each part starts as if the player were away. This runs after all parts have been
    // initialized.
    for (const auto& part : parts) part->OnExit();
    _entity->OnLevelChanged.Add(this, &LimitedRefinery::RelayLevelChanged);
    LevelElement::Initialize(level, onInitialized);
    // Must follow the base Initialize, as FollowState does nothing until Initialized() holds.
    FollowState();
    _entity->OnStateChanged.Add(this, &LimitedRefinery::FollowState);
}

void LimitedRefinery::InitializeEntity() {
    _clock->OnAvailable.Remove(this, &LimitedRefinery::InitializeEntity);
    // The entity may already have been started by the time the clock reports in, and a second
    // start would settle and subscribe again.
    if (!_entity->Initialized()) _entity->Initialize();
}

void LimitedRefinery::RelayLevelChanged() {
    OnLevelChanged.Raise();
}

void LimitedRefinery::OnActivated() {
    LevelElement::OnActivated();
    FollowState();
}

// Compares the entity's state with the last one seen here. That starts at 0, so an entity loaded
// as unlocked raises OnUnlocked on the first pass. While the object is inactive nothing is
// recorded, and OnActivated catches up later.
void LimitedRefinery::FollowState() {
    if (!Initialized() || !_entity || !ActiveInHierarchy()) return;
    const int unlocked = static_cast<int>(LimitedRefineryState::Unlocked);
    const bool unlocking = _entity->Unlocked() && (_state & unlocked) == 0;
    // Stored before the event, so a listener that changes the state again does not raise it twice.
    _state = _entity->State();
    if (unlocking) RaiseGuarded(OnUnlocked, "LimitedRefinery's OnUnlocked");
}

void LimitedRefinery::Teardown() {
    if (_entity) {
        _entity->Teardown();
        _entity->OnLevelChanged.Remove(this, &LimitedRefinery::RelayLevelChanged);
        _entity->OnStateChanged.Remove(this, &LimitedRefinery::FollowState);
    }
    // The routine uses this object, so it must not outlive the teardown.
    _unlockProcess.Kill();
    if (_clock) _clock->OnAvailable.Remove(this, &LimitedRefinery::InitializeEntity);
    LevelElement::Teardown();
}

void LimitedRefinery::Unlock() {
    _unlockProcess.Run(UnlockSequence());
}

Routine LimitedRefinery::UnlockSequence() {
    // Unlock may be called before Initialize, when there is no entity yet; the request waits here.
    co_yield Wait::Until([this] { return Initialized(); });
    _entity->SetState(static_cast<int>(LimitedRefineryState::Unlocked), static_cast<int>(LimitedRefineryState::Locked));
}

void LimitedRefinery::Input(int amount) {
    _entity->Input(amount);
}

void LimitedRefinery::Claim(int amount) {
    _entity->Claim(amount);
}

void LimitedRefinery::Clear() {
    _entity->Clear();
}

Ref<Transform> LimitedRefinery::TeleportPoint() const {
    return teleportPoint ? teleportPoint : GetTransform();
}

void LimitedRefinery::OnLateFrame() {
    for (const auto& billboard : billboards) {
        if (billboard) TurnBillboard(*billboard, *GetTransform(), true);
    }
}

bool LimitedRefinery::IsPlayer(const Ref<Collider>& collider) const {
    return collider && AssetManager::Assets().layers.player.Contains(collider->GetObject()->Layer());
}

void LimitedRefinery::OnTriggerEnter(Ref<Collider> other) {
    if (!IsPlayer(other)) return;
    for (const auto& part : parts) part->OnEnter();
}

void LimitedRefinery::OnTriggerStay(Ref<Collider> other) {
    if (!IsPlayer(other)) return;
    for (const auto& part : parts) part->OnStay();
}

void LimitedRefinery::OnTriggerExit(Ref<Collider> other) {
    if (!IsPlayer(other)) return;
    for (const auto& part : parts) part->OnExit();
}

}  // namespace Qivra::World::LimitedRefineries
