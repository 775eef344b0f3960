/*
 * Takes a HUD button through the announcement of its unlocking: `Animate` opens a blank gap for
 * it, then `Show` lifts it to a given sorting order with the finger on, or `Settle` reveals it in
 * the HUD's own order. `OpenScreen` undoes the lift and the finger when the button is pressed.
 * These steps share the canvas's sorting override, the finger and the visibility of the face.
 */
#include "ui/widgets/gameplay_button.h"

#include "engine/animation/tween.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/object_ext.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(GameplayButton);

namespace {

constexpr float GROW_DURATION = 1;

}  // namespace

void GameplayButton::Describe(Fields& fields) {
    fields("screenType", screenType);
    fields("image", image);
    fields("title", title);
    fields("iconRectTransform", iconRectTransform);
    fields("canvas", canvas);
    fields("rectTransform", rectTransform);
    fields("tutorialFinger", tutorialFinger);
    fields.Optional("layoutGroup", layoutGroup);
    fields.Optional("breadCrumbs", breadCrumbs);
    fields.Method("OpenScreen", &GameplayButton::OpenScreen);
}

void GameplayButton::OnCreated() {
    tutorialFinger->SetEnabled(false);
}

Asset<Sprite> GameplayButton::Icon() const {
    return image->GetSprite();
}

std::string GameplayButton::Title() const {
    return title->GetText();
}

IGameplayButton::IconPlace GameplayButton::Animate() {
    const Vector2 size = rectTransform->SizeDelta();
    SetActive(true);
    // The layout is brought up to date at once, so that the icon's place is read with the button
    // active and at full size, before the size drops to zero below.
    Layout::Rebuild(layoutGroup ? layoutGroup : RectOf(rectTransform->Parent()));
    const IconPlace place{iconRectTransform->Position(), iconRectTransform->Size()};

    SetFaceVisible(false);
    rectTransform->SetSizeDelta(Vec2::ZERO);
    // Grows back to the size read at the top, on unscaled time, so that a paused game does not
    // hold it up.
    Tween::Size(rectTransform, size, GROW_DURATION).SetUnscaled();
    return place;
}

void GameplayButton::Show(int sortingOrder) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    SetFaceVisible(true);
    tutorialFinger->SetEnabled(true);
}

void GameplayButton::Settle() {
    canvas->SetOverrideSorting(false);
    SetFaceVisible(true);
    tutorialFinger->SetEnabled(false);
}

void GameplayButton::OpenScreen() {
    canvas->SetOverrideSorting(false);
    GameUI::I->popPopUpManager->CloseActivePopUp();
    tutorialFinger->SetEnabled(false);
}

void GameplayButton::SetFaceVisible(bool visible) {
    image->SetEnabled(visible);
    title->SetEnabled(visible);
    SceneObjectExt::TrySetActive(breadCrumbs, visible);
}
