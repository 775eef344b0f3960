// The currency tab's cards in the running game: how each family writes its pack amounts.

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "shop/core/shop_screen.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/labels.h"

namespace {

using UI::Screens::ShopScreen::ShopScreen;

std::string RawText(const ShopScreen& screen, std::string_view path) {
    const Ref<SceneObject> node = screen.GetObject()->Find(path);
    return node ? node->GetComponent<Text>()->GetText() : "(no " + std::string(path) + ")";
}

}  // namespace

TEST(CurrencyCards, PaidPacksLeadWithTheirIconAndShortenLargeAmountsWhileCratesWriteTheWholeAmountFirst) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "ticketOfferAmounts": "123456;250;1299;1000",
                                 "coinOfferAmounts": "250;1000;123456"})"});
    ASSERT_TRUE(game.RunUntilStarted());
    GameUI::I->OpenScreen(GameScreenType::IAPShop, {.forced = true});
    ASSERT_TRUE(game.RunUntil([] { return GameUI::I->CurrentScreenIs(GameScreenType::IAPShop); }, 10));
    game.Advance(1);
    const Ref<ShopScreen> screen = GameUI::I->FindScreen<ShopScreen>(GameScreenType::IAPShop);
    ASSERT_TRUE(screen);

    // Ticket and bucks packs: the ticket first, then the amount with one decimal at most, rounded down, and no
    // decimal from a hundred thousand on.
    const std::string ticket = Labels::SpriteTag("Ticket");
    EXPECT_EQ(RawText(*screen, "ticketPack1/amountLabel"), ticket + "123K");
    EXPECT_EQ(RawText(*screen, "ticketPack1/oldAmountLabel"), "123K");
    EXPECT_EQ(RawText(*screen, "ticketPack2/firstBuyAmountLabel"), ticket + "438");
    EXPECT_EQ(RawText(*screen, "ticketPack3/oldAmountLabel"), "1.2K");
    EXPECT_EQ(RawText(*screen, "bucksPack3/firstBuyAmountLabel"), ticket + "1.0K");

    // Token and coin packs lead with their currency's icon too.
    EXPECT_EQ(RawText(*screen, "coinPack3/amountLabel"), Labels::ResourceTag(ResourceType::Coin) + "123K");
    EXPECT_THAT(RawText(*screen, "tokenPack1/amountLabel"), testing::StartsWith(Labels::SpriteTag("Token")));

    // Crate packs: the whole amount, then the crate; the Huge pack's bonus makes 1320.
    const std::string crate = Labels::ResourceTag(ResourceType::ResourceCrate);
    EXPECT_EQ(RawText(*screen, "cratePack4/discountedAmountLabel"), "1320" + crate);
    EXPECT_EQ(RawText(*screen, "cratePack4/amountLabel"), "600" + crate);
    EXPECT_EQ(RawText(*screen, "cratePack4/oldAmountLabel"), "600");
}

TEST(CurrencyCards, ALimitedResourceCardWritesItsWholeAmountBeforeTheResource) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "limitedResourceOfferRewards": "PuffinTree,1500,10"})"});
    ASSERT_TRUE(game.RunUntilStarted());
    GameUI::I->OpenScreen(GameScreenType::IAPShop, {.forced = true});
    ASSERT_TRUE(game.RunUntil([] { return GameUI::I->CurrentScreenIs(GameScreenType::IAPShop); }, 10));
    const Ref<ShopScreen> screen = GameUI::I->FindScreen<ShopScreen>(GameScreenType::IAPShop);
    ASSERT_TRUE(screen);
    screen->OpenCustomTab("Equipment");
    game.Advance(1);
    EXPECT_EQ(RawText(*screen, "limitedOffer1/amountLabel"), "1500" + Labels::ResourceTag(ResourceType::PuffinTree));
}
