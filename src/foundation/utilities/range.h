#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

class DataNode;
class Fields;
class Reader;

/// A float range. Nothing keeps min below max; `ValidateNormal` makes a copy that is.
struct RangeF {
    float min = 0;
    float max = 0;

    constexpr RangeF() = default;
    constexpr explicit RangeF(float uniformValue) : min(uniformValue), max(uniformValue) {}
    constexpr RangeF(float low, float high) : min(low), max(high) {}
    /// Throws unless there are exactly two values.
    explicit RangeF(std::span<const float> array);

    void Describe(Fields& fields);

    float GetDelta() const { return max - min; }
    float GetDistance() const;
    float GetMean() const { return (min + max) * 0.5f; }
    /// Both ends included.
    float GetRandom() const;
    RangeF ValidateNormal() const;
    RangeF Clamp(float low, float high) const;
    std::array<float, 2> ToArray() const { return {min, max}; }
    std::string ToString() const;
    std::int32_t GetHashCode() const;

    RangeF operator+(RangeF other) const { return {min + other.min, max + other.max}; }
    bool operator==(const RangeF&) const = default;
};

/// An integer range that draws its maximum but does not contain it.
struct RangeI {
    int min = 0;
    int max = 0;

    static const RangeI Zero;

    constexpr RangeI() = default;
    constexpr explicit RangeI(int uniformValue) : min(uniformValue), max(uniformValue) {}
    constexpr RangeI(int low, int high) : min(low), max(high) {}
    /// Throws unless there are exactly two values.
    explicit RangeI(std::span<const int> array);

    void Describe(Fields& fields);

    int GetDelta() const { return max - min; }
    int GetDistance() const;
    int GetMean() const { return (min + max) / 2; }
    int GetRandom() const;
    bool Contains(int value) const { return min <= value && value < max; }
    /// A reversed range collapses to its minimum.
    RangeI ValidateNormal() const;
    /// Bounds each end on its own side only, which can reverse the range.
    RangeI Clamp(int low, int high) const;
    std::array<int, 2> ToArray() const { return {min, max}; }
    std::string ToString() const;
    std::int32_t GetHashCode() const;

    bool operator==(const RangeI&) const = default;
};

inline constexpr RangeI RangeI::Zero{};

/// In data a range is `[min, max]`, one number for both ends, or `{min: .., max: ..}`, which is how it is written.
bool ReadValue(RangeF& range, const DataNode& node, Reader& reader);
bool ReadValue(RangeI& range, const DataNode& node, Reader& reader);
