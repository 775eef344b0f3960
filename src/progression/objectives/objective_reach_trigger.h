#pragma once

#include "engine/core/scene_event.h"
#include "world/level/level_element.h"

/// A place that the player has to reach for a Reach objective. It stays armed until its objective is current.
class ObjectiveReachTrigger : public LevelElement {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void Activate();

    /// Unique within a planet and its dungeons.
    int Index() const { return _index; }
    /// Where the objective pointer stands; absent for the trigger's own place.
    Ref<Transform> ObjectivePivot() const { return _objectivePivot; }
    bool Reached() const { return _active; }

    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Ref<Collider> other) override { Touched(other); }
    void OnTriggerStay(Ref<Collider> other) override { Touched(other); }
    void Touched(Ref<Collider> other);

    int _index = 0;
    SceneEvent<> _onActivate;
    Ref<Transform> _objectivePivot;
    bool _initialized = false;
    bool _active = false;
};
