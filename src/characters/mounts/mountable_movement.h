#pragma once

#include "characters/config/movement_data.h"
#include "characters/mounts/mountable.h"
#include "characters/movement/ground_probe.h"
#include "characters/movement/movement_type.h"
#include "characters/movement/surface.h"
#include "engine/math/quaternion.h"

class GroundTile;

/// Moves a mount over the planet: turns the rider's steering into its body's velocity, keeps it upright on the
/// ground that its kind can stand on, picks the settings of that ground and hurts the rider where the ground does.
class MountableMovement : public MountableComponent {
public:
    static constexpr std::size_t MOST_GROUND_HITS = 5;

    void Initialize(Ref<Mountable> mountable) override;
    void OnLateStep(float deltaTime) override;
    void OnFixedStep(float fixedDeltaTime) override;

    void MoveInDirection(const Vector3& localDirection, float speedMultiplier = 1);
    void MoveInDirectionRelativeToPoint(const Vector3& localDirection, const Vector3& point, float speedMultiplier = 1);
    void MoveToPoint(const Vector3& worldPoint, float speedMultiplier = 1);
    void SetMovementType(MovementType type, bool force = false);
    void SetSpawnPoint(Ref<Transform> point);
    void SetMovementCooldown(float cooldown);
    void AddForce(const Vector3& force);
    /// In the frame of the skin's centre point.
    void AddLocalForce(const Vector3& localForce);

    MovementType GetMovementType() const { return _movementType; }
    bool Grounded() const { return _grounded; }
    const Vector3& Normal() const { return _normal; }
    Ref<Rigidbody> GetRigidbody() const { return _rigidbody; }
    Ref<GroundTile> GetGroundTile() const { return _groundTile; }
    const Asset<MovementData>& GetMovementData() const { return _movementData; }
    const Vector3& MoveVelocity() const { return _moveVelocity; }
    const Vector3& LocalVelocity() const { return _localVelocity; }
    const Vector3& InputDirection() const { return _inputDirection; }
    const Vector3& LocalDirection() const { return _localDirection; }
    void SetLocalDirection(const Vector3& direction) { _localDirection = direction; }
    const Vector3& SpawnPosition() const { return _spawnPosition; }
    const Quaternion& SpawnRotaton() const { return _spawnRotaton; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void UpdateGroundState();
    /// False once the mount is lost.
    bool ApplySurface();

    MovementType _movementType = MovementType::Grounded;
    Ref<GroundTile> _groundTile;
    bool _grounded = false;
    Ref<Rigidbody> _rigidbody;
    Ref<CapsuleCollider> _collider;
    Surface _surface;
    float _movementAvailableTime = 0;            ///< Seconds of game time.
    float _movementTypeChangeAvailableTime = 0;  ///< Seconds of game time.
    Vector3 _normal = Vec3::UP;
    Vector3 _nextMoveVelocity;
    int _groundLayer = 0;
    RaycastHit _groundHit;
    GroundProbe _probe;
    Vector3 _spawnPosition;
    Quaternion _spawnRotaton;
    Asset<MovementData> _movementData;
    Vector3 _moveVelocity;
    Vector3 _localVelocity;
    Vector3 _inputDirection = Vec3::FORWARD;
    Vector3 _localDirection = Vec3::FORWARD;
};
