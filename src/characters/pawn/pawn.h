#pragma once

#include <optional>
#include <vector>

#include "characters/combat/attack_type.h"
#include "characters/combat/pawn_protector.h"
#include "characters/config/pawn_types.h"
#include "engine/math/vector.h"
#include "engine/scene/layers.h"
#include "shell/pools/pool_manager.h"
#include "world/level/level_element.h"

class CapsuleCollider;
class ISelectable;
class LocalPoint;
class Mountable;
class MovableObject;
class PawnActions;
class PawnCombat;
class PawnComponent;
class PawnHealth;
class PawnInventory;
class PawnMovement;
class PawnSkin;
class PawnUI;
class Planet;
class Rigidbody;
class Tool;

namespace Data::Pawns {
class PawnData;
}
namespace Data::Repositories::PawnsRepository {
class PawnEntity;
}
namespace Pawns {
class PawnEffects;
class PawnState;
namespace Attributes {
class PawnAttributes;
}
}  // namespace Pawns

using SceneEventDeath = SceneEvent<AttackType>;

/// A character: an invisible physics body made of part components, which a pooled `PawnSkin` follows.
class Pawn : public LevelElement,
             public IUpdate,
             public ILateStep,
             public IFixedStep,
             public IPoolable,
             public Interfaces::IPawnProtector {
public:
    using PawnEntity = Data::Repositories::PawnsRepository::PawnEntity;

    int ExecutionOrder() const override { return 1; }
    /// Ends once the kind's entity has loaded, which may be in a later frame.
    void Initialize(Ref<::Level> level, Action<> onInitialized = {}) override;
    virtual void SetData(Asset<Data::Pawns::PawnData> data) { pawnData = std::move(data); }
    /// `change` plays the change particles instead of the spawn particles.
    virtual void SetSkin(Template<PawnSkin> skinTemplate, bool change);
    virtual void ClearSkin() { _skin = nullptr; }
    /// Finds the part components, the body and the collider; run at initialisation when `components` is not authored.
    virtual void ForceSetup();

    // The parts
    Ref<Pawns::Attributes::PawnAttributes> Attributes() const { return attributes; }
    Ref<Pawns::PawnEffects> Effects() const { return effects; }
    Ref<PawnHealth> Health() const { return health; }
    Ref<PawnCombat> Combat() const { return combat; }
    Ref<PawnActions> Actions() const { return actions; }
    Ref<PawnMovement> Movement() const { return movement; }
    Ref<PawnInventory> Inventory() const { return inventory; }
    Ref<Pawns::PawnState> State() const { return state; }
    Ref<PawnUI> UI() const { return ui; }
    /// Absent with empty hands, and without an inventory.
    Ref<Tool> ToolInHand() const;
    Ref<Rigidbody> GetRigidbody() const { return rigidbody; }
    Ref<CapsuleCollider> GetCollider() const { return collider; }
    /// The holder of the world label; may be absent.
    Ref<Transform> Billboard() const { return billboard; }
    Ref<PawnSkin> Skin() const { return _skin; }
    bool SkinSet() const { return static_cast<bool>(_skin); }
    Ref<Transform> SkinTransform() const { return _skinTransform; }

    // The kind and the place
    const Asset<Data::Pawns::PawnData>& PawnData() const { return pawnData; }
    const Shared<PawnEntity>& Entity() const { return _entity; }
    Data::Pawns::Gang GetGang() const;
    /// Whether the kind's type is exactly `Player`.
    bool IsPlayerKind() const;
    Ref<Planet> GetPlanet() const { return _planet; }
    Ref<Transform> InitialParent() const { return _initialParent; }
    void SetInitialParent(Ref<Transform> parent) { _initialParent = parent; }

    // The passes. With `force` the caller has tested `UpdateAvailable` already.
    /// Initialised, skinned and alive, while the game is being played.
    bool UpdateAvailable() const;
    void OnUpdate(float deltaTime, bool force) override;
    void OnLateStep(float deltaTime, bool force) override;
    void OnFixedStep(float fixedDeltaTime, bool force) override;

    // Life and death
    bool Alive() const;
    virtual void Kill(AttackType attackType);
    /// The character may be back in its pool, and even handed out again, when this returns.
    virtual void Death(AttackType attackType, Ref<Pawn> killer);
    void OnSpawn() override;
    void OnReturn() override;
    /// Changes whenever the character goes back to its pool.
    int Life() const { return _life; }
    /// A callback that is dropped once the character has gone back to its pool.
    template <class... Args, class Function>
    Action<Args...> InThisLife(Function function) {
        return {this, [this, life = _life, function](Args... args) {
                    if (life == _life) function(args...);
                }};
    }
    void Sleep();
    void WakeUp();
    virtual void TogglePhysics(bool enable, bool force = false);

    // Mounts
    virtual void Mount(Ref<Mountable> mountable);
    virtual void Dismount();
    Ref<Mountable> CurrentMountable() const { return _currentMountable; }
    bool HasPotentialMountable() const { return _hasPotentialMountable; }
    Ref<Mountable> PotentialMountable() const { return _potentialMountable; }
    /// A mountable in reach calls this every physics step; it is forgotten 0.1 s after the last call.
    void UpdatePotentialMountable(Ref<Mountable> mountable);
    void ClearPotentialMountable();

    // Carrying
    virtual void Pickup(Ref<MovableObject> movableObject);
    /// With `sync` the object is told, and thrown.
    virtual void Drop(bool sync);
    bool MovingObject() const { return _movingObject; }
    Ref<MovableObject> CurrentMovableObject() const { return _currentMovableObject; }
    /// While attached, the player interacts with nothing.
    Ref<ISelectable> Attachment() const { return _attachment; }
    void SetAttachment(Ref<ISelectable> attachment) { _attachment = attachment; }

    // Protection
    Ref<Pawns::PawnProtectController> ProtectController() const override { return _protectController; }
    void SetProtectController(Ref<Pawns::PawnProtectController> controller) { _protectController = controller; }
    ProtectEvent& OnStartProtect() override { return _onStartProtect; }
    ProtectEvent& OnStopProtect() override { return _onStopProtect; }
    void InitializeProtector(Ref<Pawns::PawnProtectController> controller) override;

    // Reach and sight
    /// Squared, and without the height in the character's own frame.
    float FlatDistanceSqr(const Vector3& position) const;
    /// The same, with the point in the character's space kept in `kept` while neither of them moves.
    float FlatDistanceSqr(const Vector3& position, LocalPoint& kept) const;
    bool PositionReached(const Vector3& position, float pointReachedDistanceSqr) const {
        return FlatDistanceSqr(position) <= pointReachedDistanceSqr;
    }
    /// Within a field of view in degrees; 0 stands for the kind's own.
    bool CanSee(const Vector3& target, float angle = 0) const;
    bool CanSee(Ref<Transform> target) const;
    /// Whether the collider touches the sphere of reach in front of the character.
    bool CanSee(Ref<Collider> lookupCollider, LayerMask layerMask) const;

    void Describe(Fields& fields) override;

    /// Both lose their listeners when the character goes back to its pool.
    SceneEventDeath OnDeathEvent;
    SceneEvent<> OnDespawn;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void Teardown() override;

    /// Takes the level's planet and the present parent; a kind calls this before the base `Initialize`.
    void BindToPlanet(Ref<::Level> level);
    /// `Initialize` of every part and then `Setup` of every part; a respawn runs it again.
    void InitializeComponents();
    /// Ends the character's role in its protect controller, at a death or a despawn.
    void LeaveProtection();
    /// Raises `OnDespawn` once, and forgets the listeners of this life.
    void RaiseDespawn();

    Asset<Data::Pawns::PawnData> pawnData;
    Ref<Pawns::Attributes::PawnAttributes> attributes;
    Ref<Pawns::PawnEffects> effects;
    Ref<PawnHealth> health;
    Ref<PawnCombat> combat;
    Ref<PawnActions> actions;
    Ref<PawnMovement> movement;
    Ref<PawnInventory> inventory;
    Ref<Pawns::PawnState> state;
    Ref<PawnUI> ui;
    Ref<Transform> billboard;
    Ref<Rigidbody> rigidbody;
    Ref<CapsuleCollider> collider;
    std::vector<Ref<LevelElement>> levelElements;
    std::vector<Ref<PawnComponent>> components;

private:
    void FinishInitialization(Ref<::Level> level, Shared<PawnEntity> entity, Action<> onInitialized);
    void OrderComponents();
    /// False when the character died or was pooled on the way, which ends the pass.
    bool RunPass(void (PawnComponent::*pass)(float), float deltaTime);
    void LeaveLevel();
    void ReturnSkin();
    void ReportKill(Ref<Pawn> killer);
    void SetCarrying(Ref<MovableObject> movableObject);
    Routine BecomeProtector(Ref<Pawns::PawnProtectController> controller);
    void FollowProtectController();
    void UnfollowProtectController();
    void RefreshProtectorShield();

    std::vector<Ref<PawnComponent>> _runOrder;
    Shared<PawnEntity> _entity;
    Ref<Planet> _planet;
    Ref<Transform> _initialParent;
    Ref<PawnSkin> _skin;
    Ref<Transform> _skinTransform;
    int _skinsWorn = 0;
    int _life = 0;
    bool _physicsEnabled = false;
    bool _movingObject = false;
    Ref<MovableObject> _currentMovableObject;
    Ref<Mountable> _currentMountable;
    Ref<Mountable> _potentialMountable;
    bool _hasPotentialMountable = false;
    float _potentialMountableExpirationTime = 0;  ///< Seconds of game time.
    Ref<ISelectable> _attachment;
    Ref<Pawns::PawnProtectController> _protectController;
    ProtectEvent _onStartProtect;
    ProtectEvent _onStopProtect;
};
