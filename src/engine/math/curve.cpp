/*
 * Evaluates curves and gradients over keys sorted by time, and edits curve keys while keeping that
 * order. Both Evaluate methods binary-search for the pair of keys around a time, then blend within
 * it. They rely on the order that AddKey maintains; code that fills the public key lists directly
 * must keep it too.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace {

float Slope(const CurveKey& from, const CurveKey& to) {
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

void SmoothKey(std::vector<CurveKey>& keys, std::size_t index) {
    // An end key stands in for its own missing neighbour, which leaves the slope to the one beside
    // it. A lone key gets 0 through the equal-time case in Slope.
    const float slope = Slope(keys[index == 0 ? 0 : index - 1], keys[std::min(index + 1, keys.size() - 1)]);
    keys[index].inTangent = keys[index].outTangent = slope;
}

float Hermite(const CurveKey& from, const CurveKey& to, float time) {
    // Leaving early also keeps infinity out of the sum below, where multiplying it by 0 would give
    // NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // SmoothStep is the Hermite blend for flat tangents; the second term adds the slopes. From 0
    // to 1 over one unit with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight
    // line.
    return Math::SmoothStep(from.value, to.value, t) + span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

}  // namespace

Curve Curve::Constant(float value) {
    return {{{0, value}, {1, value}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    // With just two keys, both tangents become the slope between them, which makes the Hermite
    // blend straight.
    curve.SmoothTangents();
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    Curve curve;
    curve.AddKey(CurveKey{startTime, startValue});
    // If both times are equal this key is refused, and the curve holds startValue everywhere.
    curve.AddKey(CurveKey{endTime, endValue});
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The search finds the first key strictly later than time, so the span to the key before it is
    // never zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &CurveKey::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Hermite(*(next - 1), *next, time);
}

int Curve::AddKey(CurveKey key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &CurveKey::time);
    if (place != keys.end() && place->time == key.time) return -1;
    const auto index = static_cast<int>(place - keys.begin());
    keys.insert(place, key);
    return index;
}

int Curve::AddKey(float time, float value) {
    const int index = AddKey(CurveKey{time, value});
    if (index < 0) return index;
    const int last = std::min(index + 1, static_cast<int>(keys.size()) - 1);
    // Neighbours are smoothed again because their slopes now depend on the new key; this
    // overwrites tangents set on them by hand.
    for (int neighbour = std::max(index - 1, 0); neighbour <= last; ++neighbour) SmoothKey(keys, neighbour);
    return index;
}

int Curve::MoveKey(int index, CurveKey key) {
    // at() throws for a bad index before anything is changed, whereas RemoveKey would ignore it.
    const float oldTime = keys.at(index).time;
    RemoveKey(index);
    if (const int moved = AddKey(key); moved >= 0) return moved;
    key.time = oldTime;
    // Removing the key freed its old time, so with unique times this second insertion succeeds.
    return AddKey(key);
}

void Curve::RemoveKey(int index) {
    if (index >= 0 && index < std::ssize(keys)) keys.erase(keys.begin() + index);
}

void Curve::SmoothTangents() {
    for (std::size_t index = 0; index < keys.size(); ++index) SmoothKey(keys, index);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::WHITE;
    const auto next = std::ranges::upper_bound(keys, time, {}, &GradientKey::time);
    if (next == keys.begin()) return keys.front().color;
    if (next == keys.end()) return keys.back().color;
    const GradientKey& previous = *(next - 1);
    return Lerp(previous.color, next->color, Math::InverseLerp(previous.time, next->time, time));
}
