/*
 * Lets the player pick a shop tab and recolours the shop's graphics to match it. Setup ties a
 * button to the screen and to a tab's index; a press only passes that index to the screen, which
 * makes the selection. A colour listener adds itself to the screen as soon as the screen can be
 * found, on activation or else after a level has loaded. From then on ChangeColor sets its
 * graphic's colour at once or fades it.
 */
#include "home/shop/home_shop_tab_button.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "home/shop/home_shop_screen.h"
#include "home/shop/home_shop_tab_data.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/orientation/screen_extension.h"

REGISTER_COMPONENT(HomeShopTabButton, TabButton);
REGISTER_COMPONENT(HomeShopColorChangeListener);

// The tab button

void HomeShopTabButton::Describe(Fields& fields) {
    TabButton::Describe(fields);
    fields("customColorAnimation", movesOnly);
    fields("selectedTitlePositionPortrait", selectedTitlePositionPortrait);
    fields("selectedTitlePositionLandscape", selectedTitlePositionLandscape);
    fields.Method("SelectButton", &HomeShopTabButton::SelectButton);
}

void HomeShopTabButton::Setup(Ref<HomeShopScreen> screen, Asset<HomeShopTabData> tabData, int tabIndex) {
    homeShopScreen = screen;
    data = tabData;
    index = tabIndex;
    UpdateScreenOrientationValues(UI::OrientationSwitch::ScreenExtension::Orientation());
    titleText->SetText(data->Title());
    // A button that only moves keeps the icon it already has.
    if (!movesOnly) iconImage->SetSprite(data->GetSprite());
    // This comes last, when the title's position, its text and the icon are in place.
    RememberInitialLook();
}

void HomeShopTabButton::UpdateScreenOrientationValues(Screen::Orientation orientation) {
    const bool portrait = UI::OrientationSwitch::ScreenExtension::Simplify(orientation) ==
                          UI::OrientationSwitch::SimplifiedOrientation::Portrait;
    SetSelectedTitlePosition(portrait ? selectedTitlePositionPortrait : selectedTitlePositionLandscape);
}

void HomeShopTabButton::SelectButton() {
    homeShopScreen->SelectTab(index, true, false);
}

// The colour listener

void HomeShopColorChangeListener::Describe(Fields& fields) {
    fields("colorGeneric", colorGeneric);
    fields("colorPremium", colorPremium);
}

void HomeShopColorChangeListener::OnCreated() {
    graphic = GetComponent<Graphic>();
}

void HomeShopColorChangeListener::OnActivated() {
    Component::OnActivated();
    if (GameUI::I && GameUI::I->FindScreen(GameScreenType::HomeShop)) return Initialize();
    // Removing first keeps a single subscription when the component is activated several times
    // before a level loads.
    EventManager::Events.LevelLoaded.Remove(this, &HomeShopColorChangeListener::Initialize);
    EventManager::Events.LevelLoaded.Add(this, &HomeShopColorChangeListener::Initialize);
}

// Reached from OnActivated or from the event, it unsubscribes in either case. If the screen is
// still not found, the next activation tries again; `_registered` prevents a second entry in the
// screen's list.
void HomeShopColorChangeListener::Initialize() {
    EventManager::Events.LevelLoaded.Remove(this, &HomeShopColorChangeListener::Initialize);
    if (_registered || !GameUI::I) return;
    const auto screen = GameUI::I->FindScreen<HomeShopScreen>(GameScreenType::HomeShop);
    if (!screen) return;
    _registered = true;
    screen->AddColorChangeListener(this);
}

void HomeShopColorChangeListener::ChangeColor(bool useGeneric, bool animate) {
    // A fade still running would go on writing its own colour over the new one.
    _colorRoutine.Stop();
    const Color target = useGeneric ? colorGeneric : colorPremium;
    if (!graphic) return;
    if (!animate) return graphic->SetColor(target);
    _colorRoutine = GameUI::I->StartRoutine(Fade(target));
}

Routine HomeShopColorChangeListener::Fade(Color target) {
    // Starting from the colour on show lets a fade that replaces another continue without a jump.
    const Color start = graphic->GetColor();
    for (float elapsed = 0; elapsed < TransitionDuration;) {
        co_yield Wait::NextFrame();
        elapsed += Time::UnscaledDelta();
        // After 0.1 of the 0.25 seconds the colour is 0.4 of the way. A long frame that reaches
        // 0.3 would give 1.2, which is held to 1.
        graphic->SetColor(Lerp(start, target, std::min(elapsed / TransitionDuration, 1.0f)));
    }
    graphic->SetColor(target);
}
