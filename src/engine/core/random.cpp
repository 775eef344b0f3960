/*
 * Produces random numbers, shapes and identifiers from SplitMix64 streams. The shared source holds
 * one stream for the `Random` functions and one for identifiers, both seeded from the system on
 * first use or by `Seed`. A queue of scripted fractions goes before the first stream: `Value`
 * takes from it until it is empty, and the ranges and shapes draw through `Value` or check the
 * queue themselves. The number and order of draws therefore decide what a seed or script yields.
 */
#include "engine/core/random.h"

#include <fmt/format.h>

#include <charconv>
#include <deque>
#include <random>

#include "engine/core/text.h"

namespace {

// The device gives 32 bits a call, so two calls fill the 64-bit seed.
std::int64_t Entropy() {
    std::random_device device;
    return static_cast<std::int64_t>(std::uint64_t{device()} << 32 | device());
}

struct SharedSource {
    RandomGenerator generator{Entropy()};
    // A stream of its own, so that making identifiers does not shift the numbers that `generator`
    // gives.
    RandomGenerator identifiers{Entropy()};
    std::deque<float> script;
};

SharedSource& Shared() {
    static SharedSource source;
    return source;
}

/// The whole number that lies a fraction of the way from `min` towards `max`, which is never reached.
int PickBetween(int min, int max, double fraction) {
    // Counted in 64 bits, because the distance between two ints can exceed an int.
    const std::int64_t count = std::abs(std::int64_t{max} - min);
    if (count == 0) return min;
    // The clamp keeps a fraction of 1 off `max`: from 2 to 5 the count is 3, so 3 steps become 2
    // and the result is 4. With `min` above `max` the steps go down: from 5 to 2 gives 5, 4 or 3.
    const std::int64_t steps = Math::Clamp(Math::ToLong(fraction * static_cast<double>(count)), 0, count - 1);
    return static_cast<int>(max > min ? min + steps : min - steps);
}

float PickBetween(float min, float max, float fraction) {
    // Returns `max` itself at the top, where interpolation could be off by a rounding error.
    return fraction >= 1 ? max : Math::LerpUnclamped(min, max, fraction);
}

Vector2 OnUnitCircle() {
    const float angle = Random::Range(0.0f, 2 * Math::PI);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

// Takes one draw from the shared stream, which moves on by it.
RandomGenerator::RandomGenerator() : _state(Shared().generator.NextBits()) {}
RandomGenerator::RandomGenerator(std::int64_t seed) : _state(static_cast<std::uint64_t>(seed)) {}

// SplitMix64: one word of state, and neighbouring seeds give unrelated streams.
std::uint64_t RandomGenerator::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    // The top 24 bits fit a float exactly. Dividing by the largest such number, rather than by
    // 2^24, makes 1 reachable.
    return static_cast<float>(NextBits() >> 40) / ((1 << 24) - 1);
}
double RandomGenerator::NextDouble() {
    // 53 bits scaled by 2^-53: the largest result is 1 - 2^-53, so 1 is never reached.
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}
float RandomGenerator::Range(float min, float max) {
    return PickBetween(min, max, Value());
}
int RandomGenerator::Range(int min, int max) {
    return PickBetween(min, max, NextDouble());
}

namespace Random {

void Seed(std::int64_t seed) {
    // Replaces both streams and drops what is left of a script. The inverted seed gives the
    // identifiers a different starting state.
    Shared() = {RandomGenerator(seed), RandomGenerator(~seed), {}};
}
RandomGenerator State() {
    // A copy of the main stream alone; the script and the identifier stream are not part of it.
    return Shared().generator;
}
void SetState(const RandomGenerator& state) {
    Shared().generator = state;
}
void Script(std::vector<float> fractions) {
    Shared().script.assign(fractions.begin(), fractions.end());
}

float Value() {
    SharedSource& source = Shared();
    if (source.script.empty()) return source.generator.Value();
    const float scripted = source.script.front();
    source.script.pop_front();
    return scripted;
}

float Range(float min, float max) {
    return PickBetween(min, max, Value());
}

int Range(int min, int max) {
    // Without a script the fraction has 53 bits, as the 24 of `Value` could not reach all numbers
    // of a wide range.
    return Shared().script.empty() ? Shared().generator.Range(min, max) : PickBetween(min, max, double{Value()});
}

int Index(std::size_t size) {
    return Range(0, static_cast<int>(size));
}

Vector2 InsideUnitCircle() {
    // Drawn in a statement of its own, as C++ does not fix which operand of `*` is evaluated
    // first.
    const Vector2 direction = OnUnitCircle();
    // Area grows with the square of the radius, so the root spreads points evenly: a draw of 0.25
    // gives radius 0.5.
    return direction * std::sqrt(Value());
}

Vector3 InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, hence the cube root: 0.125 gives 0.5.
    return direction * std::cbrt(Value());
}

Vector3 OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    // Even heights give even coverage of a sphere; the circle at height 0.6 has radius 0.8.
    return ToVector3(OnUnitCircle() * std::sqrt(1 - z * z), z);
}

Quaternion Rotation() {
    const float share = Value();
    const Vector2 first = OnUnitCircle() * std::sqrt(1 - share);
    const Vector2 second = OnUnitCircle() * std::sqrt(share);
    // The squares of the two pairs add up to 1 - share and share, so the quaternion has length 1.
    return {first.x, first.y, second.x, second.y};
}

}  // namespace Random

Guid Guid::New() {
    Guid guid;
    for (std::uint8_t& byte : guid.bytes) byte = static_cast<std::uint8_t>(Shared().identifiers.NextBits());
    // The version and variant bits of a random identifier (RFC 4122).
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    const std::string digits = ReplaceAll(text, "-", "");
    Guid guid;
    if (digits.size() != guid.bytes.size() * 2) return std::nullopt;
    const char* next = digits.data();
    for (std::uint8_t& byte : guid.bytes) {
        // Both characters must be consumed; a character that is no hexadecimal digit stops the
        // parse early.
        if (std::from_chars(next, next + 2, byte, 16).ptr != next + 2) return std::nullopt;
        next += 2;
    }
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}
