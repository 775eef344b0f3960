#pragma once

#include <span>

#include "engine/core/scene_event.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_entity.h"

class Component;

struct EffectEvents {
    void Describe(Fields& fields);

    SceneEvent<> onStart;
    SceneEvent<> onEnd;
};

/// An authored visual effect.
struct Effect {
    void Describe(Fields& fields);

    Template<SceneObject> effect;  ///< A template to copy, or an object of the scene to show as it stands.
    float delay = 0;               ///< Seconds of game time.
    float duration = 0;            ///< 0 lasts until its particles have died.
    EffectEvents events;
};

/// Where a copy of an effect goes. Without a parent it goes under the effect holder.
struct EffectPlace {
    EffectPlace() = default;
    EffectPlace(Ref<Transform> parent) : parent(parent) {}
    EffectPlace(const Vector3& position) : position(position) {}
    EffectPlace(const Vector3& position, const Quaternion& rotation, Ref<Transform> parent = nullptr)
        : position(position), rotation(rotation), parent(parent) {}
    EffectPlace(const Vector3& position, const Vector3& eulerDegrees, Ref<Transform> parent = nullptr);

    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Ref<Transform> parent;
};

/// Shows visual effects: `EffectManager::Spawn(effects, {position, rotation}, true)`.
class EffectManager {
public:
    /// The sequences run on `host` and end with it.
    static void Initialize(Ref<Component> host, Ref<Transform> holder);

    /// False when the effect has no object. Without `trashOnEnd` the object stays where it is, switched on.
    static bool Spawn(const Effect& effect, const EffectPlace& place, bool trashOnEnd);
    static void Spawn(std::span<const Effect> effects, const EffectPlace& place, bool trashOnEnd);

    /// These play or stop every particle system in and below the objects.
    static void Play(std::span<const Effect> effects);
    static void Play(const Effect& effect) { Play(effect.effect); }
    static void Play(Ref<SceneObject> object);
    static void Stop(std::span<const Effect> effects);
    static void Stop(const Effect& effect) { Stop(effect.effect); }
    static void Stop(Ref<SceneObject> object);

private:
    static inline Ref<Component> gameManager;
    static inline Ref<Transform> effectHolder;
};
