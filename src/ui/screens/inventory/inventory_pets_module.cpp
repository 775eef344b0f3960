/*
 * Creates the pet slots once and refills them from the save's unlocked pets at every Setup, so
 * Initialize must run first.
 */
#include "ui/screens/inventory/inventory_pets_module.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/pet_save.h"
#include "persistence/save_manager.h"
#include "ui/screens/inventory/inventory_pet_item.h"

REGISTER_COMPONENT(InventoryPetsModule);

void InventoryPetsModule::Describe(Fields& fields) {
    InventoryModule::Describe(fields);
    fields("petItemTemplate", petItemTemplate);
}

void InventoryPetsModule::Initialize() {
    // Counting up to the limit makes a repeated call add nothing.
    while (_inventoryPetItems.size() < SLOT_COUNT) {
        _inventoryPetItems.push_back(Instantiate<InventoryPetItem>(petItemTemplate, ListContent()));
        _inventoryPetItems.back()->Initialize();
    }
}

void InventoryPetsModule::Setup() {
    const auto& unlocked = SaveManager::I->GetPetSave()->UnlockedPetRecords();
    // With 3 unlocked pets, slots 3 to 8 get an empty id. Pets past the ninth are not shown.
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot)
        _inventoryPetItems[slot]->Setup(slot < unlocked.size() ? unlocked[slot].id : "");
    RebuildLayouts();
}
