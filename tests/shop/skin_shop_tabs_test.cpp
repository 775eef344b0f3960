// The outfits screen's tabs in the running game: which authored skins a tab shows at an opening.

#include <gmock/gmock.h>

#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "season_events/manager/season_event_manager.h"
#include "shop/skin_shop/skin_shop_tab_data.h"
#include "support/game/test_game.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UI::Screens::CharacterScreen::SkinShopCategoryData;
using UI::Screens::CharacterScreen::SkinShopTabData;
using UI::Screens::CharacterScreen::SkinShopTabType;

/// The visible addresses of a tab of that type over one authored category.
std::vector<std::string> Shown(SkinShopTabType type, std::vector<std::string> addresses) {
    // A new tab for each call, so Initialize filters by the saves and events as they stand at that
    // moment.
    SkinShopTabData tab;
    tab.shopTabType = type;
    tab.categories.push_back({.categoryTitleLocalizationKey = "skinCategoryMeadow", .itemAddresses = addresses});
    tab.Initialize();
    // A category left without skins is dropped from the cache, so the cache may be empty and
    // front() needs the check.
    return tab.categoriesCache.empty() ? std::vector<std::string>() : tab.categoriesCache.front().itemAddresses;
}

TEST(SkinShopTabs, TheTilePassFilterDropsUnownedTilePassSkinsAndSkinsTheCatalogueLacks) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "tilePassActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    const std::vector<std::string> authored{"CharacterTiler", "CharacterNobody", "CharacterFrost Ranger"};
    struct Case {
        SkinShopTabType type;
        std::vector<std::string> shown;
    };
    // The same three addresses go through each tab: Planets keeps just the last, while Premium and
    // Collectibles pass even the one that the catalogue lacks.
    for (const Case& c : {Case{SkinShopTabType::Planets, {"CharacterFrost Ranger"}},
                          Case{SkinShopTabType::Premium, authored}, Case{SkinShopTabType::Collectibles, authored}}) {
        EXPECT_EQ(Shown(c.type, authored), c.shown) << EnumName(c.type);
    }
    // A single error for three tabs shows that only the filtering one looked the name up. Taking
    // it here also matters because TestGame fails the test for errors left at its end.
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Character Nobody not found!"));

    // The save knows the skin by its key, without the "Character" prefix of the address.
    SaveManager::I->Skins()->UnlockCharacter("Tiler", false, false);
    EXPECT_THAT(Shown(SkinShopTabType::Planets, {"CharacterTiler"}), ElementsAre("CharacterTiler"));
}

TEST(SkinShopTabs, WithTheTilePassOnNothingIsFilteredForIt) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "tilePassActive": 1})"});
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_THAT(Shown(SkinShopTabType::Planets, {"CharacterTiler"}), ElementsAre("CharacterTiler"));
}

TEST(SkinShopTabs, OutsideASeasonEventTheEventTabsShowOnlyOwnedSkinsAndAnEmptyCategoryIsDropped) {
    TestGame game({.remote = R"({"mainMenuActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    // Makes the result independent of whether an event is running when the test is run.
    SeasonEventManager::I->DisableEvent();
    EXPECT_THAT(Shown(SkinShopTabType::Events, {"CharacterSnow Elf", "CharacterPumpkin"}), IsEmpty());
    SaveManager::I->Skins()->UnlockCharacter("Pumpkin", false, false);
    EXPECT_THAT(Shown(SkinShopTabType::Special, {"CharacterSnow Elf", "CharacterPumpkin"}),
                ElementsAre("CharacterPumpkin"));
    // Snow Elf is still not owned here, so its showing proves that Premium does not filter by
    // ownership.
    EXPECT_THAT(Shown(SkinShopTabType::Premium, {"CharacterSnow Elf"}), ElementsAre("CharacterSnow Elf"));
}

}  // namespace
