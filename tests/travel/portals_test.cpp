/*
 * Sends the player through a portal into the planet chooser and checks what happens on the way
 * out. While the chooser is up, the player's collider is off and the level's gravity is zero;
 * picking the present planet's card restores both. The cards follow the level sequence, so index 0
 * is the present planet and index 1 the next. Game time has to pass after each choice before its
 * result can be seen.
 */
#include <gtest/gtest.h>

#include "characters/player/player.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "support/game/test_game.h"
#include "travel/portals/portal.h"
#include "travel/portals/portal_hub_card.h"
#include "travel/portals/portal_screen.h"
#include "ui/core/game_ui.h"
#include "world/level/level.h"

namespace {

LaunchOptions OnTestPortals() {
    return {
        .remote =
            R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestPortals", "TestCrossings", "TestYard"]}})"};
}

/// Walks the player into the chooser, whose stone he passes through, until its screen is up.
Ref<PortalScreen> EnterChooser(TestGame& game) {
    Level& level = *LevelManager::CurrentLevel;
    level.GetObject()->Find("Chooser")->GetComponent<Portal>()->Teleport(level.GetPlayer());
    game.Advance(3);
    // Gives null when the chooser did not come up in time, so callers must assert the result
    // before using it.
    return GameUI::I->CurrentScreenIs(GameScreenType::PortalHub) ? GameUI::I->GetPortalHubScreen() : nullptr;
}

}  // namespace

TEST(Portal, GivesTheCollidersAndTheGravityBackWhenItsScreenIsLeft) {
    TestGame game(OnTestPortals());
    ASSERT_TRUE(game.RunUntilStarted());
    Level& level = *LevelManager::CurrentLevel;
    const Ref<Player> player = level.GetPlayer();
    const float gravity = level.LevelSurfaceGravity();
    // With no gravity to begin with, the zero expected inside the chooser would prove nothing.
    ASSERT_NE(gravity, 0);

    const Ref<PortalScreen> screen = EnterChooser(game);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(player->GetCollider()->Enabled());
    EXPECT_EQ(level.LevelSurfaceGravity(), 0);

    screen->PortalHubCards()[0]->SelectButton();
    game.Advance(1);
    EXPECT_TRUE(GameUI::I->CurrentScreenIs(GameScreenType::Gameplay));
    EXPECT_TRUE(player->GetCollider()->Enabled());
    EXPECT_EQ(level.LevelSurfaceGravity(), gravity);
}

TEST(PortalScreen, TakesNoSecondCardOnceOneHasBeenAccepted) {
    TestGame game(OnTestPortals());
    ASSERT_TRUE(game.RunUntilStarted());
    // The next planet is unlocked so that its card can be accepted.
    SaveManager::I->Game()->UnlockLevel(AssetManager::Repositories().levelRepository->Get("TestCrossings")->saveId);
    const Ref<PortalScreen> screen = EnterChooser(game);
    ASSERT_TRUE(screen);
    const auto& cards = screen->PortalHubCards();

    // The next planet is on its way; the present one's card would leave the screen and hand the controls back.
    cards[1]->SelectButton();
    cards[0]->SelectButton();
    // Going back is refused as well once a card has been accepted, so the screen must still be the
    // chooser.
    screen->BackButton();
    EXPECT_TRUE(GameUI::I->CurrentScreenIs(GameScreenType::PortalHub));
    game.Advance(8);
    EXPECT_EQ(LevelManager::CurrentLevelId(), "TestCrossings");
}
