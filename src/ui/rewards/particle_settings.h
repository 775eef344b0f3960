#pragma once

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"

class RectTransform;
class Sprite;

/// How reward particles burst, drift and fly to their target. The defaults are the usual flight.
struct ParticleSettings {
    ParticleSettings() = default;
    /// With the shared curves.
    ParticleSettings(Ref<RectTransform> target, Asset<Sprite> sprite, float delay = 0.4f, float duration = 0.4f,
                     float callbackOffset = 0.25f, float force = 30, float damping = 6, float targetScale = 0);
    /// With the prestige sprite too.
    explicit ParticleSettings(Ref<RectTransform> target, float delay = 0.4f, float duration = 0.4f,
                              float callbackOffset = 0.25f, float force = 30, float damping = 6, float targetScale = 0);

    Ref<RectTransform> target;
    Asset<Sprite> sprite;
    Curve velocityCurve;
    Curve scaleCurve;
    float delay = 0;           ///< Seconds of drift.
    float duration = 0;        ///< Seconds of flight.
    float callbackOffset = 0;  ///< The share of the flight that is left when it counts as landed.
    float force = 0;           ///< Canvas units a frame.
    float damping = 0;
    float targetScale = 0;
};

/// A reward that flies to a header counter.
struct ResourceFlySettings {
    static constexpr int DEFAULT_OBJECT_COUNT = 40;
    static constexpr float SPACING = 0.015f;  ///< Unscaled seconds between two particles.

    /// What the counter gains at each landing; the last one corrects the rounding.
    int Step() const;

    int rewardAmount = 0;
    int maxObjectCount = DEFAULT_OBJECT_COUNT;
    Vector3 startWorldPosition;
    ParticleSettings particleSettings;
    Action<> onUpdate;                  ///< At every landing.
    Action<> onComplete;                ///< At the last one.
    bool subtractAmountOnStart = true;  ///< The saved amount already holds the reward.
};
