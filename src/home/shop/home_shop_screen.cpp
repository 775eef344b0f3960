/*
 * Runs the home shop: a strip of tab buttons over a scrolling panel of categories, next to a
 * preview. Opening, stepping or tapping to a tab goes through SelectTab, which resets the
 * selection, lays the categories out and then starts two routines, one that requests items and one
 * that sets up cards as they arrive. The selected index drives the colours, the strip's scroll and
 * its marker. Open and Close mirror each other: what Open hooks, borrows or starts, such as the
 * input mode and the card routines, Close undoes or stops, while pooled categories stay for the
 * next opening.
 */
#include "home/shop/home_shop_screen.h"

#include <cmath>

#include "audio_input/controls/controls_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "home/editor/home_editor_screen.h"
#include "home/editor/home_editor_tab.h"
#include "home/items/home_item_data.h"
#include "home/planet/home_planet.h"
#include "home/shop/home_shop_tab_button.h"
#include "home/shop/home_shop_tab_data.h"
#include "purchases/tickets/ticket_price_button.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"
#include "ui/previews/preview.h"
#include "ui/scrolling/scroll_rects.h"
#include "ui/transitions/transitions.h"
#include "world/level/level.h"

REGISTER_COMPONENT(HomeShopScreen, GameScreen);

namespace {

using UI::OrientationSwitch::ScreenExtension::IsPortrait;

constexpr float NAVIGATION_SCROLL_DURATION = 0.2f;  ///< Unscaled seconds.
constexpr float NAVIGATION_MARKER_DURATION = 0.1f;  ///< Unscaled seconds.
/// Sideways the marker's holder stands this far right of its tab; the marker's pill stands as far left in it.
constexpr float NAVIGATION_MARKER_LANDSCAPE_SHIFT = 115;
constexpr float PANEL_SCROLL_THRESHOLD = 0.01f;

// Null without a manager or without controls of this type, so callers test the result.
Shared<HomeShopControls> Controls() {
    return ControlsManager::I ? ControlsManager::I->LastControls<HomeShopControls>() : nullptr;
}

}  // namespace

// The screen

void HomeShopScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("preview", preview);
    fields("previewTitleText", previewTitleText);
    fields("previewDescriptionText", previewDescriptionText);
    fields("premiumPreviewParticles", premiumPreviewParticles);
    fields("previewInfoRect", previewInfoRect);
    fields("previewInfoDescriptionText", previewInfoDescriptionText);
    fields("defaultTabIndex", defaultTabIndex);
    fields("navigationScrollRect", navigationScrollRect);
    fields("navigationSelectionRect", navigationSelectionRect);
    fields("tabButtons", tabButtons);
    fields("tabDatas", tabDatas);
    fields("panelScrollRect", panelScrollRect);
    fields("panelSelectionRect", panelSelectionRect);
    fields("panelSelectionCanvasGroup", panelSelectionCanvasGroup);
    fields("categoryTemplate", categoryTemplate);
    fields("preloadedCategories", preloadedCategories);
    fields("nullHomeItemData", nullHomeItemData);
    fields("ticketPriceButton", ticketPriceButton);
    // The layout values are split over two structures: the grid takes what lies inside a category,
    // header height included, and the spacing takes what lies around and between categories.
    fields("columns", grid.columns);
    fields("panelPaddingTop", spacing.paddingTop);
    fields("panelPaddingBottom", spacing.paddingBottom);
    fields("categorySpacing", spacing.spacing);
    fields("categoryHeaderHeight", grid.headerHeight);
    fields("cardSize", grid.cardSize);
    fields("cardSpacing", grid.cardSpacing);
    fields.Inspect("selectedTabIndex", selectedTabIndex);
    fields.Inspect("initialTabIndex", initialTabIndex);
    fields.Method("CloseButton", &HomeShopScreen::CloseButton);
}

void HomeShopScreen::Initialize(Ref<GameUI> gameUI) {
    GameScreen::Initialize(gameUI);
    _resourcePanel = gameUI->resourcePanel;
    ticketPriceButton->Initialize();
    ticketPriceButton->Hide();
    // Holds until Setup names a tab, so a first opening without Setup shows the default one.
    initialTabIndex = defaultTabIndex;
    panelSelectionCanvasGroup->SetAlpha(0);
    // Buttons without tab data are hidden; a tab without a button cannot be selected, as SelectTab
    // checks both lists.
    for (int i = 0; i < std::ssize(tabButtons); ++i) {
        if (i < std::ssize(tabDatas)) {
            tabButtons[i]->Setup(this, tabDatas[i], i);
        } else {
            tabButtons[i]->GetObject()->SetActive(false);
        }
    }
    for (const Ref<HomeShopCategory>& category : preloadedCategories) {
        category->Initialize(this);
        categories.push_back(category);
    }
    // The content has to be measured after this rebuild, since buttons were just set up or hidden.
    Layout::Rebuild(navigationScrollRect->GetContent());
    navigationContentWidthHalf = navigationScrollRect->GetContent()->Size().x * 0.5f;
    // How far the content's centre may move either way: 1200 wide in a view of 800 gives 600 - 400
    // = 200. At zero or below everything fits, so scrolling is switched off here and SelectTab
    // leaves the strip alone.
    navigationContentOverflow = navigationContentWidthHalf - navigationScrollRect->ViewRect()->Size().x * 0.5f;
    navigationScrollRect->SetEnabled(navigationContentOverflow > 0);
    preview->Hide();
    EventManager::UI.OnOrientationChanged.Add(this, &HomeShopScreen::OnOrientationChanged);
}

void HomeShopScreen::Teardown() {
    EventManager::UI.OnOrientationChanged.RemoveOwner(this);
    GameScreen::Teardown();
}

void HomeShopScreen::OnOrientationChanged(Screen::Orientation) {
    // A closed screen can skip the turn, because the next Open lays its categories out afresh.
    if (!Opened()) return;
    for (int i = 0; i < categoryCountTotal && i < std::ssize(categories); ++i) categories[i]->PlaceCards();
    UpdateNavigationSelection(false);
}

void HomeShopScreen::Setup(Asset<HomeShopTabData> tabData) {
    // A null tab or one not in the list leads to the first tab, not to the default one. The choice
    // stays for later openings until Setup is called again.
    initialTabIndex = 0;
    if (!tabData) return;
    const auto found = std::ranges::find(tabDatas, tabData);
    if (found != tabDatas.end()) initialTabIndex = static_cast<int>(found - tabDatas.begin());
}

void HomeShopScreen::Open(bool animate) {
    if (Opened()) return;
    GameScreen::Open(animate);
    // Tab buttons are told only if the orientation differs from the one last recorded here, and
    // before SelectTab reads their positions and sizes.
    if (const Screen::Orientation now = UI::OrientationSwitch::ScreenExtension::OrientationSimplified();
        now != _lastOrientation) {
        _lastOrientation = now;
        for (const Ref<HomeShopTabButton>& tab : tabButtons) tab->UpdateScreenOrientationValues(now);
    }
    // Withdraws the delayed release that an earlier Close asked for, so a quick return keeps the
    // loaded assets.
    _assetsLoaded.CancelRelease();
    preview->Setup();
    // Forced, because the index survives Close while the cards do not: without it, reopening on
    // the same tab would leave them cleared.
    SelectTab(initialTabIndex, false, true);
    if (ControlsManager::I) {
        // Read before the switch below, so that Close can put the earlier input mode back.
        previousControlsType = ControlsManager::I->CurrentControlsType();
        ControlsManager::I->SetControlType(ControlsType::HomeShop);
    }
    HookNavigation(true);
}

void HomeShopScreen::Close(bool animate) {
    if (!Opened()) return;
    GameScreen::Close(animate);
    ticketPriceButton->Hide();
    // Clears every pooled category, shown or not. The routines are stopped right after, before
    // either can resume and set up a card again.
    for (const Ref<HomeShopCategory>& category : categories) category->ClearCards();
    _cardLoadRoutine.Stop();
    _cardSetupRoutine.Stop();
    _assetsLoaded.ReleaseLater(*_gameUI);
    preview->Release();
    GameManager::InterstitialTime("ad_interstitial_home_exit_blueprint_shop");
    if (ControlsManager::I) ControlsManager::I->SetControlType(previousControlsType);
    HookNavigation(false);
}

void HomeShopScreen::HookNavigation(bool hook) {
    // Removed first in both cases, so hooking twice still leaves one subscription. The drag
    // handlers below are assigned rather than added, so they need no removal and stay in place
    // after unhooking.
    panelScrollRect->OnValueChanged().Remove(this, &HomeShopScreen::CheckPanelScrollChange);
    if (!hook) return;
    navigationScrollRect->OnDragInitialize = {this, &HomeShopScreen::StopMovingNavigationScrollView};
    navigationScrollRect->OnDragBegin = {this, &HomeShopScreen::OnNavigationDragBegin};
    navigationScrollRect->OnDragEnd = {this, &HomeShopScreen::OnNavigationDragEnd};
    panelScrollRect->OnValueChanged().Add(this, &HomeShopScreen::CheckPanelScrollChange);
}

void HomeShopScreen::OnNavigationDragBegin() {
    if (const auto controls = Controls()) controls->OnNavigationDragBegin();
}

void HomeShopScreen::OnNavigationDragEnd() {
    if (const auto controls = Controls()) controls->OnNavigationDragEnd();
}

// Tabs

void HomeShopScreen::SelectTab(int index, bool animate, bool force) {
    if (index == selectedTabIndex && !force) return;
    // A bad index is logged and leaves the present tab and its cards as they are.
    if (index < 0 || index >= std::ssize(tabDatas) || index >= std::ssize(tabButtons)) {
        return Log::Error("The home shop has no tab {}", index);
    }
    preview->Hide();
    // Selection, preview and ticket button belong to the old tab's cards, which are about to be
    // reused for other items.
    DeselectCurrentCard();
    ticketPriceButton->Hide();
    if (selectedTabIndex >= 0 && selectedTabButton) selectedTabButton->Deselect(animate);
    // Set before the calls below, as ChangeColors, LayOutCategories and the marker read the
    // selected tab from these members.
    selectedTabIndex = index;
    selectedTabButton = tabButtons[index];
    selectedTabButton->Select(animate);
    ChangeColors(animate);
    if (navigationContentOverflow > 0) {
        const float first = tabButtons.front()->Rect()->AnchoredPosition().x;
        const Vector2 button = selectedTabButton->Rect()->Size();
        // Upright, with a half width of 600, the first button at 100 and buttons 200 wide, tab 2
        // gives 600 - 100 - 400 = 100. Tab 0 gives 500, which an overflow of 200 clamps to 200, so
        // the strip does not run past its end.
        const float target = IsPortrait() ? navigationContentWidthHalf - first - button.x * index
                                          : navigationContentWidthHalf - first + button.y * index;
        MoveNavigationScrollView(std::clamp(target, -navigationContentOverflow, navigationContentOverflow), animate);
    }
    LayOutCategories(*tabDatas[index]);
    UpdateNavigationSelection(animate);
    UpdatePanelSelection();
    // Comes last: the routines use the cards and item slots that the layout has just renewed.
    StartCardRoutines();
}

// The data passed in must be that of the selected tab, because the count comes from it while each
// category is set up from the selected index.
void HomeShopScreen::LayOutCategories(const HomeShopTabData& tabData) {
    categoryCountTotal = static_cast<int>(tabData.Categories().size());
    const Ref<RectTransform> content = panelScrollRect->GetContent();
    while (std::ssize(categories) < categoryCountTotal) {
        const Ref<HomeShopCategory> category = Instantiate(Ref<HomeShopCategory>(categoryTemplate), content);
        category->GetObject()->SetName(fmt::format("category{0}", categories.size()));
        category->Initialize(this);
        categories.push_back(category);
    }
    std::vector<float> heights;
    // Shown categories come first, so the heights, and the tops worked out from them, share the
    // categories' indices. Each height is read after Setup, which is what sets it.
    for (int i = 0; i < std::ssize(categories); ++i) {
        const bool shown = i < categoryCountTotal;
        categories[i]->GetObject()->SetActive(shown);
        if (!shown) continue;
        categories[i]->Setup(tabDatas[selectedTabIndex], i);
        heights.push_back(categories[i]->Rect()->Size().y);
    }
    const CardGrid::BlockStack stack = CardGrid::StackBlocks(heights, spacing);
    for (int i = 0; i < categoryCountTotal; ++i) {
        const Ref<RectTransform> rect = categories[i]->Rect();
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, stack.tops[i]});
    }
    CardGrid::FitScrollContent(*panelScrollRect, stack.contentHeight);
}

void HomeShopScreen::StartCardRoutines() {
    // Ends the old tab's routines, which would otherwise go on working with the reused categories.
    _cardLoadRoutine.Stop();
    _cardSetupRoutine.Stop();
    std::vector<std::function<Routine()>> loads, setups;
    for (int i = 0; i < categoryCountTotal; ++i) {
        const Ref<HomeShopCategory> category = categories[i];
        // The lists hold functions instead of routines, so no category starts until its function
        // is called. Each captures its own reference to the category.
        loads.push_back([category] { return category->LoadCards(); });
        setups.push_back([category] { return category->SetupCards(); });
    }
    // Loading and set-up run as separate routines, so the first cards can appear while later items
    // are still being requested.
    _cardLoadRoutine = StartRoutine(CardGrid::RunInOrder(std::move(loads)));
    _cardSetupRoutine = StartRoutine(CardGrid::RunInOrder(std::move(setups)));
}

void HomeShopScreen::SelectNextTab() {
    const int count = static_cast<int>(tabDatas.size());
    // The filter accepts each tab, so none is passed over; when there is no tab to step to,
    // nothing happens.
    if (const auto next = CardGrid::StepTab(selectedTabIndex, count, 1, [](int) { return true; })) SelectTab(*next);
}

void HomeShopScreen::SelectPreviousTab() {
    const int count = static_cast<int>(tabDatas.size());
    if (const auto previous = CardGrid::StepTab(selectedTabIndex, count, -1, [](int) { return true; }))
        SelectTab(*previous);
}

void HomeShopScreen::ChangeColors(bool animate) {
    for (const Ref<HomeShopColorChangeListener>& listener : _colorChangeListeners) {
        // Index 0 is the special case: listeners get false for it and true for any other tab, and
        // the particles play on it alone.
        if (listener) listener->ChangeColor(selectedTabIndex != 0, animate);
    }
    if (selectedTabIndex == 0) {
        premiumPreviewParticles->Play();
    } else {
        premiumPreviewParticles->Stop();
    }
}

void HomeShopScreen::AddColorChangeListener(Ref<HomeShopColorChangeListener> listener) {
    // Adding a listener twice has no effect. A new one gets the current colour at once, without
    // animation, so it need not wait for the next tab change.
    if (std::ranges::find(_colorChangeListeners, listener) != _colorChangeListeners.end()) return;
    _colorChangeListeners.push_back(listener);
    listener->ChangeColor(selectedTabIndex != 0, false);
}

void HomeShopScreen::MoveNavigationScrollView(float target, bool animate) {
    // Stops a move still under way, which would otherwise overwrite the new position frame after
    // frame.
    _navigationScrollRoutine.Stop();
    const Ref<RectTransform> content = navigationScrollRect->GetContent();
    if (!animate) return content->SetAnchoredPosition({target, content->AnchoredPosition().y});
    _navigationScrollRoutine = StartRoutine(MoveNavigation(target));
}

Routine HomeShopScreen::MoveNavigation(float target) {
    const Ref<RectTransform> content = navigationScrollRect->GetContent();
    const float start = content->AnchoredPosition().x;
    for (float t = 0; t < 1;) {
        co_yield Wait::NextFrame();
        // A frame of 0.05 s adds 0.25, so the move takes about four frames. Unscaled time keeps it
        // going while game time is slowed or paused.
        t += Time::UnscaledDelta() / NAVIGATION_SCROLL_DURATION;
        // The cap at 1 makes a long last frame end at the curve's final value and not beyond it.
        const float x = start + (target - start) * std::clamp(Curves::easeIn.Evaluate(std::min(t, 1.0f)), 0.0f, 1.0f);
        // The height is read anew each frame, so only the sideways position is driven from here.
        content->SetAnchoredPosition({x, content->AnchoredPosition().y});
    }
}

void HomeShopScreen::StopMovingNavigationScrollView() {
    // Called as a drag is initialised, so that the animation does not pull the strip against the
    // finger.
    _navigationScrollRoutine.Stop();
}

void HomeShopScreen::UpdateNavigationSelection(bool animate) {
    if (!selectedTabButton) return;
    const Vector2 at = selectedTabButton->Rect()->AnchoredPosition();
    // A tab at x 40 puts the marker at 40 upright and at 155 sideways; its y stays as it is.
    const Vector2 target{IsPortrait() ? at.x : at.x + NAVIGATION_MARKER_LANDSCAPE_SHIFT,
                         navigationSelectionRect->AnchoredPosition().y};
    if (!animate) return navigationSelectionRect->SetAnchoredPosition(target);
    StartRoutine(TransitionAnchoredPosition(navigationSelectionRect, NAVIGATION_MARKER_DURATION,
                                            navigationSelectionRect->AnchoredPosition(), target)
                     .GetTransition(true));
}

float HomeShopScreen::PanelTop() const {
    // Taken from a world corner, so the result is a world height and not one relative to the
    // panel's parent.
    return RectOf(panelScrollRect->GetObject())->WorldCorners()[1].y;
}

void HomeShopScreen::CheckPanelScrollChange(Vector2 value) {
    // Small steps leave the stored value alone and so add up: from 0.500, a move to 0.506 is
    // ignored, but one to 0.511 is 0.011 away and hides the ticket button.
    if (std::abs(value.y - panelScrollPreviousChangeY) < PANEL_SCROLL_THRESHOLD) return;
    ticketPriceButton->Hide();
    panelScrollPreviousChangeY = value.y;
}

// Leaving

void HomeShopScreen::Exit(Action<> onHomeEditorOpen) {
    if (!Opened()) return;
    const Ref<Level> level = LevelManager::CurrentLevel;
    const Ref<HomePlanet> planet = level ? level->GetHomePlanet() : nullptr;
    // Returns to the editor if the home planet is in an edit mode. Otherwise, also without a level
    // or a home planet, play resumes and the callback is dropped.
    if (planet && planet->EditMode() != HomePlanet::EditModeType::None) {
        _gameUI->OpenScreen(GameScreenType::HomeEditor, {}, std::move(onHomeEditorOpen));
    } else {
        _gameUI->OpenScreen(GameScreenType::Gameplay);
    }
}

void HomeShopScreen::CloseButton() {
    // The callback is passed on only when the editor is opened; it then sets up the tab that is
    // current there, if there is one.
    Exit(Action<>::Unowned([] {
        const auto editor = GameUI::I->FindScreen<HomeEditorScreen>(GameScreenType::HomeEditor);
        if (editor && editor->CurrentTab()) editor->CurrentTab()->Setup(false);
    }));
}

// The input mode

void HomeShopControls::Setup(Ref<ControlsManager> manager) {
    TabSwipeControls::Setup(manager);
    // Finds the screen through the game UI, which therefore has to exist before this mode is set
    // up.
    BindScreen(GameUI::I->FindScreen<GameScreen>(GameScreenType::HomeShop));
}
