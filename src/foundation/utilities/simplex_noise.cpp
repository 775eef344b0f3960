/*
 * Computes repeatable 3D noise from a table that the constructor derives from the seed. `Evaluate`
 * skews the point onto a cubic grid to find its cell, picks the four corners of the tetrahedron
 * around it and adds up what `CornerContribution` returns for them. Evaluation changes no state,
 * so the same seed and point give the same value. The order of both constant tables is part of the
 * result.
 */
#include "foundation/utilities/simplex_noise.h"

#include <glm/geometric.hpp>
#include <utility>

namespace {

constexpr std::uint8_t SOURCE[] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

constexpr glm::dvec3 GRAD3[] = {{1, 1, 0},  {-1, 1, 0},  {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                                {1, 0, -1}, {-1, 0, -1}, {0, 1, 1},  {0, -1, 1},  {0, 1, -1}, {0, -1, -1}};

constexpr double F3 = 1.0 / 3;  ///< Skews space onto the cubic grid.
constexpr double G3 = 1.0 / 6;  ///< Skews it back.

/// A negative whole number goes one further down. Planets are generated with this, so it must not change.
int FastFloor(double x) {
    // The cast drops the fraction, so the shift by one is what takes negatives downwards: -1.5
    // gives -2, while -2.0 gives -3.
    return Math::ToInt(x < 0 ? x - 1 : x);
}

/// The second and third corners of the tetrahedron that holds this offset within its cell.
std::pair<Vector3Int, Vector3Int> MiddleCorners(glm::dvec3 offset) {
    // The path from the cell's first corner to its last steps along the axis with the largest
    // offset, then the next largest. An offset of (0.5, 0.3, 0.1) gives (1, 0, 0) and then (1, 1,
    // 0).
    if (offset.x >= offset.y) {
        if (offset.y >= offset.z) return {{1, 0, 0}, {1, 1, 0}};
        if (offset.x >= offset.z) return {{1, 0, 0}, {1, 0, 1}};
        return {{0, 0, 1}, {1, 0, 1}};
    }
    if (offset.y < offset.z) return {{0, 0, 1}, {0, 1, 1}};
    if (offset.x < offset.z) return {{0, 1, 0}, {0, 1, 1}};
    return {{0, 1, 0}, {1, 1, 0}};
}

}  // namespace

SimplexNoise::SimplexNoise(int seed) {
    static_assert(std::size(SOURCE) == RANDOM_SIZE);
    const auto mask = static_cast<std::uint8_t>(seed ^ seed >> 8 ^ seed >> 16 ^ seed >> 24);
    // An exclusive-or with one fixed byte maps distinct values to distinct values, so each half of
    // the table stays a permutation.
    for (std::size_t i = 0; i < _random.size(); ++i) _random[i] = SOURCE[i % RANDOM_SIZE] ^ mask;
}

float SimplexNoise::Evaluate(Vector3 point) const {
    const glm::dvec3 position(point);
    const glm::dvec3 skewed = position + (position.x + position.y + position.z) * F3;
    const Vector3Int cell{FastFloor(skewed.x), FastFloor(skewed.y), FastFloor(skewed.z)};
    const glm::dvec3 origin(cell);
    // The cell's corner is skewed back into ordinary space first, so the offset is a true distance
    // there.
    const glm::dvec3 offset = position - (origin - (origin.x + origin.y + origin.z) * G3);

    const auto [second, third] = MiddleCorners(offset);
    const Vector3Int corners[] = {{0, 0, 0}, second, third, {1, 1, 1}};
    // The mask also brings negative cells into 0 to 255, -1 becoming 255. The noise therefore
    // repeats every 256 cells along a grid axis.
    const Vector3Int wrappedCell = cell & (RANDOM_SIZE - 1);
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
        // Corner i lies i unit steps from the first, and skewing back shortens each axis by a
        // sixth per step, hence `i * G3`.
        sum += CornerContribution(wrappedCell + corners[i], offset - glm::dvec3(corners[i]) + i * G3);
    }
    return static_cast<float>(sum) * 32;
}

double SimplexNoise::CornerContribution(Vector3Int corner, glm::dvec3 offset) const {
    // A corner has no effect from a squared distance of 0.6 on. The fourth power below brings its
    // share smoothly to zero there.
    const double reach = 0.6 - glm::dot(offset, offset);
    if (reach <= 0) return 0;
    // The largest index is 255 + 256 = 511, the last entry of the doubled table: a table value of
    // 255 plus a wrapped coordinate of 255 stepped up by one.
    const int gradient = _random[corner.x + _random[corner.y + _random[corner.z]]] % 12;
    return reach * reach * reach * reach * glm::dot(GRAD3[gradient], offset);
}
