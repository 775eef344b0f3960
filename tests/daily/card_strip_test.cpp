/*
 * Tests the card strip by laying eight cards 215 apart and running its spin as a process, frame by
 * frame. The strip asks its owner to draw the cards, and the fake owner's record of those draws
 * decides which card counts as holding a reward. The hidden middle card therefore holds none until
 * a wrap has it drawn. Stop selection is also tested alone, on plain lists of positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "daily/booster_wheel/card_strip.h"
#include "engine/core/time.h"
#include "engine/ui/graphics/motion_blur.h"
#include "engine/ui/rect_transform.h"
#include "foundation/processes/process_handle.h"
#include "foundation/processes/process_manager.h"
#include "support/test_scene.h"

namespace {

/// Counts the faces the strip asks for; the hidden card holds a reward once it has been drawn.
struct FakeOwner : Tracked, ICardStripOwner {
    void ShowDrawnCard(int index) override { ++draws[index]; }
    // Uses contains because operator[] would insert the index and make an undrawn card look drawn.
    bool CardHoldsReward(int index) const override { return draws.contains(index); }
    void OnStripSpinStarted() override { ++spinsStarted; }

    std::map<int, int> draws;
    int spinsStarted = 0;
};

class CardStripTest : public testing::Test {
protected:
    // Splices the tuning into the CardStrip settings of a fresh popup. A second call replaces the
    // strip, but the owner keeps its earlier draws and counts.
    Ref<CardStrip> Build(const std::string& tuning) {
        std::string cards;
        for (int index = 0; index < 8; ++index) cards += "{name: card" + std::to_string(index) + ", size: 200},";
        strip = scene.Build<CardStrip>(
            "{name: popup, canvas: screen, children: [{name: strip, size: [1800, 300], MotionBlur: {}, "
            "CardStrip: {cards: all in cards, arrow: arrow, blur: strip, " +
            tuning + "}, children: [{name: cards, children: [" + cards + "]}, {name: arrow, size: 40}]}]}");
        // The owner has to be set before Lay, since laying the cards already asks it for their
        // faces.
        strip->SetOwner(&owner);
        strip->Lay();
        return strip;
    }

    /// Runs one spin to its end and answers the frames it took.
    int RunSpin() {
        bool ended = false;
        process.Run(strip->Spin(), Action<>::Unowned([&] { ended = true; }));
        int frames = 0;
        // The frame cap keeps a spin that never ends from hanging the test.
        while (!ended && frames < 100000) {
            scene.Step();
            ++frames;
        }
        return frames;
    }

    // Declared before the manager, whose initializer uses the scene: members are initialized in
    // order of declaration.
    TestScene scene;
    Ref<ProcessManagement::ProcessManager> manager = scene.Add<ProcessManagement::ProcessManager>();
    FakeOwner owner;
    Ref<CardStrip> strip;
    ProcessManagement::ProcessHandle process{"CardStripTest/Spin"};
};

TEST(CardStripStop, IsTheCardNearestTheArrowFromTheRight) {
    struct Case {
        std::vector<float> positions;
        std::optional<int> stop;
    };
    // One rule fits these cases: of the cards from the left bound -735 up to half a spacing, 107.5
    // included, the one with the largest x wins. In the first, -90 is chosen because 125 is
    // already too far right.
    for (const Case& c : {Case{{-735, -520, -305, -90, 125, 340}, 3},
                          Case{{-735, -322.5f, -107.5f, 107.5f, 322.5f}, 3},  // +half a spacing beats -half
                          Case{{-735, -600, 400, 900}, 1},                    // nothing near: the largest x allowed
                          Case{{-800, 300, 600}, std::nullopt}}) {            // beyond both bounds
        EXPECT_EQ(CardStrip::ChooseStopCard(c.positions, -735, 215), c.stop);
    }
}

TEST_F(CardStripTest, LaysCardsFromTheLeftEdgeWithTheMiddleOneHidden) {
    Build("spinSpeedCurve: 20");
    for (int index = 0; index < strip->CardCount(); ++index) {
        // The hidden card, index 3, starts at -735 + 3 * 215 = -90.
        EXPECT_FLOAT_EQ(strip->CardPosition(index), -735 + 215.0f * index);
        EXPECT_EQ(owner.draws.contains(index), index != CardStrip::MIDDLE_CARD_INDEX) << index;
    }
}

TEST_F(CardStripTest, SettlesOneCardOnTheArrowAndKeepsTheSpacingThroughWraps) {
    // A lap is 8 * 215 = 1720 units, so 3700 units take the strip round more than twice.
    Build("spinSpeedCurve: 37, spinDuration: [2, 2], finishDuration: [0.5, 0.5]");
    RunSpin();

    ASSERT_TRUE(strip->StoppedCard());
    const int stop = *strip->StoppedCard();
    EXPECT_NEAR(strip->CardPosition(stop), 0, 0.01f);
    // 100 frames of 37 pass every card the left edge more than once.
    EXPECT_GT(owner.draws[0], 1);
    std::vector<float> sorted;
    for (int index = 0; index < strip->CardCount(); ++index) sorted.push_back(strip->CardPosition(index));
    // Wraps change which card is leftmost, so index order no longer follows position.
    std::ranges::sort(sorted);
    for (size_t at = 1; at < sorted.size(); ++at) EXPECT_NEAR(sorted[at] - sorted[at - 1], 215, 0.01f);
    EXPECT_FALSE(strip->Spinning());
    EXPECT_EQ(owner.spinsStarted, 1);
}

TEST_F(CardStripTest, StopsOnNoRewardWhileTheHiddenCardHasNotWrapped) {
    // 15 units in all: the hidden card moves from -90 to -105, and its right neighbour stays beyond half a spacing.
    Build("spinSpeedCurve: 0.3, spinDuration: [1, 1], finishDuration: [0.2, 0.2]");
    RunSpin();
    // The neighbour ends at 125 - 15 = 110, just over 107.5, which leaves the hidden card as the
    // choice. It was never drawn, so no stop is reported, though it still settles on the arrow.
    EXPECT_FALSE(strip->StoppedCard());
    EXPECT_NEAR(strip->CardPosition(CardStrip::MIDDLE_CARD_INDEX), 0, 0.01f);
}

TEST_F(CardStripTest, ASkipEndsTheSpinTenTimesSoonerAndBlursOnlyMidway) {
    Build("spinSpeedCurve: 5, spinDuration: [10, 10], finishDuration: [0.1, 0.1]");
    const int unskipped = RunSpin();

    Build("spinSpeedCurve: 5, spinDuration: [10, 10], finishDuration: [0.1, 0.1]");
    bool ended = false;
    process.Run(strip->Spin(), Action<>::Unowned([&] { ended = true; }));
    scene.Step(2);
    // The second call runs only if the first is granted. The frame count below shows that the skip
    // took hold.
    EXPECT_FALSE(strip->Skip() && strip->Skip());  // a second skip is refused
    int frames = 2;
    bool blurred = false;
    const Ref<MotionBlur> stripBlur = strip->GetComponent<MotionBlur>();
    while (!ended && frames < 100000) {
        scene.Step();
        ++frames;
        // Collected over the whole spin, since the blur is on for only part of it.
        blurred |= stripBlur->Enabled() && stripBlur->Amount() > 0;
    }
    EXPECT_TRUE(blurred);
    scene.Advance(0.5s);  // the fade-out that began at 0.6 of the spin
    EXPECT_FALSE(stripBlur->Enabled());
    // A fifth rather than a tenth leaves room for the finish.
    EXPECT_LT(frames, unskipped / 5);
    EXPECT_FALSE(strip->Skip());
}

}  // namespace
