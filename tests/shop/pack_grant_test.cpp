// Currency packs granted as the store completed them: ticket and bucks packs by the completed product, with the
// first pack for a product that none sells; crate and token cards by their own pack.

#include <gmock/gmock.h>

#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/local_services.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shop/modules/daily_currency_packs.h"
#include "shop/modules/pack_purchases.h"
#include "support/game/test_game.h"

namespace {

using Shop::Modules::GrantPack;
using Shop::Modules::PackFamily;

const LaunchOptions IN_PLAY{.remote = R"({"mainMenuActive": 0})"};

}  // namespace

TEST(PackGrant, TicketAndBucksPacksFollowTheCompletedProductAndCratesTheirCard) {
    TestGame game(IN_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    const ShopData& shop = AssetManager::IAPShop();
    const auto first = shop.GetTicketOfferByType(RewardTicketPackType::Small);
    const auto big = shop.GetTicketOfferByType(shop.GetTicketOfferTypeByID("oravine.tickets.big"));
    const auto bucks = shop.GetBucksOfferByType(shop.GetBucksOfferTypeByID("oravine.bucks.big"));
    ASSERT_TRUE(first && big && bucks);
    ASSERT_NE(first->Amount(), big->Amount());
    GameSave& save = *SaveManager::I->Game();
    const int tickets = save.RewardTickets();

    // The first ticket purchase grants the bonus amount of the pack that sells the product.
    EXPECT_EQ(GrantPack(PackFamily::Tickets, 2, "oravine.tickets.big", {}), big->PercentedAmount());
    EXPECT_TRUE(save.FirstTicketOffersBought()[2]);
    // A product that no ticket pack sells is granted as the first pack, now without the bonus.
    EXPECT_EQ(GrantPack(PackFamily::Tickets, 0, "oravine.tokens.small", {}), first->Amount());
    // Bucks packs keep a first-purchase bonus of their own.
    EXPECT_EQ(GrantPack(PackFamily::Bucks, 1, "oravine.bucks.big", {}), bucks->PercentedAmount());
    EXPECT_EQ(save.RewardTickets(), tickets + big->PercentedAmount() + first->Amount() + bucks->PercentedAmount());

    // A crate card grants its own pack, whatever product the store names.
    const int crates = SaveManager::I->Resources()->GetResourceAmount(ResourceType::ResourceCrate);
    EXPECT_EQ(GrantPack(PackFamily::Crates, 1, "oravine.crates.small", {.amount = 275, .percentedAmount = 550}), 550);
    EXPECT_EQ(GrantPack(PackFamily::Crates, 0, "oravine.crates.small", {.amount = 275, .percentedAmount = 550}), 275);
    EXPECT_EQ(SaveManager::I->Resources()->GetResourceAmount(ResourceType::ResourceCrate), crates + 825);
}

TEST(PackGrant, ATokenCardGrantsItsOwnRewardThroughTheStore) {
    TestGame game(IN_PLAY);
    game.Services().store.SetOutcome(Platform::LocalStore::Outcome::Complete);
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(game.RunUntil([] { return GamePurchaser::IsInitialized(); }, 5));
    const int tokens = SaveManager::I->Resources()->GetResourceAmount(ResourceType::Token);
    int shown = -1;
    const Tracked owner;
    Shop::Modules::BuyTokenPack("oravine.tokens.big", 77, "Token Shop",
                                {&owner, [&shown](int amount) { shown = amount; }});
    ASSERT_TRUE(game.RunUntil([&shown] { return shown >= 0; }, 3));
    EXPECT_EQ(shown, 77);
    EXPECT_EQ(SaveManager::I->Resources()->GetResourceAmount(ResourceType::Token), tokens + 77);
    EXPECT_TRUE(SaveManager::I->Game()->PurchaseWasMade());
}
