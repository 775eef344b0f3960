// The saved list of home offers bought, as a home load reads it: a type that no offer has, whether the game knows the
// type or not, is reported once and stays in the save.

#include <gmock/gmock.h>

#include "home/planet/home_planet.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/offer_types.h"
#include "support/game/test_game.h"

TEST(HomeOffersBought, ATypeThatNoOfferHasIsReportedOnceAndKept) {
    TestGame game({.remote = R"({"mainMenuActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    game.TakeWarnings();
    const auto bought = {HomePlanetOfferType::DecorPackCastle, HomePlanetOfferType::ExtraTiles5,
                         static_cast<HomePlanetOfferType>(12345)};
    for (const HomePlanetOfferType type : bought) SaveManager::I->Game()->AddHomePlanetOfferBought(type);

    HomePlanet::ReportUnknownBoughtOffers();

    EXPECT_THAT(game.TakeWarnings(),
                testing::ElementsAre(testing::HasSubstr("the type 2004,"), testing::HasSubstr("the type 12345,")));
    EXPECT_THAT(SaveManager::I->Game()->HomePlanetOffersBought(), testing::ElementsAreArray(bought));
}
