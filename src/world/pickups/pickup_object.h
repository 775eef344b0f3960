#pragma once

#include <optional>

#include "engine/core/action.h"
#include "engine/core/shared.h"
#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

class ArmorData;
class ResourceData;
class ToolData;

/// One flying item and its amount.
struct PickupObjectData {
    PickupObjectData(Asset<ResourceData> resource, int amount) : pickupAmount(amount), resourceData(resource) {}
    PickupObjectData(Asset<ToolData> tool, int amount) : pickupAmount(amount), toolData(tool) {}
    PickupObjectData(Asset<ArmorData> armor, int amount) : pickupAmount(amount), armorData(armor) {}

    int pickupAmount = 0;
    Asset<ResourceData> resourceData;
    Asset<ToolData> toolData;
    Asset<ArmorData> armorData;
};

/// The small item that flies whenever something is gathered, delivered or paid. It only moves: what it stands for, and
/// its return to the pool, are the business of whoever spawned it.
///
/// A throw stops the running throw and an animation the running animation, without their callbacks. On an inactive
/// object nothing starts and nothing calls back.
class PickupObject : public Component {
public:
    using OptionalCurve = std::optional<Curve>;

    /// A pooled copy at a point, turned at random and of its template's size, up to `spawnRadius` away.
    static Ref<PickupObject> Spawn(Template<PickupObject> original, Vector3 position, float spawnRadius,
                                   bool insideUnitSphere = false, int poolSize = 3);
    /// A unit vector within about 25 degrees of the source's up axis.
    static Vector3 RandomUpward(const Transform& source);
    /// Up to 360 degrees a second about each axis, times the factor.
    static Vector3 RandomTorque(float factor);

    void Initialize(Template<PickupObject> original) { _template = original; }
    /// The offset is drawn inside a ball of `spawnRadius`, or on its surface.
    void Initialize(Template<PickupObject> original, Vector3 spawnPosition, Quaternion spawnRotation,
                    Vector3 spawnScale, float spawnRadius, bool insideUnitSphere);
    /// Absent for an item that is a fixed part of a scene.
    Template<PickupObject> GetTemplate() const { return _template; }
    void ReturnToPool();

    /// An arc in unscaled time. A damping, gravity or duration of 0 takes the default; a velocity curve, over seconds,
    /// scales force and torque and stands in for damping and gravity.
    RoutineToken Throw(Vector3 force, Vector3 torque, float damping, float gravity, float duration,
                       Action<> callback = {}, OptionalCurve velocityCurve = {});
    /// Homes in on a moving target in unscaled time; linear without a curve. It ends silently if the target goes.
    RoutineToken Animate(Ref<Transform> target, float duration, OptionalCurve curve, bool copyRotation, bool copyScale,
                         Action<> callback = {});
    /// Settles at a target with a given rotation and scale, in game time; smooth without curves.
    RoutineToken Animate(Ref<Transform> target, Quaternion targetRotation, Vector3 targetScale, float duration,
                         OptionalCurve curve, OptionalCurve scaleCurve, Action<> callback = {},
                         bool unclampedScale = false);
    /// The usual flight of something gained: thrown up from `source` for 0.6 s, then drawn to the target in 0.25 s.
    void Toss(const Transform& source, float torqueFactor, Ref<Transform> target, Action<> onArrived);

    void Describe(Fields& fields) override;

private:
    struct Flight;
    /// Poses the object for a progress, which runs from 0 to a little past 1.
    using Posing = std::function<void(float progress)>;

    Routine ThrowSequence(Flight flight, Action<> callback);
    RoutineToken StartAnimation(Ref<Transform> target, float duration, bool realTime, Posing pose, Action<> callback);
    Routine AnimationSequence(Ref<Transform> target, float duration, bool realTime, Posing pose, Action<> callback);

    float defaultDamping = 0.8f;
    float defaultGravity = 26;
    float defaultDuration = 2;  ///< Seconds of game time.
    bool billboard = false;     ///< Faces the camera while it is animated.

    RoutineToken _throw;
    RoutineToken _animation;
    Template<PickupObject> _template;
};
