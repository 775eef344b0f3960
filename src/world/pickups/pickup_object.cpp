/*
 * Moves a single item by routines that set its transform each frame. `Throw` integrates a free
 * flight, the two `Animate` overloads build a pose function for a shared animation loop, and
 * `Toss` chains a throw into an animation. `_throw` and `_animation` each hold one motion: a new
 * one stops its predecessor, whose callback then does not run. An inactive item starts no motion
 * and gets an empty token, so callers that need the callback must activate it first.
 */
#include "world/pickups/pickup_object.h"

#include "audio_input/camera/camera_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/curves.h"
#include "shell/levels/level_manager.h"
#include "shell/pools/pool_manager.h"
#include "world/level/level.h"

REGISTER_COMPONENT(PickupObject);

namespace {

constexpr float TOSS_FORCE = 12;
constexpr float TOSS_SECONDS = 0.6f;
constexpr float HOMING_SECONDS = 0.25f;

}  // namespace

struct PickupObject::Flight {
    Vector3 force;
    Vector3 torque;  ///< Degrees a second.
    float damping;
    float gravity;
    float duration;
    OptionalCurve velocityCurve;
};

void PickupObject::Describe(Fields& fields) {
    fields("defaultDamping", defaultDamping);
    fields("defaultGravity", defaultGravity);
    fields("defaultDuration", defaultDuration);
    fields("billboard", billboard);
}

// The template's scale is applied again because a pooled item may come back with another one, and
// the template is kept so that `ReturnToPool` can name it.
Ref<PickupObject> PickupObject::Spawn(Template<PickupObject> original, Vector3 position, float spawnRadius,
                                      bool insideUnitSphere, int poolSize) {
    const Ref<PickupObject> item = PoolManager::Spawn(original, poolSize);
    item->Initialize(original, position, Random::Rotation(), original->GetTransform()->LocalScale(), spawnRadius,
                     insideUnitSphere);
    return item;
}

// Up weighs 3 against at most 1 for each side, so the direction leans at most about 25 degrees
// from the source's up; normalising keeps the speed the same for each throw.
Vector3 PickupObject::RandomUpward(const Transform& source) {
    const float sideways = Random::Range(-1.0f, 1.0f);
    const float ahead = Random::Range(-1.0f, 1.0f);
    return Normalized(source.TransformDirection({sideways, 3, ahead}));
}

// Uses random angles as a spin in degrees a second: 120 degrees with a factor of 1.5 turn at 180.
Vector3 PickupObject::RandomTorque(float factor) {
    return Quat::EulerAngles(Random::Rotation()) * factor;
}

void PickupObject::Initialize(Template<PickupObject> original, Vector3 spawnPosition, Quaternion spawnRotation,
                              Vector3 spawnScale, float spawnRadius, bool insideUnitSphere) {
    _template = original;
    if (spawnRadius > 0) {
        spawnPosition += (insideUnitSphere ? Random::InsideUnitSphere() : Random::OnUnitSphere()) * spawnRadius;
    }
    GetTransform()->SetPose(spawnPosition, spawnRotation);
    GetTransform()->SetLocalScale(spawnScale);
}

void PickupObject::ReturnToPool() {
    PoolManager::Return(_template, this);
}

// Flies for 0.6 seconds, then homes in on the target for 0.25. `onArrived` comes only from the
// second part, so it does not run if the item is inactive when the throw ends.
void PickupObject::Toss(const Transform& source, float torqueFactor, Ref<Transform> target, Action<> onArrived) {
    const Vector3 force = RandomUpward(source) * TOSS_FORCE;
    const Action<> homeIn{
        this, [this, target, onArrived] { Animate(target, HOMING_SECONDS, Curves::easeIn, false, false, onArrived); }};
    Throw(force, RandomTorque(torqueFactor), 0, 0, TOSS_SECONDS, homeIn);
}

// Zero for damping, gravity or duration means the item's default, so a literal zero can only come
// from that default. The old throw is stopped before the activity check, so it ends even when no
// new one starts.
RoutineToken PickupObject::Throw(Vector3 force, Vector3 torque, float damping, float gravity, float duration,
                                 Action<> callback, OptionalCurve velocityCurve) {
    _throw.Stop();
    if (!ActiveInHierarchy()) return {};

    Flight flight{force,
                  torque,
                  damping == 0 ? defaultDamping : damping,
                  gravity == 0 ? defaultGravity : gravity,
                  duration == 0 ? defaultDuration : duration,
                  std::move(velocityCurve)};
    return _throw = StartRoutine(ThrowSequence(std::move(flight), std::move(callback)));
}

Routine PickupObject::ThrowSequence(Flight flight, Action<> callback) {
    const Ref<Transform> transform = GetTransform();
    const bool spherical = LevelManager::CurrentLevel && LevelManager::CurrentLevel->SphericalSurface();
    Vector3 velocity = flight.force;
    Vector3 spin = flight.torque;

    for (float elapsed = 0; elapsed < flight.duration;) {
        const float step = Time::UnscaledDelta();
        elapsed += step;
        const Vector3 position = transform->Position() + velocity * step;
        transform->SetPose(position, transform->Rotation() * Quat::Euler(spin * step));

        // The curve takes elapsed seconds, not a share of the duration, and replaces damping and
        // gravity altogether.
        if (flight.velocityCurve) {
            const float factor = flight.velocityCurve->Evaluate(elapsed);
            velocity = flight.force * factor;
            spin = flight.torque * factor;
        } else {
            velocity -= velocity * flight.damping * step;
            spin -= spin * flight.damping * step;
            // On a spherical level up points away from the world origin, so gravity pulls towards
            // it.
            velocity -= (spherical ? Normalized(position) : Vec3::UP) * flight.gravity * step;
        }
        co_yield Wait::NextFrame();
    }
    callback();
}

// The start pose is captured now but the target is read each frame, so the item ends on a pawn
// that keeps moving. Billboard mode ignores `copyRotation`.
RoutineToken PickupObject::Animate(Ref<Transform> target, float duration, OptionalCurve curve, bool copyRotation,
                                   bool copyScale, Action<> callback) {
    const Ref<Transform> transform = GetTransform();
    Posing follow = [=, this, path = curve.value_or(Curves::linear), position = transform->Position(),
                     rotation = transform->Rotation(), scale = transform->LocalScale()](float progress) {
        const float share = path.Evaluate(progress);
        transform->SetPosition(Lerp(position, target->Position(), share));
        if (billboard) {
            transform->SetRotation(CameraManager::I->WorldCameraRotation());
        } else if (copyRotation) {
            transform->SetRotation(Quat::Lerp(rotation, target->Rotation(), share));
        }
        if (copyScale) transform->SetLocalScale(Lerp(scale, target->LocalScale(), share));
    };
    return StartAnimation(target, duration, true, std::move(follow), std::move(callback));
}

RoutineToken PickupObject::Animate(Ref<Transform> target, Quaternion targetRotation, Vector3 targetScale,
                                   float duration, OptionalCurve curve, OptionalCurve scaleCurve, Action<> callback,
                                   bool unclampedScale) {
    const Ref<Transform> transform = GetTransform();
    Posing settle = [=, this, path = curve.value_or(Curves::smooth), growth = scaleCurve.value_or(Curves::smooth),
                     position = transform->Position(), rotation = transform->Rotation(),
                     scale = transform->LocalScale()](float progress) {
        const float share = path.Evaluate(progress);
        const Quaternion goal = billboard ? CameraManager::I->WorldCameraRotation() * targetRotation : targetRotation;
        transform->SetPose(Lerp(position, target->Position(), share), Quat::Lerp(rotation, goal, share));

        const float grown = growth.Evaluate(progress);
        // Growing from 0 to 1, a curve value of 1.1 gives a scale of 1.1 when unclamped and 1
        // otherwise.
        transform->SetLocalScale(unclampedScale ? LerpUnclamped(scale, targetScale, grown)
                                                : Lerp(scale, targetScale, grown));
    };
    return StartAnimation(target, duration, false, std::move(settle), std::move(callback));
}

RoutineToken PickupObject::StartAnimation(Ref<Transform> target, float duration, bool realTime, Posing pose,
                                          Action<> callback) {
    _animation.Stop();
    if (!ActiveInHierarchy()) return {};
    return _animation =
               StartRoutine(AnimationSequence(target, duration, realTime, std::move(pose), std::move(callback)));
}

Routine PickupObject::AnimationSequence(Ref<Transform> target, float duration, bool realTime, Posing pose,
                                        Action<> callback) {
    // Progress may pass 1 on the last step, and a duration of 0 jumps to 1 at once. The target is
    // tested each frame; if it is gone, the routine ends without the callback.
    for (float progress = 0; progress < 1;) {
        if (!target) co_return;
        progress += duration > 0 ? (realTime ? Time::UnscaledDelta() : Time::Delta()) / duration : 1;
        pose(progress);
        co_yield Wait::NextFrame();
    }
    // Comes a frame after the final pose, so that pose is shown before the callback can hide the
    // item.
    callback();
}
