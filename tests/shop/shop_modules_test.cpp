// The timed shop modules in the running game: the advertisement rewards' count towards the main prize and the daily
// offers' draws.

#include <gmock/gmock.h>

#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "persistence/records/game_save.h"
#include "persistence/records/item_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/popups/tool_offer_pop_up.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shop/core/shop_manager.h"
#include "shop/modules/ad_reward_controller.h"
#include "shop/modules/daily_bonus.h"
#include "shop/modules/daily_offers.h"
#include "support/game/test_game.h"

namespace {

const LaunchOptions IN_PLAY{.remote = R"({"mainMenuActive": 0})"};

// Looks the save up anew on each call and dereferences it unchecked, so it may be used only once
// the game has started.
GameSave& Game() {
    return *SaveManager::I->Game();
}

template <class Controller>
Shared<Controller> ControllerOf(ShopModuleType type) {
    return Shop::ShopManager::I->GetControllerByType(type).template As<Controller>();
}

}  // namespace

TEST(AdRewardModule, EveryClaimWaitsItsDelayAndTheFifthPaysTheMainPrizeOnlyWhenOneIsHeld) {
    TestGame game(IN_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    const auto rewards = ControllerOf<Shop::Modules::AdRewardShopModuleController>(ShopModuleType::AdReward);
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->AdRewardOffers().size(), 3u);
    ASSERT_TRUE(rewards->AdRewardMainOffer());
    ASSERT_TRUE(rewards->ClaimButtonAvailable());
    const auto small = rewards->SmallOffer(Game().AdRewardOffer().front());
    ASSERT_TRUE(small);

    // The fifth claim with a held main prize: both paid, the count back to 0, and the next claim waits its delay.
    Game().SetAdRewardCompletedCount(4);
    // Taken before the claim, because paying the prize sets the saved main offer to -1 and the
    // checks below still need its type and amount.
    const auto main = rewards->AdRewardMainOffer();
    const ResourceType mainType = main->RewardResourceType();
    const int ticketsBefore = Game().RewardTickets();
    // A ticket prize has no resource to count, so 0 stands in and the ticket branch below never
    // reads it.
    const int mainHeldBefore =
        mainType == ResourceType::None ? 0 : SaveManager::I->Resources()->GetResourceAmount(mainType);
    rewards->ClaimReward(*small);
    EXPECT_EQ(Game().AdRewardCompletedCount(), 0);
    EXPECT_EQ(Game().AdRewardMainOffer(), -1);
    EXPECT_FALSE(rewards->ClaimButtonAvailable());
    // Two seconds are still within the delay, so the button must not have come back by itself.
    game.Advance(2);
    EXPECT_FALSE(rewards->ClaimButtonAvailable());
    if (main->rewardType == AdRewardType::Ticket) {
        // A lower bound, because the same claim also pays the small reward, which may be tickets
        // too: a main prize of 10 and a small one of 2 would raise the total by 12.
        EXPECT_GE(Game().RewardTickets(), ticketsBefore + main->RewardAmount());
    } else {
        EXPECT_GE(SaveManager::I->Resources()->GetResourceAmount(mainType), mainHeldBefore + main->RewardAmount());
    }

    // A fifth claim with no main prize held (a saved id that names none): only the small reward, the count reset.
    Game().SetAdRewardMainOffer(999);
    // Clears the delay that the first claim started. The Refresh that follows makes the controller
    // take up both saved values, so the prize is gone and the button is available again.
    Game().SetAdRewardAdDelayEpoch(-1);
    rewards->Refresh();
    ASSERT_FALSE(rewards->AdRewardMainOffer());
    ASSERT_TRUE(rewards->ClaimButtonAvailable());
    // Puts the count one short of five again, since the first claim set it back to 0.
    Game().SetAdRewardCompletedCount(4);
    const auto offer = rewards->SmallOffer(Game().AdRewardOffer().front());
    ASSERT_TRUE(offer);
    const int amount = offer->RewardAmount();
    const ResourceType type = offer->RewardResourceType();
    const int tickets = Game().RewardTickets();
    const int held = type == ResourceType::None ? 0 : SaveManager::I->Resources()->GetResourceAmount(type);
    rewards->ClaimReward(*offer);
    EXPECT_EQ(Game().AdRewardCompletedCount(), 0);
    if (offer->rewardType == AdRewardType::Ticket) {
        // Exact this time: with no main prize to pay, anything above the small reward's amount
        // would be an error.
        EXPECT_EQ(Game().RewardTickets(), tickets + amount);
    } else {
        // A resource reward must leave the tickets alone, which also shows that no ticket prize
        // slipped in.
        EXPECT_EQ(Game().RewardTickets(), tickets);
        EXPECT_EQ(SaveManager::I->Resources()->GetResourceAmount(type), held + amount);
    }
    EXPECT_FALSE(rewards->ClaimButtonAvailable());
}

TEST(DailyOfferModule, SixOffersInValueOrderAndABrokenListIsDrawnAgainWithFullRerolls) {
    TestGame game(IN_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    const auto offers = ControllerOf<Shop::Modules::DailyOfferShopModuleController>(ShopModuleType::DailyOffer);
    ASSERT_TRUE(offers);
    // Reads the saved offers at each call, so the same check serves the first draw and the one
    // after the repair.
    const auto values = [] {
        std::vector<OfferValue> drawn;
        for (const DailyReward& reward : Game().DailyOffers()) drawn.push_back(reward.offerValue);
        return drawn;
    };
    using enum OfferValue;
    EXPECT_THAT(values(), ::testing::ElementsAre(Free, Common, Uncommon, Uncommon, Rare, Rare));
    EXPECT_EQ(Game().DailyOffers().front().purchaseType, PurchaseType::Free);
    EXPECT_EQ(Game().DailyOfferRerolls(), 3);

    // A value other than the full 3 makes the two paths distinguishable: Reroll draws six offers
    // and leaves the count at 1, while the repair further down raises it to 3.
    Game().SetDailyOfferRerolls(1);
    offers->Reroll();
    EXPECT_EQ(Game().DailyOffers().size(), 6u);
    EXPECT_EQ(Game().DailyOfferRerolls(), 1);

    // Five offers instead of six are what makes the list count as broken for the call below.
    Game().DailyOffers().pop_back();
    offers->RegenerateIfBroken();
    EXPECT_THAT(values(), ::testing::ElementsAre(Free, Common, Uncommon, Uncommon, Rare, Rare));
    EXPECT_EQ(Game().DailyOfferRerolls(), 3);
}

TEST(EquipmentUpgradeOffer, EachKindLooksUpAndUnlocksItsOwnFamilyAtTheCappedLevelAndNeverTheOther) {
    TestGame game(IN_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    // Exactly one of `tool` and `armor` is set in a case. The ownership check at the end
    // dereferences `armor` whenever `tool` is empty, so a case with neither would read an empty
    // optional.
    struct Case {
        UpgradeType kind;
        std::optional<ToolType> tool;
        std::optional<ArmorType> armor;
    };
    for (const Case& c :
         {Case{UpgradeType::Axe, ToolType::Axe, {}}, Case{UpgradeType::Sword, ToolType::Sword, {}},
          Case{UpgradeType::Chestplate, {}, ArmorType::Chestplate}, Case{UpgradeType::Helmet, {}, ArmorType::Helmet}}) {
        SCOPED_TRACE(EnumName(c.kind));
        const auto offer = AssetManager::IAPShop().GetEquipmentUpgradeOfferByType(c.kind);
        ASSERT_TRUE(offer);
        // Starts empty so that a callback that never came is told apart from a level of 0.
        std::optional<int> capped;
        offer->GetEquipmentCappedLevel(Action<int>::Unowned([&capped](int level) { capped = level; }));
        std::optional<std::pair<ToolType, int>> tool;
        std::optional<std::pair<ArmorType, int>> armor;
        // Kept apart from the data, because a callback may bring an empty asset. The flag then
        // still shows that the wrong family was answered, which the empty pair alone would hide.
        bool toolAnswered = false;
        bool armorAnswered = false;
        offer->GetUpgradeToolData(Action<Asset<ToolData>>::Unowned([&](const Asset<ToolData>& data) {
            toolAnswered = true;
            if (data) tool = std::pair(data->type, data->level);
        }));
        offer->GetUpgradeArmorData(Action<Asset<ArmorData>>::Unowned([&](const Asset<ArmorData>& data) {
            armorAnswered = true;
            if (data) armor = std::pair(data->type, data->level);
        }));
        // The answers may come some frames after the request. The callbacks write to locals of
        // this loop pass, so the wait has to happen before the pass ends.
        game.Advance(0.5);
        ASSERT_TRUE(capped);
        EXPECT_EQ(toolAnswered, c.tool.has_value());
        EXPECT_EQ(armorAnswered, c.armor.has_value());
        // An empty optional never equals a pair, so an answer without data fails here as well as a
        // wrong type or level.
        if (c.tool) EXPECT_EQ(tool, std::pair(*c.tool, *capped));
        if (c.armor) EXPECT_EQ(armor, std::pair(*c.armor, *capped));

        // The upgrade unlocks exactly that piece.
        offer->UpgradeEquipment();
        game.Advance(0.5);
        // Stays empty when the save reports no piece, and then cannot equal `capped`, which is
        // known to hold a level.
        std::optional<int> owned;
        ItemSave& items = *SaveManager::I->Items();
        if (c.tool) {
            items.GetToolHighestLevel(*c.tool, Action<Asset<ToolData>>::Unowned([&owned](const Asset<ToolData>& data) {
                if (data) owned = data->level;
            }));
        } else {
            items.GetArmorHighestLevel(*c.armor,
                                       Action<Asset<ArmorData>>::Unowned([&owned](const Asset<ArmorData>& data) {
                                           if (data) owned = data->level;
                                       }));
        }
        game.Advance(0.5);
        EXPECT_EQ(owned, capped);
    }
}

// 3725 is 1 * 3600 + 2 * 60 + 5. Minutes and seconds are padded to two digits, and zero hours are
// still written, as 59 shows.
TEST(ShopCountdowns, HoursWithoutALeadingZero) {
    EXPECT_EQ(DailyRewardShopModule::ConvertTime(3725), "1:02:05");
    EXPECT_EQ(DailyRewardShopModule::ConvertTime(43200), "12:00:00");
    EXPECT_EQ(DailyRewardShopModule::ConvertTime(59), "0:00:59");
}

// Two units are written, starting from days, hours or minutes, and the rest is cut off: 90061 is
// one day, one hour, one minute and one second, and gives "1d 1h". The pairs 86400 and 86399, and
// 3600 and 3599, sit on either side of a change of units.
TEST(ShopCountdowns, TheToolsOfferCountsWholeDaysAndHoursInTheirOwnUnits) {
    // The HUD button, the popup and the shop's module write the same text.
    const std::pair<int, const char*> cases[] = {
        {90061, "1d 1h"}, {86401, "1d 0h"},  {86400, "1d 0h"}, {86399, "23h 59m"}, {3661, "1h 1m"},
        {3600, "1h 0m"},  {3599, "59m 59s"}, {59, "0m 59s"},   {0, "0m 0s"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ToolsOfferCountdown(seconds), std::string("<sprite index=0> ") + text) << seconds;
}
