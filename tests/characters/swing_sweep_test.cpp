/*
 * Checks how SwingSweep::Next turns the current time, the previous time and a window into the
 * stretch newly covered, as fractions of the window. The times count whole loops, and an empty
 * result means nothing new was reached.
 */
#include "characters/equipment/swing_sweep.h"

#include <gtest/gtest.h>

namespace {

constexpr RangeF WINDOW{0.25f, 0.75f};

}  // namespace

TEST(SwingSweep, CoversWhatTheWindowHasReachedSinceTheLastFrame) {
    const struct {
        const char* what;
        float time, previous;
        SwingSweep sweep;
    } cases[] = {
        {"into the window", 0.375f, 0, {0.375f, 0, 0.25f, 1, false}},
        {"within it", 0.5f, 0.375f, {0.5f, 0.25f, 0.5f, 1, false}},
        {"past its end", 0.875f, 0.5f, {0.75f, 0.5f, 1, 2, false}},
        {"over all of it", 0.875f, 0, {0.75f, 0, 1, 2, false}},
        {"the next loop", 1.5f, 0.75f, {1.5f, 0, 0.5f, 1, true}},
        {"loops later", 2.125f, 0.75f, {2.125f, 0, 1, 1, true}},
    };
    // The inputs are exact binary fractions, so plain equality holds: 0.375 gives (0.375 - 0.25) /
    // 0.5 = 0.25.
    for (const auto& [what, time, previous, expected] : cases) {
        SCOPED_TRACE(what);
        const auto sweep = SwingSweep::Next(time, previous, WINDOW);
        ASSERT_TRUE(sweep);
        EXPECT_EQ(sweep->time, expected.time);
        EXPECT_EQ(sweep->from, expected.from);
        EXPECT_EQ(sweep->to, expected.to);
        EXPECT_EQ(sweep->minimumRays, expected.minimumRays);
        EXPECT_EQ(sweep->newLoop, expected.newLoop);
    }
}

TEST(SwingSweep, RestsOutsideTheWindowAndTouchesOnlyTheStartOfAnEmptyOne) {
    EXPECT_FALSE(SwingSweep::Next(0.125f, 0, WINDOW));
    EXPECT_FALSE(SwingSweep::Next(0.9f, 0.75f, WINDOW));
    // 0.75 had already finished the first window and 1.125 is short of the second.
    EXPECT_FALSE(SwingSweep::Next(1.125f, 0.75f, WINDOW));
    // A window without length must not divide by zero.
    EXPECT_EQ(SwingSweep::Next(0.6f, 0, {0.5f, 0.5f}).value().to, 0);
}
