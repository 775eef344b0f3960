/*
 * Checks the tree that counts lit leaves by dotted path, then the manager that lights one of them
 * in a running game. In the tree tests a counter hooked to the change event tells a real change
 * from a call without effect.
 */
#include "ui/breadcrumbs/breadcrumb_system.h"

#include <gtest/gtest.h>

#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/game/game_manager.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/playing_game.h"

namespace {

class Breadcrumbs : public testing::Test {
protected:
    Breadcrumbs() {
        tree.OnLeafValueChanged.Add(Action<>::Unowned([this] { ++changes; }));
    }

    Vornack::Breadcrumbs::BreadcrumbSystem tree;
    int changes = 0;
};

TEST_F(Breadcrumbs, InnerNodesCountTheLeavesThatAreOn) {
    // The repeated A.B.C counts once, which leaves C, D and E. Turning off a leaf that was never
    // on raises no event, so three changes remain.
    for (const char* path : {"A.B.C", "A.B.C", "A.B.D", "A.E"}) tree.Increment(path);
    tree.Decrement("A.B.Off");
    EXPECT_EQ(tree.GetValue("A"), 3);
    // A path may start below the root: B.D finds A.B.D.
    EXPECT_EQ(tree.GetValue("B.D"), 1);
    EXPECT_EQ(changes, 3);

    // C and D go off with one event each, 3 + 2 = 5, and only E still counts.
    tree.DisableUnder("A.B");
    EXPECT_EQ(tree.GetValue("A"), 1);
    EXPECT_EQ(changes, 5);
}

TEST_F(Breadcrumbs, PathsThatBreakTheRulesChangeNothing) {
    tree.Increment("A.B");
    tree.Decrement("X.Y");
    // Refused are an inner node used as a leaf, a child below the leaf A.B, the name Y already
    // used under X, and paths with an empty part. The one change is the first Increment.
    for (const char* path : {"A", "A.B.C", "A.Y", "A..C", ".A", "A.", ""}) {
        tree.Increment(path);
        EXPECT_EQ(changes, 1) << path;
    }
    EXPECT_EQ(tree.GetValue("A"), 1);
    EXPECT_EQ(tree.GetValue("X"), 0);
    EXPECT_EQ(tree.GetValue("A.B.C"), 0);
}

}  // namespace

namespace {

using BreadcrumbWatcher = PlayingGame;

TEST_F(BreadcrumbWatcher, TheFreeSpinDotWaitsForTheSpinTimeAndTheLastCardsCoolDown) {
    GameSave& save = *SaveManager::I->Game();
    BreadcrumbManager& crumbs = *BreadcrumbManager::I;
    const auto dotAfterAFrame = [&](std::int64_t freeIn, std::string card, std::int64_t cardEndedAgo) {
        const std::int64_t now = GameManager::I->ServerEpochTime();
        // A lit dot stays on by itself, so each case has to clear it first or it would see the
        // result of the case before.
        crumbs.Decrement("BoosterWheelFreeSpin.FreeSpin");
        save.SetBonusModifierFreeAvailableTime(now + freeIn);
        save.SetBonusModifierKey(std::move(card));
        save.SetBonusModifierFinishTime(now - cardEndedAgo);
        game.Advance(0.1);
        return crumbs.GetBreadcrumbSystem().GetValue("BoosterWheelFreeSpin");
    };
    // The default cool-down after a card is 10 seconds.
    EXPECT_EQ(dotAfterAFrame(-5, "", 60), 1);
    EXPECT_EQ(dotAfterAFrame(60, "", 60), 0) << "the free spin is not due yet";
    EXPECT_EQ(dotAfterAFrame(-5, "card", 60), 0) << "a card is active";
    EXPECT_EQ(dotAfterAFrame(-5, "  ", 60), 1) << "a blank key names no card";
    EXPECT_EQ(dotAfterAFrame(-5, "", 3), 0) << "the last card cools down";

    // Lights the dot again, as the last case left it off. The card is then set without clearing
    // the dot.
    dotAfterAFrame(-5, "", 60);
    save.SetBonusModifierKey("card");
    game.Advance(0.1);
    EXPECT_EQ(crumbs.GetBreadcrumbSystem().GetValue("BoosterWheelFreeSpin.FreeSpin"), 1) << "it stays on until spun";
}

}  // namespace
