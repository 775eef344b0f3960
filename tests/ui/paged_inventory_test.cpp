/*
 * Fills the paged inventory up to the edge of its first page and one kind beyond, then checks the
 * page count, the arrows and where the scroll comes to rest. The screen is made from its template
 * under the interface root and initialized before it opens; the kind given while it is open is
 * followed by a refresh.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/screens/inventory/inventory_resources.h"
#include "ui/screens/paged_inventory/resource_inventory_screen_old.h"
#include "ui/screens/paged_inventory/scroll_snap_rect.h"

TEST(PagedInventory, TheTwentiethKindOpensASecondPageOnWhichTheScrollComesToRest) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestYard"]}})"});
    ASSERT_TRUE(game.RunUntilStarted());
    const auto screen = Instantiate<SceneObject>(Assets::FindTemplate("ui/paged_inventory"), GameUI::I->GetTransform())
                            ->GetComponent<ResourceInventoryScreenOld>();
    screen->Initialize(GameUI::I);
    const std::vector<ResourceType> kinds = InventoryResources::ShownKinds();
    const auto give = [&](int kind) { SaveManager::I->Resources()->AddResource(kinds.at(kind), 1, {}); };

    for (int kind = 0; kind < 19; ++kind) give(kind);
    screen->Open(false);
    // Nineteen kinds still fit on one page, so there is no page to go on to and the arrow is
    // hidden.
    EXPECT_EQ(screen->PageCount(), 1);
    EXPECT_FALSE(screen->GetObject()->Find("nextPage")->IsActive());

    give(19);
    screen->Refresh();
    EXPECT_EQ(screen->PageCount(), 2);
    const auto scroll = screen->GetComponentInChildren<ScrollSnapRect>();
    // Page 7 does not exist; the scroll stops at the last page, index 1 of two.
    scroll->LerpToPage(7);
    game.Advance(2);
    EXPECT_EQ(scroll->GetCurrentPageIndex(), 1);
    // Comparing world positions proves that the page itself has arrived, not merely that the index
    // has changed.
    EXPECT_NEAR(screen->GetObject()->Find("InventoryPage_1")->GetTransform()->Position().x,
                scroll->GetTransform()->Position().x, 1e-3);
    EXPECT_TRUE(screen->GetObject()->Find("previousPage")->IsActive());
    EXPECT_FALSE(screen->GetObject()->Find("nextPage")->IsActive());
}
