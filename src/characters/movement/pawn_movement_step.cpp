// A character's physics step: the ground, what it does to the character, and the motion over it.

#include <cstring>

#include "characters/attributes/pawn_attributes.h"
#include "characters/bosses/boss.h"
#include "characters/config/pawn_data.h"
#include "characters/effects/pawn_effects.h"
#include "characters/movement/pawn_movement.h"
#include "characters/pawn/pawn_state.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/utilities/developer_hook.h"
#include "shell/config/asset_data.h"
#include "shell/publisher/remotes.h"
#include "travel/vehicles/vehicle.h"
#include "world/level/level.h"
#include "world/planet/planet.h"
#include "world/tiles/ground_tile.h"

namespace {

// Seconds after a change of type during which FollowGround picks no new dry-land type, so a body
// on the seam of two layers does not swap colliders and parameters every step.
constexpr float TYPE_CHANGE_SECONDS = 0.2f;

const AssetData::LayerMasks& Masks() {
    return AssetManager::Assets().layers;
}

}  // namespace

// The ground is found first because the hazards, the movement type and the motion read the tile,
// the hit and the normal that it leaves. A kinematic body stops after that: its ground stays
// known, but nothing here moves it.
void PawnMovement::OnFixedStep(float fixedDeltaTime) {
    FindGround();
    if (_rigidbody->IsKinematic()) return;

    bool onDeck = false;
    bool inWater = false;
    if (_grounded) {
        const int layer = GroundLayer();
        // ApplyHazards may kill the character. Comparing Life() before and after also catches a
        // life that ended inside the call, so the rest of the step does not act on a body that is
        // dead or has begun another life.
        const int life = _pawn->Life();
        ApplyHazards(layer);
        if (_pawn->Life() != life || !_pawn->Alive()) return;
        onDeck = FollowGround(layer);
        inWater = _movementType == MovementType::Swimming && Masks().water.Contains(layer);
    }
    // onDeck stays false without ground, so a character that jumps or falls off a deck lets go of
    // the vehicle here too.
    if (!onDeck && _atachedToVehicle) Detach();

    // Move converts the velocity into the body's space and back with one rotation. Align turns the
    // body only afterwards, so the turn does not bend the velocity of this step.
    Move(fixedDeltaTime, inWater);
    Align(fixedDeltaTime);
}

void PawnMovement::FindGround() {
    // The probe is cast along this normal, so it has to be fresh before CheckGround runs.
    _normal = _surface.NormalAt(_rigidbody->Position());
    CheckGround();
}

void PawnMovement::CheckGround() {
    const Ref<Collider> ground = _probe.Cast(*_collider, *_movementData, _normal, _pawn);
    _grounded = static_cast<bool>(ground);
    if (ground) {
        SetGroundTile(ground->GetComponentInParents<GroundTile>());
    } else if (_groundTile) {
        // The field is emptied before the old tile hears of it, so a callback that asks this
        // component for its tile already gets none.
        std::exchange(_groundTile, nullptr)->OnPlayerExitTile();
    }
}

// Call it only while grounded: without a tile it reads the collider of the probe's last hit. With
// a tile, the layer of the tile's surface mesh decides, even if the probe touched another collider
// of that tile.
int PawnMovement::GroundLayer() const {
    const Ref<Collider> surface = _groundTile ? _groundTile->SurfaceMeshCollider() : _probe.GroundHit().collider;
    return surface->GetObject()->Layer();
}

Asset<BiomeData> PawnMovement::GetGroundTileBiomeData() const {
    return _groundTile ? _groundTile->GetBiomeData() : nullptr;
}

// At most one hazard acts in a step, and death comes before lava and poison for a layer that is in
// several masks. It runs on every grounded step, so a debuff is added again for as long as the
// character stands there.
void PawnMovement::ApplyHazards(int layer) {
    if (Masks().death.Contains(layer)) {
        _pawn->Kill(AttackType::None);
    } else if (Masks().lava.Contains(layer)) {
        _pawn->Effects()->AddDefaultDebuff(Data::PawnDebuffType::Fire);
    } else if (Masks().poison.Contains(layer)) {
        _pawn->Effects()->AddDefaultDebuff(Data::PawnDebuffType::Poison);
    }
}

// The order is the priority. Sleep beats water, water beats dry land, and both are tested before
// the wait, so they take effect at once even just after another change.
bool PawnMovement::FollowGround(int layer) {
    if (_pawn->State()->Sleeping()) {
        SetMovementType(MovementType::Sleeping);
        return false;
    }
    if (Masks().water.Contains(layer)) {
        SetMovementType(MovementType::Swimming);
        // This and the line below run on every step in water, not only on entry, because the early
        // return in SetMovementType does not cover them.
        _pawn->Drop(true);
        _pawn->Effects()->RemoveDebuff(Data::PawnDebuffType::Fire);
        return false;
    }
    // After a change at 10.0 s, a step at 10.1 s keeps the type whatever the layer is; from about
    // 10.2 s the layer chooses again.
    if (Time::Now() < _movementTypeChangeAvailableTime) return false;

    const MovementType type = MovementTypeOfGround(layer);
    SetMovementType(type);
    if (type == MovementType::Underwater) _pawn->Drop(false);
    return (type == MovementType::Vehicle || type == MovementType::VehiclePuzzle) && Board();
}

void PawnMovement::SetMovementType(MovementType type, bool force) {
    // Asking for the current type does nothing, so it does not restart the wait either. Forcing it
    // applies the collider, the skin and the wait again.
    if (type == _movementType && !force) return;
    _movementType = type;
    // Sleeping has no parameters of its own, so the previous set stays and sizes the collider
    // below. One must therefore be in place before a type without data is set.
    if (const Asset<MovementData> data = SelectMovementData(PawnData()->movementDatas, type)) _movementData = data;
    _collider->SetHeight(_movementData->bodyColliderHeight);
    _collider->SetCenter(_movementData->bodyColliderCenter);
    if (_pawn->SkinSet()) _pawn->Skin()->SetMovementType(type);
    _movementTypeChangeAvailableTime = Time::Now() + TYPE_CHANGE_SECONDS;
}

// Fails when the layer says vehicle but no parent of the hit collider is one. The body is
// reparented only for a new vehicle, so the comparison must come before the fields are updated.
bool PawnMovement::Board() {
    const Ref<Vehicle> vehicle = _probe.GroundHit().collider->GetComponentInParents<Vehicle>();
    if (!vehicle) return false;
    if (!_atachedToVehicle || vehicle != _currentVehicle) SetParentWithSkin(vehicle->GetTransform());
    _currentVehicle = vehicle;
    _atachedToVehicle = true;
    return true;
}

void PawnMovement::Detach() {
    Ref<Transform> parent = _pawn->InitialParent();
    // The initial parent may itself belong to a vehicle. Going back to it would leave the
    // character riding along, so the level becomes the parent instead.
    if (parent && parent->GetComponentInParents<Vehicle>(true)) parent = _pawn->GetLevel()->GetTransform();
    _atachedToVehicle = false;
    _currentVehicle = nullptr;
    SetParentWithSkin(parent);
}

void PawnMovement::SetParentWithSkin(Ref<Transform> parent) {
    GetTransform()->SetParent(parent);
    if (_pawn->SkinSet()) _pawn->SkinTransform()->SetParent(parent);
}

void PawnMovement::Move(float deltaTime, bool inWater) {
    Vector3 velocity = GetTransform()->InverseTransformDirection(_rigidbody->Velocity());
    // The move velocity acts as an acceleration. With damping 10 and a step of 0.02 s, a speed of
    // 5 drops to 4, and a move velocity of 100 then adds 2, giving 6. Damping times the step has
    // to stay below 1, or the velocity changes sign.
    velocity -= velocity * (_movementData->damping * deltaTime);
    if (Time::Now() >= _movementAvailableTime) velocity += _moveVelocity * deltaTime;

    // The vertical part is left out so that the cap limits only motion along the ground. On the
    // ground it stays 0 and Land sets the height; in the air Fall puts it back below.
    _localVelocity = {velocity.x, 0, velocity.z};
    // A charging boss runs as fast as its charge drives it.
    const Ref<Boss> boss = _pawn.As<Boss>();
    const float cap = SpeedCap(inWater);
    if (!(boss && boss->IsCharging()) && Magnitude(_localVelocity) > cap)
        _localVelocity = Normalized(_localVelocity) * cap;

    if (_grounded) {
        _surface.Land(*_rigidbody, _probe.GroundHit().point);
    } else {
        _localVelocity.y = _surface.Fall(velocity.y, deltaTime);
        _surface.Rescue(*_rigidbody, _pawn->GetLevel()->GetPlanet()->GetTransform()->Position());
    }
    _rigidbody->SetVelocity(GetTransform()->TransformDirection(_localVelocity));
}

float PawnMovement::SpeedCap(bool inWater) const {
    // The factor is 1 for everyone but players and enters the cap twice. With a maximum of 4 and a
    // bonus of 0.5, a factor of 1 gives 6; a factor of 2 gives 4 * (1 + 1) = 8, doubled to 16. At
    // zero or below, the last multiplication is skipped.
    const float factor =
        _pawn.Is<Player>() ? Remotes::Config().movementSpeed * DeveloperSwitches::PlayerSpeedMultiplier : 1;
    Pawns::Attributes::PawnAttributes& attributes = *_pawn->Attributes();
    const float bonus =
        (inWater ? attributes.WaterMovementSpeedMultiplier() : attributes.GroundMovementSpeedMultiplier()).Value();
    const float cap = _movementData->maxVelocity * (1 + factor * bonus);
    return factor > 0 ? factor * cap : cap;
}

bool PawnMovement::Alignment::operator==(const Alignment& other) const {
    // By the bits: a turn or a normal that differs only in the sign of a zero may give another turn.
    return std::memcmp(&from, &other.from, sizeof from) == 0 &&
           std::memcmp(&normal, &other.normal, sizeof normal) == 0 &&
           std::memcmp(&share, &other.share, sizeof share) == 0;
}

void PawnMovement::Align(float deltaTime) {
    const Quaternion rotation = GetTransform()->Rotation();
    // The share is the part of the remaining lean that one step removes: speed 5 and a step of
    // 0.02 s give 0.1, so a lean of 30 degrees becomes 27, then 24.3. The empty last member is the
    // result and takes no part in the comparison.
    Alignment alignment{rotation, _normal, _movementData->alignmentSpeed * deltaTime, {}};
    if (!_alignment || !(*_alignment == alignment)) {
        // The body's up is its turn's, so that the turn and the normal settle what it aligns to.
        const Quaternion upright = Quat::FromToRotation(GetTransform()->Up(), _normal) * rotation;
        alignment.to = Quat::Slerp(rotation, upright, alignment.share);
        _alignment = alignment;
    }
    _rigidbody->SetRotation(_alignment->to);
}
