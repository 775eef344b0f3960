/*
 * Turns a press on an inventory tab into a call to the navigation module with that tab's index.
 * Initialize has to run before the first press, since SelectButton uses the stored module without
 * a null check.
 */
#include "ui/screens/inventory/inventory_tab_button.h"

#include "engine/data/fields.h"
#include "ui/screens/inventory/inventory_navigation_module.h"

REGISTER_COMPONENT(InventoryTabButton, TabButton);

void InventoryTabButton::Describe(Fields& fields) {
    TabButton::Describe(fields);
    fields.Method("SelectButton", &InventoryTabButton::SelectButton);
}

void InventoryTabButton::Initialize(Ref<InventoryNavigationModule> inventoryNavigationModule, int index) {
    _inventoryNavigationModule = inventoryNavigationModule;
    _index = index;
    RememberInitialLook();
}

void InventoryTabButton::SelectButton() {
    _inventoryNavigationModule->SelectTab(_index);
}
