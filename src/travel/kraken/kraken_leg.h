/*
 * Declares a tentacle that is both striker and target: other code hurts it through IAttackable,
 * while its own detectors find what it hits. Its state lies in three separate flags: _activated
 * while it takes part in the fight, _alive until it is cut, and _attacking while a strike is
 * pending or running. A cut tentacle stays activated until Deactivate, which resets all three.
 */
#pragma once

#include "foundation/animation/redirects.h"
#include "foundation/utilities/optional.h"
#include "foundation/utilities/range.h"
#include "shell/pools/effect_manager.h"
#include "world/level/attackable.h"

class Animator;
class AnimatorEventHandler;
class CameraShakeImpactData;
class Gib;
class Kraken;
class KrakenLegData;
class KrakenLegUI;
class TrailRenderer;

/// A tentacle of the kraken. Its strike clip says when it hurts and when it can be hurt.
class KrakenLeg : public Component, public Interfaces::IAttackable {
public:
    // Call once, before the rest; a second call would add the detector listeners again.
    void Initialize(Ref<Kraken> kraken);
    void Activate();
    /// Makes it whole again and lets it sink.
    void Deactivate(bool force = false);
    // Does nothing once the tentacle is cut.
    void StartAttack(bool swipe);
    void Death();
    void OnLateStep(float deltaTime);

    bool Alive() const override { return _alive; }
    Data::Pawns::Gang GetGang() const override;
    // A tentacle is no pawn, so whoever hits one has to expect null here.
    Ref<Pawn> GetPawn() override { return nullptr; }
    void Damage(float damage, AttackType attackType, Ref<Pawn> attacker) override;

    float HealthFull() const { return _healthFull; }
    // The exact value; the bar follows it with a lag.
    float HealthCurrent() const { return _healthCurrent; }
    /// Where it strikes.
    Ref<Transform> TileDetector() const { return tileDetector; }
    bool Activated() const { return _activated; }
    // True from StartAttack on, the delay included.
    bool Attacking() const { return _attacking; }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void ListenToClips();
    void RestoreHealth();
    void RestoreTip();
    void Disarm();
    Routine StrikeAfterDelay(bool swipe);
    void OnDetected(Ref<Collider> collider);
    void Attack(Ref<Interfaces::IAttackable> attackable);
    void HandleKnockback(Ref<Pawn> target) const;
    void AttackEffect();
    void TakeFixedDamage();
    void ShowDamage(float damage) const;
    void Cut();
    void ToggleTrails(bool enable);
    void ToggleInteractionDetectors(bool enable);
    void ToggleAttackableColliders(bool enable);

    Asset<CameraShakeImpactData> shakeData;
    Asset<KrakenLegData> krakenLegData;
    Ref<KrakenLegUI> ui;
    Ref<Gib> legTipGib;
    Ref<Transform> billboard;
    Ref<Transform> billboardPoint;
    Ref<Transform> tileDetector;
    Ref<SceneObject> krakenLegFull;
    Ref<SceneObject> krakenLegCut;
    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    std::vector<Ref<TrailRenderer>> trails;
    std::vector<InteractionDetector> interactionDetectors;
    RangeF delay;  ///< Seconds before a strike.
    // On from Activate until Death or Deactivate, whether or not a strike runs.
    Ref<Collider> baseCollider;
    // On only while the strike clip allows it.
    std::vector<Ref<Collider>> attackableColliders;
    Ref<Transform> attackEffectPoint;
    Optional<std::vector<Effect>> attackEffects;
    SceneEvent<> onActivate;
    SceneEvent<> onDeactivate;
    SceneEvent<> onCut;
    SceneEvent<> onDeath;

    Ref<Kraken> _kraken;
    // Copied from krakenLegData at each restore, so a change in the asset counts from then on.
    float _healthFull = 0;
    float _healthCurrent = 0;
    bool _alive = true;
    bool _activated = false;
    bool _attacking = false;
    // Kept so that Disarm can stop a strike still in its delay.
    RoutineToken _strike;
    std::vector<Ref<Collider>> _detectedColliders;  ///< Hit by the running strike.
    // Where the tip belongs while uncut, with the pose below relative to it.
    Ref<Transform> _tipParent;
    Vector3 _tipLocalPosition;
    Quaternion _tipLocalRotation;
};
