/*
 * Checks a product catalogue filled by hand. Fill gives the lists their products and then calls
 * Initialize, after which the first test looks up ids by offer type, offer types by full or
 * discounted id, and registrations by id alone. The TestScene collects the errors logged on the
 * way, and taking them empties the collection, so each count covers the look-ups since the
 * previous take. The second test needs no catalogue and checks the discount rule on a single
 * product.
 */
#include <gmock/gmock.h>

#include "purchases/store/in_app_purchases_data.h"
#include "support/test_scene.h"

using Platform::ProductType;

namespace {

/// Filled in place: the look-ups point into the lists.
void Fill(InAppPurchasesData& data) {
    data.ticketOfferPurchases = {{"tickets.big", ProductType::Consumable, RewardTicketPackType::Big}};
    data.ticketOfferPurchases[0].discountedId = "tickets.big.sale";
    data.bucksOfferPurchase = {{"bucks.big", ProductType::Consumable, RewardTicketPackType::Big}};
    data.specialOfferPurchases = {{"starter", ProductType::NonConsumable, SpecialOfferType::Starter}};
    data.specialOfferPurchases[0].discountedId = "starter.sale";
    data.comboOfferPurchases = {{"combo", ProductType::NonConsumable, Data::IAP::ComboOfferType::Asium}};
    data.tilePassOfferPurchases = {{"tilepass", ProductType::Consumable, TilePassOfferType::Default}};
    // A repeated id keeps its first product.
    data.crateOfferPurchases = {{"starter", ProductType::Consumable, CratePackType::Small},
                                {"crates.big", ProductType::Consumable, CratePackType::Big}};
    // Comes last because the look-ups point into the lists: assigning a list afterwards would
    // leave them pointing at replaced products.
    data.Initialize();
}

}  // namespace

TEST(StoreCatalogue, LooksUpProductsByTypeAndTypesByIdOrDiscountedId) {
    TestScene scene;
    InAppPurchasesData data;
    Fill(data);
    // The one error comes from the crate list, which repeats the id "starter" of the special
    // offer.
    EXPECT_EQ(scene.TakeErrors().size(), 1);

    // Bucks packs are registered first, so they answer a pack type that both families have.
    EXPECT_EQ(data.GetOfferIDByType(RewardTicketPackType::Big), "bucks.big");
    EXPECT_EQ(data.GetOfferDiscountIDByType(SpecialOfferType::Starter), "starter.sale");
    EXPECT_EQ(data.GetOfferIDByType(CratePackType::Big), "crates.big");
    EXPECT_EQ(data.GetOfferIDByType(TokenOfferType::Huge), "");
    const auto errors = scene.TakeErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_THAT(errors[0], testing::HasSubstr("Purchaser doesn't contain offer with type: TokenOfferType.Huge"));

    EXPECT_EQ(data.GetSpecialOfferTypeByID("starter.sale"), SpecialOfferType::Starter);
    EXPECT_EQ(data.GetComboOfferTypeByID("combo"), Data::IAP::ComboOfferType::Asium);
    EXPECT_EQ(data.GetSpecialOfferTypeByID("unknown"), SpecialOfferType::None);
    EXPECT_EQ(data.GetHomeOfferTypeByID("unknown"), HomePlanetOfferType::None);
    EXPECT_EQ(data.GetComboOfferTypeByID("unknown"), Data::IAP::ComboOfferType::None);
    // One error for each of the three unknown ids; the look-ups that found their product logged
    // none.
    EXPECT_EQ(scene.TakeErrors().size(), 3);

    EXPECT_TRUE(data.IsDiscountKey("tickets.big.sale"));
    EXPECT_FALSE(data.IsDiscountKey("tickets.big"));
    EXPECT_FALSE(data.IsDiscountKey(""));
    // The tile pass has no typed look-up by id but is registered.
    EXPECT_NE(data.FindBase("tilepass"), nullptr);
    // Seven products were listed, but the repeated "starter" counts once, which leaves six.
    EXPECT_EQ(data.BaseIAPDataList().size(), 6);
}

TEST(StoreCatalogue, ADiscountOfBlanksDoesNotApply) {
    InAppPurchase<NoAdsType> product("noads", ProductType::NonConsumable, NoAdsType::Default);
    EXPECT_FALSE(product.DiscountApplicable());
    product.discountedId = "  ";
    EXPECT_FALSE(product.DiscountApplicable());
    product.discountedId = "noads.sale";
    EXPECT_TRUE(product.DiscountApplicable());
}
