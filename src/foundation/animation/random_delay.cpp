/*
 * Draws a delay between two curves, and turns the short data forms into constant curves.
 */
#include "foundation/animation/random_delay.h"

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "foundation/utilities/range.h"

float RandomDelay::Sample() const {
    // Both bounds are read at this one time and a second draw blends them: bounds of 2 and 4 with
    // a draw of 0.25 give 2.5.
    const float time = Random::Value();
    return Math::Lerp(min.Evaluate(time), (max.keys.empty() ? min : max).Evaluate(time), Random::Value());
}

void RandomDelay::Describe(Fields& fields) {
    fields("min", min);
    fields("max", max);
}

bool ReadValue(RandomDelay& delay, const DataNode& node, Reader& reader) {
    if (node.IsMap()) return ReadRecord(delay, node, reader);
    RangeF range;
    if (!ReadValue(range, node, reader)) return false;
    delay = {Curve::Constant(range.min), Curve::Constant(range.max)};
    return true;
}
