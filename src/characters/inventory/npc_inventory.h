#pragma once

#include "characters/inventory/pawn_inventory.h"

/// The inventory of a creature or worker, which fills itself with its kind's default tools.
class NPCInventory : public PawnInventory {
public:
    void Initialize(Ref<Pawn> pawn) override;
    void UseTool(ToolType type) override;
};
