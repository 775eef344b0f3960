// The player's tools, armor and character.

#include "characters/config/character_data.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/inventory/player_inventory.h"
#include "engine/assets/assets.h"
#include "engine/core/text.h"
#include "persistence/records/item_save.h"
#include "persistence/save_manager.h"
#include "playtest/registry.h"
#include "playtest/session.h"

namespace Playtest {

namespace {

// Frames to run after a change of equipment or character, before the script's next line.
constexpr int LOADING_FRAMES = 15;

// Looked up at each use, so a script fails with a clear message while no player exists.
PlayerInventory& Inventory() {
    if (!PlayerInventory::Current()) throw Failure("there is no player");
    return *PlayerInventory::Current();
}

void Equip(Session& session, const Line& line) {
    // The word decides the kind: a name of a ToolType is a tool, any other is taken for armor.
    // With type X and level 2 the addresses are "Xs/ToolDataX2.asset" and
    // "Armors/ArmorDataX2.asset".
    if (ParseEnum<ToolType>(line.Text(0))) {
        const auto tool = Assets::Find<ToolData>(Format("{0}s/ToolData{0}{1}.asset", line.Text(0), line.Integer(1)));
        // The item is unlocked and equipped in the save, and separately handed to the living
        // player.
        SaveManager::I->Items()->UnlockTool(tool, {.equip = true, .save = true});
        Inventory().SetTool(tool);
    } else {
        const auto armor =
            Assets::Find<ArmorData>(Format("Armors/ArmorData{0}{1}.asset", line.Text(0), line.Integer(1)));
        SaveManager::I->Items()->UnlockArmor(armor, {.equip = true, .save = true});
        Inventory().SetArmor(armor);
    }
    session.Step(LOADING_FRAMES);
}

void Wear(Session& session, const Line& line) {
    Assets::Find<CharacterData>(CharacterData::AddressOf(line.Text(0)))->Apply();
    session.Step(LOADING_FRAMES);
}

const RegisterCommand EQUIP("equip TYPE LEVEL", Equip);
const RegisterCommand WEAR("wear CHARACTER", Wear);

// Fails when there is no player, so `until` can wait for one with it.
const RegisterProbe TOOL("tool", [](Session&, const std::string&) { return EnumName(Inventory().EquippedToolType()); });

}  // namespace

}  // namespace Playtest
