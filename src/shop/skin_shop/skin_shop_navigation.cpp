/*
 * Keeps two tab bars in step, a horizontal one for portrait and a vertical one for landscape.
 * Setup, selection and the marker's position are applied to both, so a turn of the screen needs no
 * update here; GetTabButton alone picks a bar by orientation. Initialize stores the tabs and gives
 * the buttons their screen, and Setup then pairs buttons with tabs by position. A press travels
 * from the button to the screen's SelectTab with that position as the index.
 */
#include "shop/skin_shop/skin_shop_navigation.h"

#include "audio_input/controls/controls_manager.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "shop/skin_shop/skin_shop_screen.h"
#include "shop/skin_shop/skin_shop_tab_data.h"
#include "ui/orientation/screen_extension.h"
#include "ui/scrolling/scroll_rects.h"

namespace UI::Screens::CharacterScreen {

REGISTER_COMPONENT(SkinShopTabButton, TabButton);
REGISTER_COMPONENT(SkinShopNavigationModule);

namespace {

// Axis numbers, used both for laying out a bar and as an index into a Vector2: 0 is x, 1 is y.
constexpr int HORIZONTAL = 0;
constexpr int VERTICAL = 1;

// Looked up at each drag event instead of being stored, so the handlers reach the controls of that
// moment. The result may be null, which the callers test.
Shared<SkinShopControls> Controls() {
    return ControlsManager::I ? ControlsManager::I->LastControls<SkinShopControls>() : nullptr;
}

}  // namespace

void SkinShopTabButton::Describe(Fields& fields) {
    TabButton::Describe(fields);
    fields.Inspect("index", _index);
    fields.Method("SelectButton", &SkinShopTabButton::SelectButton);
}

void SkinShopTabButton::Initialize(Ref<SkinShopScreen> screen) {
    _screen = screen;
    RememberInitialLook();
}

void SkinShopTabButton::Setup(const Asset<SkinShopTabData>& tab, int index) {
    _tab = tab;
    _index = index;
    titleText->SetKey(tab->title);
    iconImage->SetSprite(tab->sprite);
}

void SkinShopTabButton::SelectButton() {
    // A button that has not been initialized has no screen and ignores its press.
    if (_screen) _screen->SelectTab(_index);
}

void SkinShopNavigationModule::NavigationModuleData::Describe(Fields& fields) {
    fields("scrollRect", scrollRect);
    fields("navigationSelectionRect", navigationSelectionRect);
    fields("tabButtonContentRect", tabButtonContentRect);
    fields("tabButtons", tabButtons);
}

void SkinShopNavigationModule::Describe(Fields& fields) {
    fields("portraitNavigationModule", portraitNavigationModule);
    fields("landscapeNavigationModule", landscapeNavigationModule);
}

void SkinShopNavigationModule::Initialize(Ref<SkinShopScreen> screen, const std::vector<Asset<SkinShopTabData>>& tabs) {
    _tabs = tabs;
    for (const NavigationModuleData* bar : {&portraitNavigationModule, &landscapeNavigationModule}) {
        for (const Ref<SkinShopTabButton>& button : bar->tabButtons) button->Initialize(screen);
    }
}

void SkinShopNavigationModule::Setup() {
    // Comes before the loop, which reads each tab's title, sprite and categories.
    for (const Asset<SkinShopTabData>& tab : _tabs) tab->Initialize();
    // Buttons are handled in pairs, one from each bar, so the shorter bar sets the limit: 8 and 6
    // buttons give 6 pairs.
    const std::size_t count =
        std::min(portraitNavigationModule.tabButtons.size(), landscapeNavigationModule.tabButtons.size());
    for (std::size_t index = 0; index < count; ++index) {
        for (const NavigationModuleData* bar : {&portraitNavigationModule, &landscapeNavigationModule}) {
            const Ref<SkinShopTabButton> button = bar->tabButtons[index];
            // An earlier Setup may have hidden or selected this button, so both states are reset
            // before the checks below decide again.
            button->SetActive(true);
            button->Deselect(false);
            // With 5 tabs and 7 buttons, buttons 5 and 6 are hidden.
            if (index >= _tabs.size()) {
                button->SetActive(false);
                continue;
            }
            const Asset<SkinShopTabData>& tab = _tabs[index];
            button->Setup(tab, static_cast<int>(index));
            // Hiding a button does not renumber the rest: if tab 2 is empty, the next button still
            // selects tab 3. The favourites tab is exempt, since its block is built from the save
            // and not from categoriesCache.
            if (!tab->IsFavoritesTab() && tab->categoriesCache.empty()) button->SetActive(false);
        }
    }
    // Laid out last, once it is settled which buttons are active.
    LayOut(portraitNavigationModule, HORIZONTAL);
    LayOut(landscapeNavigationModule, VERTICAL);
}

void SkinShopNavigationModule::LayOut(const NavigationModuleData& bar, int axis) {
    std::vector<Ref<RectTransform>> rects;
    for (const Ref<SkinShopTabButton>& button : bar.tabButtons) rects.push_back(button->GetRectTransform());
    LayOutTabBar(rects, *bar.tabButtonContentRect, axis);
}

// Assigning replaces the earlier handlers, so calling this again does not stack them up.
void SkinShopNavigationModule::SubscribeScrollRectEvents() {
    for (const NavigationModuleData* bar : {&portraitNavigationModule, &landscapeNavigationModule}) {
        bar->scrollRect->OnDragBegin = {this, [] {
                                            if (const auto controls = Controls()) controls->OnNavigationDragBegin();
                                        }};
        bar->scrollRect->OnDragEnd = {this, [] {
                                          if (const auto controls = Controls()) controls->OnNavigationDragEnd();
                                      }};
    }
}

// Returns null for an index outside the bar. An index means the same tab in both bars, so the
// orientation changes which button is returned but not its tab.
Ref<SkinShopTabButton> SkinShopNavigationModule::GetTabButton(int index) const {
    const NavigationModuleData& bar =
        ScreenExtension::IsPortrait() ? portraitNavigationModule : landscapeNavigationModule;
    if (index < 0 || index >= std::ssize(bar.tabButtons)) return nullptr;
    return bar.tabButtons[index];
}

void SkinShopNavigationModule::SelectTabButton(int index) {
    for (const NavigationModuleData* bar : {&portraitNavigationModule, &landscapeNavigationModule}) {
        // An index that matches no button, such as -1, is ignored, so callers need not check it
        // first.
        if (index >= 0 && index < std::ssize(bar->tabButtons)) bar->tabButtons[index]->Select(true);
    }
}

void SkinShopNavigationModule::DeselectTabButton(int index, bool animate) {
    for (const NavigationModuleData* bar : {&portraitNavigationModule, &landscapeNavigationModule}) {
        if (index >= 0 && index < std::ssize(bar->tabButtons)) bar->tabButtons[index]->Deselect(animate);
    }
}

void SkinShopNavigationModule::UpdateNavigationSelection(int index) {
    const auto place = [index](const NavigationModuleData& bar, int axis) {
        if (index < 0 || index >= std::ssize(bar.tabButtons)) return;
        Vector2 position = bar.navigationSelectionRect->AnchoredPosition();
        // The marker moves along the bar's own axis and keeps its other coordinate: in the
        // horizontal bar, a marker at (10, 5) and a button at (200, 0) give (200, 5). The buttons
        // must have been laid out by Setup before this.
        position[axis] = bar.tabButtons[index]->GetRectTransform()->AnchoredPosition()[axis];
        bar.navigationSelectionRect->SetAnchoredPosition(position);
    };
    place(portraitNavigationModule, HORIZONTAL);
    place(landscapeNavigationModule, VERTICAL);
}

}  // namespace UI::Screens::CharacterScreen
