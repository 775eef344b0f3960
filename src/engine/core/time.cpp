/*
 * Keeps one set of clocks for the whole process, without a lock. `BeginFrame` first advances the
 * real and scaled clocks; `NextPhysicsStep`, called until it returns false, then moves the physics
 * clock after the scaled one in fixed steps. During a step, `Now` and `Delta` answer from the
 * physics clock.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace {

/// A longer frame slows the game down instead of asking for ever more physics steps.
constexpr double LONGEST_FRAME = 1.0 / 3;
constexpr float SHORTEST_PHYSICS_STEP = 0.0001f;
/// Keeps frames that are as long as a physics step at one step each, despite rounding.
constexpr double STEP_TOLERANCE = 1e-6;

struct Clocks {
    double scaled = 0;
    double real = 0;
    double physics = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
    int frame = 0;
    int holds = 0;
    bool inPhysicsStep = false;
};

Clocks clocks;

}  // namespace

double Time::PreciseNow() {
    return clocks.inPhysicsStep ? clocks.physics : clocks.scaled;
}

float Time::Now() {
    return static_cast<float>(PreciseNow());
}

float Time::Delta() {
    return clocks.inPhysicsStep ? clocks.fixedDelta : clocks.delta;
}

float Time::Unscaled() {
    return static_cast<float>(clocks.real);
}

float Time::UnscaledDelta() {
    return clocks.unscaledDelta;
}

double Time::Real() {
    return clocks.real;
}

int Time::Frame() {
    return clocks.frame;
}

float Time::Scale() {
    return clocks.scale;
}

void Time::SetScale(float scale) {
    clocks.scale = std::max(0.0f, scale);
}

void Time::Hold() {
    ++clocks.holds;
}

void Time::Release() {
    // A release without a hold is dropped, so that it cannot cancel a later hold.
    clocks.holds = std::max(0, clocks.holds - 1);
}

float Time::FixedDelta() {
    return clocks.fixedDelta;
}

void Time::SetFixedDelta(float seconds) {
    // The positive minimum keeps `PhysicsBlend` from dividing by zero and lets each physics step
    // make progress.
    clocks.fixedDelta = std::max(SHORTEST_PHYSICS_STEP, seconds);
}

bool Time::InPhysicsStep() {
    return clocks.inPhysicsStep;
}

float Time::PhysicsBlend() {
    // With 0.01 s left over and steps of 0.02 s this gives 0.5. The lower clamp matters when the
    // tolerance has let physics run slightly ahead.
    return std::clamp(static_cast<float>(clocks.scaled - clocks.physics) / clocks.fixedDelta, 0.0f, 1.0f);
}

void Time::BeginFrame(double realSeconds) {
    // The cap comes before the scale: a frame of 1 s at scale 2 adds 0.667 s of game time, while
    // `real` gets the full second.
    const double scaled = clocks.holds > 0 ? 0 : std::min(realSeconds, LONGEST_FRAME) * clocks.scale;
    ++clocks.frame;
    clocks.real += realSeconds;
    clocks.scaled += scaled;
    clocks.unscaledDelta = static_cast<float>(realSeconds);
    clocks.delta = static_cast<float>(scaled);
}

bool Time::NextPhysicsStep() {
    // From level clocks, a frame of 0.05 s with steps of 0.02 s gets two steps and carries 0.01 s
    // over to later frames.
    clocks.inPhysicsStep = clocks.scale > 0 && clocks.physics + clocks.fixedDelta <= clocks.scaled + STEP_TOLERANCE;
    if (clocks.inPhysicsStep) clocks.physics += clocks.fixedDelta;
    return clocks.inPhysicsStep;
}

void Time::Reset() {
    clocks = {};
}
