#pragma once

#include <vector>

#include "engine/math/color.h"

/// A point of a curve. Tangents are slopes in value per time; an infinite one holds the value until the next key.
struct CurveKey {
    float time = 0;  ///< The key's place on the curve's axis, usually a share of 0 to 1.
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A Hermite curve that keeps its end values outside its keys. Without keys it is 0 everywhere.
struct Curve {
    static Curve Constant(float value);
    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

    float Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    /// Inserts in time order and answers the index, or -1 when a key already has that time.
    int AddKey(CurveKey key);
    /// The same, with tangents that follow the neighbours.
    int AddKey(float time, float value);
    /// Replaces a key and answers its new index. It keeps its old time if another key has the new one.
    int MoveKey(int index, CurveKey key);
    void RemoveKey(int index);
    /// Gives every key the slope between its neighbours.
    void SmoothTangents();

    std::vector<CurveKey> keys;  ///< In time order.
};

struct GradientKey {
    float time = 0;  ///< The key's place on the curve's axis, usually a share of 0 to 1.
    Color color;
};

/// Colours, with their alpha, blended along a line and held outside the keys. Without keys it is white.
struct Gradient {
    static Gradient Between(Color from, Color to) { return {{{0, from}, {1, to}}}; }

    Color Evaluate(float time) const;

    std::vector<GradientKey> keys;  ///< In time order.
};
