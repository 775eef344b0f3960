#pragma once

#include "characters/combat/health_event.h"
#include "characters/effects/debuff_types.h"
#include "characters/movement/movement_type.h"
#include "foundation/animation/orientation.h"
#include "foundation/processes/process_handle.h"
#include "shell/pools/pool_manager.h"
#include "world/level/attackable.h"

class AccessorySpawner;
class Animator;
class AnimatorEventHandler;
class LevelElement;
class MeshRenderer;
class PawnParticles;
class Renderer;
class Rigidbody;

/// The visible body of a character: it follows the physics body, relays its clips' events and takes the hits.
class PawnSkin : public Component, public IPoolable, public Interfaces::IAttackable {
public:
    /// `change` plays the change particles instead of the spawn particles.
    void Initialize(Ref<Pawn> pawn, Template<PawnSkin> skinTemplate, bool change);
    bool Initialized() const { return _initialized; }
    /// The key of its pool.
    Template<PawnSkin> SkinTemplate() const { return _skinTemplate; }
    void OnSpawn() override {}
    void OnReturn() override;
    void OnDeath(AttackType attackType);
    void OnDespawn() { OnDeath(AttackType::None); }

    // Following the character
    void OnLateStep(float deltaTime);
    void SetMovementType(MovementType movementType);
    /// Something else moves the skin, which only measures its speed.
    void ToggleManualMovement(bool enable) { _manualMovement = enable; }
    bool ManualMovement() const { return _manualMovement; }
    /// Scale the model to 1, and back to what it was authored with.
    void NormalizeScale(bool animate);
    void ScaleToDefault() { AnimateScale(_defaultScale); }

    // Being hit
    /// Always false: a skin is never taken for a live target.
    bool Alive() const override { return false; }
    Data::Pawns::Gang GetGang() const override;
    Ref<Pawn> GetPawn() override { return _pawn; }
    void Damage(float damage, AttackType attackType, Ref<Pawn> attacker) override;
    /// A boss takes only a share.
    void DamageByPet(float damage, AttackType attackType, Ref<Pawn> attacker);
    const std::vector<Ref<Collider>>& AttackableColliders() const { return attackableColliders; }
    bool AttackableCollidersContains(Ref<Collider> collider) const;
    void ToggleAttackableColliders(bool enable);
    const std::vector<HealthEvent>& HealthEvents() const { return _pendingHealthEvents; }
    void ExecuteHealthEvents(int newHealth);

    // Particles
    void Sleep();
    void WakeUp();
    void StartBoost();
    void StopBoost();
    void StartHeal();
    void StopHeal();
    void EnableCurse(bool enable);
    void EnableProtectionShield();
    void DisableProtectionShield();
    /// For fire, poison and freeze only.
    void ActivateDebuff(Data::PawnDebuffType debuffType);
    void DeactivateDebuff(Data::PawnDebuffType debuffType);

    /// Clears the animator's "Dizzy" and "Special".
    void ResetBossSpecialState();

    Ref<Rigidbody> GetRigidbody() const { return rigidbody; }
    Ref<Animator> GetAnimator() const { return animator; }
    Ref<AnimatorEventHandler> GetAnimatorEventHandler() const { return animatorEventHandler; }
    Ref<PawnParticles> GetPawnParticles() const { return pawnParticles; }
    /// The first renderer of the model.
    Ref<MeshRenderer> SkinnedMeshRenderer() const;
    const std::vector<Ref<Renderer>>& IgnoreMaterialOverride() const { return ignoreMaterialOverride; }
    Ref<Transform> CenterPoint() const { return centerPoint; }
    Ref<Transform> BillboardPoint() const { return billboardPoint; }
    Ref<Transform> HeadPoint() const { return headPoint; }
    Ref<Transform> ChestPoint() const { return chestPoint; }
    Ref<Transform> LeftHandPoint() const { return leftHandPoint; }
    Ref<Transform> RightHandPoint() const { return rightHandPoint; }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void OnDeactivated() override { _scaleProcess.Kill(); }

    void PlaceOnPawn();
    void PlayEntrance(bool change);
    void FollowBody(float deltaTime);
    const Quaternion& OrientationTurn();
    void FollowMount();
    void MeasureSpeed(float deltaTime);
    void AnimateScale(const Vector3& target);

    // What the clips raise
    void RegisterAnimationEvents();
    void StartInteraction();
    void StopInteraction();
    void FinishAction();
    void BossSpecialStarted();
    void BossSpecialEnded();
    void EndDizzy();
    void Footstep();
    void WingFlap();
    void Swim();
    void BossMelee();
    void PawnSpecial();
    void PawnSpecialAttack();

    Ref<Rigidbody> rigidbody;
    Ref<PawnParticles> pawnParticles;
    std::vector<Ref<Collider>> attackableColliders;
    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    Ref<Transform> centerPoint, billboardPoint, headPoint, chestPoint, leftHandPoint, rightHandPoint;
    Ref<AccessorySpawner> accessorySpawner;
    std::vector<Ref<Renderer>> ignoreMaterialOverride;
    std::vector<Ref<LevelElement>> levelElements;
    SceneEvent<> onInitialize;
    std::vector<HealthEvent> healthEvents;

    Ref<Pawn> _pawn;
    Template<PawnSkin> _skinTemplate;
    Orientation _orientation;  ///< Relative to the body.
    /// The orientation's turn, made anew only when its angles hold other bits.
    Vector3 _turnedAngles;
    Quaternion _orientationTurn;
    bool _turnKnown = false;
    Vector3 _previousPosition;
    /// The turn towards the body's heading, kept with the heading that it was made for: a character that stands or
    /// walks straight on keeps its heading from frame to frame.
    Vector3 _facedHeading;
    Quaternion _facing;
    bool _facingKnown = false;
    Vector3 _defaultScale = Vec3::ONE;
    float _velocity = 0;
    bool _initialized = false;
    bool _manualMovement = false;
    bool _soundDisabled = false;
    bool _isHealing = false;
    std::vector<HealthEvent> _pendingHealthEvents;
    ProcessHandle _scaleProcess{"PawnSkin/Scale"};
};
