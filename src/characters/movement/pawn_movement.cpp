/*
 * Turns movement orders into a velocity for one step, hands them to the mount while the pawn
 * rides, and keeps the pawn's spawn point. The move methods store an order, which `OnLateStep`
 * publishes as `_moveVelocity` and clears, so a walking pawn needs a fresh order for each step. A
 * rider is instead placed on the mount's seat there. `Initialize` must come first, since it
 * fetches the rigidbody and collider.
 */
#include "characters/movement/pawn_movement.h"

#include "characters/config/pawn_data.h"
#include "characters/mounts/mountable.h"
#include "characters/mounts/mountable_movement.h"
#include "characters/mounts/mountable_skin.h"
#include "characters/pawn/pawn.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/utilities/transform_ext.h"

REGISTER_COMPONENT(PawnMovement);

namespace {

constexpr float AVOID_DEGREES = 135;
constexpr float AVOID_SPEED = 5;

// True for lengths below 0.00001, which are too short to give a usable direction.
bool IsZero(const Vector3& direction) {
    return SqrMagnitude(direction) < 1e-10f;
}

}  // namespace

void PawnMovement::Describe(Fields& fields) {
    fields.Inspect("movementType", _movementType);
    fields.Inspect("grounded", _grounded);
    fields.Inspect("localVelocity", _localVelocity);
}

void PawnMovement::Initialize(Ref<Pawn> pawn) {
    PawnComponent::Initialize(pawn);
    _rigidbody = pawn->GetRigidbody();
    _collider = pawn->GetCollider();
    const float diameter = 2 * _collider->Radius();
    _colliderDiameterSqr = diameter * diameter;
    _surface.Bind(pawn->GetLevel());

    if (!_rigidbody->IsKinematic()) {
        _rigidbody->SetVelocity(Vec3::ZERO);
        _rigidbody->SetAngularVelocity(Vec3::ZERO);
    }
    _rigidbody->SetPosition(GetTransform()->Position());
    _rigidbody->SetRotation(GetTransform()->Rotation());
    _nextMoveVelocity = _moveVelocity = _localVelocity = Vec3::ZERO;
    _localDirection = Vec3::FORWARD;
    SetSpawnPoint(pawn->GetTransform());
    SetMovementType(MovementType::Grounded, true);
}

void PawnMovement::TogglePhysics(bool enable) {
    // A creature's physics is switched on before its parts are initialised.
    const Ref<Rigidbody> body = _rigidbody ? _rigidbody : GetComponent<Rigidbody>();
    body->SetKinematic(!enable);
    body->SetContinuous(enable);
    // Switching physics on leaves the motion state alone; only switching it off resets the
    // velocities and directions.
    if (enable) return;
    _moveVelocity = _localVelocity = Vec3::ZERO;
    _localDirection = _inputDirection = Vec3::FORWARD;
}

void PawnMovement::MoveInDirection(const Vector3& localDirection, float speedMultiplier, bool force) {
    if (IsZero(localDirection)) return;
    _localDirection = _inputDirection = Normalized(localDirection);
    // The pawn's own directions are updated even while riding. `force` bypasses the mount and
    // orders the pawn itself.
    if (const Ref<Mountable> mount = _pawn->CurrentMountable(); mount && !force) {
        return mount->Movement()->MoveInDirection(localDirection, speedMultiplier);
    }
    GiveOrder(speedMultiplier);
}

void PawnMovement::MoveInDirectionRelativeToPoint(const Vector3& localDirection, const Vector3& point,
                                                  float speedMultiplier, bool force) {
    if (IsZero(localDirection)) return;
    _inputDirection = Normalized(localDirection);
    const Vector3 localPoint = GetTransform()->InverseTransformPoint(point);
    // Points away from `point`, flattened to the pawn's ground plane. A point at local (0, 0, -4)
    // gives (0, 0, 4), so forward input stays forward; one at (0, 0, 4) reverses it.
    const Vector3 ahead(-localPoint.x, 0, -localPoint.z);
    // A point straight above or below gives no heading, so the input is used unturned.
    _localDirection = IsZero(ahead) ? _inputDirection : Quat::LookRotation(ahead, Vec3::UP) * _inputDirection;
    if (const Ref<Mountable> mount = _pawn->CurrentMountable(); mount && !force) {
        return mount->Movement()->MoveInDirectionRelativeToPoint(localDirection, point, speedMultiplier);
    }
    GiveOrder(speedMultiplier);
}

void PawnMovement::MoveToPoint(const Vector3& worldPoint, float speedMultiplier, bool force) {
    // Flattened onto the ground, so height differences neither slow nor tilt the order.
    const Vector3 way = Normalized(ProjectOnPlane(worldPoint - _rigidbody->Position(), _normal));
    MoveInDirection(IsZero(way) ? Vec3::FORWARD : GetTransform()->InverseTransformDirection(way), speedMultiplier,
                    force);
}

void PawnMovement::GiveOrder(float speedMultiplier) {
    // Replaces any earlier order of the same step instead of adding to it. An acceleration of 20
    // with multipliers 0.5 and 1 gives a length of 10.
    _nextMoveVelocity = _localDirection * (_movementData->acceleration * speedMultiplier * _speedDebuffMultiplier);
}

void PawnMovement::OnLateStep(float deltaTime) {
    _moveVelocity = IsZero(_nextMoveVelocity) ? Vec3::ZERO : _nextMoveVelocity;
    _nextMoveVelocity = Vec3::ZERO;
    if (_pawn->CurrentMountable()) FollowMount();
}

void PawnMovement::FollowMount() {
    const Ref<MountableSkin> skin = _pawn->CurrentMountable()->Skin();
    if (!skin) return;
    const Ref<Transform> seat = skin->PawnPoint();
    const Ref<Transform> body = GetTransform();
    // Tilts the pawn just enough to match the seat's up axis and otherwise keeps its own heading.
    const Quaternion upright = Quat::FromToRotation(body->Up(), seat->Up()) * body->Rotation();
    body->SetPose(seat->Position(), upright);
    // The rigidbody gets the same pose as the transform, so the two do not disagree at the next
    // physics step.
    _rigidbody->SetPosition(seat->Position());
    _rigidbody->SetRotation(upright);
}

// Must run while the pawn still has its mount; the copied directions let it go on facing the way
// it rode.
void PawnMovement::OnDismount() {
    const Ref<Mountable> mount = _pawn->CurrentMountable();
    if (!mount) return;
    _inputDirection = mount->Movement()->InputDirection();
    _localDirection = mount->Movement()->LocalDirection();
}

void PawnMovement::SetMovementCooldown(float cooldown) {
    // The later end wins, so a short cooldown cannot cut a longer one: at time 10 with movement
    // blocked until 15, a cooldown of 2 changes nothing.
    if (cooldown > 0) _movementAvailableTime = std::max(_movementAvailableTime, Time::Now() + cooldown);
}

void PawnMovement::AddForce(const Vector3& force) {
    // A velocity change ignores mass, so `force` is in units of speed.
    _rigidbody->AddForce(force, ForceMode::VelocityChange);
}

void PawnMovement::AvoidPawn(Ref<Pawn> pawn) {
    const Vector3 position = _rigidbody->Position();
    const Vector3 towards = Normalized(pawn->GetRigidbody()->Position() - position);
    // Turning by 135 degrees about the ground normal pushes back and to one side: on level ground,
    // about 3.5 away and 3.5 sideways. Two pawns avoiding each other turn the same way round and
    // so part to opposite sides.
    AddForce(Quat::AngleAxis(AVOID_DEGREES, _surface.NormalAt(position)) * towards * AVOID_SPEED);
}

Vector3 PawnMovement::SpawnPosition() const {
    const Transform* parent = _spawn.parent.Get();
    if (!parent) return _spawn.position;
    // The parent's pose, worked out when the point was placed, holds while its stamp reads the same.
    KeptSpawn& kept = _spawnInWorld;
    // The lifetime is compared too, so that another parent with an equal stamp does not get this
    // point.
    if (kept.parent == parent->GetLifetime() && kept.pose == parent->PoseStamp() && !Transform::PoseStale(kept.pose))
        return kept.world;
    const Vector3 world = TransformExt::TransformPointUnscaled(parent->Position(), parent->Rotation(), _spawn.position);
    kept = {parent->GetLifetime(), parent->PoseStamp(), world};
    return world;
}

void PawnMovement::SetSpawnPoint(Ref<Transform> point) {
    SetSpawnPoint(point->Position(), point->Rotation());
}

void PawnMovement::SetSpawnPoint(const Vector3& position, const Quaternion& rotation) {
    // The pose is given in world space; binding it to the current parent makes the point travel
    // with that parent.
    PlaceSpawn({GetTransform()->Parent(), position, rotation});
}

void PawnMovement::SetupOriginalRespawnPoint(Ref<Transform> parent, const Vector3& position,
                                             const Quaternion& rotation) {
    // Only stored, still in world space. It takes effect and is converted when
    // `SetOriginalRespawnPoint` places it.
    _originalSpawn = {parent, position, rotation};
}

void PawnMovement::SetOriginalRespawnPoint() {
    PlaceSpawn(_originalSpawn);
}

void PawnMovement::PlaceSpawn(const SpawnPoint& worldPoint) {
    // The kept result is checked against the parent alone, so without this a new point under an
    // unmoved parent would still answer the old position.
    _spawnInWorld = {};
    _spawn = worldPoint;
    // Under a parent at (10, 0, 0) without rotation, (12, 0, 0) is stored as (2, 0, 0); once the
    // parent is at (20, 0, 0), `SpawnPosition` gives (22, 0, 0).
    if (_spawn.parent) _spawn.position = TransformExt::InverseTransformPointUnscaled(_spawn.parent, _spawn.position);
}
