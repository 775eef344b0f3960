/*
 * Shifts glm's signed Perlin noise to centre on 0.5, then clamps it.
 */
#include "engine/math/noise.h"

#include <glm/gtc/noise.hpp>

#include "engine/math/vector.h"

float Math::PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vector2(x, y)));
}
