/*
 * Gives the joystick its direction glow and its fades, and sets how each style looks at rest.
 * `OnUpdate` follows the drag, while the fade runs as a process of its own over several frames.
 * The fading style starts out invisible; the snapping one returns to a fixed place and stays half
 * visible.
 */
#include "audio_input/joystick/joystick_activation.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utilities/curves.h"
#include "persistence/preference_keys.h"
#include "platform/device/preferences.h"

namespace UI::Joystick {

namespace {

constexpr float RESTING_ALPHA = 0.5f;

}  // namespace

void JoystickActivationBase::OnUpdate(Vector2 origin, Vector2 knobPosition, float magnitude) {
    if (!_parts.directionGlowImage || !_parts.directionGlowRectTransform) return;
    const float degrees = SignedAngle(Vec2::UP, knobPosition - origin);
    _parts.directionGlowRectTransform->SetLocalRotation(Quat::Euler(0, 0, degrees));
    // With a range of 100, a knob 25 from the centre gives a glow of 0.25.
    SetGlowAlpha(Math::InverseLerp(0, _parts.knobRange, magnitude));
}

void JoystickActivationBase::SetGlowAlpha(float alpha) {
    Color color = _parts.directionGlowImage->GetColor();
    color.a = alpha;
    _parts.directionGlowImage->SetColor(color);
}

void JoystickActivationBase::FadeTo(float alpha) {
    _fadeProcess.Run(FadeSequence(alpha));
}

Routine JoystickActivationBase::FadeSequence(float target) {
    // Starts from the present alpha, so a fade that takes over from a half-finished one does not
    // jump.
    const float start = _parts.canvasGroup->Alpha();
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() / FadeDuration;
        _parts.canvasGroup->SetAlpha(Math::Lerp(start, target, Curves::smooth.Evaluate(progress)));
        co_yield Wait::NextFrame();
    }
}

void FadeJoystickActivation::Initialize() {
    _parts.canvasGroup->SetAlpha(0);
}

void SnapBackJoystickActivation::Deactivate() {
    // A fade still running would overwrite the resting alpha in its next frame.
    _fadeProcess.Kill();
    _parts.canvasGroup->SetAlpha(RESTING_ALPHA);
    SetGlowAlpha(0);
    const bool noAds = Platform::Preferences().GetInt(PreferenceKeys::NO_ADS_PURCHASED) == 1;
    // The resting place depends on the stored purchase, which is read anew each time.
    const Ref<RectTransform> rest = noAds ? _parts.snapBackNoAdsPoint : _parts.snapBackPoint;
    _parts.backgroundRect->SetAnchoredPosition(rest->AnchoredPosition());
    _parts.knobRect->SetAnchoredPosition(Vec2::ZERO);
}

}  // namespace UI::Joystick
