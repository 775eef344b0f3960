/*
 * Draws the joystick under the finger and hides it again after a delay without calls. `OnOpen`
 * picks the activation style and reads the player's setting, and must run before presses can show
 * anything. `Activate` places the disc and starts one routine, which waits for a deadline that
 * each further call moves on. How the joystick appears, glows and goes to rest is left to the
 * activation object.
 */
#include "audio_input/joystick/joystick.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "persistence/records/home_save.h"
#include "persistence/records/settings_save.h"
#include "persistence/save_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"

namespace UI::Joystick {

REGISTER_COMPONENT(Joystick);

namespace {

bool OnHomePlanet() {
    // Without level data this answers false, the same as on another planet.
    const Shared<LevelData> level = LevelManager::CurrentLevelData();
    return level && level->Type() == LevelType::Home;
}

}  // namespace

void Joystick::Describe(Fields& fields) {
    fields("backgroundRect", parts.backgroundRect);
    fields("knobRect", parts.knobRect);
    fields("canvasGroup", parts.canvasGroup);
    fields("knobRange", parts.knobRange);
    fields("snapBackPoint", parts.snapBackPoint);
    fields("snapBackNoAdsPoint", parts.snapBackNoAdsPoint);
    fields("directionGlowRectTransform", parts.directionGlowRectTransform);
    fields("directionGlowImage", parts.directionGlowImage);
    fields("animator", animator);
    fields("activationType", activationType);
    fields("deactivationDelay", deactivationDelay);
    fields("tutorialRelatedObjects", tutorialRelatedObjects);
    fields.Inspect("active", _active);
}

void Joystick::Teardown() {
    // The routine uses `_activationBase` after its wait, so it has to stop before that object
    // goes.
    _joystickActivationProcess.Kill();
    _activationBase.reset();
}

void Joystick::OnOpen() {
    // A killed routine never reaches the line that clears `_active`, and `Activate` would then not
    // start another.
    _active = false;
    _joystickActivationProcess.Kill();
    if (!LevelManager::CurrentLevelData()) return;

    if (!ShowJoystickTutorial()) DisableTutorial();
    SetActivationType();
    // Hiding comes after the activation style is set up, because `Initialize` may write the alpha
    // as well.
    if (OnHomePlanet() && SaveManager::I->Home()->IsTutorial()) Hide();

    if (!SaveManager::I->Settings()) return;
    _displayJoystick = SaveManager::I->Settings()->DisplayJoystick();
    if (_displayJoystick) return;
    DisableTutorial();
    Hide();
}

void Joystick::SetActivationType() {
    if (activationType == ActivationType::SnapBack) {
        _activationBase = std::make_unique<SnapBackJoystickActivation>(parts);
    } else {
        _activationBase = std::make_unique<FadeJoystickActivation>(parts);
    }
    _activationBase->Initialize();
}

void Joystick::Activate(Vector2 viewportPosition) {
    if (!_displayJoystick) return;
    DisableTutorial();
    parts.backgroundRect->SetAnchoredPosition(CanvasPoint(viewportPosition));
    parts.knobRect->SetAnchoredPosition(Vec2::ZERO);
    // With a delay of 1, a press at 10 seconds lasts until 11, and a call at 10.5 extends it to
    // 11.5. The running routine picks up the new deadline by itself, so it is started only when
    // `_active` is false.
    _deactivationTime = Time::Now() + deactivationDelay;
    if (!_active && ActiveAndEnabled()) _joystickActivationProcess.Run(ActivationSequence());
}

Routine Joystick::ActivationSequence() {
    _active = true;
    _activationBase->Activate();
    co_yield Wait::Until([this] { return Time::Now() > _deactivationTime; });
    _activationBase->Deactivate();
    _active = false;
}

void Joystick::UpdatePosition(Vector2 viewportPosition) {
    if (!_displayJoystick) return;
    const Vector2 origin = parts.backgroundRect->AnchoredPosition();
    const Vector2 point = CanvasPoint(viewportPosition);
    // With a range of 100 and the finger 250 to the right, the knob stops at 100. The activation
    // object gets the finger's real point for the direction and the clamped length for the
    // strength.
    const Vector2 offset = ClampMagnitude(point - origin, parts.knobRange);
    parts.knobRect->SetAnchoredPosition(offset);
    _deactivationTime = Time::Now() + deactivationDelay;
    _activationBase->OnUpdate(origin, point, Magnitude(offset));
}

Vector2 Joystick::CanvasPoint(Vector2 viewportPosition) const {
    // The viewport's centre is 0.5, so on a canvas of 1920 by 1080 the point (0.75, 0.5) becomes
    // (480, 0).
    return (viewportPosition - 0.5f) * RectOf(Canvas::RootOf(GetTransform()))->Size();
}

void Joystick::Hide() {
    // Only the alpha changes: the object stays active and a running routine goes on.
    parts.canvasGroup->SetAlpha(0);
}

bool Joystick::ShowJoystickTutorial() const {
    return Remotes::Config().joystickTutorialActive == 1 && !OnHomePlanet();
}

void Joystick::DisableTutorial() {
    for (const Ref<SceneObject>& object : tutorialRelatedObjects) {
        if (object) object->SetActive(false);
    }
    animator->SetEnabled(false);
}

}  // namespace UI::Joystick
