#pragma once

#include <vector>

#include "engine/scene/component.h"

class MovableObject;

/// Writes the pose of each carryable object to the level's save whenever it has moved far enough.
class MovableObjectManager : public Component {
public:
    static inline Ref<MovableObjectManager> I;

    void Add(Ref<MovableObject> movableObject);
    static void Save(Ref<MovableObject> movableObject);
    void OnUpdate();

    const std::vector<Ref<MovableObject>>& MovableObjects() const { return _movableObjects; }

private:
    void OnCreated() override { ClaimInstance(I); }

    std::vector<Ref<MovableObject>> _movableObjects;
};
