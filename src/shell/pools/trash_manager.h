#pragma once

#include "engine/scene/scene_entity.h"

/// Parks objects that are out of play under one holder, with which they go when the game scene ends.
class TrashManager {
public:
    static void Initialize(Ref<Transform> trashTransform) { trashHolder = trashTransform; }
    /// Takes a scene object, its transform or any other of its components.
    static void Trash(Ref<SceneEntity> entity, bool disable = true);

private:
    static inline Ref<Transform> trashHolder;
};
