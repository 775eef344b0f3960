/*
 * Checks two static calculations without a scene: which stage of a pile stands for an amount of
 * output, and how the progress of a batch maps to a start, loop or end animation.
 */
#include <gtest/gtest.h>

#include "refining/limited/limited_refinery_output.h"
#include "refining/limited/limited_refinery_processors.h"

namespace {

using Qivra::World::LimitedRefineries::LimitedRefineryStateDrivenProcessor;
using Qivra::World::LimitedRefineries::ResourceLimitedRefineryOutput;
using Type = LimitedRefineryStateDrivenProcessor::ProcessorStateType;

TEST(LimitedRefineryOutput, ThePileGrowsInProportionBetweenEmptyAndFull) {
    // The first stage is kept for empty and the last for full, so 1 of 10 already shows stage 1
    // and 9 of 10 only stage 3 of 0 to 4. Amounts over capacity stay at the last stage, and
    // without the clock the stage is 0.
    struct Case {
        int output, capacity, stages;
        bool clock;
        int stage;
    };
    const Case cases[] = {
        {0, 10, 5, true, 0},  {1, 10, 5, true, 1},  {5, 10, 5, true, 2}, {9, 10, 5, true, 3},
        {10, 10, 5, true, 4}, {12, 10, 5, true, 4}, {1, 2, 4, true, 1},  {5, 10, 5, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourceLimitedRefineryOutput::StageOf(c.output, c.capacity, c.stages, c.clock), c.stage)
            << c.output << " of " << c.capacity;
    }
}

TEST(LimitedRefineryStateDrivenProcessor, StretchesWholeLoopsOverTheBatch) {
    // Start 1 s, loop 2 s, end 1 s.
    EXPECT_EQ(LimitedRefineryStateDrivenProcessor::LoopCount(10, 1, 2, 1), 4);
    EXPECT_EQ(LimitedRefineryStateDrivenProcessor::LoopCount(9, 1, 2, 1), 4);
    EXPECT_EQ(LimitedRefineryStateDrivenProcessor::LoopCount(3, 1, 2, 1), 1);

    struct Case {
        float progress;
        Type type;
        float normalized;
    };
    // In a batch of 10 s, progress 0.5 is 5 s, or 4 s after the start part: two loops are done and
    // the third is at 0. At 0.6 it is halfway through.
    for (const Case c : {Case{0.05f, Type::Start, 0.5f}, Case{0.5f, Type::Loop, 0}, Case{0.6f, Type::Loop, 0.5f},
                         Case{0.95f, Type::End, 0.5f}}) {
        const auto [type, normalized] = LimitedRefineryStateDrivenProcessor::StateAt(c.progress, 10, 1, 2, 1);
        EXPECT_EQ(type, c.type) << c.progress;
        EXPECT_NEAR(normalized, c.normalized, 1e-4) << c.progress;
    }
}

}  // namespace
