/*
 * Checks three figures of home building: the countdown text of a building site, the tickets that
 * finish it early, and the ticket price of the next extra tile. The first two depend on the
 * seconds passed in alone. The third follows the saved count of tiles bought and a remote price
 * list, so its fixture starts a saved game first.
 */
#include <gtest/gtest.h>

#include "home/editor/home_editor_build_tab.h"
#include "home/editor/home_editor_under_construction_tab.h"
#include "home/tiles/under_construction_ui.h"
#include "persistence/records/home_save.h"
#include "persistence/saved_game.h"

namespace {

// Two units are shown and the rest is cut off: 7384 s is 2 h, 3 min and 4 s, and reads 02h:03m.
TEST(UnderConstruction, TheTimeLeftShowsMinutesAndSecondsThenHoursThenDays) {
    for (const auto& [seconds, text] : {std::pair{309, "05m:09s"},
                                        {3599, "59m:59s"},
                                        {3600, "01h:00m"},
                                        {7384, "02h:03m"},
                                        {86400, "01d:00h"},
                                        {93784, "01d:02h"},
                                        {-5, "00m:00s"}}) {
        EXPECT_EQ(UnderConstructionUI::FormatTimeLeft(seconds), text) << seconds;
    }
}

// 1801 s has begun a second half hour, so it costs 2.
TEST(UnderConstruction, FinishingCostsATicketForEachStartedHalfHourAndAtLeastOne) {
    for (const auto [seconds, tickets] :
         {std::pair{61, 1}, {1800, 1}, {1801, 2}, {3600, 2}, {7200, 4}, {0, 1}, {-30, 1}}) {
        EXPECT_EQ(HomeEditorUnderConstructionTab::TicketPrice(seconds), tickets) << seconds;
    }
}

class ExtraTilePrice : public SavedGame {};

TEST_F(ExtraTilePrice, FollowsTheRemoteListByTheTilesBoughtAndFallsBackToTwentyTickets) {
    Start();
    // The count can only be raised here, so the calls must ask for rising numbers.
    const auto priceAfter = [&](int bought) {
        while (hub->Home()->AdditionalTiles() < bought) hub->Home()->IncreaseAdditionalTiles(1);
        return HomeEditorBuildTab::GetCurrentAdditionalTilePrice();
    };
    EXPECT_EQ(priceAfter(0), 5);
    EXPECT_EQ(priceAfter(1), 10);
    EXPECT_EQ(priceAfter(3), 20);
    EXPECT_EQ(priceAfter(7), 20);
    // Seven tiles are bought by now, past the end of this list, so its last entry applies.
    SetRemote(R"({"homePlanetAdditionalTilePrice": "5; 10; 16 "})");
    EXPECT_EQ(HomeEditorBuildTab::GetCurrentAdditionalTilePrice(), 16);
    SetRemote(R"({"homePlanetAdditionalTilePrice": "3;x"})");
    EXPECT_EQ(HomeEditorBuildTab::GetCurrentAdditionalTilePrice(), 20);
    SetRemote(R"({"homePlanetAdditionalTilePrice": "-4"})");
    ExpectErrors({});
    EXPECT_EQ(HomeEditorBuildTab::GetCurrentAdditionalTilePrice(), 20);
}

}  // namespace
