/*
 * Checks the card grid's arithmetic on plain numbers, then the two helpers that deal with loads
 * finishing or being released late. Positions count downwards from the top as negative y. The
 * slots tie each load's callback to the run that asked for it, and the log keeps its counts until
 * a delayed release that can be cancelled.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "support/test_scene.h"
#include "ui/grids/card_grid.h"

namespace {

using namespace CardGrid;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(CardGrid, CentresRowsInTheBlockBelowTheHeaderAndSizesTheBlock) {
    const CardGridMetrics metrics;  // 3 columns of 300 x 300, gaps 50 and 100, header 120
    const CardGridLayout layout = LayoutCardGrid(metrics, 1100, 4);
    // A row is 3 x 300 + 2 x 50 = 1000 wide, so 50 is left on each side of the 1100.
    EXPECT_THAT(layout.centres,
                ElementsAre(Vector2(200, -270), Vector2(550, -270), Vector2(900, -270), Vector2(200, -670)));
    EXPECT_FLOAT_EQ(layout.height, 120 + 2 * 300 + 100);
    // A single row has no row gap: 120 + 300.
    EXPECT_FLOAT_EQ(LayoutCardGrid(metrics, 1100, 3).height, 420);
    // Four columns take 4 x 300 + 3 x 50 = 1350, which again leaves 50 on each side, and the fifth
    // card wraps to the first column.
    EXPECT_FLOAT_EQ(LayoutCardGrid({.columns = 4}, 1450, 5).centres.back().x, 200);
}

TEST(CardGrid, PadsItemCountsWithFillerSlots) {
    struct Case {
        int count, multiple, minimum, slots;
    };
    // Counts are rounded up to the multiple and never fall below the minimum: 4 in threes gives 6,
    // none with a minimum of 9 gives 9. A multiple of 0 leaves the count as it is.
    for (const Case& c : {Case{4, 3, 0, 6}, Case{3, 3, 0, 3}, Case{0, 3, 0, 0}, Case{0, 3, 9, 9}, Case{10, 1, 9, 10},
                          Case{5, 4, 0, 8}, Case{8, 4, 0, 8}, Case{2, 0, 0, 2}}) {
        EXPECT_EQ(CardSlotCount(c.count, c.multiple, c.minimum), c.slots)
            << c.count << " in multiples of " << c.multiple << ", at least " << c.minimum;
    }
}

TEST(CardGrid, StacksBlocksWithSpacingOnlyBetweenThem) {
    const BlockStack stack = StackBlocks({420, 420, 820, 420}, {});
    // Each top is the one before less its block's height and a gap of 50: -50 - 420 - 50 = -520.
    // The content adds 50 above the first block and 500 below the last, which is all an empty
    // stack has.
    EXPECT_THAT(stack.tops, ElementsAre(-50, -520, -990, -1860));
    EXPECT_FLOAT_EQ(stack.contentHeight, 50 + 420 + 50 + 420 + 50 + 820 + 50 + 420 + 500);
    EXPECT_FLOAT_EQ(StackBlocks({420}, {}).contentHeight, 50 + 420 + 500);
    EXPECT_FLOAT_EQ(StackBlocks({}, {}).contentHeight, 550);
}

TEST(CardGrid, StepsToTheNextUsableTabAndGivesUpAfterOneRound) {
    const auto only = [](std::vector<int> usable) {
        // Captured by value, because the returned function outlives the parameter.
        return [usable](int index) { return std::ranges::find(usable, index) != usable.end(); };
    };
    EXPECT_EQ(StepTab(4, 5, 1, only({0, 1, 2, 3, 4})), 0);
    EXPECT_EQ(StepTab(0, 5, -1, only({0, 1, 2, 3, 4})), 4);
    // An index of -1 means that no tab is chosen. Stepping back from it has to give the last tab;
    // plain wrapping of -2 would give 3.
    EXPECT_EQ(StepTab(-1, 5, -1, only({0, 1, 2, 3, 4})), 4);
    EXPECT_EQ(StepTab(-1, 5, 1, only({2})), 2);
    EXPECT_EQ(StepTab(1, 5, 1, only({0, 1, 4})), 4);
    EXPECT_EQ(StepTab(1, 5, -1, only({1, 3})), 3);
    // The round ends on the starting tab itself, so a lone usable tab is found again.
    EXPECT_EQ(StepTab(1, 5, 1, only({1})), 1);
    EXPECT_EQ(StepTab(1, 5, 1, only({})), std::nullopt);
    // With no tabs there is no answer, even though the predicate would accept index 0.
    EXPECT_EQ(StepTab(0, 0, 1, only({0})), std::nullopt);
}

TEST(CardGrid, AnItemOfAStoppedLoadRunNeverFillsTheNextRun) {
    const Asset<Sprite> first = MakeShared<Sprite>(), second = MakeShared<Sprite>();
    CardSlots<Sprite> slots;
    slots.Renew(2);
    // Both callbacks belong to the first run, one of them with an index outside even that run.
    // Called after the second Renew, they must neither write nor count as delivered.
    const auto late = slots.Filler(1);
    const auto beyond = slots.Filler(5);
    slots.Renew(1);  // the next tab: one card
    late(first);
    beyond(first);
    EXPECT_FALSE(slots.At(0));
    EXPECT_FALSE(slots.At(1));
    EXPECT_FALSE(slots.Delivered(0));
    EXPECT_EQ(slots.Loaded(), 0);

    EXPECT_FALSE(slots.Delivered(0));
    slots.Filler(0)(nullptr);  // a failed load leaves the slot empty, and says it came
    EXPECT_FALSE(slots.At(0));
    EXPECT_TRUE(slots.Delivered(0));
    slots.Filler(0)(second);
    EXPECT_EQ(slots.At(0), second);
    // Two deliveries came, but only the one that brought a sprite counts as loaded.
    EXPECT_EQ(slots.Loaded(), 1);
}

TEST(CardGrid, GivesTheLoadsBackOnceSomeSecondsAfterClosingUnlessReopened) {
    TestScene scene;
    const Ref<Component> host = scene.Add<Component>();
    AssetLoadLog log;
    log.Log("Characters/CharacterA.asset");
    log.Log("Characters/CharacterA.asset");
    log.ReleaseLater(*host);
    scene.AdvancePaused(2s);
    log.CancelRelease();  // reopened in time
    log.Log("Characters/CharacterB.asset");
    // Four seconds have passed since ReleaseLater, more than the release needs below, so the
    // counts survive only because it was cancelled. The same asset logged twice keeps a count of
    // 2.
    scene.AdvancePaused(2s);
    EXPECT_THAT(log.Counts(), ElementsAre(std::pair<const std::string, int>("Characters/CharacterA.asset", 2),
                                          std::pair<const std::string, int>("Characters/CharacterB.asset", 1)));

    log.ReleaseLater(*host);
    EXPECT_TRUE(log.ReleasePending());
    scene.AdvancePaused(3.1s);
    EXPECT_THAT(log.Counts(), IsEmpty());
    EXPECT_FALSE(log.ReleasePending());
}

}  // namespace
