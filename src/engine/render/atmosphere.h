#pragma once

#include "engine/core/enum.h"
#include "engine/math/color.h"

ENUM(FogMode, Linear = 1, Exponential = 2, ExponentialSquared = 3);

/// The fog and the ambient light of the world. They outlast scenes.
struct Atmosphere {
    static Atmosphere& Current();

    bool fog = false;
    FogMode fogMode = FogMode::Linear;
    Color fogColor;
    float fogStartDistance = 80;
    float fogEndDistance = 120;
    float fogDensity = 0.01f;  ///< For the exponential modes.

    /// White gives the intended daylight.
    Color ambientSkyColor;
    Color ambientEquatorColor;
    Color ambientGroundColor;
    Color rimColor{0.3f, 0.34f, 0.4f};  ///< Added where surfaces turn away from the eye.
};
