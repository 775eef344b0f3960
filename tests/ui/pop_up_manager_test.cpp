/*
 * Drives the pop-up manager through its two ways of opening: a queue that shows one pop-up after
 * another, and direct opening on top of what is there. The tests add or open pop-ups, let game
 * time run and ask the manager what is open. They also watch what it changes around itself, such
 * as canvas order, music, the game's pause and the header.
 */
#include "ui/popups/pop_up_manager.h"

#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"

#include "purchases/tickets/ticket_panel.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "ui/header/resource_panel.h"
#include "ui/playing_game.h"

namespace {

using enum PopUpType;

class PopUps : public PlayingGame {
protected:
    PopUpManager& Manager() { return *ui->popPopUpManager; }
    // Runs the game until the pop-up is open or the time is used up. A failed wait has still spent
    // its seconds, so waits add up: not within 0.9 and then within 0.3 means between 0.9 and 1.2
    // seconds.
    bool OpensWithin(PopUpType type, double seconds) {
        return game.RunUntil([&] { return Manager().PopUpOpened(type); }, seconds);
    }
};

TEST_F(PopUps, ShowOneAtATimeWithAGapButNoneAfterAReward) {
    int fillings = 0;
    for (const PopUpType type : {NewUIPopUp, RewardReceived, NewUIPopUp, CantSave})
        Manager().AddPopUpToSequence(type, 1, {ui, [&] { ++fillings; }});
    EXPECT_FALSE(OpensWithin(NewUIPopUp, 0.9));
    ASSERT_TRUE(OpensWithin(NewUIPopUp, 0.3));
    EXPECT_EQ(Manager().NextPopUpInSequence()->type, RewardReceived);

    Manager().Find(NewUIPopUp)->Close();
    // The next one opens 0.45 to 0.75 seconds after the close, so its own delay of 1 is not waited
    // out afresh.
    EXPECT_FALSE(OpensWithin(RewardReceived, 0.45));
    ASSERT_TRUE(OpensWithin(RewardReceived, 0.3));
    Manager().Find(RewardReceived)->Close();
    ASSERT_TRUE(OpensWithin(CantSave, 0.2));
    EXPECT_FALSE(Manager().NextPopUpInSequence());
    // Four were added, but the repeated NewUIPopUp is not filled a second time.
    EXPECT_EQ(fillings, 3);
}

TEST_F(PopUps, OnTopStacksFromOneUpwardsBelowTheQueuedOrderAndLeavesTheStackOnClose) {
    const auto canvas = [this](PopUpType type) { return Manager().Find(type)->GetCanvas(); };
    Manager().OpenPopUp(NewUIPopUp, PopUpOpenType::OnTop);
    ASSERT_TRUE(OpensWithin(NewUIPopUp, 0.05));
    EXPECT_EQ(canvas(NewUIPopUp)->SortingOrder(), 1);
    EXPECT_TRUE(canvas(NewUIPopUp)->OverrideSorting());

    Manager().OpenPopUp(RewardReceived, PopUpOpenType::Default);
    EXPECT_FALSE(OpensWithin(RewardReceived, 0.05));
    ASSERT_TRUE(OpensWithin(RewardReceived, 0.2));
    // The ordinary opening gets 30, which leaves the low orders to those on top: the next of them
    // gets 2, not 31.
    EXPECT_EQ(canvas(RewardReceived)->SortingOrder(), 30);

    Manager().OpenPopUp(CantSave, PopUpOpenType::OnTop);
    ASSERT_TRUE(OpensWithin(CantSave, 0.05));
    EXPECT_EQ(canvas(CantSave)->SortingOrder(), 2);

    Manager().Find(CantSave)->Close();
    EXPECT_EQ(canvas(CantSave)->SortingOrder(), 0);
    EXPECT_FALSE(canvas(CantSave)->OverrideSorting());
}

TEST_F(PopUps, QueueDropsWhatCannotBeOpenedAndJoinsAnOverlappingLoad) {
    Manager().OpenPopUpOnTop(NewUIPopUp);
    // None has nothing to open and NewUIPopUp is open already; both are dropped with errors, and
    // the queue goes on to the reward.
    for (const PopUpType type : {None, NewUIPopUp, RewardReceived}) Manager().AddPopUpToSequence(type, 0);
    ASSERT_TRUE(OpensWithin(RewardReceived, 2));
    EXPECT_GE(game.TakeErrors().size(), 2);

    Manager().CloseAllPopups();
    EXPECT_FALSE(Manager().PopUpOpened(NewUIPopUp));
    // CloseAllPopups leaves the one that came through the queue open; CloseActivePopUp takes that
    // one.
    EXPECT_TRUE(Manager().PopUpOpened(RewardReceived));

    Manager().CloseActivePopUp();
    bool filled = false;
    Manager().OpenPopUp(CantSave, {}, {});
    // Asked for again while the direct opening is still under way, the queue must still call its
    // own filling action.
    Manager().AddPopUpToSequence(CantSave, 0, {ui, [&] { filled = true; }});
    game.Advance(0.3);
    EXPECT_TRUE(filled);
}

TEST_F(PopUps, QueueCopesWithEntriesThatGoWhileItWaits) {
    Manager().AddPopUpToSequence(NewUIPopUp, 0);
    Manager().RemovePopUpFromSequence(NewUIPopUp);
    game.Advance(1);
    EXPECT_FALSE(Manager().AnyPopupOpened());

    Manager().AddPopUpToSequence(NewUIPopUp, 0);
    Manager().AddPopUpToSequence(RewardReceived, 0);
    ASSERT_TRUE(OpensWithin(NewUIPopUp, 1));
    // Pausing takes the open pop-up away and holds back the next one, which comes within 0.3
    // seconds of the pause's end.
    Manager().Pause(true);
    game.Advance(2);
    EXPECT_FALSE(Manager().AnyPopupOpened());
    Manager().Pause(false);
    EXPECT_TRUE(OpensWithin(RewardReceived, 0.3));
}

TEST_F(PopUps, ClosingTheLastQueuedOneLiftsTheMusicAgain) {
    Manager().AddPopUpToSequence(NewUIPopUp, 0);
    ASSERT_TRUE(OpensWithin(NewUIPopUp, 1));
    const int lifted = Audio::PlayCount("hide");
    Manager().CloseActivePopUp();
    game.Advance(0.5);
    EXPECT_FALSE(Manager().AnyPopupOpened());
    EXPECT_EQ(Audio::PlayCount("hide"), lifted + 1);
}

TEST_F(PopUps, PutTheHeaderBackAsItWas) {
    ui->resourcePanel->Show(false, 2);
    ui->ticketPanel->HideAfterDelay(ui->ticketPanel->ShowIndex(), 30);
    Manager().OpenPopUpOnTop(RewardReceived);
    ASSERT_TRUE(OpensWithin(RewardReceived, 1));
    EXPECT_FALSE(ui->resourcePanel->Active());
    // The limit is changed from 2 to 1 while the pop-up hides the panel; the close brings back the
    // 2 from before.
    ui->resourcePanel->SetMaxVisibleResourceCount(1);

    Manager().CloseAllPopups();
    EXPECT_TRUE(ui->resourcePanel->Active());
    EXPECT_EQ(ui->resourcePanel->MaxResources(), 2);
    EXPECT_FALSE(ui->ticketPanel->Active());
}

TEST_F(PopUps, FullStorageIsReportedOnceUntilASaveSucceeds) {
    EventManager::Events.OnOutOfSpace.Raise();
    ASSERT_TRUE(OpensWithin(CantSave, 1));
    EXPECT_TRUE(GameManager::I->Paused());
    Manager().CloseAllPopups();
    // A second report before a save is swallowed, although the pop-up has been closed; OnGameSaved
    // arms it again.
    EventManager::Events.OnOutOfSpace.Raise();
    EXPECT_FALSE(Manager().PopUpOpened(CantSave));
    EventManager::Events.OnGameSaved.Raise();
    EventManager::Events.OnOutOfSpace.Raise();
    EXPECT_TRUE(Manager().PopUpOpened(CantSave));
}

}  // namespace
