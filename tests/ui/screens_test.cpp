#include "engine/ui/canvas_group.h"
#include "shell/game/game_manager.h"
#include "ui/playing_game.h"

namespace {

using enum GameScreenType;
using ScreenQueue = PlayingGame;
using ScreenBase = PlayingGame;

TEST_F(ScreenQueue, ShowsOneAfterAnotherAndLetsTheHudCutIn) {
    ui->PreLoadUI(Leaderboard);
    ui->PreLoadUI(Settings);
    game.Advance(0.5);
    int openings = 0;
    const Action<> count(ui, [&] { ++openings; });
    ui->OpenScreen(Leaderboard);
    ui->OpenScreen(Settings, false, false, true, count);
    ui->OpenScreen(Settings, false, false, true, count);
    game.Advance(0.5);
    EXPECT_TRUE(ui->CurrentScreenIs(Leaderboard));
    EXPECT_FALSE(ui->FindScreen(Gameplay)->IsActive());

    ui->OpenScreen(Gameplay);
    EXPECT_TRUE(ui->CurrentScreenIs(Settings));
    ui->OpenScreen(Gameplay);
    game.Advance(0.5);
    EXPECT_TRUE(ui->CurrentScreenIs(Gameplay));
    EXPECT_EQ(openings, 1);
}

TEST_F(ScreenQueue, CompletesARequestMadeDuringThePreload) {
    std::string calls;
    ui->PreLoadUI(Leaderboard);
    ui->OpenScreen(Leaderboard, false, false, true, {ui, [&] { calls += "open"; }}, {ui, [&] { calls += "pre "; }});
    game.Advance(0.5);
    EXPECT_TRUE(ui->CurrentScreenIs(Leaderboard));
    EXPECT_EQ(calls, "pre open");
}

TEST_F(ScreenQueue, GoesOnAfterAScreenThatCannotBeLoaded) {
    ui->OpenScreen(SaveConflict);
    game.Advance(0.5);
    EXPECT_FALSE(game.TakeErrors().empty());
    EXPECT_TRUE(ui->CurrentScreenIs(Gameplay));
    ui->OpenScreen(Leaderboard);
    game.Advance(0.5);
    EXPECT_TRUE(ui->CurrentScreenIs(Leaderboard));
}

TEST_F(ScreenQueue, UnloadsAClosedScreenAndLoadsItAgain) {
    for (int round = 0; round < 2; ++round) {
        ui->OpenScreen(Leaderboard);
        ASSERT_TRUE(game.RunUntil([&] { return ui->CurrentScreenIs(Leaderboard); }));
        ui->OpenScreen(Gameplay);
        game.Advance(19);
        EXPECT_TRUE(ui->FindScreen(Leaderboard));
        game.Advance(2);
        EXPECT_FALSE(ui->FindScreen(Leaderboard));
    }
}

TEST_F(ScreenBase, PausesAfterItsToggleAndSurvivesReopeningWhileClosing) {
    for (const char* yaml : {"{use: kit/screen, GameScreen: {pauseGame: true}}",
                             "{use: kit/screen, GameScreen: {pauseGame: true, playCustomAnimations: true}, animator: animators/screen, AnimatorEventHandler: {}}"}) {
        SCOPED_TRACE(yaml);
        const auto screen = Build<GameScreen>(yaml);
        screen->Initialize(ui);
        screen->Open(true);
        EXPECT_FALSE(GameManager::I->Paused());
        game.Advance(0.5);
        EXPECT_TRUE(GameManager::I->Paused());

        screen->Close(true);
        EXPECT_FALSE(GameManager::I->Paused());
        game.Step(2);
        screen->Open(false);
        EXPECT_FALSE(screen->Toggling());
        game.Advance(0.5);
        EXPECT_TRUE(screen->IsActive());
        EXPECT_EQ(screen->GetComponent<CanvasGroup>()->Alpha(), 1);

        screen->Close(true);
        game.Advance(0.5);
        EXPECT_FALSE(screen->IsActive());
    }
}

}  // namespace
