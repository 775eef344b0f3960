#pragma once

#include <vector>

#include "characters/combat/attack_type.h"
#include "engine/core/shared.h"
#include "shell/pools/pool_manager.h"
#include "world/level/level_element.h"

class CapsuleCollider;
class Collider;
class Mountable;
class MountableData;
class MountableMovement;
class MountableSkin;
class MountableSpawner;
class MountableUI;
class Pawn;
class Planet;
class Rigidbody;

/// A part of a mount, run by its mount in every pass, from the last to the first.
class MountableComponent : public Component {
public:
    /// When the mount's object is switched on or off.
    virtual void OnMountActivated() {}
    virtual void OnMountDeactivated() {}
    virtual void Initialize(Ref<Mountable> mountable) { _mountable = mountable; }
    virtual void Setup() {}
    virtual void OnUpdate(float deltaTime) {}
    virtual void OnLateStep(float deltaTime) {}
    virtual void OnFixedStep(float fixedDeltaTime) {}

    Ref<Mountable> GetMountable() const { return _mountable; }
    Ref<Planet> GetPlanet() const;
    const Asset<MountableData>& GetMountableData() const;

protected:
    Ref<Mountable> _mountable;
};

/// A raft or a ship that the player boards with its button, steers over the water and leaves again. Its spawner makes,
/// numbers and saves it; its skin follows the body smoothly.
class Mountable : public LevelElement,
                  public IUpdate,
                  public ILateStep,
                  public IFixedStep,
                  public IInteractable,
                  public IPoolable {
public:
    void SetData(Asset<MountableData> data) { mountableData = std::move(data); }
    void Setup(Ref<MountableSpawner> spawner, int index);
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void SetSkin(Template<MountableSkin> skinTemplate);
    /// Boards the pawn; nothing while ridden.
    void Activate(Ref<Pawn> pawn);
    /// The rider leaves and the place is saved; nothing while free.
    void Deactivate();
    void ToggleInteractionState(bool enable, bool force = false);
    void Respawn(float delay);
    /// Lost: replaced by the spawner when it follows the player's respawns, else gone with its save.
    void Destroy();
    void Kill(bool save);
    /// Finds the parts, the body and the collider.
    void ForceSetup();

    void OnUpdate(float deltaTime, bool force) override;
    void OnLateStep(float deltaTime, bool force) override;
    void OnFixedStep(float fixedDeltaTime, bool force) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override;
    void OnInteractionExit(Ref<Pawn> pawn) override {}
    void OnSpawn() override {}
    void OnReturn() override;

    Ref<MountableUI> UI() const { return ui; }
    Ref<MountableMovement> Movement() const { return movement; }
    const Asset<MountableData>& Data() const { return mountableData; }
    Ref<Rigidbody> GetRigidbody() const { return rigidbody; }
    Ref<CapsuleCollider> GetCollider() const { return collider; }
    Ref<Planet> GetPlanet() const { return _planet; }
    Ref<MountableSpawner> Spawner() const { return _spawner; }
    Ref<MountableSkin> Skin() const { return _skin; }
    /// The rider, if any.
    Ref<Pawn> GetPawn() const { return _pawn; }
    int Index() const { return _index; }
    bool Idle() const { return _idle; }
    bool Active() const { return _active; }
    bool Respawning() const { return respawning; }
    float ActivationTime() const { return _activationTime; }

    SceneEvent<> onActivate;
    SceneEvent<> onDeactivate;

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Routine RespawnSequence(float delay);
    void OnRiderDeath(AttackType attackType);
    void ForEachComponent(const std::function<void(MountableComponent&)>& call) const;

    Ref<MountableUI> ui;
    Ref<MountableMovement> movement;
    Asset<MountableData> mountableData;
    Ref<Rigidbody> rigidbody;
    Ref<CapsuleCollider> collider;
    Ref<Transform> billboard;  ///< May be absent.
    Ref<Collider> interactionInactiveCollider;
    Ref<Collider> interactionActiveCollider;
    bool showGroundCheck = false;
    std::vector<Ref<MountableComponent>> components;
    bool respawning = false;
    bool interactionStateEnabled = false;
    float idleStartTime = 0;  ///< Seconds of game time.

    int _index = 0;
    Ref<Planet> _planet;
    Ref<MountableSpawner> _spawner;
    Ref<MountableSkin> _skin;
    Ref<Pawn> _pawn;
    bool _idle = false;
    bool _active = false;
    float _activationTime = 0;  ///< Seconds of game time.
    RoutineToken _respawnRoutine;
};
