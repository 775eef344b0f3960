/*
 * Keeps a pooled, visible skin in step with the pawn that wears it. Initialize binds it to a pawn,
 * OnLateStep then moves it each step and feeds the resulting speed to the animator, and OnReturn
 * unbinds it for the pool. Position comes from the mount's seat, from outside, or from the physics
 * body, in that order of precedence. Hits on the skin are passed on to the pawn's combat. The pawn
 * reference is null between wearers, so methods that may be called then check it, while the
 * following code relies on it.
 */
#include "characters/skin/pawn_skin.h"

#include <cstring>

#include "characters/combat/pawn_combat.h"
#include "characters/combat/pawn_health.h"
#include "characters/config/pawn_data.h"
#include "characters/equipment/accessory_spawner.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/mounts/mountable.h"
#include "characters/mounts/mountable_skin.h"
#include "characters/movement/pawn_movement.h"
#include "characters/pawn/pawn.h"
#include "characters/pawn/pawn_state.h"
#include "characters/skin/pawn_particles.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"
#include "foundation/utilities/collection_ext.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/pawn_repository.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(PawnSkin);

namespace {

constexpr float SCALE_SECONDS = 0.15f;
/// How long a rider takes to settle on its seat.
constexpr float MOUNT_BLEND_SECONDS = 0.2f;
/// From the distance that a skin was moved in a frame to a speed.
constexpr float MANUAL_SPEED_FACTOR = 65;
// Smoothing rate per second, so that the measured speed does not jump with each uneven frame.
constexpr float MANUAL_SPEED_BLEND = 5;

/// Where a body was at the moment of this frame, which lies between two physics steps.
Vector3 PositionBetweenSteps(const Rigidbody& body) {
    // Carries the body on from its last step. Halfway between steps of 0.02 seconds, a speed of 5
    // adds 5 * 0.5 * 0.02 = 0.05.
    return body.GetTransform()->Position() + body.Velocity() * (Time::PhysicsBlend() * Time::FixedDelta());
}

}  // namespace

void PawnSkin::Describe(Fields& fields) {
    fields("rigidbody", rigidbody);
    fields("pawnParticles", pawnParticles);
    fields("attackableColliders", attackableColliders);
    fields("animator", animator);
    fields("animatorEventHandler", animatorEventHandler);
    fields("centerPoint", centerPoint);
    fields("billboardPoint", billboardPoint);
    fields("headPoint", headPoint);
    fields("chestPoint", chestPoint);
    fields("leftHandPoint", leftHandPoint);
    fields("rightHandPoint", rightHandPoint);
    fields.Optional("accessorySpawner", accessorySpawner);
    fields("ignoreMaterialOverride", ignoreMaterialOverride);
    fields("levelElements", levelElements);
    fields("onInitialize", onInitialize);
    fields("healthEvents", healthEvents);
    fields.Inspect("velocity", _velocity);
}

void PawnSkin::Validate(std::vector<std::string>& problems) {
    if (animator) animator->RequireParameters({"MovementType", "SpeedZ", "ActionType"}, problems);
}

Ref<MeshRenderer> PawnSkin::SkinnedMeshRenderer() const {
    return animator->GetComponentInChildren<MeshRenderer>(true);
}

void PawnSkin::Initialize(Ref<Pawn> pawn, Template<PawnSkin> skinTemplate, bool change) {
    if (!pawn) return;
    // Set first, because placing the skin, the entrance and the movement type below all work on
    // the pawn.
    _pawn = pawn;
    _skinTemplate = skinTemplate;
    for (const Ref<LevelElement>& element : levelElements) element->Initialize(pawn->GetLevel());

    _velocity = 0;
    _soundDisabled = false;
    GetObject()->SetName(pawn->PawnData()->pawnName + "Skin");
    PlaceOnPawn();
    RegisterAnimationEvents();
    PlayEntrance(change);
    // SetMovementType dereferences the movement data, so it is skipped for a pawn that has none.
    if (pawn->Movement()->GetMovementData()) SetMovementType(pawn->Movement()->GetMovementType());
    ToggleAttackableColliders(true);
    if (accessorySpawner) accessorySpawner->Initialize(pawn->GetLevel());
    // Health events are fired from a copy, which leaves the authored list whole for the next
    // wearer.
    if (!healthEvents.empty()) _pendingHealthEvents = healthEvents;

    _defaultScale = animator->GetTransform()->LocalScale();
    onInitialize.Raise();
    _initialized = true;
}

void PawnSkin::PlaceOnPawn() {
    const Ref<Transform> body = _pawn->GetTransform();
    // The skin becomes a sibling of the body, not its child; as a child it would be carried along
    // rigidly and could not trail behind with its own smoothing.
    GetTransform()->SetParent(body->Parent());
    GetTransform()->SetPose(body->Position(), body->Rotation());
    // Without this the first measured speed would include the jump from wherever the skin was
    // before.
    _previousPosition = body->Position();
}

void PawnSkin::OnReturn() {
    // Makes a second return, or one without a completed Initialize, do nothing.
    if (!_initialized) return;
    _initialized = false;
    animatorEventHandler->ResetEvents();
    // A character that died in the middle of a swing would leave its speed to the next wearer.
    animator->SetSpeed(1);
    // The reference is cleared before the pawn is told, so anything that calls back into the skin
    // already finds it without a wearer.
    if (const Ref<Pawn> wearer = std::exchange(_pawn, nullptr)) {
        wearer->ClearSkin();
        if (wearer->Inventory()) wearer->Inventory()->ClearTools();
    }
    if (accessorySpawner) accessorySpawner->Clear();
}

void PawnSkin::SetMovementType(MovementType movementType) {
    animator->SetInteger(AnimHash::MOVEMENT_TYPE, static_cast<int>(movementType));
    // The cached turn needs no reset here, since OrientationTurn notices the new angles by itself.
    _orientation = _pawn->Movement()->GetMovementData()->skinOffsetOrientation;
}

void PawnSkin::OnLateStep(float deltaTime) {
    if (_pawn->State()->Mounted()) {
        FollowMount();
    } else if (_manualMovement) {
        MeasureSpeed(deltaTime);
    } else {
        FollowBody(deltaTime);
    }
    // Taken after the skin has moved, so in manual mode the next step measures just what was moved
    // from outside in between.
    _previousPosition = GetTransform()->Position();
    // Only the animator gets the zero; _velocity keeps its value for the footstep check.
    const bool standsStill = _pawn->State()->Paused() && !_pawn->IsPlayerKind();
    animator->SetFloat(AnimHash::SPEED_Z, standsStill ? 0 : _velocity);
}

void PawnSkin::FollowBody(float deltaTime) {
    const PawnMovement& movement = *_pawn->Movement();
    const MovementData& data = *movement.GetMovementData();
    const Ref<Transform> body = _pawn->GetTransform();
    const Vector3 position =
        PositionBetweenSteps(*_pawn->GetRigidbody()) + body->TransformDirection(_orientation.Offset());
    const Vector3& heading = movement.LocalDirection();
    // Comparing bits is enough for a cache: 0 and -0 count as different, but that costs only a
    // needless recalculation, never a stale turn.
    if (!_facingKnown || std::memcmp(&heading, &_facedHeading, sizeof heading) != 0) {
        _facing = Quat::LookRotation(heading, Vec3::UP);
        _facedHeading = heading;
        _facingKnown = true;
    }
    // Applied from right to left: the skin's own offset turn, then the turn to the heading, then
    // the body's rotation, which takes the result into the world.
    const Quaternion rotation = body->Rotation() * _facing * OrientationTurn();

    const Ref<Transform> skin = GetTransform();
    // Each step closes a part of the remaining gap: a followSpeed of 10 over 0.02 seconds gives a
    // blend of 0.2.
    skin->SetPose(Slerp(skin->Position(), position, data.followSpeed * deltaTime),
                  Quat::Slerp(skin->Rotation(), rotation, data.turnSpeed * deltaTime));
    _velocity = Magnitude(movement.LocalVelocity());
}

// Shared by FollowBody and FollowMount. The result refers to the cache, so a later call may change
// what it holds.
const Quaternion& PawnSkin::OrientationTurn() {
    const Vector3 angles = _orientation.Angles();
    if (!_turnKnown || std::memcmp(&angles, &_turnedAngles, sizeof angles) != 0) {
        _orientationTurn = _orientation.Rotation();
        _turnedAngles = angles;
        _turnKnown = true;
    }
    return _orientationTurn;
}

void PawnSkin::FollowMount() {
    const Ref<Mountable> mount = _pawn->CurrentMountable();
    const Ref<MountableSkin> mountSkin = mount ? mount->Skin() : nullptr;
    // Until the mount has a skin there is no seat to follow, and the skin stays where it is.
    if (!mountSkin) return;
    const Ref<Transform> seat = mountSkin->PawnPoint();
    const Vector3 position = seat->Position() + seat->TransformDirection(_orientation.Offset());
    const Quaternion rotation = seat->Rotation() * OrientationTurn();
    // At 0.05 seconds after activation the blend is 0.25. It is applied to the pose already
    // reached, not to the one at mounting, so the gap closes faster than in a straight line.
    const float blend = (Time::Now() - mount->ActivationTime()) / MOUNT_BLEND_SECONDS;
    const Ref<Transform> skin = GetTransform();
    // Once settled the skin sits on the seat itself, where a blend by 1 would leave it a rounding off.
    if (blend >= 1) return skin->SetPose(position, rotation);
    skin->SetPose(Slerp(skin->Position(), position, blend), Quat::Slerp(skin->Rotation(), rotation, blend));
}

void PawnSkin::MeasureSpeed(float deltaTime) {
    // A move of 0.1 counts as a speed of 6.5; starting from 0 with a step of 0.02 seconds, the
    // blend of 0.1 lets 0.65 through.
    const float speed = MANUAL_SPEED_FACTOR * Distance(GetTransform()->Position(), _previousPosition);
    _velocity = Math::Lerp(_velocity, speed, MANUAL_SPEED_BLEND * deltaTime);
}

void PawnSkin::NormalizeScale(bool animate) {
    if (animate) return AnimateScale(Vec3::ONE);
    animator->GetTransform()->SetLocalScale(Vec3::ONE);
}

void PawnSkin::AnimateScale(const Vector3& target) {
    const Ref<Transform> model = animator->GetTransform();
    // Starts from the scale that the model has at the call, whatever that is.
    _scaleProcess.Run(TransitionLocalScale(model, SCALE_SECONDS, model->LocalScale(), target).GetTransition());
}

Data::Pawns::Gang PawnSkin::GetGang() const {
    return _pawn ? _pawn->GetGang() : Data::Pawns::Gang::Neutral;
}

void PawnSkin::Damage(float damage, AttackType attackType, Ref<Pawn> attacker) {
    if (_pawn) _pawn->Combat()->Damage(damage, attackType, attacker);
}

void PawnSkin::DamageByPet(float damage, AttackType attackType, Ref<Pawn> attacker) {
    // From the kind's entity, which a remote record may have made a boss or not.
    const bool boss = _pawn && _pawn->Entity() && _pawn->Entity()->isBoss;
    // The setting is a divisor: at 4, a hit of 20 reaches a boss as 5, and a larger value leaves
    // less.
    Damage(boss ? damage / Remotes::Config().petBossDamageReduction : damage, attackType, attacker);
}

bool PawnSkin::AttackableCollidersContains(Ref<Collider> collider) const {
    return CollectionExt::Contains(attackableColliders, collider);
}

void PawnSkin::ToggleAttackableColliders(bool enable) {
    for (const Ref<Collider>& collider : attackableColliders) collider->SetEnabled(enable);
}

void PawnSkin::ExecuteHealthEvents(int newHealth) {
    HealthEvent::FireReached(_pendingHealthEvents, newHealth, _pawn->Health()->HealthFull());
}

void PawnSkin::ResetBossSpecialState() {
    animator->SetBool(AnimHash::DIZZY, false);
    animator->SetBool(AnimHash::SPECIAL, false);
}
