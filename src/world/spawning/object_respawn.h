#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "foundation/processes/process_handle.h"
#include "foundation/utilities/optional.h"
#include "world/level/level_element.h"

class MovableObject;
class ParticleSystem;

/// Brings one object back to a fixed place, with a short death and rebirth.
class ObjectRespawn : public LevelElement, public ISavableElement {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    int ElementIndex() const override { return elementIndex; }
    void SetElementIndex(int index) override { elementIndex = index; }

    /// Switches the respawner's object as soon as it is initialised, and saves the state if it is savable.
    void SetActive(bool value);
    void Respawn();
    void SetRespawnTransform(Ref<Transform> newTransform) { respawnTransform = newTransform; }
    void RespawnCustom(Ref<Transform> newTransform);

    Ref<MovableObject> GetMovableObject() const { return respawningMovableObject.Value(); }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;

    Routine SetActiveSequence(bool value);
    Routine RespawnSequence();
    void Revive(MovableObject& movable);

    int elementIndex = 0;
    bool savable = false;  ///< Then it starts switched off.
    Ref<SceneObject> respawningObject;
    Ref<Transform> respawnTransform;
    Optional<Ref<MovableObject>> respawningMovableObject;
    std::vector<Ref<ParticleSystem>> deathEffects;
    std::vector<Ref<ParticleSystem>> respawnEffects;
    Curve appearCurve{{{0, 0}, {0.75f, 1.1f}, {1, 1}}};

    ProcessHandle _movableObjectAnimationProcess{"ObjectRespawn/Movable Object Animation"};
    ProcessHandle _setActiveProcess{"ObjectRespawn/Set Active"};
    ProcessHandle _respawnProcess{"ObjectRespawn/Respawn"};
};
