#pragma once

#include <optional>

#include "characters/movement/ground_probe.h"
#include "characters/movement/surface.h"
#include "characters/pawn/pawn_component.h"
#include "engine/math/quaternion.h"

class BiomeData;
class GroundTile;
class Vehicle;

/// Moves a character's body over the planet. It sits on the body's object.
///
/// A move order is committed at the frame's late step and lasts until the next one, so give it every frame.
class PawnMovement : public PawnComponent {
public:
    void Initialize(Ref<Pawn> pawn) override;
    void OnLateStep(float deltaTime) override;
    void OnFixedStep(float fixedDeltaTime) override;
    void OnReturn() override { _surface.Unbind(); }
    virtual void TogglePhysics(bool enable);

    // Orders. A rider's orders go to its mount unless they are forced.
    virtual void MoveInDirection(const Vector3& localDirection, float speedMultiplier = 1, bool force = false);
    /// Forward is away from the point.
    virtual void MoveInDirectionRelativeToPoint(const Vector3& localDirection, const Vector3& point,
                                                float speedMultiplier = 1, bool force = false);
    virtual void MoveToPoint(const Vector3& worldPoint, float speedMultiplier = 1, bool force = false);
    /// Orders have no effect for this long; the wait is only ever extended.
    void SetMovementCooldown(float cooldown);
    /// A change of velocity.
    void AddForce(const Vector3& force);
    /// Pushes the body aside from another character.
    void AvoidPawn(Ref<Pawn> pawn);
    float SpeedDebuffMultiplier() const { return _speedDebuffMultiplier; }
    void SetMovementDebuff(float value) { _speedDebuffMultiplier = value; }

    // Motion, in the body's own space
    const Vector3& MoveVelocity() const { return _moveVelocity; }
    const Vector3& LocalVelocity() const { return _localVelocity; }
    const Vector3& InputDirection() const { return _inputDirection; }
    /// Where the skin faces.
    const Vector3& LocalDirection() const { return _localDirection; }
    void SetLocalDirection(const Vector3& direction) { _localDirection = direction; }

    // The ground
    MovementType GetMovementType() const { return _movementType; }
    virtual void SetMovementType(MovementType type, bool force = false);
    const Asset<MovementData>& GetMovementData() const { return _movementData; }
    /// Up, in world space.
    const Vector3& Normal() const { return _normal; }
    bool Grounded() const { return _grounded; }
    bool GroundTileFound() const { return static_cast<bool>(_groundTile); }
    Ref<GroundTile> GetGroundTile() const { return _groundTile; }
    /// Absent without a tile or a biome.
    Asset<BiomeData> GetGroundTileBiomeData() const;
    /// Looks for the ground at once, for a character put somewhere else between physics steps.
    void FindGround();
    Ref<Rigidbody> GetRigidbody() const { return _rigidbody; }
    float ColliderDiameterSqr() const { return _colliderDiameterSqr; }
    /// Leaves the vehicle that the character stands on.
    void Detach();
    /// Keeps the heading of the mount.
    void OnDismount();

    // The respawn point, which moves with its parent
    Ref<Transform> SpawnParent() const { return _spawn.parent; }
    Vector3 SpawnPosition() const;
    const Quaternion& SpawnRotaton() const { return _spawn.rotation; }
    void SetSpawnPoint(Ref<Transform> point);
    void SetSpawnPoint(const Vector3& position, const Quaternion& rotation);
    /// Stores the point that `SetOriginalRespawnPoint` goes back to.
    void SetupOriginalRespawnPoint(Ref<Transform> parent, const Vector3& position, const Quaternion& rotation);
    void SetOriginalRespawnPoint();

    void Describe(Fields& fields) override;

protected:
    virtual void SetGroundTile(Ref<GroundTile> newGroundTile) { _groundTile = newGroundTile; }

private:
    struct SpawnPoint {
        Ref<Transform> parent;
        Vector3 position;
        Quaternion rotation = Quat::IDENTITY;
    };

    void GiveOrder(float speedMultiplier);
    void FollowMount();
    void CheckGround();
    int GroundLayer() const;
    void ApplyHazards(int layer);
    /// Answers whether the character stands on a vehicle's deck.
    bool FollowGround(int layer);
    bool Board();
    void SetParentWithSkin(Ref<Transform> parent);
    void Move(float deltaTime, bool inWater);
    float SpeedCap(bool inWater) const;
    void Align(float deltaTime);
    void PlaceSpawn(const SpawnPoint& worldPoint);

    Ref<Rigidbody> _rigidbody;
    Ref<CapsuleCollider> _collider;
    float _colliderDiameterSqr = 0;
    Surface _surface;
    GroundProbe _probe;
    Vector3 _normal = Vec3::UP;
    /// The last turn towards the ground's normal, with what it was worked out from: a character at rest aligns the
    /// same turn to the same normal every step.
    struct Alignment {
        Quaternion from;
        Vector3 normal;
        float share = 0;
        Quaternion to;
        bool operator==(const Alignment& other) const;
    };
    std::optional<Alignment> _alignment;
    bool _grounded = false;
    Ref<GroundTile> _groundTile;
    MovementType _movementType = MovementType::Grounded;
    Asset<MovementData> _movementData;
    float _movementAvailableTime = 0;            ///< Seconds of game time.
    float _movementTypeChangeAvailableTime = 0;  ///< Seconds of game time.
    float _speedDebuffMultiplier = 1;
    Vector3 _nextMoveVelocity;
    Vector3 _moveVelocity;
    Vector3 _localVelocity;
    Vector3 _inputDirection;
    Vector3 _localDirection = Vec3::FORWARD;
    bool _atachedToVehicle = false;
    Ref<Vehicle> _currentVehicle;
    SpawnPoint _spawn;  ///< Its position is in the parent's space, without the scale.
    /// The spawn's point in the world, kept with the parent's pose that it was worked out from: a camp stands still.
    struct KeptSpawn {
        Lifetime parent;
        std::uint32_t pose = 0;
        Vector3 world;
    };
    mutable KeptSpawn _spawnInWorld;
    SpawnPoint _originalSpawn;  ///< Its position is in world space.
};
