#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"

/// A private stream of random numbers, the same on every machine for a seed. Copy it to save its state.
class RandomGenerator {
public:
    /// Seeded from the shared source.
    RandomGenerator();
    explicit RandomGenerator(std::int64_t seed);

    std::uint64_t NextBits();
    /// In [0, 1], both ends included.
    float Value();
    /// In [0, 1).
    double NextDouble();
    /// Both ends included.
    float Range(float min, float max);
    /// `max` excluded; `min` when the two are equal.
    int Range(int min, int max);
    /// In [0, max).
    int Next(int max = Math::INT_LARGEST) { return Range(0, max); }

private:
    std::uint64_t _state;
};

/// The game's shared random source. Main thread only.
namespace Random {

void Seed(std::int64_t seed);
RandomGenerator State();
void SetState(const RandomGenerator& state);
/// Dictates the next draws as fractions of their range (0 the lowest result, 1 the highest), replacing any left.
void Script(std::vector<float> fractions);

/// In [0, 1], both ends included.
float Value();
/// Both ends included.
float Range(float min, float max);
/// `max` excluded; `min` when the two are equal.
int Range(int min, int max);
/// An index into a list of this size; 0 for an empty one.
int Index(std::size_t size);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();

}  // namespace Random

/// A 128-bit identifier, all zero by default.
struct Guid {
    /// Unique across runs, unless `Random::Seed` was called. Does not disturb the shared source.
    static Guid New();
    /// Reads 32 hexadecimal digits, with or without the dashes.
    static std::optional<Guid> Parse(std::string_view text);

    /// Lower case, grouped 8-4-4-4-12.
    std::string ToString() const;
    auto operator<=>(const Guid&) const = default;

    std::array<std::uint8_t, 16> bytes{};
};
