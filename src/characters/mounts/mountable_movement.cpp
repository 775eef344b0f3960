/*
 * Turns steering orders into the motion of the mount's rigidbody. An order leaves an acceleration,
 * which the late step hands to the physics step and then clears, so steering has to be ordered
 * anew for every frame. The physics step takes the surface normal, probes the ground, applies what
 * the surface does to rider and mount, and then sets velocity and rotation. The movement type
 * found on the way selects the data that all this calculates with.
 */
#include "characters/mounts/mountable_movement.h"

#include "characters/effects/pawn_effects.h"
#include "characters/mounts/mountable_data.h"
#include "characters/mounts/mountable_skin.h"
#include "characters/pawn/pawn.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "travel/vehicles/vehicle.h"
#include "world/level/level.h"
#include "world/planet/planet.h"
#include "world/tiles/ground_tile.h"

REGISTER_COMPONENT(MountableMovement);

namespace {

constexpr float TYPE_CHANGE_SECONDS = 0.2f;

// Compares squared lengths, so a vector shorter than about 0.00001 counts as zero.
bool IsZero(const Vector3& vector) {
    return SqrMagnitude(vector) < 9.99999944e-11f;
}

const AssetData::LayerMasks& Masks() {
    return AssetManager::Assets().layers;
}

}  // namespace

void MountableMovement::Describe(Fields& fields) {
    fields.Inspect("movementType", _movementType);
    fields.Inspect("grounded", _grounded);
    fields.Inspect("localVelocity", _localVelocity);
}

void MountableMovement::Initialize(Ref<Mountable> mountable) {
    MountableComponent::Initialize(mountable);
    _rigidbody = mountable->GetRigidbody();
    _collider = mountable->GetCollider();
    _surface.Bind(mountable->GetLevel());
    const Ref<Transform> body = mountable->GetTransform();
    _rigidbody->SetPosition(body->Position());
    _rigidbody->SetRotation(body->Rotation());
    _nextMoveVelocity = _moveVelocity = _localVelocity = Vec3::ZERO;
    _inputDirection = _localDirection = Vec3::FORWARD;
    SetSpawnPoint(body);
    // Forced, because the type may already be Grounded, and the data, the collider's size and the
    // skin would then stay unset.
    SetMovementType(MovementType::Grounded, true);
}

void MountableMovement::Teardown() {
    _surface.Unbind();
}

// Orders

void MountableMovement::MoveInDirection(const Vector3& localDirection, float speedMultiplier) {
    // An empty direction is no order to stop: the last direction and an order given earlier in the
    // frame remain.
    if (IsZero(localDirection)) return;
    _localDirection = _inputDirection = Normalized(localDirection);
    // This is an acceleration despite the name. With an acceleration of 10, a multiplier of 0.5
    // and a step of 0.02 seconds, a physics step adds 5 * 0.02 = 0.1 to the speed.
    _nextMoveVelocity = _localDirection * (_movementData->acceleration * speedMultiplier);
}

// Reads the direction as seen from the point, so that forward leads away from it.
void MountableMovement::MoveInDirectionRelativeToPoint(const Vector3& localDirection, const Vector3& point,
                                                       float speedMultiplier) {
    if (IsZero(localDirection)) return;
    _inputDirection = Normalized(localDirection);
    const Vector3 localPoint = GetTransform()->InverseTransformPoint(point);
    // The flat way from the point to the mount. A point at local (0, 5, -10) gives (0, 0, 10) and
    // leaves the input as it is; one at (10, 0, 0) turns forward into -x. A point straight above
    // or below gives no way, and the input is used unturned.
    const Vector3 ahead(-localPoint.x, 0, -localPoint.z);
    _localDirection = IsZero(ahead) ? _inputDirection : Quat::LookRotation(ahead, Vec3::UP) * _inputDirection;
    _nextMoveVelocity = _localDirection * (_movementData->acceleration * speedMultiplier);
}

void MountableMovement::MoveToPoint(const Vector3& worldPoint, float speedMultiplier) {
    const Vector3 way = Normalized(ProjectOnPlane(worldPoint - _rigidbody->Position(), GetTransform()->Up()));
    // A point with no way along the ground, such as one straight above, sends the mount forward
    // instead of stopping it.
    MoveInDirection(IsZero(way) ? Vec3::FORWARD : GetTransform()->InverseTransformDirection(way), speedMultiplier);
}

void MountableMovement::OnLateStep(float deltaTime) {
    // Tiny values become exactly zero, because the mount's idle check asks for a magnitude above
    // zero.
    _moveVelocity = IsZero(_nextMoveVelocity) ? Vec3::ZERO : _nextMoveVelocity;
    _nextMoveVelocity = Vec3::ZERO;
}

void MountableMovement::SetSpawnPoint(Ref<Transform> point) {
    _spawnPosition = point->Position();
    _spawnRotaton = point->Rotation();
}

void MountableMovement::SetMovementCooldown(float cooldown) {
    // A shorter cooldown does not cut a longer one: 3 seconds set at time 10 last until 13, even
    // if 1 second is set at 11.
    if (cooldown > 0) _movementAvailableTime = std::max(_movementAvailableTime, Time::Now() + cooldown);
}

void MountableMovement::AddForce(const Vector3& force) {
    _rigidbody->AddForce(force, ForceMode::VelocityChange);
    // The skin has a rigidbody of its own and gets the same push, so that it does not fall behind
    // the body.
    if (_mountable->Skin()) _mountable->Skin()->GetRigidbody()->AddForce(force, ForceMode::VelocityChange);
}

// The force is read along the axes of the skin's centre point, so a skin must be present.
void MountableMovement::AddLocalForce(const Vector3& localForce) {
    const Ref<Transform> centre = _mountable->Skin()->CenterPoint();
    AddForce(Quat::LookRotation(centre->Forward(), centre->Up()) * localForce);
}

// The physics step

void MountableMovement::OnFixedStep(float fixedDeltaTime) {
    // Taken first, because both the ground probe and the alignment at the end use it.
    _normal = _surface.NormalAt(_rigidbody->Position());
    UpdateGroundState();
    // False means that the mount was destroyed on this ground, so nothing more may be done to it
    // in this step.
    if (_grounded && !ApplySurface()) return;

    Vector3 velocity = GetTransform()->InverseTransformDirection(_rigidbody->Velocity());
    velocity -= velocity * (_movementData->damping * fixedDeltaTime);
    // A cooldown holds back the steering alone; damping and falling go on.
    if (Time::Now() >= _movementAvailableTime) velocity += _moveVelocity * fixedDeltaTime;
    Vector3 horizontal(velocity.x, 0, velocity.z);
    // Limits the speed along the ground and leaves falling out of it. With a limit of 8, (6, 0, 8)
    // of length 10 becomes (4.8, 0, 6.4).
    if (Magnitude(horizontal) > _movementData->maxVelocity) {
        horizontal = Normalized(horizontal) * _movementData->maxVelocity;
    }
    if (_grounded) {
        _surface.Land(*_rigidbody, _groundHit.point);
    } else {
        horizontal.y = _surface.Fall(velocity.y, fixedDeltaTime);
        _surface.Rescue(*_rigidbody, GetPlanet()->GetTransform()->Position());
    }
    _localVelocity = horizontal;
    _rigidbody->SetVelocity(GetTransform()->TransformDirection(_localVelocity));

    const Quaternion rotation = GetTransform()->Rotation();
    // Turns the mount's up onto the normal by the shortest way, which keeps its heading as far as
    // possible. An alignment speed of 10 with a step of 0.02 covers a fifth of the remaining turn.
    const Quaternion upright = Quat::FromToRotation(GetTransform()->Up(), _normal) * rotation;
    _rigidbody->SetRotation(Quat::Slerp(rotation, upright, _movementData->alignmentSpeed * fixedDeltaTime));
}

void MountableMovement::UpdateGroundState() {
    const Ref<Collider> nearest =
        _probe.Cast(*_collider, *_movementData, _normal, nullptr, Masks().ground, MOST_GROUND_HITS);
    if (!nearest) {
        _groundTile = nullptr;
        _grounded = false;
        _groundLayer = 0;
        return;
    }
    const Ref<GroundTile> tile = nearest->GetComponentInParents<GroundTile>();
    const RaycastHit& hit = _probe.GroundHit();
    // On a tile its surface mesh decides the layer, not the collider that was hit.
    const int layer = (tile ? tile->SurfaceMeshCollider() : hit.collider)->GetObject()->Layer();
    // Ground that the kind cannot stand on leaves it at the height of the last that it could.
    if (!GetMountableData()->visibleLayers.Contains(layer)) return;
    _grounded = true;
    _groundTile = tile;
    _groundHit = hit;
    _groundLayer = layer;
}

// Returns false when the ground destroys the mount. Debuffs need a rider, so a free mount can
// stand on lava or poison without effect.
bool MountableMovement::ApplySurface() {
    const Ref<Pawn> rider = _mountable->Active() ? _mountable->GetPawn() : nullptr;
    if (Masks().death.Contains(_groundLayer) && !GetMountableData()->ignoreDeathLayer) {
        // The rider was fetched beforehand, because its death deactivates the mount and clears the
        // mount's own reference.
        if (rider) rider->Kill(AttackType::None);
        _mountable->Destroy();
        return false;
    }
    if (rider && Masks().lava.Contains(_groundLayer)) {
        rider->Effects()->AddDefaultDebuff(Data::PawnDebuffType::Fire);
    } else if (rider && Masks().poison.Contains(_groundLayer)) {
        rider->Effects()->AddDefaultDebuff(Data::PawnDebuffType::Poison);
    }

    if (Masks().water.Contains(_groundLayer)) {
        // Swimming starts at once, without waiting for the delay that the other types keep.
        SetMovementType(MovementType::Swimming);
        if (rider) rider->Effects()->RemoveDebuff(Data::PawnDebuffType::Fire);
        return true;
    }
    // Holds the type for 0.2 seconds after a change, so that the seam between two surfaces does
    // not switch it back and forth.
    if (Time::Now() < _movementTypeChangeAvailableTime) return true;
    const MovementType type = MovementTypeOfGround(_groundLayer);
    if (type != MovementType::Vehicle && type != MovementType::VehiclePuzzle) {
        SetMovementType(type);
    } else if (_groundHit.collider && _groundHit.collider->GetComponentInParents<Vehicle>()) {
        // A mount does not ride on a vehicle: the rider gets off, and the movement type stays as
        // it was.
        _mountable->Deactivate();
    }
    return true;
}

void MountableMovement::SetMovementType(MovementType type, bool force) {
    if (!force && type == _movementType) return;
    _movementType = type;
    // A type without data of its own keeps the data in use, so the first call has to find some for
    // the lines below.
    if (const Asset<MovementData> data = SelectMovementData(GetMountableData()->movementDatas, type)) {
        _movementData = data;
    }
    _collider->SetHeight(_movementData->bodyColliderHeight);
    _collider->SetCenter(_movementData->bodyColliderCenter);
    if (_mountable->Skin()) _mountable->Skin()->SetMovementType(type);
    _movementTypeChangeAvailableTime = Time::Now() + TYPE_CHANGE_SECONDS;
}
