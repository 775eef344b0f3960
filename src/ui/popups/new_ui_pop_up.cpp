/*
 * Presents a new HUD button, then flies its icon to the button's place. Setup binds the button and
 * resets the icon, Continue starts the flight, and the end of the move calls RevealButton, which
 * swaps the flying icon for the real button. OnFrame watches for another screen and ends the
 * announcement through Withdraw at whatever stage it is. The flag _continued records whether the
 * button's Animate has been called.
 */
#include "ui/popups/new_ui_pop_up.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/animation/anim_hash.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/gameplay_button.h"

REGISTER_COMPONENT(NewUIPopUp);

void NewUIPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("uiIconTransform", uiIconTransform);
    fields("uiIcon", uiIcon);
    fields("uiTitle", uiTitle);
    fields("animator", animator);
    fields("movementDuration", movementDuration);
    fields("sizeDuration", sizeDuration);
    fields("movementCurve", movementCurve);
    fields("sizeCurve", sizeCurve);
    fields.Method("Continue", &NewUIPopUp::Continue);
}

void NewUIPopUp::Validate(std::vector<std::string>& problems) {
    // Continue relies on this trigger, so a controller without it is reported as a problem.
    if (animator) animator->RequireParameters({"Hide"}, problems);
}

void NewUIPopUp::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
    // Taken before any flight has moved the icon; Setup needs both values to put it back when the
    // popup is reused.
    _basePosition = uiIconTransform->AnchoredPosition();
    _baseSize = uiIconTransform->SizeDelta();
}

void NewUIPopUp::Setup(Ref<IGameplayButton> button) {
    _gameplayButton = button;
    // The previous announcement ended with the icon switched off.
    uiIcon->SetEnabled(true);
    uiIconTransform->SetAnchoredPosition(_basePosition);
    uiIconTransform->SetSizeDelta(_baseSize);
    uiTitle->SetText(button->Title());
    uiIcon->SetSprite(button->Icon());
}

void NewUIPopUp::Continue() {
    // A second press during the flight must not start it again.
    if (std::exchange(_continued, true)) return;
    animator->SetTrigger(AnimHash::HIDE);
    const IGameplayButton::IconPlace place = _gameplayButton->Animate();
    Tween::Size(uiIconTransform, place.size, sizeDuration).SetEase(sizeCurve).SetUnscaled();
    // Only the move reports its end. With a movement of 1 second and a size change of 1.5, the
    // icon is hidden half a second before it reaches its final size.
    Tween::Move(uiIconTransform, place.position, movementDuration)
        .SetEase(movementCurve)
        .SetUnscaled()
        .OnComplete({this, &NewUIPopUp::RevealButton});
}

void NewUIPopUp::RevealButton() {
    uiIcon->SetEnabled(false);
    // One above the popup's own order, so 10 gives 11 and the button can be pressed over the
    // backdrop.
    _gameplayButton->Show(GetCanvas()->SortingOrder() + 1);
}

// A screen that the game opens by itself, such as the daily rewards when a site is built, hides the HUD and with it the
// button that the announcement waits for: its backdrop would stand over that screen with nothing left to press.
void NewUIPopUp::OnFrame() {
    if (!Opened() || !_gameplayButton || !GameUI::I || !GameUI::I->CurrentScreen()) return;
    if (!GameUI::I->CurrentScreenIs(GameScreenType::Gameplay)) Withdraw();
}

void NewUIPopUp::Withdraw() {
    // Animate runs once per announcement, in Continue or here, and before Settle.
    if (!std::exchange(_continued, true)) _gameplayButton->Animate();
    // A flight may be under way, and it must not go on moving an icon that the next Setup resets.
    Tween::KillAll(uiIconTransform);
    uiIcon->SetEnabled(false);
    _gameplayButton->Settle();
    _popUpManager->CloseActivePopUp();
}

void NewUIPopUp::Close() {
    // Lets the reused popup start a flight again next time.
    _continued = false;
    PopUp::Close();
}
