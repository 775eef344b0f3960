/*
 * Runs the small animated pieces of a season event in a hub: a label whose open button slides in
 * and out through its animator, and a booster button that changes its look at each flip. The
 * label's state is kept both in a flag and in the animator's own bool, and ToggleButtons brings
 * the two together. The flip animator is driven by the "Flipped" event of its animation, to which
 * Initialize connects it.
 */
#include "season_events/ui/season_event_hub_pieces.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/animation/animator_event_handler.h"

REGISTER_COMPONENT(EventHubUI);
REGISTER_COMPONENT(AnnualEventBonusModifierButtonFlipAnimator);
REGISTER_COMPONENT(AnnualEventPassChestSpinPopUp, PopUp);

void EventHubUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("canvas", canvas);
    fields("openButton", openButton);
    fields("openButtonAnimator", openButtonAnimator);
    fields("buttonsEnabled", buttonsEnabled);
    fields.Method("Initialize", &EventHubUI::Initialize);
    fields.Method("OpenButton", &EventHubUI::OpenButton);
}

void EventHubUI::Initialize() {
    if (CameraManager::I && CameraManager::I->WorldCamera())
        canvas->SetCamera(CameraManager::I->WorldCamera()->GetCamera());
    // Forced, because the flag may already be false and an unforced call would return before it
    // reached the animator.
    ToggleButtons(false, true);
}

void EventHubUI::ToggleButtons(bool enable, bool force) {
    if (enable == buttonsEnabled && !force) return;
    // Stored before the checks below, so the wish is remembered even while the button is inactive.
    // The animator isn't told in that case, and a later call with the same state needs `force` to
    // reach it.
    buttonsEnabled = enable;
    if (!openButton || !openButton->ActiveInHierarchy() || !openButtonAnimator) return;
    // Even a forced call sets no trigger when the animator already stands in the wanted state, so
    // the animation doesn't play twice.
    if (openButtonAnimator->GetBool(AnimHash::VISIBLE) == enable) return;
    openButtonAnimator->SetTrigger(enable ? AnimHash::SHOW : AnimHash::HIDE);
    openButtonAnimator->SetBool(AnimHash::VISIBLE, enable);
}

void AnnualEventBonusModifierButtonFlipAnimator::CardData::Describe(Fields& fields) {
    fields("cardSprite", cardSprite);
    fields("iconSprite", iconSprite);
    fields("iconColor", iconColor);
}

void AnnualEventBonusModifierButtonFlipAnimator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("cardData", cardData);
    fields("cardImage", cardImage);
    fields("iconImage", iconImage);
    fields("animatorEventHandler", animatorEventHandler);
    fields.Method("Initialize", &AnnualEventBonusModifierButtonFlipAnimator::Initialize);
    fields.Method("OnFlip", &AnnualEventBonusModifierButtonFlipAnimator::OnFlip);
    fields.Inspect("currentIndex", currentIndex);
}

void AnnualEventBonusModifierButtonFlipAnimator::Initialize() {
    animatorEventHandler->AddCustomEvent("Flipped", {this, &AnnualEventBonusModifierButtonFlipAnimator::OnFlip});
}

void AnnualEventBonusModifierButtonFlipAnimator::OnFlip() {
    if (cardData.empty()) return;
    // Moves on before showing, so from the starting index 0 the first flip shows look 1; three
    // looks run 1, 2, 0, 1.
    currentIndex = (currentIndex + 1) % static_cast<int>(cardData.size());
    const CardData& look = cardData[static_cast<std::size_t>(currentIndex)];
    cardImage->SetSprite(look.cardSprite);
    iconImage->SetSprite(look.iconSprite);
    iconImage->SetColor(look.iconColor);
}
