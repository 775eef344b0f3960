/*
 * Runs a mount from its first setup through riding, loss and the return to the pool. Initialize
 * needs the data and a level, gathers the parts and the skin, and then starts the parts; after
 * that each pass is handed on to them while a skin exists. Activate and Deactivate tie and untie
 * the rider, and the spawner's index names the mount in the save. Kill hands skin and body back to
 * the pool, where OnReturn clears what the next life must not inherit.
 */
#include "characters/mounts/mountable.h"

#include "audio_input/camera/camera_manager.h"
#include "characters/mounts/mountable_data.h"
#include "characters/mounts/mountable_movement.h"
#include "characters/mounts/mountable_skin.h"
#include "characters/mounts/mountable_spawner.h"
#include "characters/mounts/mountable_ui.h"
#include "characters/pawn/pawn.h"
#include "characters/player/player.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/pools/pool_manager.h"
#include "world/level/level.h"

REGISTER_COMPONENT(Mountable);

namespace {

constexpr float IDLE_DELAY = 0.5f;

}  // namespace

// Reaches through the mount, so it may be called only after Initialize has set it.
Ref<Planet> MountableComponent::GetPlanet() const {
    return _mountable->GetPlanet();
}

const Asset<MountableData>& MountableComponent::GetMountableData() const {
    return _mountable->Data();
}

void Mountable::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields.Optional("rigidbody", rigidbody);
    fields.Optional("collider", collider);
    fields.Optional("billboard", billboard);
    fields("interactionInactiveCollider", interactionInactiveCollider);
    fields("interactionActiveCollider", interactionActiveCollider);
    fields("onActivate", onActivate);
    fields("onDeactivate", onDeactivate);
    fields("showGroundCheck", showGroundCheck);
    fields.Inspect("active", _active);
    fields.Inspect("idle", _idle);
    fields.Inspect("index", _index);
    fields.Inspect("interactionStateEnabled", interactionStateEnabled);
    fields.Method("Respawn", &Mountable::Respawn);
}

// Keeps a collider and a rigidbody that the description already supplied, but looks up the other
// parts anew each time.
void Mountable::ForceSetup() {
    ui = GetComponentInChildren<MountableUI>(true);
    movement = GetComponentInChildren<MountableMovement>(true);
    if (!collider) collider = GetComponent<CapsuleCollider>();
    if (!rigidbody) rigidbody = GetComponent<Rigidbody>();
    components = GetComponentsInChildren<MountableComponent>(true);
}

void Mountable::ForEachComponent(const std::function<void(MountableComponent&)>& call) const {
    for (auto part = components.rbegin(); part != components.rend(); ++part) {
        if (*part) call(**part);
    }
}

void Mountable::Setup(Ref<MountableSpawner> spawner, int index) {
    _spawner = spawner;
    _index = index;
}

// The order matters. The level is set before the parts start, because the movement binds to it,
// and the skin is spawned before them, because the movement passes its type on to the skin.
void Mountable::Initialize(Ref<Level> level, Action<> onInitialized) {
    SetLevel(level);
    _planet = level->GetPlanet();
    GetObject()->SetName(mountableData->mountableName + "Body");
    ForceSetup();
    SetSkin(mountableData->skinTemplate);
    ForEachComponent([this](MountableComponent& part) { part.Initialize(this); });
    // A second round, so that each part's Setup runs when all the parts already know their mount.
    ForEachComponent([](MountableComponent& part) { part.Setup(); });
    if (billboard) billboard->SetActive(true);
    interactionInactiveCollider->SetEnabled(true);
    interactionActiveCollider->SetEnabled(false);
    LevelElement::Initialize(level, std::move(onInitialized));
}

// An empty template leaves the present skin in place. An old skin goes back under the template it
// came from, which may differ from the new one.
void Mountable::SetSkin(Template<MountableSkin> skinTemplate) {
    if (!skinTemplate) return;
    if (_skin) PoolManager::Return(_skin->SkinTemplate(), _skin);
    _skin = PoolManager::Spawn(skinTemplate, 1, 1, 0, true);
    _skin->Initialize(this, skinTemplate);
}

// Riding

void Mountable::Activate(Ref<Pawn> pawn) {
    if (_active || !pawn) return;
    _active = true;
    _activationTime = Time::Now();
    // The mount already counts as active here, so a nested Activate during Mount returns at once.
    pawn->Mount(this);
    _pawn = pawn;
    // A rider that dies leaves the mount free, so that the spawner may replace it and its ground hurts nobody.
    pawn->OnDeathEvent.Add(this, &Mountable::OnRiderDeath);
    RaiseGuarded(onActivate, "Mountable's OnActivate");
}

void Mountable::Deactivate() {
    if (!_active) return;
    // Cleared before the rider is told, so that a Deactivate called again from Dismount ends at
    // the check above.
    _active = false;
    _activationTime = 0;
    _idle = false;
    if (const Ref<Pawn> rider = std::exchange(_pawn, nullptr)) {
        // The listener goes before the dismount, so a later death of this pawn no longer reaches a
        // mount that someone else may be riding.
        rider->OnDeathEvent.Remove(this, &Mountable::OnRiderDeath);
        rider->Dismount();
    }
    if (const auto& save = SaveManager::I->CurrentLevel()) {
        save->UpdateMountable(_index, GetTransform()->Position(), GetTransform()->Rotation());
    }
    RaiseGuarded(onDeactivate, "Mountable's OnDeactivate");
}

void Mountable::OnRiderDeath(AttackType attackType) {
    Deactivate();
}

// Interaction

void Mountable::OnInteractionEnter(Ref<Pawn> pawn) {
    // The first mount in reach stays the candidate. A second one nearby waits, and
    // OnInteractionStay lets it step in once the pawn has no candidate.
    if (pawn->HasPotentialMountable()) return;
    pawn->UpdatePotentialMountable(this);
    ToggleInteractionState(true);
}

void Mountable::OnInteractionStay(Ref<Pawn> pawn) {
    if (!pawn->HasPotentialMountable()) return OnInteractionEnter(pawn);
    if (pawn->PotentialMountable() == this) pawn->UpdatePotentialMountable(this);
}

// Keeps one of the two interaction colliders enabled and the other disabled. Force applies the
// state even when the flag already agrees with it.
void Mountable::ToggleInteractionState(bool enable, bool force) {
    if (!force && enable == interactionStateEnabled) return;
    interactionStateEnabled = enable;
    ui->ToggleButtons(enable, !force);
    interactionInactiveCollider->SetEnabled(!enable);
    interactionActiveCollider->SetEnabled(enable);
}

// Loss and return

void Mountable::Respawn(float delay) {
    // Further requests are dropped while one is pending; the end of the sequence or OnReturn opens
    // the way again.
    if (respawning) return;
    respawning = true;
    _respawnRoutine = StartRoutine(RespawnSequence(delay));
}

Routine Mountable::RespawnSequence(float delay) {
    if (delay > 0) co_yield Wait::Seconds(delay);
    // The rider is set down before the mount moves, so it is not carried along to the spawn point.
    Deactivate();
    ToggleInteractionState(false, true);
    const Vector3 position = movement->SpawnPosition();
    const Quaternion rotation = movement->SpawnRotaton();
    // Skin and body are both placed at once, as transforms and as rigidbodies. Otherwise the skin,
    // which follows the body smoothly, would start out from the place of the loss.
    for (const Ref<Transform>& transform : {_skin->GetTransform(), GetTransform()})
        transform->SetPose(position, rotation);
    for (const Ref<Rigidbody>& body : {_skin->GetRigidbody(), rigidbody}) {
        body->SetPosition(position);
        body->SetRotation(rotation);
    }
    respawning = false;
}

void Mountable::Destroy() {
    if (_spawner && _spawner->RespawnOnPlayerRespawn()) {
        _spawner->Respawn();
    } else {
        Kill(true);
    }
}

void Mountable::Kill(bool save) {
    // Copied first, because the mount may be reused once it is back in the pool.
    const Ref<MountableSpawner> spawner = _spawner;
    const int index = _index;
    if (_skin) PoolManager::Return(mountableData->skinTemplate, _skin);
    _skin = nullptr;
    PoolManager::Return(mountableData->mountableTemplate, this);
    if (save) {
        if (const auto& levelSave = SaveManager::I->CurrentLevel()) {
            // Removed after the return to the pool, since OnReturn deactivates a ridden mount and
            // that writes its pose to the save.
            levelSave->RemoveMountable(index);
            if (spawner) levelSave->RemoveMountableSpawnerMountable(spawner->ElementIndex(), index);
        }
    }
    if (spawner) spawner->RemoveMountable(index);
}

void Mountable::OnReturn() {
    Deactivate();
    // A delayed respawn must not move the mount in its next life. The stopped routine does not
    // reach its last line, so the flag is cleared here.
    _respawnRoutine.Stop();
    respawning = false;
    interactionStateEnabled = false;
    MarkUninitialized();
}

// The passes

void Mountable::OnUpdate(float deltaTime, bool force) {
    if (!_skin) return;
    // The parts also run while nobody rides; the idle check below is for a ridden mount.
    ForEachComponent([deltaTime](MountableComponent& part) { part.OnUpdate(deltaTime); });
    if (!_active) return;
    if (Magnitude(movement->MoveVelocity()) > 0) {
        if (_idle) {
            _idle = false;
            ui->ToggleButtons(false);
        }
        // Each moving update pushes the idle time ahead. A mount that last moved at 10.0 seconds
        // turns idle in the first update after 10.5, and its buttons come back then.
        idleStartTime = Time::Now() + IDLE_DELAY;
    } else if (!_idle && Time::Now() > idleStartTime) {
        _idle = true;
        ui->ToggleButtons(true);
    }
}

void Mountable::OnLateStep(float deltaTime, bool force) {
    if (!_skin) return;
    ForEachComponent([deltaTime](MountableComponent& part) { part.OnLateStep(deltaTime); });
    // The skin steps after the parts, and the billboard after the skin, whose billboard point it
    // reads.
    _skin->OnLateStep(deltaTime);
    if (billboard && CameraManager::I) {
        billboard->SetPosition(_skin->BillboardPoint()->Position());
        billboard->SetRotation(CameraManager::I->WorldCameraRotation());
    }
}

void Mountable::OnFixedStep(float fixedDeltaTime, bool force) {
    if (!_skin) return;
    ForEachComponent([fixedDeltaTime](MountableComponent& part) { part.OnFixedStep(fixedDeltaTime); });
}

void Mountable::OnActivated() {
    // The object can be switched on before Initialize, when the parts do not know their mount yet.
    if (Initialized()) ForEachComponent([](MountableComponent& part) { part.OnMountActivated(); });
    LevelElement::OnActivated();
}

void Mountable::OnDeactivated() {
    if (Initialized()) ForEachComponent([](MountableComponent& part) { part.OnMountDeactivated(); });
    LevelElement::OnDeactivated();
}
