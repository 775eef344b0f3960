/*
 * Turns two animation times into the slice of the arc that lies between them, as fractions of the
 * hit window.
 */
#include "characters/equipment/swing_sweep.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace {

float Fraction(float time) {
    return time - std::floor(time);
}

}  // namespace

std::optional<SwingSweep> SwingSweep::Next(float time, float previousTime, RangeF window) {
    const float phase = Fraction(time);
    if (time - previousTime <= 1 && phase < window.min) return std::nullopt;

    SwingSweep sweep{.time = time};
    if (phase > window.max) {
        // Past the window the time is pinned to its end, so the next call finds nothing left: with
        // a maximum of 0.6, going from 0.5 to 0.8 gives 0.6, and from 0.6 gives nothing.
        sweep.time = std::floor(previousTime) + window.max;
        if (sweep.time == previousTime) return std::nullopt;
        sweep.minimumRays = 2;
    }
    if (sweep.time - previousTime > 1) {
        sweep.newLoop = true;
        return sweep;
    }

    const float previousPhase = Fraction(previousTime);
    sweep.newLoop = previousPhase > phase;
    sweep.from = Math::InverseLerp(window.min, window.max, sweep.newLoop ? 0 : previousPhase);
    sweep.to = Math::InverseLerp(window.min, window.max, phase);
    return sweep;
}
