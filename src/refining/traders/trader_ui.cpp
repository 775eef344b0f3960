/*
 * Shows and hides the world button that opens the trader popup, in whichever of two looks the UI
 * type selects. Initialize turns the other look off and forces the button into its hidden state.
 * From then on ToggleButtons drives the animator of the chosen look, and a press opens the popup.
 */
#include "refining/traders/trader_ui.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "travel/world_labels.h"
#include "ui/core/game_ui.h"
#include "ui/core/ui_type_provider.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(TraderUI, WorldUI);

namespace {

constexpr int POPUP_ORDER = 30;

}  // namespace

void TraderUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields.Optional("traderButton", traderButton);
    fields.Optional("traderButtonNew", traderButtonNew);
    fields.Optional("traderButtonAnimatorOld", traderButtonAnimatorOld);
    fields.Optional("traderButtonAnimatorNew", traderButtonAnimatorNew);
    fields("hideOnOpen", hideOnOpen);
    fields.Inspect("buttonsEnabled", _buttonsEnabled);
    fields.Method("TraderButton", &TraderUI::TraderButton);
}

UIType TraderUI::GetUIType() {
    return GameUI::I->GetUITypeProvider().Get("TraderUI");
}

// Every type but New falls back to the old button. TraderButtonAnimator chooses by the same test,
// and the two must agree, since ToggleButtons uses them as a pair.
Ref<SceneObject> TraderUI::TraderButtonObject() const {
    return GetUIType() == UIType::New ? traderButtonNew : traderButton;
}

Ref<Animator> TraderUI::TraderButtonAnimator() const {
    return GetUIType() == UIType::New ? traderButtonAnimatorNew : traderButtonAnimatorOld;
}

void TraderUI::Initialize(Ref<Level> level, Action<> onInitialized) {
    const Ref<SceneObject> unused = GetUIType() == UIType::New ? traderButton : traderButtonNew;
    if (unused) unused->SetActive(false);
    WorldLabels::UseWorldCamera(*canvas);
    // The flag starts out false, so without force this call would return early and the animator
    // would not be told to hide.
    ToggleButtons(false, true);
    WorldUI::Initialize(level, onInitialized);
}

void TraderUI::ToggleButtons(bool enable, bool force) {
    if (enable == _buttonsEnabled && !force) return;
    // Recorded before the checks below, so the state changes even when there is no active button
    // to animate.
    _buttonsEnabled = enable;
    const Ref<SceneObject> button = TraderButtonObject();
    const Ref<Animator> animator = TraderButtonAnimator();
    if (!button || !button->IsActive() || !animator) return;
    WorldLabels::AnimateVisibility(*animator, enable);
}

void TraderUI::TraderButton() {
    if (hideOnOpen) ToggleButtons(false, false);
    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::TraderPopUp, {}, {}, false, POPUP_ORDER);
}
