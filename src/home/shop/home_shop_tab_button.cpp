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
#include "ui/transitions/transitions.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/tab_button.h"

REGISTER_COMPONENT(HomeShopTabButton);
REGISTER_COMPONENT(HomeShopColorChangeListener);

namespace {

using TabFades::MoveToHeight;
using TabFades::Resize;
using TabFades::Tint;

void SetY(RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

}  // namespace

// The tab button

void HomeShopTabButton::Describe(Fields& fields) {
    fields("customColorAnimation", customColorAnimation);
    fields("rect", rect);
    fields("button", button);
    fields("outlineImage", outlineImage);
    fields("backgroundRect", backgroundRect);
    fields("backgroundImage", backgroundImage);
    fields("selectedBackgroundColor", selectedBackgroundColor);
    fields("selectedBackgroundHeight", selectedBackgroundHeight);
    fields("iconRect", iconRect);
    fields("iconImage", iconImage);
    fields("selectedIconPosition", selectedIconPosition);
    fields("titleRect", titleRect);
    fields("titleText", titleText);
    fields("selectedTitlePositionPortrait", selectedTitlePositionPortrait);
    fields("selectedTitlePositionLandscape", selectedTitlePositionLandscape);
    fields.Inspect("selected", selected);
    fields.Method("SelectButton", &HomeShopTabButton::SelectButton);
}

void HomeShopTabButton::Setup(Ref<HomeShopScreen> screen, Asset<HomeShopTabData> tabData, int tabIndex) {
    homeShopScreen = screen;
    data = tabData;
    index = tabIndex;
    UpdateScreenOrientationValues(UI::OrientationSwitch::ScreenExtension::Orientation());
    titleText->SetText(data->Title());
    if (!customColorAnimation) iconImage->SetSprite(data->GetSprite());
    _initialLook = {.outline = outlineImage->GetColor(),
                    .background = backgroundImage->GetColor(),
                    .icon = iconImage->GetColor(),
                    .title = titleText->GetColor(),
                    .backgroundHeight = backgroundRect->SizeDelta().y,
                    .iconY = iconRect->AnchoredPosition().y,
                    .titleY = titleRect->AnchoredPosition().y};
}

void HomeShopTabButton::UpdateScreenOrientationValues(Screen::Orientation orientation) {
    const bool portrait = UI::OrientationSwitch::ScreenExtension::Simplify(orientation) ==
                          UI::OrientationSwitch::SimplifiedOrientation::Portrait;
    _selectedTitlePosition = portrait ? selectedTitlePositionPortrait : selectedTitlePositionLandscape;
}

HomeShopTabButton::Look HomeShopTabButton::SelectedLook() const {
    Look look{.outline = _initialLook.outline,
              .background = selectedBackgroundColor,
              .icon = {1, 1, 1, 1},
              .title = {1, 1, 1, 1},
              .backgroundHeight = selectedBackgroundHeight,
              .iconY = selectedIconPosition,
              .titleY = _selectedTitlePosition};
    look.outline.a = 0;
    return look;
}

void HomeShopTabButton::Select(bool animate) {
    if (std::exchange(selected, true)) return;
    if (!customColorAnimation) button->Disable(animate);
    Show(SelectedLook(), animate);
}

void HomeShopTabButton::Deselect(bool animate) {
    if (!std::exchange(selected, false)) return;
    if (!customColorAnimation) button->Enable(animate);
    Show(_initialLook, animate);
}

void HomeShopTabButton::Show(const Look& look, bool animate) {
    if (!animate) {
        StopProcesses();
        backgroundRect->SetSizeAlong(1, look.backgroundHeight);
        SetY(*iconRect, look.iconY);
        SetY(*titleRect, look.titleY);
        if (customColorAnimation) return;
        outlineImage->SetColor(look.outline);
        backgroundImage->SetColor(look.background);
        iconImage->SetColor(look.icon);
        titleText->SetColor(look.title);
        return;
    }
    if (customColorAnimation) {
        _backgroundProcess.Run(Resize(backgroundRect, look.backgroundHeight));
        _iconProcess.Run(MoveToHeight(iconRect, look.iconY));
        _titleProcess.Run(MoveToHeight(titleRect, look.titleY));
        return;
    }
    _outlineProcess.Run(Tint(outlineImage, look.outline));
    _backgroundProcess.Run(
        Routines(Tint(backgroundImage, look.background), Resize(backgroundRect, look.backgroundHeight)));
    _iconProcess.Run(Routines(Tint(iconImage, look.icon), MoveToHeight(iconRect, look.iconY)));
    _titleProcess.Run(Routines(Tint(titleText, look.title), MoveToHeight(titleRect, look.titleY)));
}

void HomeShopTabButton::StopProcesses() {
    _outlineProcess.Kill();
    _backgroundProcess.Kill();
    _iconProcess.Kill();
    _titleProcess.Kill();
}

void HomeShopTabButton::OnDeactivated() {
    StopProcesses();
    Component::OnDeactivated();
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
    EventManager::Events.LevelLoaded.Remove(this, &HomeShopColorChangeListener::Initialize);
    EventManager::Events.LevelLoaded.Add(this, &HomeShopColorChangeListener::Initialize);
}

void HomeShopColorChangeListener::Initialize() {
    EventManager::Events.LevelLoaded.Remove(this, &HomeShopColorChangeListener::Initialize);
    if (_registered || !GameUI::I) return;
    const auto screen = GameUI::I->FindScreen<HomeShopScreen>(GameScreenType::HomeShop);
    if (!screen) return;
    _registered = true;
    screen->AddColorChangeListener(this);
}

void HomeShopColorChangeListener::ChangeColor(bool useGeneric, bool animate) {
    _colorRoutine.Stop();
    const Color target = useGeneric ? colorGeneric : colorPremium;
    if (!graphic) return;
    if (!animate) return graphic->SetColor(target);
    _colorRoutine = GameUI::I->StartRoutine(Fade(target));
}

Routine HomeShopColorChangeListener::Fade(Color target) {
    const Color start = graphic->GetColor();
    for (float elapsed = 0; elapsed < TransitionDuration;) {
        co_yield Wait::NextFrame();
        elapsed += Time::UnscaledDelta();
        graphic->SetColor(Lerp(start, target, std::min(elapsed / TransitionDuration, 1.0f)));
    }
    graphic->SetColor(target);
}
