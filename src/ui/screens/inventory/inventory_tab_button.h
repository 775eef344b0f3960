/*
 * Declares a tab that knows only its own index and the navigation module it reports to; the look
 * comes from TabButton.
 */
#pragma once

#include "ui/widgets/tab_button.h"

class InventoryNavigationModule;

/// One tab of the inventory.
class InventoryTabButton : public TabButton {
public:
    InventoryTabButton() : TabButton("InventoryTabButton/Fade") {}

    void Initialize(Ref<InventoryNavigationModule> inventoryNavigationModule, int index);
    void SelectButton();

    void Describe(Fields& fields) override;

private:
    int _index = 0;
    Ref<InventoryNavigationModule> _inventoryNavigationModule;
};
