/*
 * Runs a whole game with two kinds in the save, opens the inventory and checks the title the
 * detail panel shows for either kind. The wood record is fetched first and given a misleading
 * title, so that a panel reading the record would be caught. Selection then goes through the
 * screen's resource module, and the title is read from a label below it.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/screens/inventory/inventory_resource_module.h"
#include "ui/screens/inventory/inventory_screen.h"

TEST(InventoryDetails, NameTheSelectedKindByTheTextUnderItsNameInLowerCaseWhateverItsResourceIsTitled) {
    TestGame game({.remote = R"({"mainMenuActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    Asset<ResourceData> wood;
    AssetManager::Assets().LoadResourceData(
        ResourceType::Wood, Action<Asset<ResourceData>>::Unowned([&](Asset<ResourceData> data) { wood = data; }));
    // The record is handed over in a callback that may come some frames later; writing to the
    // handle before it is set would go through an empty asset.
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(wood); }));
    // Wood titled as the rock: the detail panel still reads the text under the kind's own name.
    wood->title = "rock";
    SaveManager::I->Resources()->AddResource(ResourceType::Wood, 7, {});
    SaveManager::I->Resources()->AddResource(ResourceType::CoinZoriRedesign, 120, {});

    GameUI::I->OpenScreen(GameScreenType::InventoryScreen);
    ASSERT_TRUE(game.RunUntil([] {
        const auto screen = GameUI::I->GetInventoryScreen();
        return screen && screen->Opened();
    }));
    const Ref<InventoryResourceModule> module = GameUI::I->GetInventoryScreen()->ResourceModule();
    const auto title = module->GetObject()->Find("selectedResourceTitle")->GetComponent<Text>();
    // "Coins" cannot be made from the name CoinZoriRedesign, so the shown name has to come from a
    // text kept for the kind.
    for (const auto& [kind, shown] :
         {std::pair{ResourceType::Wood, "Wood"}, std::pair{ResourceType::CoinZoriRedesign, "Coins"}}) {
        module->SelectResourceType(kind);
        game.Advance(0.5);
        EXPECT_EQ(title->GetText(), shown) << EnumName(kind);
    }
    EXPECT_TRUE(game.TakeErrors().empty());
}
