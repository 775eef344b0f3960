/*
 * Carries an object from pickup to drop. Pickup starts Lift, which brings the body above the
 * carrier's head in about 0.3 seconds; from then on OnFixedStep pulls it along with springs, while
 * OnLateStep times the drop button and watches the lag. _active holds from Pickup to Drop, _moving
 * only after the lift. Drop ends either stage, whether the carrier, the lag, a failed lift or
 * deactivation calls for it.
 */
#include "world/carryables/movable_object.h"

#include "audio_input/camera/camera_manager.h"
#include "characters/equipment/tool.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/movement/pawn_movement.h"
#include "characters/pawn/pawn.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/curves.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "world/carryables/movable_object_manager.h"
#include "world/carryables/movable_object_ui.h"
#include "world/carryables/physics_object.h"
#include "world/level/level.h"

REGISTER_COMPONENT(MovableObject);

namespace {

constexpr float LIFT_SECONDS = 0.3f;
constexpr float IDLE_SECONDS = 0.5f;
/// Farther from the carrier's head than this, the object is thrown off.
constexpr float MAX_LAG_SQR = 6;
constexpr float ZERO_SQR = 1e-10f;

bool InWater(const Pawn& pawn) {
    const MovementType type = pawn.Movement()->GetMovementType();
    return type == MovementType::Swimming || type == MovementType::Underwater;
}

}  // namespace

void MovableObject::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("elementIndex", elementIndex);
    fields("ui", ui);
    fields("billboard", billboard);
    fields("physicsObject", physicsObject);
    fields("interactionInactiveCollider", interactionInactiveCollider);
    fields("interactionActiveCollider", interactionActiveCollider);
    fields("offset", offset);
    fields("billboardOffset", billboardOffset);
    fields("rotationSpeed", rotationSpeed);
    fields("rotationDamping", rotationDamping);
    fields("movementSpeed", movementSpeed);
    fields("movementDamping", movementDamping);
    fields("dropForceUp", dropForceUp);
    fields("dropForceForward", dropForceForward);
    fields("pickupAnimationCurve", pickupAnimationCurve);
    fields("disappearEffects", disappearEffects);
    fields("pickUpEvent", pickUpEvent);
    fields("dropEvent", dropEvent);
    fields.Optional("graphics", graphics);
    fields.Inspect("visible", _visible);
    fields.Inspect("moving", _moving);
    fields.Method("Appear", &MovableObject::Appear);
    fields.Method("Disappear", &MovableObject::Disappear);
    fields.Method("Drop", &MovableObject::Drop);
}

void MovableObject::Initialize(Ref<Level> level, Action<> onInitialized) {
    _rigidbody = physicsObject->GetRigidbody();
    _visible = true;
    RestorePose();
    SetSurfaceType(level->GetLevelSurfaceType());
    ui->Initialize(this);
    LevelElement::Initialize(level, onInitialized);
    // A pooled copy is initialised at every spawn.
    EventManager::Events.OnSurfaceTypeChanged.RemoveOwner(this);
    EventManager::Events.OnSurfaceTypeChanged.Add(this, &MovableObject::SetSurfaceType);
    MovableObjectManager::I->Add(this);
}

void MovableObject::RestorePose() {
    const auto saved = SaveManager::I->CurrentLevel()->GetMovableObjectSaveData(elementIndex);
    // A saved position at the origin counts as none, and the object keeps the pose it has.
    if (SqrMagnitude(saved->position) < ZERO_SQR) return;
    GetTransform()->SetLocalScale(saved->scale);
    GetTransform()->SetPose(saved->position, saved->rotation);
    _rigidbody->SetPosition(saved->position);
    _rigidbody->SetRotation(saved->rotation);
}

void MovableObject::OnDeactivated() {
    LevelElement::OnDeactivated();
    if (!Initialized()) return;
    Drop(true, false, false);
    // Drop returns early for an object that nobody carries, so the zone is reset here in either
    // case.
    ToggleInteractionState(false, true);
}

void MovableObject::Teardown() {
    EventManager::Events.OnSurfaceTypeChanged.RemoveOwner(this);
    _pickupProcess.Kill();
    LevelElement::Teardown();
}

void MovableObject::OnCollisionEnter(const Collision& collision) {
    if (AssetManager::Assets().layers.water.Contains(collision.collider->GetObject()->Layer())) Disappear();
}

void MovableObject::Appear() {
    if (_visible) return;
    _visible = true;
    SetActive(true);
}

void MovableObject::Disappear() {
    if (!_visible) return;
    _visible = false;
    SetActive(false);
    if (!disappearEffects.Enabled()) return;
    EffectManager::Spawn(disappearEffects.Value(), {GetTransform()->Position(), GetTransform()->Rotation()}, true);
}

void MovableObject::OnInteractionEnter(Ref<Pawn> pawn) {
    if (!InWater(*pawn)) ToggleInteractionState(true, false);
}

void MovableObject::OnInteractionStay(Ref<Pawn> pawn) {
    // Asked again at each stay, so that the buttons follow a pawn that enters or leaves the water
    // inside the zone.
    ToggleInteractionState(!InWater(*pawn), false);
}

void MovableObject::OnInteractionExit(Ref<Pawn> pawn) {
    ToggleInteractionState(false, false);
}

void MovableObject::ToggleInteractionState(bool enable, bool force) {
    if (enable == _interactionStateEnabled && !force) return;
    _interactionStateEnabled = enable;
    ui->ToggleButtons(enable, false);
    interactionInactiveCollider->SetEnabled(!enable);
    interactionActiveCollider->SetEnabled(enable);
}

void MovableObject::ResetIdleTime() {
    _idleTime = Time::Now() + IDLE_SECONDS;
}

void MovableObject::Pickup(Ref<Pawn> pawn) {
    // The lift needs the skin's head point, and a pawn carries one object at a time.
    if (_active || !pawn->SkinSet() || pawn->MovingObject()) return;
    // Set before the event and the lift, so that a second Pickup during the lift is refused and
    // Drop can already end it.
    _active = true;
    RaiseCarryEvent(pickUpEvent, "PickUpEvent");
    _pickupProcess.Run(Lift(pawn));
}

Routine MovableObject::Lift(Ref<Pawn> pawn) {
    _pawn = pawn;
    pawn->Pickup(this);
    physicsObject->Toggle(false);
    _targetPoint = pawn->Skin()->HeadPoint();

    // The pawn and its skin may go between frames, so both are checked in every round. At 0.04
    // seconds a frame, progress grows by 0.133 and passes 1 in the eighth round, the last.
    for (float progress = 0; pawn && pawn->SkinSet() && progress < 1;) {
        progress += Time::Delta() / LIFT_SECONDS;
        const float share = Curves::smooth.Evaluate(progress);
        const Vector3 hop = _targetPoint->Up() * pickupAnimationCurve.Evaluate(progress);
        // Starts from the present position, not from where the lift began, so the shares compound:
        // hop aside, 0.5 twice leaves a quarter of the way.
        _rigidbody->SetPosition(Lerp(GetTransform()->Position(), CarryPoint(), share) + hop);
        _rigidbody->SetRotation(Quat::Lerp(GetTransform()->Rotation(), _targetPoint->Rotation(), share));
        co_yield Wait::NextFrame();
    }

    ResetIdleTime();
    if (pawn && pawn->SkinSet()) {
        _moving = true;
    } else {
        Drop(true, true, false);
    }
}

void MovableObject::Drop(bool sync, bool disableInteraction, bool throwObject) {
    if (!_active) return;
    // Cleared before anyone is told, so that a Drop called back by the carrier or an event returns
    // at once.
    _active = false;
    _moving = false;
    _pickupProcess.Kill();
    RaiseCarryEvent(dropEvent, "DropEvent");

    if (const Ref<Pawn> carrier = std::exchange(_pawn, nullptr)) {
        if (sync) carrier->Drop(false);
        if (const Ref<Tool> tool = carrier->Inventory()->GetTool()) tool->Toggle(true, {.animate = true});
    }
    if (disableInteraction) ToggleInteractionState(false, true);
    // The button follows the carrier's pauses while it carries, and the zone again from now on.
    ui->ToggleButtons(_interactionStateEnabled, true);
    physicsObject->Toggle(true);
    // Pushed only after the physics object is back on. With both forces at 1 the push is about
    // 1.41 long, halfway between forward and up.
    if (throwObject) {
        const Vector3 push = GetTransform()->Forward() * dropForceForward + GetTransform()->Up() * dropForceUp;
        _rigidbody->AddForce(push, ForceMode::VelocityChange);
    }
}

void MovableObject::RaiseCarryEvent(const SceneEvent<>& event, std::string_view name) const {
    // A failing listener is logged and swallowed; otherwise Pickup would stop with _active set and
    // no lift running, and Drop before the carrier is told.
    try {
        event.Raise();
    } catch (const std::exception&) {
        Log::Error("MovableObject's {} is broken ({} - {})", name, GetLevel() ? GetLevel()->Name() : "", Name());
    }
}

Vector3 MovableObject::CarryPoint() const {
    return _targetPoint->Position() + _targetPoint->Up() * offset;
}

void MovableObject::PlaceBillboard() {
    const Vector3 position = GetTransform()->Position();
    // Off flat levels, up points away from the world's origin, so the planet has to be centred
    // there.
    const Vector3 up = _surfaceType == LevelSurfaceType::Flat ? Vec3::UP : Normalized(position);
    billboard->SetPose(position + up * billboardOffset, CameraManager::I->WorldCameraRotation());
}

void MovableObject::OnLateStep(float deltaTime, bool force) {
    PlaceBillboard();
    if (!_moving) return;
    if (_pawn && SqrMagnitude(_pawn->Movement()->MoveVelocity()) >= ZERO_SQR) ResetIdleTime();
    ui->ToggleButtons(Time::Now() > _idleTime, false);

    // Measured from the head point, so the normal carrying height counts too: with an offset of 1
    // the object rests at 1 squared, and is lost beyond about 2.45 units.
    const bool lost =
        !_targetPoint || SqrMagnitude(_targetPoint->Position() - GetTransform()->Position()) > MAX_LAG_SQR;
    if (lost) Drop(true, false, true);
}

void MovableObject::OnFixedStep(float fixedDeltaTime, bool force) {
    if (!_moving || !_targetPoint) return;
    const Quaternion rotation = _rigidbody->Rotation();
    // Each cross product is an axis to turn about, as long as the sine of the angle. Up alone
    // would leave the turn about itself free, so forward is added.
    const Vector3 misalignment =
        Cross(rotation * Vec3::UP, _targetPoint->Up()) + Cross(rotation * Vec3::FORWARD, _targetPoint->Forward());
    const Vector3 spin = _rigidbody->AngularVelocity() + misalignment * rotationSpeed * fixedDeltaTime;
    _rigidbody->SetAngularVelocity(spin - spin * rotationDamping * fixedDeltaTime);

    const Vector3 lag = CarryPoint() - GetTransform()->Position();
    // The lag pulls, and damping then takes off a share. From rest with half a unit of lag, the
    // default values and a step of 0.02 seconds, 0.5 * 100 * 0.02 = 1, less a fifth, gives 0.8.
    // Damping times step has to stay below 1, or the velocity turns round.
    const Vector3 velocity = _rigidbody->Velocity() + lag * movementSpeed * fixedDeltaTime;
    _rigidbody->SetVelocity(velocity - velocity * movementDamping * fixedDeltaTime);
}
