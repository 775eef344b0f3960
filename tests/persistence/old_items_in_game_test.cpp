/*
 * Plays a whole game on top of an item save written in an old format and checks what becomes of
 * the axe in it. The save is encrypted into the data folder before the game starts, and the game
 * then runs until the axe is held. After the game has quit, the same store decrypts the file
 * again, so both the loading and the writing back are covered.
 */
#include <gtest/gtest.h>

#include "characters/equipment/tool.h"
#include "characters/inventory/player_inventory.h"
#include "engine/assets/content_folders.h"
#include "engine/core/cipher.h"
#include "engine/core/temporary_folder.h"
#include "engine/data/data_node.h"
#include "persistence/records/game_save.h"
#include "persistence/records/item_save.h"
#include "persistence/save_manager.h"
#include "persistence/store/save_file_store.h"
#include "platform/settings.h"
#include "shell/repositories/tool_repository.h"
#include "support/game/test_game.h"

namespace {

// Key and vector come from the project's settings, so that the game can decrypt what the test
// writes here.
SaveFileStore StoreIn(const TemporaryFolder& data) {
    const auto settings = Platform::BuildSettings::Load(ContentFolders::Project() / "settings.yaml", data.Path());
    return {data.Path().string(), Cipher(settings.cipherKey, settings.cipherVector)};
}

// The shipped tools must reach as far as the renamed keys of old files, or a player loses the axe and its forge tier.
TEST(OldItemsInGame, AnOldFilesHighAxeIsHeldAndSetsTheForgeTier) {
    const TemporaryFolder data;
    const SaveFileStore store = StoreIn(data);
    data.Write("ItemSaveData.json",
               store.AESEncryption(R"({"savedVersion":"3.0.1","t":[{"k":"Axe12","t":1}],"y":[{"k":"Axe12","t":1}]})"));
    {
        // The game lives in an inner block, so that it has quit and is destroyed before the file
        // is read below.
        TestGame game({.dataFolder = data.Path(),
                       .remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestYard"]}})"});
        ASSERT_TRUE(game.RunUntilStarted());
        const auto inventory = PlayerInventory::Current();
        // HasTool stands first because the tool is dereferenced right after it.
        ASSERT_TRUE(game.RunUntil([&] {
            return inventory->HasTool(ToolType::Axe) && inventory->OwnedTool(ToolType::Axe)->Entity()->level == 11;
        }));
        EXPECT_EQ(inventory->OwnedTool(ToolType::Axe)->Entity()->Id(), "ToolDataAxe11");
        EXPECT_TRUE(SaveManager::I->Items()->IsToolEquipped("ToolDataAxe11"));
        // The tier is one above the tool's level: level 11 gives tier 12.
        EXPECT_EQ(SaveManager::I->Game()->GetRefineryTierSaveData(RefineryType::Axe)->tierCurrent, 12);
        game.Advance(4);
        game.Quit();
    }
    const auto items = ParseJson(store.ReadText((data.Path() / "ItemSaveData.json").string()).value());
    ASSERT_TRUE(items);
    EXPECT_EQ((*items)["savedVersion"].Text(), "5.0.1");
    EXPECT_EQ((*items)["y"][0]["k"].Text(), "ToolDataAxe11");
}

}  // namespace
