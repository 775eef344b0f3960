/*
 * Keeps two tab bars and the list of modules on one selected index. SelectTab updates the buttons
 * of both bars, slides their highlights, and activates and sets up the matching module. Initialize
 * has to run before the first selection, as it supplies the modules and gives each button its
 * index.
 */
#include "ui/screens/inventory/inventory_navigation_module.h"

#include "engine/data/fields.h"
#include "engine/ui/rect_transform.h"
#include "ui/screens/inventory/inventory_module.h"
#include "ui/screens/inventory/inventory_tab_button.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(InventoryNavigationModule);

namespace {

// The axes index the components of a Vector2: 0 is x and 1 is y.
constexpr int HORIZONTAL = 0;
constexpr int VERTICAL = 1;
constexpr float SLIDE_DURATION = 0.1f;

}  // namespace

void InventoryNavigationModule::NavigationModuleData::Describe(Fields& fields) {
    fields("tabButtonContentRect", tabButtonContentRect);
    fields("navigationSelectionRect", navigationSelectionRect);
    fields("tabButtons", tabButtons);
}

void InventoryNavigationModule::Describe(Fields& fields) {
    fields("defaultTabIndex", defaultTabIndex);
    fields("portraitNavigationModule", portraitNavigationModule);
    fields("landscapeNavigationModule", landscapeNavigationModule);
    fields.Inspect("selectedTabIndex", _selectedTabIndex);
}

void InventoryNavigationModule::Initialize(std::vector<Ref<InventoryModule>> modules) {
    _modules = std::move(modules);
    LayOut(portraitNavigationModule, HORIZONTAL);
    LayOut(landscapeNavigationModule, VERTICAL);
}

void InventoryNavigationModule::LayOut(const NavigationModuleData& bar, int axis) {
    std::vector<Ref<RectTransform>> rects;
    for (int index = 0; index < std::ssize(bar.tabButtons); ++index) {
        bar.tabButtons[index]->Initialize(this, index);
        rects.push_back(bar.tabButtons[index]->GetRectTransform());
    }
    LayOutTabBar(rects, *bar.tabButtonContentRect, axis);
}

void InventoryNavigationModule::SelectTab(int index) {
    for (const NavigationModuleData* bar : {&portraitNavigationModule, &landscapeNavigationModule}) {
        // No tab is selected at first (-1). Deselecting before selecting leaves the button
        // selected when the same tab is chosen again.
        if (_selectedTabIndex >= 0) bar->tabButtons.at(_selectedTabIndex)->Deselect(true);
        bar->tabButtons.at(index)->Select(true);
    }
    _selectedTabIndex = index;
    MoveHighlights();
    for (int tab = 0; tab <= LastModuleIndex(); ++tab) _modules[tab]->SetActive(tab == index);
    // The module is already active here. A tab without a module ends with all modules hidden.
    if (index <= LastModuleIndex()) _modules[index]->Setup();
}

void InventoryNavigationModule::MoveHighlights() {
    const auto slide = [this](const NavigationModuleData& bar, int axis) {
        const Vector2 start = bar.navigationSelectionRect->AnchoredPosition();
        Vector2 end = start;
        // Only the coordinate along the bar changes: with a highlight at (10, 5) and a button at x
        // = 120, the horizontal bar slides it to (120, 5).
        end[axis] = bar.tabButtons.at(_selectedTabIndex)->GetRectTransform()->AnchoredPosition()[axis];
        return TransitionAnchoredPosition(bar.navigationSelectionRect, SLIDE_DURATION, start, end).GetTransition(true);
    };
    _navigationSelectionProcess.Run(
        Routines(slide(portraitNavigationModule, HORIZONTAL), slide(landscapeNavigationModule, VERTICAL)));
}

void InventoryNavigationModule::SelectNextTab() {
    // Wrapping goes by the modules, not by the buttons: with 3 modules, tab 2 is followed by tab
    // 0.
    SelectTab(_selectedTabIndex < LastModuleIndex() ? _selectedTabIndex + 1 : 0);
}

void InventoryNavigationModule::SelectPreviousTab() {
    SelectTab(_selectedTabIndex >= 1 ? _selectedTabIndex - 1 : LastModuleIndex());
}
