// The trade of resource crates for what a site lacks, in the running game, at the goods table's rates: wood 20, rock
// 15 and planks 10 a crate.

#include <gmock/gmock.h>

#include <map>
#include <vector>

#include "engine/scene/scene_object.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "purchases/trading/resource_trade_screen.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

namespace {

const LaunchOptions IN_PLAY{.remote = R"({"mainMenuActive": 0})"};

ResourceSave& Resources() {
    return *SaveManager::I->Resources();
}

/// Opens the trade for what is missing and answers the screen once it shows.
Ref<ResourceTradeScreen> OpenTrade(TestGame& game, const std::map<ResourceType, int>& missing) {
    GameUI::I->ShowTradeScreen(missing);
    EXPECT_TRUE(game.RunUntil([] { return GameUI::I->CurrentScreenIs(GameScreenType::ResourceTrading); }, 5));
    game.Advance(0.5);
    return GameUI::I->FindScreen<ResourceTradeScreen>(GameScreenType::ResourceTrading);
}

/// The crates chosen in each row that shows, in the rows' order.
std::vector<Ref<ExchangeElement>> Rows(const ResourceTradeScreen& screen) {
    std::vector<Ref<ExchangeElement>> rows;
    for (const Ref<ExchangeElement>& element : screen.GetObject()->GetComponentsInChildren<ExchangeElement>()) {
        if (element->Active) rows.push_back(element);
    }
    return rows;
}

std::vector<int> Proposed(const ResourceTradeScreen& screen) {
    std::vector<int> crates;
    for (const Ref<ExchangeElement>& row : Rows(screen)) crates.push_back(row->SelectedValue());
    return crates;
}

}  // namespace

TEST(ResourceTrade, ProposesTheCratesEachRowNeedsRoundedUpAndTradesThemAtTheRates) {
    TestGame game(IN_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    Resources().AddResource(ResourceType::ResourceCrate, 20, {.save = true});
    const int wood = Resources().GetResourceAmount(ResourceType::Wood);
    const int rock = Resources().GetResourceAmount(ResourceType::Rock);

    // 250 wood take 13 crates, 31 rock 3; coins have no rate and get no row.
    const Ref<ResourceTradeScreen> screen =
        OpenTrade(game, {{ResourceType::Wood, 250}, {ResourceType::Rock, 31}, {ResourceType::Coin, 10}});
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->GetCrateAmount(), 16);
    EXPECT_THAT(Proposed(*screen), testing::ElementsAre(13, 3));
    screen->ActionButton();
    game.Advance(0.5);
    EXPECT_EQ(Resources().GetResourceAmount(ResourceType::ResourceCrate), 4);
    EXPECT_EQ(Resources().GetResourceAmount(ResourceType::Wood), wood + 260);
    EXPECT_EQ(Resources().GetResourceAmount(ResourceType::Rock), rock + 45);
    EXPECT_THAT(game.TakeWarnings(), testing::Contains(testing::HasSubstr("No crate exchange rate for Coin")));
}

TEST(ResourceTrade, TooFewCratesFillTheRowsInTurnAndChoosingMoreBuysCratesInstead) {
    TestGame game(IN_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    Resources().AddResource(ResourceType::ResourceCrate, 4, {.save = true});
    const int wood = Resources().GetResourceAmount(ResourceType::Wood);

    // The wood's row takes all 4 crates of the 5 that it needs, the planks' row none.
    const Ref<ResourceTradeScreen> screen = OpenTrade(game, {{ResourceType::Wood, 100}, {ResourceType::Plank, 5}});
    ASSERT_TRUE(screen);
    EXPECT_THAT(Proposed(*screen), testing::ElementsAre(4, 0));

    // The whole 5 is more than the player has: the button opens the crate shop and trades nothing.
    Rows(*screen).front()->MaxButtonPress();
    game.Advance(0.2);
    EXPECT_EQ(screen->GetCrateAmount(), 5);
    screen->ActionButton();
    ASSERT_TRUE(game.RunUntil([] { return GameUI::I->popPopUpManager->PopUpOpened(PopUpType::CrateOffer); }, 3));
    EXPECT_EQ(Resources().GetResourceAmount(ResourceType::ResourceCrate), 4);
    EXPECT_EQ(Resources().GetResourceAmount(ResourceType::Wood), wood);
}
