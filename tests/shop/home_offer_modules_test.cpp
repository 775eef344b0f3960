// The home offers' controllers in the running game: which packs each has on sale and the dot of each pack, which waits
// for the end of the home tutorial and goes out for good at the pack's first show.

#include <gmock/gmock.h>

#include "home/offers/home_planet_offer_data.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shop/core/shop_manager.h"
#include "shop/modules/home_offer_controllers.h"
#include "support/game/test_game.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"

namespace {

using Shop::Modules::HomeCategoryOfferModuleController;
using Shop::Modules::HomeComboOfferModuleController;
using Shop::Modules::HomePlanetOfferModuleController;
using Shop::Modules::HomeWorkerOfferModuleController;

const LaunchOptions IN_PLAY{.remote = R"({"mainMenuActive": 0})"};

template <class Controller>
Shared<Controller> ControllerOf(ShopModuleType type) {
    return Shop::ShopManager::I->GetControllerByType(type).template As<Controller>();
}

std::vector<HomePlanetOfferType> TypesOf(const std::vector<Asset<HomePlanetOfferData>>& offers) {
    std::vector<HomePlanetOfferType> types;
    for (const auto& offer : offers) types.push_back(offer->OfferType());
    return types;
}

int Dot(const Shop::HomeCategoryBreadcrumbActivator& dots, HomePlanetOfferType type) {
    return BreadcrumbManager::I->GetBreadcrumbSystem().GetValue(dots.OfferPath(type));
}

/// The home planet reached, with its tutorial at the stage given, and the shop built again for it.
void ReachHome(int tutorialStage) {
    SaveManager::I->Home()->SetTutorialStage(tutorialStage);
    SaveManager::I->Game()->UnlockLevel(HomeSave::LEVEL_HOME_KEY);
    Shop::ShopManager::I->UpdateShopCategories();
}

void Buy(HomePlanetOfferType type) {
    SaveManager::I->Game()->AddHomePlanetOfferBought(type);
    EventManager::Events.OnPurchaseMade.Raise();
}

}  // namespace

TEST(HomeOfferModules, EachCategoryHasItsFirstEligiblePacksAndABoughtOneGivesWayToTheNext) {
    TestGame game(IN_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    ReachHome(HomeSave::TUTORIAL_STAGE_COMPLETED);
    const auto tiles = ControllerOf<HomeCategoryOfferModuleController>(ShopModuleType::HomePlanetTileOffer);
    const auto decorations =
        ControllerOf<HomeCategoryOfferModuleController>(ShopModuleType::HomePlanetDecorationsOffer);
    const auto combos = ControllerOf<HomeComboOfferModuleController>(ShopModuleType::HomePlanetComboOffer);
    const auto workers = ControllerOf<HomeWorkerOfferModuleController>(ShopModuleType::HomePlanetWorkerOffer);
    const auto single = ControllerOf<HomePlanetOfferModuleController>(ShopModuleType::HomePlanetOffer);
    ASSERT_TRUE(tiles && decorations && combos && workers && single);

    // Prestige level 0: the tile pack of level 3 waits; the first tile pack alone, every decoration pack.
    using enum HomePlanetOfferType;
    EXPECT_THAT(TypesOf(tiles->Offers()), testing::ElementsAre(ExtraTiles1));
    EXPECT_THAT(TypesOf(decorations->Offers()), testing::ElementsAre(DecorPackWood, DecorPackBeach, DecorPackHunter));
    EXPECT_THAT(TypesOf(combos->ComboOffers()), testing::ElementsAre(DecorPackCastle, DecorPackElfVillage));
    EXPECT_THAT(TypesOf(workers->WorkerOffers()), testing::ElementsAre(ExtraWorkerAxe, ExtraWorkerPickaxe));
    EXPECT_EQ(single->CurrentHomePlanetOffer()->OfferType(), DecorPackWood);

    // A purchase of any product gathers again: the bought tile pack leaves and the next eligible one takes its place,
    // with a dot of its own.
    Buy(ExtraTiles1);
    EXPECT_THAT(TypesOf(tiles->Offers()), testing::ElementsAre(ExtraTiles3));
    EXPECT_EQ(Dot(tiles->BreadcrumbActivator(), ExtraTiles3), 1);

    // A prestige rise brings the packs of its level; the single pack turns to the one that asks the most.
    SaveManager::I->Prestige()->SetPrestige(3, 0, 0);
    EventManager::Events.OnPrestigeLevelChanged.Raise();
    EXPECT_THAT(TypesOf(tiles->Offers()), testing::ElementsAre(ExtraTiles2));
    EXPECT_THAT(TypesOf(decorations->Offers()),
                testing::ElementsAre(DecorPackWood, DecorPackRock, DecorPackBeach, DecorPackHunter));
    EXPECT_THAT(TypesOf(workers->WorkerOffers()),
                testing::ElementsAre(ExtraWorkerAxe, ExtraWorkerPickaxe, ExtraWorkerElfTrio));
    EXPECT_EQ(single->CurrentHomePlanetOffer()->OfferType(), ExtraTiles2);
    SaveManager::I->Game()->AddHomePlanetOfferBought(ExtraTiles2);
    EventManager::Events.HomePlanetOfferBought.Raise();
    EXPECT_EQ(single->CurrentHomePlanetOffer()->OfferType(), DecorPackRock);

    // A rebuild drops the controllers, which then follow no purchase; the new ones do.
    Shop::ShopManager::I->UpdateShopCategories();
    const auto rebuilt = ControllerOf<HomeCategoryOfferModuleController>(ShopModuleType::HomePlanetTileOffer);
    ASSERT_TRUE(rebuilt && rebuilt != tiles);
    Buy(ExtraTiles3);
    EXPECT_THAT(TypesOf(tiles->Offers()), testing::ElementsAre(ExtraTiles3));
    EXPECT_TRUE(rebuilt->Offers().empty());
}

TEST(HomeOfferModules, DotsWaitForTheEndOfTheTutorialAndGoOutOnceAtTheFirstShowOfAPackOnSale) {
    TestGame game(IN_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    ReachHome(1);
    const auto tiles = ControllerOf<HomeCategoryOfferModuleController>(ShopModuleType::HomePlanetTileOffer);
    const auto combos = ControllerOf<HomeComboOfferModuleController>(ShopModuleType::HomePlanetComboOffer);
    const auto workers = ControllerOf<HomeWorkerOfferModuleController>(ShopModuleType::HomePlanetWorkerOffer);
    ASSERT_TRUE(tiles && combos && workers);
    using enum HomePlanetOfferType;
    // The tutorial runs: the packs are there, their dots are not.
    EXPECT_THAT(TypesOf(tiles->Offers()), testing::ElementsAre(ExtraTiles1));
    EXPECT_EQ(Dot(tiles->BreadcrumbActivator(), ExtraTiles1), 0);
    EXPECT_EQ(Dot(workers->BreadcrumbActivator(), ExtraWorkerAxe), 0);

    // Over, the next purchase raises them; repeated ones keep each at 1; of the combos only the first has one.
    SaveManager::I->Home()->SetTutorialStage(HomeSave::TUTORIAL_STAGE_COMPLETED);
    EventManager::Events.OnPurchaseMade.Raise();
    EventManager::Events.OnPurchaseMade.Raise();
    EXPECT_EQ(Dot(tiles->BreadcrumbActivator(), ExtraTiles1), 1);
    EXPECT_EQ(Dot(workers->BreadcrumbActivator(), ExtraWorkerAxe), 1);
    EXPECT_EQ(Dot(workers->BreadcrumbActivator(), ExtraWorkerPickaxe), 1);
    EXPECT_EQ(Dot(combos->BreadcrumbActivator(), DecorPackCastle), 1);
    EXPECT_EQ(Dot(combos->BreadcrumbActivator(), DecorPackElfVillage), 0);
    const auto& seen = SaveManager::I->Time()->HomePlanetOfferTimes();
    ASSERT_TRUE(seen.empty());

    // A pack that is not on sale (its prestige level not reached) writes no record.
    EventManager::UI.OnHomeOfferShown.Raise(ExtraTiles2);
    EXPECT_TRUE(seen.empty());

    // The second combo shown from elsewhere is recorded, so it never gets a dot when it becomes the first.
    EventManager::UI.OnHomeOfferShown.Raise(DecorPackElfVillage);
    Buy(DecorPackCastle);
    EXPECT_EQ(Dot(combos->BreadcrumbActivator(), DecorPackElfVillage), 0);

    // The first show lowers the dot and writes one record; a second one changes nothing.
    EventManager::UI.OnHomeOfferShown.Raise(ExtraTiles1);
    EventManager::UI.OnHomeOfferShown.Raise(ExtraTiles1);
    EXPECT_EQ(Dot(tiles->BreadcrumbActivator(), ExtraTiles1), 0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back().homeOfferType, ExtraTiles1);
    Buy(ExtraWorkerAxe);
    EXPECT_EQ(Dot(tiles->BreadcrumbActivator(), ExtraTiles1), 0);
}
