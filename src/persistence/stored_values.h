#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

// Numbers and lists that came out of a file can hold anything.

/// The nearest 32-bit value.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingSum(int a, std::int64_t b) {
    return Saturate(a + b);
}

/// A count times an amount, at the nearer end where it would overflow.
constexpr int SaturatingProduct(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

/// The sum of 64-bit seconds or moments, at the nearer end where it would overflow.
constexpr std::int64_t SaturatingSum64(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

/// Adds without overflowing.
constexpr void Increase(int& value, std::int64_t amount = 1) {
    value = SaturatingSum(value, amount);
}

/// Drops the fraction; 0 for what is not a number.
inline int SaturatingTruncate(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Fills a fixed-length array that was stored too short.
template <typename T>
void PadToLength(std::vector<T>& values, std::size_t length) {
    if (values.size() < length) values.resize(length);
}

// Stored lists that serve as sets. They are short, so searching them is as quick as keeping an index.

template <typename T>
bool Holds(const std::vector<T>& values, const std::type_identity_t<T>& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

/// Whether the value was new.
template <typename T>
bool AppendOnce(std::vector<T>& values, const std::type_identity_t<T>& value) {
    if (Holds(values, value)) return false;
    values.push_back(value);
    return true;
}

/// Whether the value was there.
template <typename T>
bool RemoveFirst(std::vector<T>& values, const std::type_identity_t<T>& value) {
    const auto found = std::find(values.begin(), values.end(), value);
    if (found == values.end()) return false;
    values.erase(found);
    return true;
}
