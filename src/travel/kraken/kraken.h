#pragma once

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "shell/pools/effect_manager.h"
#include "world/conditions/multiple_condition_event_object.h"
#include "world/level/level_element.h"

class Animator;
class AnimatorEventHandler;
class Collider;
class GroundTile;
class KrakenData;
class KrakenLeg;
class ParticleSystem;
class Player;
enum class LevelSurfaceType : int;

/// The sea boss. Its tentacles slam the tiles around it in turn and it poisons the water, until the last is cut. The
/// level's events start and stop the fight.
class Kraken : public LevelElement, public IUpdate, public ILateStep, public IMultipleConditionEventObject {
public:
    /// A tile that can be struck, with the warning that shows on it.
    struct TargetTile {
        void Describe(Fields& fields);

        Ref<GroundTile> groundTile;
        Effect telegraphingEffect;
    };

    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnUpdate(float deltaTime, bool force) override;
    void OnLateStep(float deltaTime, bool force) override;
    void RegisterMultipleConditionEventObject() override;
    std::vector<Ref<MultipleConditionEvent>> GetMultipleConditionEvents() const override;

    void Activate();
    /// Also needed after its death, to end the boss fight.
    void Deactivate();
    /// Takes back its death, during a fight.
    void ResetToInitialState();
    void PlayerDeath();
    /// After a tentacle was hurt.
    void Damage();
    void TogglePoison(bool enable);

    const Asset<KrakenData>& GetKrakenData() const { return krakenData; }
    const std::vector<Ref<KrakenLeg>>& KrakenLegs() const { return krakenLegs; }
    bool Activated() const { return _activated; }
    bool Alive() const { return _alive; }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void Teardown() override;
    void SetSurfaceType(LevelSurfaceType surfaceType);
    void FacePlayer(float deltaTime);
    bool AttackAvailable() const;
    bool LegsAttacking() const;
    void Attack();
    void StopAttacking();
    Routine StraightAttack();
    Routine TurnLegs();
    std::vector<TargetTile> GetClosestTargetTiles(Vector3 point, int count) const;
    void Death();
    void RecordKill() const;
    Routine FadePoisonWater(Color target);
    void SetPoisonWaterColor(Color color);

    Asset<KrakenData> krakenData;
    Ref<Transform> krakenHead;
    Ref<Collider> headCollider;
    float headSpeed = 5;
    bool activeOnce = false;  ///< Once killed, it never fights again.
    Ref<Animator> headAnimator;
    Ref<AnimatorEventHandler> headAnimatorEventHandler;
    bool deactivateOnPlayerDeath = true;
    Ref<Transform> krakenLegPivot;
    std::vector<Ref<KrakenLeg>> krakenLegs;
    std::vector<TargetTile> targetTiles;
    int tileSkipAmount = 1;  ///< Half gaps between tentacles by which the ring turns before an attack.
    AssetReference _biomeDataReferenceSafe;
    AssetReference _biomeDataReferenceDangerous;
    Color poisonWaterColorSafe;
    Color poisonWaterColorDangerous;
    Ref<ParticleSystem> poisonEffect;
    std::vector<Ref<GroundTile>> poisonTiles;
    bool rotateAfterAttack = true;
    SceneEvent<> onActivate;
    SceneEvent<> onDeactivate;
    SceneEvent<> onDeath;
    SceneEvent<> onDied;  ///< After `onDeath`, and at every later load.

    Ref<Player> _player;
    Vector3 _normal;
    Color _poisonWaterColor;
    bool _activated = false;
    bool _alive = true;
    bool _wereActivated = false;
    bool _attackAvailable = false;
    float _attackAvailableTime = 0;  ///< Game time.
    RoutineToken _attackRoutine;
    RoutineToken _poisonFade;
};
