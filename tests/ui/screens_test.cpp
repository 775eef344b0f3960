/*
 * Checks how screens follow one another, how they pause and toggle, and what the pause, settings
 * and loading screens do. The queue tests send requests to GameUI, let game time run and ask which
 * screen is current. ScreenQueue and ScreenBase are the same fixture under two names, which group
 * the tests in the report. Tests that need other remote settings start a game themselves, because
 * the fixture's settings are fixed.
 */
#include "engine/core/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/device/desktop_device.h"
#include "shell/game/game_manager.h"
#include "ui/playing_game.h"
#include "ui/screens/loading/loading_screen.h"
#include "ui/screens/pause/pause_screen.h"
#include "ui/screens/pause/pause_screen_category_element.h"
#include "ui/screens/pause/pause_screen_manager.h"
#include "ui/screens/pause/pause_screen_module.h"
#include "ui/screens/pause/pause_screen_navigation_panel.h"
#include "ui/screens/pause/pause_screen_panels.h"
#include "ui/screens/settings/setting_button_content.h"

namespace {

using enum GameScreenType;
using ScreenQueue = PlayingGame;
using ScreenBase = PlayingGame;

TEST_F(ScreenQueue, ShowsOneAfterAnotherAndLetsTheHudCutIn) {
    // Both are loaded beforehand so that the half seconds below go into showing and not into
    // loading.
    ui->PreLoadUI(Leaderboard);
    ui->PreLoadUI(Settings);
    game.Advance(0.5);
    int openings = 0;
    const Action<> count(ui, [&] { ++openings; });
    ui->OpenScreen(Leaderboard);
    ui->OpenScreen(Settings, {}, count);
    // The same request twice, with the same counting action: the count of 1 at the end shows that
    // the repeat opened nothing.
    ui->OpenScreen(Settings, {}, count);
    game.Advance(0.5);
    EXPECT_TRUE(ui->CurrentScreenIs(Leaderboard));
    EXPECT_FALSE(ui->FindScreen(Gameplay)->IsActive());

    // The first request for the HUD closes the leaderboard, and the waiting Settings comes up at
    // once, before a frame has run. The second finds nothing waiting and brings the HUD itself.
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
    // Requested while the preload is still running: the request must be completed when the load
    // ends, with the action before the opening called first.
    ui->OpenScreen(Leaderboard, {}, {ui, [&] { calls += "open"; }}, {ui, [&] { calls += "pre "; }});
    game.Advance(0.5);
    EXPECT_TRUE(ui->CurrentScreenIs(Leaderboard));
    EXPECT_EQ(calls, "pre open");
}

TEST_F(ScreenQueue, GoesOnAfterAScreenThatCannotBeLoaded) {
    ui->OpenScreen(SaveConflict);
    game.Advance(0.5);
    EXPECT_FALSE(game.TakeErrors().empty());
    // The HUD is current after the failed load, and the next request is served as usual; a request
    // left pending would block it.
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
        // A closed screen is kept for about twenty seconds: still there after 19, gone after 21.
        // The second round begins without the screen and has to load it again.
        game.Advance(19);
        EXPECT_TRUE(ui->FindScreen(Leaderboard));
        game.Advance(2);
        EXPECT_FALSE(ui->FindScreen(Leaderboard));
    }
}

// The home planet's own screens are loaded with the level, the shop first, and wait unseen until they are asked for.
TEST(ScreenPreload, TheHomeScreensLoadWithTheHomeLevelInTheirOrderAndStayClosed) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["LevelHome"]}})"});
    ASSERT_TRUE(game.RunUntilStarted());
    const std::vector home{HomeShop, HomeEditor, HomeResources, PlanetRename};
    // Screens are siblings of the HUD, and a child's place shows when it was added, so walking the
    // children gives the order of loading.
    const Ref<Transform> holder = GameUI::I->FindScreen(Gameplay)->GetTransform()->Parent();
    std::vector<GameScreenType> loaded;
    for (int index = 0; index < holder->ChildCount(); ++index) {
        const auto screen = holder->Child(index)->GetComponent<GameScreen>();
        if (!screen || std::ranges::count(home, screen->Type()) == 0) continue;
        loaded.push_back(screen->Type());
        EXPECT_FALSE(screen->IsActive()) << EnumName(screen->Type());
    }
    EXPECT_EQ(loaded, home);
}

TEST_F(ScreenBase, PausesAfterItsToggleAndSurvivesReopeningWhileClosing) {
    // One screen toggles in the built-in way, the other through an animator; both must keep the
    // same rules.
    for (const char* yaml : {"{use: kit/screen, GameScreen: {pauseGame: true}}",
                             "{use: kit/screen, GameScreen: {pauseGame: true, playCustomAnimations: true}, animator: "
                             "animators/screen, AnimatorEventHandler: {}}"}) {
        SCOPED_TRACE(yaml);
        const auto screen = Build<GameScreen>(yaml);
        screen->Initialize(ui);
        screen->Open(true);
        // The pause waits for the opening to end, while the close lifts it at once.
        EXPECT_FALSE(GameManager::I->Paused());
        game.Advance(0.5);
        EXPECT_TRUE(GameManager::I->Paused());

        screen->Close(true);
        EXPECT_FALSE(GameManager::I->Paused());
        // Two frames in, the close is still under way. The immediate opening must cancel it, or
        // its end would hide the screen again within the next half second.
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

namespace {

int Tokens() {
    return SaveManager::I->Resources()->GetResourceAmount(ResourceType::Token);
}

// Opens a screen, waits until it has finished opening and gives back a panel from it, searching
// inactive children too. EXPECT is used because ASSERT cannot stand in a function that returns a
// value.
template <class Panel>
Ref<Panel> OpenPanel(TestGame& game, GameScreenType type) {
    GameUI::I->OpenScreen(type);
    EXPECT_TRUE(
        game.RunUntil([&] { return GameUI::I->CurrentScreenIs(type) && GameUI::I->CurrentScreen()->Opened(); }));
    return GameUI::I->CurrentScreen()->GetComponentInChildren<Panel>(true);
}

TEST(CommunityLink, PaysOnceOpensTheLinkAfterTheRewardAndFallsBackOnMalformedText) {
    struct Case {
        const char* remote;
        int settingsPays, pausePays;
    };
    // A well-formed text names a resource type and a positive amount. For the five others Settings
    // pays its default of 3 and the pause panel pays nothing.
    for (const Case& reward : {Case{"Token;5", 5, 5}, Case{"Token", 3, 0}, Case{"Token;5x", 3, 0},
                               Case{"Token;-2", 3, 0}, Case{"Tokens;5", 3, 0}, Case{";", 3, 0}}) {
        SCOPED_TRACE(reward.remote);
        const std::string remote = Format(R"({{"mainMenuActive": 0, "discordInviteReward": "{0}"}})", reward.remote);
        {
            TestGame game({.remote = remote});
            ASSERT_TRUE(game.RunUntilStarted());
            const auto settings = OpenPanel<SettingButtonContent>(game, GameScreenType::Settings);
            const auto& links = dynamic_cast<Platform::DesktopDevice&>(Platform::Device()).OpenedLinks();
            const int before = Tokens();
            settings->JoinDiscord();
            game.Advance(0.9);
            EXPECT_TRUE(links.empty()) << "the reward shows for a second before the link opens";
            game.Advance(0.2);
            EXPECT_EQ(links.size(), 1);
            // The second press has no reward to show, so its link opens within two frames, and the
            // total stays at one payment.
            settings->JoinDiscord();
            game.Step(2);
            EXPECT_EQ(links.size(), 2);
            EXPECT_EQ(Tokens() - before, reward.settingsPays);
            // The log stays empty for the well-formed text and holds an error for the malformed
            // ones.
            EXPECT_EQ(game.TakeErrors().empty(), reward.settingsPays == 5);
        }
        {
            TestGame game({.remote = remote});
            ASSERT_TRUE(game.RunUntilStarted());
            const auto pause =
                OpenPanel<UI::Screens::PauseScreen::PauseScreenSettingPanel>(game, GameScreenType::Pause);
            const int before = Tokens();
            pause->JoinDiscord();
            EXPECT_EQ(Tokens() - before, reward.pausePays);
            game.TakeErrors();  // the settings screen, loaded at the start, has read the text too
        }
    }
}

TEST_F(ScreenBase, ALoadingPictureThatFailsToLoadEndsTheWaitAndKeepsTheLastOne) {
    const auto screen = Build<LoadingScreen>(
        "{use: ui/screens/loading, LoadingScreen: {defaultBackgroundReference: sprites/menu/missing}}");
    const Ref<Image> background = screen->GetObject()->Find("background")->GetComponent<Image>();
    const Asset<Sprite> shown = background->GetSprite();
    // SetBackground is run as a routine so that its token can tell whether the wait has ended;
    // waiting for the missing sprite must not go on for good.
    const RoutineToken loading = screen->StartRoutine(screen->SetBackground());
    game.Advance(1);
    EXPECT_FALSE(loading.Running());
    EXPECT_FALSE(game.TakeErrors().empty());
    EXPECT_EQ(background->GetSprite(), shown);
}

}  // namespace

namespace {

using UI::Screens::PauseScreen::PauseScreenCategoryElement;
using UI::Screens::PauseScreen::PauseScreenNavigationPanel;

TEST_F(ScreenBase, APauseTabWithoutACategoryIsHiddenAndNeverSelected) {
    ui->OpenScreen(Pause);
    ASSERT_TRUE(game.RunUntil([&] { return ui->CurrentScreenIs(Pause) && ui->CurrentScreen()->Opened(); }));
    const auto panel = Build<PauseScreenNavigationPanel>(R"({use: Pause, set: {navigationScrollRect/items: {children: [
        {name: statisticsTab, use: ui/pause/tab}, {name: achievementsTab, use: ui/pause/tab}, {name: spareTab, use: ui/pause/tab},
        {name: selectionRect, image: kit/shapes/pill, size: [200, 10], float: true, anchor: [0, 0]}]}}})");
    const auto tabs = panel->GetComponentsInChildren<PauseScreenCategoryElement>(true);
    ASSERT_EQ(tabs.size(), 3);
    panel->GetObject()->SetActive(true);
    panel->Initialize();
    EXPECT_FALSE(tabs[2]->GetObject()->IsActive());

    panel->SelectCategory(2);
    EXPECT_FALSE(tabs[2]->IsSelected());
    // From tab 0 to tab 1 and back to 0: the hidden third tab is passed over.
    panel->SelectNextTab();
    panel->SelectNextTab();
    EXPECT_TRUE(tabs[0]->IsSelected());
    EXPECT_FALSE(tabs[2]->IsSelected());
}

TEST_F(ScreenBase, APauseScreenWhoseDefaultCategoryIsLockedOpensWithAnEmptyModuleArea) {
    using UI::Screens::PauseScreen::PauseScreenManager;
    ASSERT_TRUE(game.RunUntil([] { return PauseScreenManager::I->Initialized(); }));
    const auto shownModules = [&] {
        const auto modules =
            ui->CurrentScreen()->GetComponentsInChildren<UI::Screens::PauseScreen::Modules::PauseScreenModule>(true);
        return std::ranges::count_if(modules, [](const auto& module) { return module->GetObject()->IsActive(); });
    };
    const auto open = [&] {
        ui->OpenScreen(Pause);
        ASSERT_TRUE(game.RunUntil([&] { return ui->CurrentScreenIs(Pause) && ui->CurrentScreen()->Opened(); }));
    };

    open();
    // The ordinary case comes first: one module is shown, so the zero below comes from the lock.
    EXPECT_EQ(shownModules(), 1);
    ui->OpenScreen(Gameplay);
    ASSERT_TRUE(game.RunUntil([&] { return ui->CurrentScreenIs(Gameplay); }));

    // The first category is the default one. It is locked after one opening, so the reopened
    // screen must read the flag anew.
    PauseScreenManager::I->CategoryEntities().front()->available = false;
    open();
    EXPECT_EQ(shownModules(), 0);
    const auto tabs =
        ui->CurrentScreen()->GetComponentsInChildren<UI::Screens::PauseScreen::PauseScreenCategoryElement>(true);
    EXPECT_TRUE(std::ranges::none_of(tabs, [](const auto& tab) { return tab->IsSelected(); }));
}

}  // namespace
