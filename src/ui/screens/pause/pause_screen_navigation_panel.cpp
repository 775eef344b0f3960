/*
 * Fills the pause screen's row of tabs from the manager's categories and keeps one index as the
 * current selection. Selection by index and steps to the next or previous tab meet in
 * SelectCategory, which tells the pause screen of the change and slides the selection mark to the
 * tab. Initialize has to run first, since it sets the tab count that the other methods check. The
 * slide lives in a single process handle, so touching the row, deactivation or an unanimated
 * placement can end it.
 */
#include "ui/screens/pause/pause_screen_navigation_panel.h"

#include "audio_input/controls/controls_manager.h"
#include "engine/data/fields.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "ui/core/game_ui.h"
#include "ui/screens/pause/pause_screen.h"
#include "ui/screens/pause/pause_screen_category_element.h"
#include "ui/screens/pause/pause_screen_manager.h"
#include "ui/scrolling/scroll_rects.h"
#include "ui/transitions/transitions.h"

namespace UI::Screens::PauseScreen {

REGISTER_COMPONENT(PauseScreenNavigationPanel);

namespace {

constexpr float SLIDE_DURATION = 0.1f;

// Looked up anew at each drag event, so the scroll hooks hold no controls object between openings.
Shared<PauseScreenControls> Controls() {
    return ControlsManager::I->LastControls<PauseScreenControls>();
}

}  // namespace

void PauseScreenNavigationPanel::Describe(Fields& fields) {
    fields("categoryElements", categoryElements);
    fields("selectedCategoryByDefault", selectedCategoryByDefault);
    fields("selectionRect", selectionRect);
    fields("navigationScrollRect", navigationScrollRect);
    fields.Inspect("currentlySelectedCategory", _currentlySelectedCategory);
}

void PauseScreenNavigationPanel::Initialize() {
    const CategoryEntityList& categories = PauseScreenManager::I->CategoryEntities();
    // The shorter list decides: 4 categories on 5 tabs give 4 and hide the fifth tab, while 6
    // categories on 5 tabs give 5.
    _categoryCount = static_cast<int>(std::min(categories.size(), categoryElements.size()));
    _currentlySelectedCategory = selectedCategoryByDefault;
    for (int index = 0; index < std::ssize(categoryElements); ++index) {
        categoryElements[index]->SetActive(index < _categoryCount);
        if (index < _categoryCount) categoryElements[index]->Setup(categories[index], index);
        // A tab still selected from the last opening would make SelectCategory return early, and
        // the pause screen would not hear of the category.
        categoryElements[index]->Deselect();
    }
    HookScrollRow();
    SelectCategory(selectedCategoryByDefault);
}

void PauseScreenNavigationPanel::OnActivated() {
    // The first selection is made before the row can be laid out.
    if (_currentlySelectedCategory >= _categoryCount) return;
    // The rebuild has to come before the tab's position is read. The unanimated update then also
    // ends a slide that Initialize started toward an older position.
    Layout::Rebuild(navigationScrollRect->GetContent());
    UpdateNavigationSelection(false, _currentlySelectedCategory);
}

void PauseScreenNavigationPanel::HookScrollRow() {
    // Assignment replaces the earlier hooks, so repeated openings do not pile them up.
    navigationScrollRect->OnDragInitialize = {this, &PauseScreenNavigationPanel::StopMovingNavigationScrollView};
    navigationScrollRect->OnDragBegin = {this, [] { Controls()->OnNavigationDragBegin(); }};
    navigationScrollRect->OnDragEnd = {this, [] { Controls()->OnNavigationDragEnd(); }};
}

void PauseScreenNavigationPanel::SelectCategory(int index) {
    if (index < 0 || index >= _categoryCount) return;
    const Ref<PauseScreenCategoryElement> element = categoryElements[index];
    if (!element->IsAvailable()) return element->ShowInfo();
    if (element->IsSelected()) return;

    // Needs the old index, so it must come before the index is overwritten.
    categoryElements.at(_currentlySelectedCategory)->Deselect();
    element->Select();
    _currentlySelectedCategory = index;
    GameUI::I->GetPauseScreen()->OnCategoryChanged(*element->Entity());
    UpdateNavigationSelection(true, index);
}

void PauseScreenNavigationPanel::StepCategory(int step) {
    // Adding the count keeps the remainder from going negative: with 4 tabs, a step of -1 from tab
    // 0 gives (0 - 1 + 4) % 4 = 3.
    if (_categoryCount > 0) SelectCategory((_currentlySelectedCategory + step + _categoryCount) % _categoryCount);
}

void PauseScreenNavigationPanel::UpdateNavigationSelection(bool animate, int index) {
    // Starting from the present position lets a new choice take over in mid-slide without a jump.
    const Vector2 start = selectionRect->AnchoredPosition();
    const Vector2 end{RectOf(categoryElements[index])->AnchoredPosition().x, start.y};
    if (animate) {
        _navigationSelectionProcess.Run(
            TransitionAnchoredPosition(selectionRect, SLIDE_DURATION, start, end).GetTransition(true));
    } else {
        StopMovingNavigationScrollView();
        selectionRect->SetAnchoredPosition(end);
    }
}

}  // namespace UI::Screens::PauseScreen
