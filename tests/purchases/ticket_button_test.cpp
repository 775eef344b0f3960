// The HUD's ticket button: its balance or plus sign, and who sees it by the remote ticketButtonType.

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"

namespace {

// Visible asks the content child and not the object itself, since a hidden button is still spawned
// and can appear later.
struct ShownButton {
    Ref<SceneObject> object;

    bool Visible() const { return object->Find("content")->IsActive(); }
    bool Interactable() const { return object->GetComponent<Button>()->Interactable(); }
};

// Puts the button under the game's interface, so the game must have started before this is called.
ShownButton Spawn() {
    return {Instantiate<SceneObject>(Assets::FindTemplate("ui/ticket_button"), GameUI::I->GetTransform())};
}

}  // namespace

TEST(TicketButton, ShowsAPlusWithoutTicketsAndTheBalanceFromOne) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "ticketButtonType": 2})"});
    ASSERT_TRUE(game.RunUntilStarted());
    GameSave& save = *SaveManager::I->Game();
    // Removes exactly what the save holds, so the test starts from zero whatever a new game gives.
    save.RemoveTickets(save.RewardTickets());
    const ShownButton button = Spawn();
    EXPECT_TRUE(button.Visible());
    EXPECT_TRUE(button.Interactable());
    EXPECT_TRUE(button.object->Find("plusIcon")->IsActive());
    EXPECT_FALSE(button.object->Find("amount")->IsActive());

    // The button is not spawned again: the one already showing must follow the balance from 0 to 1
    // and swap the plus for the number.
    save.AddTickets(1, true);
    EXPECT_FALSE(button.object->Find("plusIcon")->IsActive());
    EXPECT_TRUE(button.object->Find("amount")->IsActive());
    EXPECT_EQ(button.object->Find("amount")->GetComponent<Text>()->GetText(), "1");
}

TEST(TicketButton, AfterAPurchaseTypeShowsOnceThePurchaseIsMadeWithoutARestart) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "ticketButtonType": 1})"});
    ASSERT_TRUE(game.RunUntilStarted());
    SaveManager::I->Game()->SetPurchaseWasMade(false);
    const ShownButton button = Spawn();
    EXPECT_FALSE(button.Visible());
    EXPECT_FALSE(button.Interactable());

    // The flag is set before the event is raised, so whoever reads the save on hearing the event
    // already finds the purchase.
    SaveManager::I->Game()->SetPurchaseWasMade(true);
    EventManager::Events.OnPurchaseMade.Raise();
    EXPECT_TRUE(button.Visible());
    EXPECT_TRUE(button.Interactable());
}

TEST(TicketButton, NeverTypeStaysHiddenAfterAPurchase) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "ticketButtonType": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    // The purchase is on record before the button spawns and is announced again afterwards, so the
    // type is tested both at the start and on the event.
    SaveManager::I->Game()->SetPurchaseWasMade(true);
    const ShownButton button = Spawn();
    EventManager::Events.OnPurchaseMade.Raise();
    EXPECT_FALSE(button.Visible());
    EXPECT_FALSE(button.Interactable());
}
