/*
 * Plays a character through gaining, holding, replacing and losing tools and armor, and checks the
 * resulting health, damage and looks. Items arrive as in the game: the asset is loaded, unlocked
 * in the save, put into the inventory, and the game runs on until the change has settled. The
 * stats are then read from the player, not from the item data. The last tests cover the pop-up
 * that announces an upgrade and the text of the timers.
 */
#include "characters/actions/pawn_actions.h"
#include "characters/attributes/pawn_attributes.h"
#include "characters/combat/pawn_health.h"
#include "characters/equipment/armor.h"
#include "characters/equipment/collect_pop_up.h"
#include "characters/equipment/tool.h"
#include "characters/hud/pet_timer_panel.h"
#include "characters/inventory/player_inventory.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/item_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/tool_repository.h"
#include "support/game/character_game.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

class Equipment : public CharacterGame {
protected:
    // Full health before any sword or armor bonus; the expectations below add those to it.
    static constexpr int BARE_HEALTH = 20;

    void SetUp() override {
        CharacterGame::SetUp();
        inventory = PlayerInventory::Current();
        // The starting axe arrives some time after the game has started. Without this wait it
        // could still come in during a test.
        ASSERT_TRUE(game.RunUntil([this] { return inventory->HasTool(ToolType::Axe); }));
    }
    template <class Data>
    Asset<Data> Load(const std::string& address) {
        Asset<Data> data;
        // Loading answers through a callback that writes to the local variable, so the game is run
        // until the asset is there before returning.
        AssetManager::LoadAsset<Data>(address, {player, [&](Asset<Data> loaded) { data = loaded; }}, false);
        game.RunUntil([&] { return static_cast<bool>(data); });
        return data;
    }
    void Give(ToolType type, int level) {
        // The type appears twice in the address: a level 2 sword is Swords/ToolDataSword2.asset.
        const auto tool = Load<ToolData>(Format("{0}s/ToolData{0}{1}.asset", type, level));
        SaveManager::I->Items()->UnlockTool(tool, {.equip = true, .save = true});
        inventory->SetTool(tool);
        game.Advance(0.5);
    }
    void Give(ArmorType type, int level) {
        // Unlike tools, all armor lies in one folder, so the type appears only in the file name.
        const auto armor = Load<ArmorData>(Format("Armors/ArmorData{0}{1}.asset", type, level));
        SaveManager::I->Items()->UnlockArmor(armor, {.equip = true, .save = true});
        inventory->SetArmor(armor);
        game.Advance(0.5);
    }
    // The type must be owned, as the result is dereferenced directly.
    const Tool::ToolEntity& Owned(ToolType type) const { return *inventory->OwnedTool(type)->Entity(); }
    int Damage() const { return player->Attributes()->Damage().Value(); }
    int Health() const { return player->Health()->HealthFull(); }

    Ref<PlayerInventory> inventory;
};

TEST_F(Equipment, ToolsGiveHealthWhileOwnedAndDamageWhileInHandAndNeverGetWorse) {
    Give(ToolType::Sword, 2);
    EXPECT_EQ(Health(), BARE_HEALTH + 6);
    EXPECT_EQ(Damage(), 0);
    inventory->EquipTool(ToolType::Sword);
    EXPECT_EQ(Damage(), 5);

    // Level 1 comes after level 2 is already owned, so damage 5 and health 6 remain those of level
    // 2. Level 3 then replaces it, and the new sword stays in hand.
    for (const auto& [level, damage, health] : {std::array{1, 5, 6}, {2, 5, 6}, {3, 8, 9}}) {
        Give(ToolType::Sword, level);
        EXPECT_EQ(Damage(), damage) << level;
        EXPECT_EQ(Health(), BARE_HEALTH + health) << level;
        EXPECT_TRUE(inventory->GetTool()->Active());
    }
    EXPECT_EQ(player->PlayerLevel(), 4);

    // Asking for the pickaxe puts the sword away without anything taking its place, so the damage
    // goes as well.
    inventory->UseTool(ToolType::Pickaxe);
    EXPECT_FALSE(inventory->ToolEquipped());
    EXPECT_EQ(Damage(), 0);
    EXPECT_EQ(player->Actions()->CurrentState(), PawnActions::State::Idle);
}

// What is owned of each type is the tool last put in of it, and nothing once the tools are cleared.
TEST_F(Equipment, EachTypeOwnsTheToolLastPutInAndNoneOnceTheToolsAreCleared) {
    // Compares two views of the inventory for every tool type, including those with nothing in
    // them.
    const auto ownedAsListed = [&] {
        for (const ToolType type : EnumValues<ToolType>())
            EXPECT_EQ(inventory->OwnedTool(type), inventory->Tools().ValueOr(type)) << EnumName(type);
    };
    Give(ToolType::Sword, 1);
    Give(ToolType::Pickaxe, 1);
    ownedAsListed();
    Give(ToolType::Sword, 3);
    EXPECT_EQ(Owned(ToolType::Sword).level, 3);
    ownedAsListed();
    inventory->ClearTools();
    for (const ToolType type : EnumValues<ToolType>()) EXPECT_FALSE(inventory->OwnedTool(type)) << EnumName(type);
}

TEST_F(Equipment, BonusesCountOnceHoweverOftenThePlayerDies) {
    Give(ToolType::Sword, 1);
    Give(ArmorType::Chestplate, 1);
    for (int death = 0; death < 3; ++death) {
        player->Kill(AttackType::Debuff);
        // This leaves time to respawn; bonuses added again at each respawn would pile up over the
        // three deaths.
        game.Advance(2.5);
    }
    EXPECT_EQ(Health(), BARE_HEALTH + 3 + 16);
    // The worn piece must hang below the skin that the player has now, not below one from before a
    // death.
    EXPECT_TRUE(inventory->WornArmor(ArmorType::Chestplate)->GetTransform()->IsChildOf(player->SkinTransform()));
    inventory->EquipTool(ToolType::Sword);
    EXPECT_EQ(Damage(), 3);

    Give(ArmorType::Helmet, 1);
    EXPECT_EQ(Health(), BARE_HEALTH + 3 + 16 + 10);
    // Going down from level 1 to 0 lowers the bonus from 10 to 5, where a tool would have kept its
    // better level.
    Give(ArmorType::Helmet, 0);
    EXPECT_EQ(Health(), BARE_HEALTH + 3 + 16 + 5) << "armor is replaced whatever its level";
}

TEST_F(Equipment, GoldenAndCharacterLooksKeepTheStatsAndGoldenOnesRunOut) {
    Give(ToolType::Axe, 2);
    SaveManager::I->Skins()->UnlockCharacter("Frost Ranger", false, true);
    player->SetCharacter("Frost Ranger");
    game.Advance(0.5);
    EXPECT_EQ(inventory->OwnedTool(ToolType::Axe)->ToolTemplate()->Name(), "AxeFrost");

    inventory->EnableGoldenTools(100, false);
    // With true the time is added, 100 + 300 = 400; with false it replaces what was left, so the
    // next call cuts 400 down to 2.
    inventory->EnableGoldenTools(300, true);
    game.Step();
    EXPECT_EQ(inventory->GetGoldenToolsTimeLeft(), 400);
    inventory->EnableGoldenTools(2, false);
    game.Advance(1.5);
    EXPECT_TRUE(Owned(ToolType::Axe).isGolden);
    inventory->EquipTool(ToolType::Axe);
    EXPECT_EQ(Damage(), 5);

    // 2.5 seconds have now passed of the 2 granted. The axe goes back to the character's look, not
    // to the plain one, and keeps its level.
    game.Advance(1);
    EXPECT_FALSE(inventory->GoldenToolsActivated());
    EXPECT_TRUE(Owned(ToolType::Axe).isSkin);
    EXPECT_EQ(Owned(ToolType::Axe).level, 2);
}

TEST_F(Equipment, TheUniversalToolLevelsAllToolsAndStandsInOnlyInItsFirstMode) {
    Give(ToolType::Pickaxe, 3);
    // Only the pickaxe was given level 3, yet axe and sword report it too. In mode 2 the requested
    // sword is held; in mode 1 the axe type takes its place.
    for (const auto& [mode, inHand] : {std::pair{2, ToolType::Sword}, {1, ToolType::Axe}}) {
        // Doubled braces are literal ones for fmt, so mode 2 gives {"useUniversalTool": 2}.
        game.Services().publisher.Override(fmt::format(R"({{"useUniversalTool": {}}})", mode));
        Remotes::RefreshConfig();
        // The character is set only after the refresh, so that it is set up under the new mode.
        player->SetCharacter("Stickman", false, true);
        game.Advance(1);
        EXPECT_EQ(Owned(ToolType::Axe).level, 3);
        EXPECT_EQ(Owned(ToolType::Sword).level, 3);
        inventory->EquipTool(ToolType::Sword);
        EXPECT_EQ(inventory->EquippedToolType(), inHand);
        inventory->EquipTool(ToolType::None);
        EXPECT_FALSE(inventory->ToolEquipped());
    }
}

TEST_F(Equipment, TheCollectPopUpListsOnlyGainsAndClosesByItself) {
    const auto tool = [this](std::string_view type, int level) {
        return MakeShared<Tool::ToolEntity>(Load<ToolData>(Format("{0}s/ToolData{0}{1}.asset", type, level)));
    };
    const auto axe = [&](int level) { return tool("Axe", level); };
    // The texts, then the icon of each line shown: every tool's damage line shows the damage icon.
    const auto present = [this](Shared<Tool::ToolEntity> owned, Shared<Tool::ToolEntity> upgrade) {
        const Ref<PopUpManager> popUps = GameUI::I->popPopUpManager;
        // Captures by value, because the pop-up calls this later, while the game advances.
        const auto setUp = [=](Ref<PopUp> popUp) { popUp.As<CollectPopUp>()->SetUp(owned, upgrade); };
        popUps->AddPopUpToSequence(PopUpType::CollectPopUp, 0.1f, {player, setUp});
        // The texts must be read while the pop-up is open: it is still there after 2.4 seconds and
        // has closed itself a second later.
        game.Advance(2.4);
        std::string shown;
        const Ref<PopUp> popUp = popUps->Find(PopUpType::CollectPopUp);
        for (const auto& text : popUp->GetComponentsInChildren<Text>()) shown += text->PlainText() + "|";
        for (const auto& image : popUp->GetComponentsInChildren<Image>()) {
            if (image->Name() == "statIcon" && image->GetSprite()) shown += image->GetSprite()->Name() + "|";
        }
        game.Advance(1);
        EXPECT_FALSE(popUps->AnyPopupOpened());
        return shown;
    };
    // Levels are shown one higher than stored, so level 3 reads as 4. Each stat line gives the old
    // value and then the gain: damage 3 and +5, health 1 and +2.
    EXPECT_EQ(present(axe(1), axe(3)), "Axe upgraded!|Level 4|3|+5|1|+2|sword|heart|");
    // With no tool owned before, damage counts up from 0. Level 0 brings no health, so the heart
    // line is left out.
    EXPECT_EQ(present(nullptr, axe(0)), "Axe upgraded!|Level 1|0|+2|sword|");
    EXPECT_EQ(present(axe(56), axe(57)), "Axe upgraded!|Level 58|1.5K|+57|56|+1|sword|heart|");
    EXPECT_EQ(present(tool("Pickaxe", 1), tool("Pickaxe", 2)), "Pickaxe upgraded!|Level 3|3|+2|1|+1|sword|heart|");
    EXPECT_EQ(present(tool("Sword", 1), tool("Sword", 2)), "Sword upgraded!|Level 3|3|+2|3|+3|sword|heart|");
}

TEST_F(Equipment, TimersShowOnlyTheUnitsThatTheyNeed) {
    // 3725 is 3600 + 2 * 60 + 5. 90000 seconds are 25 hours, of which only the full day is shown,
    // and negative time reads as zero.
    for (const auto& [seconds, text] : {std::pair{59, "0:59"}, {3725, "1:02:05"}, {90000, "1 day"}, {-3, "0:00"}}) {
        EXPECT_EQ(PetTimerPanel::ConvertTime(seconds), text);
    }
}
