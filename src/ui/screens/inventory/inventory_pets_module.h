/*
 * Fixes the number of pet slots at nine and keeps the created items, so that each Setup can refill
 * them.
 */
#pragma once

#include "ui/screens/inventory/inventory_module.h"

class InventoryPetItem;

/// The inventory's slots for the unlocked pets.
class InventoryPetsModule : public InventoryModule {
public:
    static constexpr std::size_t SLOT_COUNT = 9;

    void Initialize();
    void Setup() override;

    void Describe(Fields& fields) override;

private:
    Template<InventoryPetItem> petItemTemplate;

    std::vector<Ref<InventoryPetItem>> _inventoryPetItems;
};
