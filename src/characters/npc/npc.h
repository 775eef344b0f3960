#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "characters/actions/pawn_actions.h"
#include "characters/equipment/equipment_types.h"
#include "characters/movement/pawn_movement.h"
#include "characters/pawn/pawn.h"
#include "engine/core/shared.h"
#include "engine/scene/local_point.h"

class Collider;
class NPCActions;
class NPCBehaviour;
class NPCData;
class PickupObject;
class Player;
class ProductData;
struct ProductInfo;
namespace Data::Repositories::EffectsRepository::Effects::Records {
class BountyEffectRecord;
}

/// A character that the player does not steer. Exactly one behaviour state at a time decides what it does.
class NPC : public Pawn {
public:
    using BountyRecords =
        std::vector<Asset<Data::Repositories::EffectsRepository::Effects::Records::BountyEffectRecord>>;
    /// Product keys in order of first appearance, each with its records.
    using BountyEffects = std::vector<std::pair<std::string, BountyRecords>>;

    /// Switch attempts nested deeper than this initialise the new state but leave its first step to the next frame.
    static constexpr int BEHAVIOUR_STEP_DEPTH = 8;

    NPC();
    ~NPC() override;

    /// Whether a character lives anywhere, templates included, that belongs to another gang than this one and is not of
    /// the friend type: a friendly kind takes no other for a target within its reach.
    static bool AnyUnfriendlyOutside(Data::Pawns::Gang gang);

    void Initialize(Ref<::Level> level, Action<> onInitialized = {}) override;
    void SetData(Asset<Data::Pawns::PawnData> data) override;
    void OnLateStep(float deltaTime, bool force) override;
    void OnFixedStep(float fixedDeltaTime, bool force) override;
    void Death(AttackType attackType, Ref<Pawn> killer) override;
    void ForceSetup() override;

    // The behaviour
    /// Tears the current state down, and runs the new one's first step at once. Ignored without a behaviour.
    void SetBehaviour(Shared<NPCBehaviour> behaviour);
    template <class Behaviour, class... Args>
    void SetBehaviour(Args&&... args) {
        SetBehaviour(Shared<NPCBehaviour>(std::make_shared<Behaviour>(std::forward<Args>(args)...)));
    }
    const Shared<NPCBehaviour>& CurrentBehaviour() const { return _currentBehaviour; }
    const std::string& CurrentBehaviourName() const { return currentBehaviourName; }
    bool Idle() const;
    bool Locked() const;
    bool LoopingPatrol() const;
    /// A boss's special attack or its stun.
    bool SpecialAttack() const;

    // Place and pause
    /// Planar and squared, to the home point.
    float HomeDistanceSqr() const;
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float moveSpeed) { _moveSpeed = moveSpeed; }
    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    /// Squared.
    void SetToggleDistance(float toggleDistance) { _pawnToggleDistanceSqr = toggleDistance; }
    float ToggleDistanceSqr() const { return _pawnToggleDistanceSqr; }
    /// Answers whether the pause state changed.
    bool TogglePawnPause(bool enable);
    virtual void UpdatePawnPause();
    /// Leaves the level at once: the listeners of `OnDespawn` take the character and its skin away.
    void DeSpawn();

    void ShowHealthbar();
    void HideHealthbar();
    void OverrideMaterials();

    // Loot
    void HandleLootDrops(Ref<Player> player);
    /// `count` is the drop's place in the death's sequence, from 1.
    void DropLoot(const ProductInfo& lootDrop, Ref<Pawn> killer, int count);
    static BountyEffects GetProductBountyEffects(Ref<Player> player);
    static int GetAmountWithBountyEffects(const BountyRecords& bountyEffects, int currentDropAmount);

    Ref<NPCActions> GetActions() const { return _actions; }
    const Asset<NPCData>& GetNPCData() const { return _npcData; }

    void Describe(Fields& fields) override;

protected:
    void Teardown() override;
    /// The state after a pause: a boss gets its own idle.
    void ResetToIdle();

private:
    void FinishInitialization(Action<> onInitialized);
    void ForgetRetiredBehaviours();
    void ThrowLootPieces(Template<PickupObject> pickup, int pieces, Vector3 spawnPosition, Ref<Transform> target) const;
    /// "+n" with the product's icon, `count` + 1 units above the body.
    void ShowLootLabel(const Asset<ProductData>& product, int dropAmount, Vector3 spawnPosition, int count);

    std::string currentBehaviourName;
    float _pawnToggleDistanceSqr = 0;  ///< Squared; 0 or less takes the level's.
    Ref<NPCActions> _actions;
    Asset<NPCData> _npcData;
    Shared<NPCBehaviour> _currentBehaviour;
    /// Replaced states live on to the end of the calls that replaced them.
    std::vector<Shared<NPCBehaviour>> _retiredBehaviours;
    int _behaviourDepth = 0;
    float _moveSpeed = 0;
    bool _visible = false;
    mutable LocalPoint _homeInSpace;
};

/// A hostile creature: a kill may drop a puzzle piece and counts for challenges.
class Enemy : public NPC {
public:
    static constexpr float PICKUP_SPAWN_HEIGHT = 0.5f;

    void Death(AttackType attackType, Ref<Pawn> killer) override;
};

/// A friendly character.
class Friend : public NPC {};

/// Marks the movement of a non-player character.
class NPCMovement : public PawnMovement {};

/// Swings the tool in hand whenever a target is in reach.
class NPCActions : public PawnActions {
public:
    static constexpr int HITS_MAX = 20;
    static const std::vector<ToolType> ATTACK_TOOL_TYPES;

    void Initialize(Ref<Pawn> pawn) override;
    void OnFixedStep(float fixedDeltaTime) override;

    bool IsAttackUnavailable() const;
    void HandleNearbyColliders();
    Ref<Collider> GetClosestTarget() const;
    bool IsTargetPacifist(Ref<Pawn> target) const;
    const std::unordered_set<Ref<Collider>>& NearbyTargets() const { return _nearbyTargets; }

private:
    Ref<NPC> _npc;
    std::unordered_set<Ref<Collider>> _nearbyTargets;
    LayerMask _actionsLayerMask;
};
