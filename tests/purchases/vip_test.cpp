// VIP bought through the store client in the running game.

#include <gmock/gmock.h>

#include "characters/config/character_data.h"
#include "characters/player/player.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "purchases/store/game_purchaser.h"
#include "shell/game/game_manager.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

namespace {

const LaunchOptions IN_PLAY{.remote = R"({"mainMenuActive": 0})"};

GameSave& Game() {
    return *SaveManager::I->Game();
}

// Makes the store complete the next purchase, buys the offer and waits for it to be counted. The
// count is taken beforehand and the wait asks for a higher one, so a purchase made earlier in the
// test can't end it too soon. Returns false if the count hasn't risen within the limit of 5.
bool Buy(TestGame& game, const std::string& id) {
    game.Services().store.SetOutcome(Platform::LocalStore::Outcome::Complete);
    const int purchases = Game().VipAmount();
    GamePurchaser::I->BuyVipOffer(id);
    return game.RunUntil([purchases] { return Game().VipAmount() > purchases; }, 5);
}

}  // namespace

TEST(Vip, ThirtyDaysFromNowThenSevenMoreWithTheOutfitAndNoAdsButNoTickets) {
    TestGame game(IN_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(game.RunUntil([] { return GamePurchaser::IsInitialized(); }, 5));
    // The VIP end is worked out from server time, so the expectations below mean nothing unless
    // one was there at load.
    ASSERT_GT(GameManager::I->ServerEpochTimeOnLoad(), 0);

    const std::int64_t now = GameManager::I->CurrentServerTime();
    ASSERT_TRUE(Buy(game, "oravine.vip"));
    // The time was read before the purchase went through several steps of the game, hence the
    // tolerance of 2 seconds.
    EXPECT_NEAR(Game().VipEpoch(), now + GamePurchaser::VipDurationSeconds, 2);
    EXPECT_TRUE(Game().VipActivated());
    EXPECT_EQ(Game().VipStatus(), "Long");
    EXPECT_EQ(SaveManager::I->Skins()->CharacterCurrent(), "VIP");
    EXPECT_TRUE(Game().NoAds());
    EXPECT_EQ(Game().RewardTickets(), 0);

    // The second offer has to extend the end that is still ahead, not start from the present. Both
    // sides then come from stored values, so the comparison is exact.
    const std::int64_t end = Game().VipEpoch();
    GamePurchaser::I->BuyVipOfferShort("oravine.vipshort");
    ASSERT_TRUE(game.RunUntil([] { return Game().VipAmount() == 2; }, 5));
    EXPECT_EQ(Game().VipEpoch(), end + GamePurchaser::VipShorDurationSeconds);
    EXPECT_EQ(Game().VipStatus(), "Short");
    EXPECT_EQ(Game().GrantedTransactions().size(), 2);
}

TEST(Vip, RunOutDuringTheRunCountsFromTheNextPurchase) {
    TestGame game(IN_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(game.RunUntil([] { return GamePurchaser::IsInitialized(); }, 5));
    // Active since the load, but its end has passed meanwhile.
    Game().SetVipActivated(true);
    // An end 1000 seconds back tells the two rules apart: extending it would land 1000 seconds
    // short of the expected value, far outside the tolerance of 2.
    Game().SetVipEpoch(GameManager::I->CurrentServerTime() - 1000);
    const std::int64_t now = GameManager::I->CurrentServerTime();
    ASSERT_TRUE(Buy(game, "oravine.vip"));
    EXPECT_NEAR(Game().VipEpoch(), now + GamePurchaser::VipDurationSeconds, 2);
}

TEST(Vip, TheDailyGiftIsGrantedWhenItsPopupOpens) {
    TestGame game(IN_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(game.RunUntil([] { return GamePurchaser::IsInitialized(); }, 5));
    ASSERT_TRUE(Buy(game, "oravine.vip"));
    ResourceSave& resources = *SaveManager::I->Resources();
    // Tickets are compared with the amount held before the popup, while the resources below are
    // compared with absolute amounts, so nothing else may have granted those up to here.
    const int tickets = Game().RewardTickets();
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::VIPDaily);
    // The reward epoch leaving zero is the sign that the gift was granted, so the amounts are read
    // only after it.
    ASSERT_TRUE(game.RunUntil([] { return Game().VipDailyRewardEpoch() > 0; }, 5));
    EXPECT_EQ(Game().RewardTickets(), tickets + 3);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Token), 9);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Plank), 500);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Steel), 500);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::PuffinTree), 200);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::GradientCrystal), 100);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Fireflies), 50);
}
