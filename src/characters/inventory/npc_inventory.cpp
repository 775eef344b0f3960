/*
 * Gives a pawn the default tools of its kind when it is initialized, asking for the best of each
 * type first, and adds a swing sound to tool use.
 */
#include "characters/inventory/npc_inventory.h"

#include "audio_input/sound/sound_manager.h"
#include "characters/equipment/tool_data.h"
#include "characters/pawn/pawn.h"
#include "engine/data/fields.h"
#include "shell/repositories/pawn_repository.h"

REGISTER_COMPONENT(NPCInventory);

void NPCInventory::Initialize(Ref<Pawn> pawn) {
    PawnInventory::Initialize(pawn);

    // A copy, so that filtering and sorting leave the shared entity's list as it is.
    std::vector<Asset<ToolData>> tools = Entity()->tools;
    // Empty entries must go before the sort, which reads the level of each tool.
    std::erase_if(tools, [](const Asset<ToolData>& tool) { return !tool; });
    std::ranges::stable_sort(tools, std::greater(), [](const Asset<ToolData>& tool) { return tool->level; });
    for (const Asset<ToolData>& tool : tools) {
        const ToolType type = tool->type;
        if (HasTool(type)) continue;
        const ToolCallback takeInHand{this, [this, type](Ref<Tool>) { EquipTool(type); }};
        // Only the tool of the pawn's initial type is taken in hand, once it is in the inventory;
        // the others are just owned.
        SetTool(tool, type == PawnData()->toolTypeIntial ? takeInHand : ToolCallback());
    }
}

void NPCInventory::UseTool(ToolType type) {
    PawnInventory::UseTool(type);
    SoundManager::I->SlaveSwingTool(_pawn);
}
