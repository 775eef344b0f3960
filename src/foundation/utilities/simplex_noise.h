#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vector.h"

/// Seeded 3D simplex noise, smooth in space and roughly within [-1, 1].
class SimplexNoise {
public:
    /// Only the exclusive-or of the seed's four bytes counts, so there are 256 different fields.
    explicit SimplexNoise(int seed = 0);

    float Evaluate(Vector3 point) const;

private:
    static constexpr int RANDOM_SIZE = 256;

    double CornerContribution(Vector3Int corner, glm::dvec3 offset) const;

    /// The permutation twice over, so that sums of two indexes need no wrapping.
    std::array<std::uint8_t, RANDOM_SIZE * 2> _random{};
};
