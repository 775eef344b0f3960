#pragma once

#include "audio_input/controls/tab_swipe_controls.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"

class CustomScrollRect;
class RectTransform;

namespace UI::Screens::PauseScreen {

class PauseScreenCategoryElement;

/// The pause screen's row of category tabs.
class PauseScreenNavigationPanel : public Component, public ITabNavigation {
public:
    /// At each opening: fills the tabs and selects the default one. A tab without a category is hidden.
    void Initialize();
    /// An unavailable category explains itself instead.
    void SelectCategory(int index);
    void SelectNextTab() override { StepCategory(1); }
    void SelectPreviousTab() override { StepCategory(-1); }

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    void OnDeactivated() override { StopMovingNavigationScrollView(); }
    void HookScrollRow();
    void StepCategory(int step);
    void UpdateNavigationSelection(bool animate, int index);
    void StopMovingNavigationScrollView() { _navigationSelectionProcess.Kill(); }

    std::vector<Ref<PauseScreenCategoryElement>> categoryElements;  ///< In the order of the manager's categories.
    int selectedCategoryByDefault = 0;
    Ref<RectTransform> selectionRect;
    Ref<CustomScrollRect> navigationScrollRect;

    int _categoryCount = 0;  ///< Of the tabs that have one.
    int _currentlySelectedCategory = 0;
    ProcessHandle _navigationSelectionProcess{"PauseScreen/Navigation Select"};
};

}  // namespace UI::Screens::PauseScreen
