#include <gtest/gtest.h>

#include "home/editor/home_card_cost.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/saved_game.h"
#include "shell/analytics/milestone_manager.h"
#include "shell/game/game_manager.h"

namespace {

class CardCost : public SavedGame {
protected:
    /// The spending is reported, which looks up the milestones.
    void StartReporting() {
        Start();
        if (GameManager::I) scene.Add<MilestoneManager>();
    }
    void Hold(ResourceType type, int amount) {
        ResourceSave& save = *hub->Resources();
        save.AddResource(type, amount - save.GetResourceAmount(type), {});
    }
    int Held(ResourceType type) { return hub->Resources()->GetResourceAmount(type); }
};

// A card's price is judged from what is held at once, and a player who is short is not given the item for what he
// has: nothing is taken.
TEST_F(CardCost, ResourcesArePaidOnlyWhenEveryLineIsHeldAndAShortPaymentTakesNothing) {
    StartReporting();
    HomeCardCost cost;
    cost.Set({{ResourceType::Wood, 120}, {ResourceType::Rock, 50}}, 3);
    for (const auto [wood, rock, paid] :
         {std::tuple{120, 49, false}, {119, 50, false}, {0, 0, false}, {120, 50, true}, {200, 70, true}}) {
        Hold(ResourceType::Wood, wood);
        Hold(ResourceType::Rock, rock);
        hub->Game()->SetRewardTickets(10);
        EXPECT_EQ(cost.Affordable(), paid) << wood << " " << rock;
        EXPECT_EQ(cost.Pay("Home Editor Decoration Add"), paid) << wood << " " << rock;
        EXPECT_EQ(Held(ResourceType::Wood), paid ? wood - 120 : wood);
        EXPECT_EQ(Held(ResourceType::Rock), paid ? rock - 50 : rock);
        // The ticket alternative is the floating button's to take, not the resource payment's.
        EXPECT_EQ(hub->Game()->RewardTickets(), 10);
    }
}

TEST_F(CardCost, ATicketPriceIsPaidOnlyWithEnoughTicketsAndAFreeOneAlways) {
    StartReporting();
    HomeCardCost cost;
    cost.Set({}, 5);
    for (const auto [held, paid] : {std::pair{4, false}, {0, false}, {5, true}, {9, true}}) {
        hub->Game()->SetRewardTickets(held);
        EXPECT_EQ(cost.Affordable(), paid) << held;
        EXPECT_EQ(cost.Pay("Home Editor Refinery", {.resourceMovement = false}), paid) << held;
        EXPECT_EQ(hub->Game()->RewardTickets(), paid ? held - 5 : held);
    }
    cost.Clear();
    hub->Game()->SetRewardTickets(0);
    EXPECT_TRUE(cost.Free());
    EXPECT_TRUE(cost.Pay("Home Editor Slave"));
    EXPECT_EQ(hub->Game()->RewardTickets(), 0);
}

}  // namespace
