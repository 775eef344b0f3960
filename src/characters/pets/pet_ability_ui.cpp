/*
 * Drives the charge circle over the pet from three global ability events, using two independent
 * tweens, one for the circle's fill and one for the pivot's scale. Casting empties the circle and
 * shrinks the pivot, progress events refill it, and finishing grows it back. A new tween first
 * kills the previous one of its kind, so the latest event wins. The handlers are registered in
 * Initialize and dropped on deactivation or teardown.
 */
#include "characters/pets/pet_ability_ui.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"

REGISTER_COMPONENT(PetAbilityUI);

namespace {

constexpr float FILL_SECONDS = 0.6f;
constexpr float EMPTY_DELAY = 0.4f;
constexpr float EMPTY_SECONDS = 0.4f;
constexpr float HIDE_DELAY = 1;
constexpr float SCALE_SECONDS = 0.3f;

}  // namespace

void PetAbilityUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("iconPivot", iconPivot);
    fields("progressCircle", progressCircle);
    fields("background", background);
    fields.Inspect("isHidden", _isHidden);
}

void PetAbilityUI::Initialize() {
    if (CameraManager::I) canvas->SetCamera(CameraManager::I->WorldCamera()->GetCamera());
    WorldUI::Initialize(LevelManager::CurrentLevel);
    // Dropping the handlers first keeps one registration of each when Initialize is called again.
    Detach();
    auto& events = EventManager::Events;
    events.onPetAbilityCasting.Add(this, &PetAbilityUI::ResetProgress);
    events.onPetAbilityCasting.Add(this, &PetAbilityUI::HideProgressCircle);
    events.petAbilitySetProgress.Add(this, &PetAbilityUI::SetProgress);
    events.onPetAbilityFinished.Add(this, &PetAbilityUI::ShowProgressCircle);
    ResetProgress();
}

void PetAbilityUI::Detach() {
    auto& events = EventManager::Events;
    events.onPetAbilityCasting.Remove(this, &PetAbilityUI::ResetProgress);
    events.onPetAbilityCasting.Remove(this, &PetAbilityUI::HideProgressCircle);
    events.petAbilitySetProgress.Remove(this, &PetAbilityUI::SetProgress);
    events.onPetAbilityFinished.Remove(this, &PetAbilityUI::ShowProgressCircle);
}

// After this the circle ignores ability events until Initialize runs again.
void PetAbilityUI::OnDeactivated() {
    Detach();
    WorldUI::OnDeactivated();
}

void PetAbilityUI::Teardown() {
    Detach();
    WorldUI::Teardown();
}

void PetAbilityUI::EnableUI() {
    iconPivot->SetActive(true);
}

void PetAbilityUI::DisableUI() {
    iconPivot->SetActive(false);
}

void PetAbilityUI::SetProgress(float progress) {
    // Progress that arrives during the delay of ResetProgress also cancels that emptying, so the
    // circle goes straight to the new amount.
    _fill.Kill();
    _fill = Tween::Fill(progressCircle, progress, FILL_SECONDS);
}

void PetAbilityUI::ResetProgress() {
    _fill.Kill();
    // The circle is empty 0.8 s after the cast begins (0.4 delay plus 0.4 tween), before the
    // shrink starts at 1 s, so the player sees it drain first.
    _fill = Tween::Fill(progressCircle, 0, EMPTY_SECONDS).SetDelay(EMPTY_DELAY);
}

void PetAbilityUI::HideProgressCircle() {
    // Set at once rather than when the shrink ends, so that ShowProgressCircle also reacts to an
    // ability that finishes within the delay.
    _isHidden = true;
    _scale.Kill();
    _scale =
        Tween::Scale(iconPivot, 0.0f, SCALE_SECONDS).SetDelay(HIDE_DELAY).OnComplete({this, [this] {
                                                                                          // The images are switched off only on completion, at
                                                                                          // about 1.3 s, so they stay visible while shrinking.
                                                                                          progressCircle->SetActive(
                                                                                              false);
                                                                                          background->SetActive(false);
                                                                                      }});
}

void PetAbilityUI::ShowProgressCircle() {
    // Without a cast before it, a finish event would replay the growth from zero on a circle that
    // is already shown.
    if (!_isHidden) return;
    _isHidden = false;
    // An ability that ends within the hiding delay must not be hidden afterwards by the pending shrink.
    _scale.Kill();
    _scale = Tween::Scale(iconPivot, 1.0f, SCALE_SECONDS).OnStart({this, [this] {
                                                                       // Growth starts from zero even if the shrink was cut
                                                                       // off halfway.
                                                                       iconPivot->SetLocalScale(Vec3::ZERO);
                                                                       progressCircle->SetActive(true);
                                                                       background->SetActive(true);
                                                                   }});
}
