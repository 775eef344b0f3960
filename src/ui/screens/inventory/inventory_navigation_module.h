#pragma once

#include "audio_input/controls/tab_swipe_controls.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"

class InventoryModule;
class InventoryTabButton;
class RectTransform;

/// The inventory's tabs: a horizontal bar for the upright screen and a vertical one for the turned screen.
class InventoryNavigationModule : public Component, public ITabNavigation {
public:
    /// The modules are in the order of their tabs. A tab beyond them shows nothing and is skipped by swipes.
    void Initialize(std::vector<Ref<InventoryModule>> modules);
    void Setup() { SelectTab(defaultTabIndex); }
    void SelectTab(int index);
    void SelectNextTab() override;
    void SelectPreviousTab() override;

    void Describe(Fields& fields) override;

private:
    struct NavigationModuleData {
        void Describe(Fields& fields);

        Ref<RectTransform> tabButtonContentRect;
        Ref<RectTransform> navigationSelectionRect;  ///< Slides to the selected tab.
        std::vector<Ref<InventoryTabButton>> tabButtons;
    };

    void OnDeactivated() override { _navigationSelectionProcess.Kill(); }
    void LayOut(const NavigationModuleData& bar, int axis);
    void MoveHighlights();
    int LastModuleIndex() const { return static_cast<int>(_modules.size()) - 1; }

    int defaultTabIndex = 0;
    NavigationModuleData portraitNavigationModule;
    NavigationModuleData landscapeNavigationModule;

    std::vector<Ref<InventoryModule>> _modules;
    int _selectedTabIndex = -1;
    ProcessHandle _navigationSelectionProcess{"InventoryNavigationModule/Selection"};
};
