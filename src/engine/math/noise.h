#pragma once

namespace Math {

/// Smooth 2D gradient noise in [0, 1]: 0.5 at whole coordinates, the same on every run.
float PerlinNoise(float x, float y);

}  // namespace Math
