/*
 * Drives a button's look and its reaction to presses: scale and colour animations, an optional
 * looping pulse, haptics, sound and the click event. All animations go through the one
 * `_animationProcess`, so starting one ends the one before, and the pulse has to be resumed when a
 * press or an enabling animation completes. `Initialize` records the resting scale and colour that
 * later changes start from, so it has to run before anything alters them. `_interactable` decides
 * whether input counts, while `_pulseState` remembers the wish to pulse even when the button
 * cannot pulse now.
 */
#include "ui/widgets/custom_button.h"

#include "audio_input/haptics/vibration.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "foundation/processes/process_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(CustomButton);

namespace {

const DefaultButtonClass DEFAULT_BUTTON("CustomButton");

}  // namespace

void CustomButton::Describe(Fields& fields) {
    fields.Optional("targetGraphic", targetGraphic);
    fields("targetRects", targetRects);
    fields("unscaledTime", unscaledTime);
    fields("autoPulse", autoPulse);
    fields("onClick", onClick);
    fields("selectedColor", selectedColor);
    fields("disabledColor", disabledColor);
    fields("soundType", soundType);
    fields("hapticType", hapticType);
    fields("selectDuration", selectDuration);
    fields("deselectDuration", deselectDuration);
    fields("selectedScale", selectedScale);
    fields("scaleEase", scaleEase);
    fields("pulseCurveOverride", pulseCurveOverride);
    fields.Inspect("interactable", _interactable);
    fields.Method("EnablePulse", &CustomButton::EnablePulse);
    fields.Method("DisablePulse", &CustomButton::DisablePulse);
    fields.Method("Pop", &CustomButton::Pop);
}

// Also called by `Enable` and `Disable`, which may come before `OnCreated`; the flag lets only the
// first call record the defaults.
void CustomButton::Initialize() {
    if (std::exchange(_initialized, true)) return;
    if (!targetGraphic) targetGraphic = GetComponentInChildren<Graphic>(true);
    if (targetGraphic) {
        _targetRect = targetGraphic->GetRectTransform();
        _defaultScale = _targetRect->LocalScale();
        _defaultColor = targetGraphic->GetColor();
    }
    // `None` means that nobody has chosen yet, so an earlier `DisablePulse` wins over `autoPulse`.
    if (autoPulse && _pulseState == PulseState::None) EnablePulse();
}

// Deactivation may have cut an animation short, so an interactable button gets its resting look
// back before it pulses.
void CustomButton::OnActivated() {
    if (_interactable) ShowAtOnce(_defaultScale, _defaultColor);
    ResumePulse();
}

void CustomButton::OnDeactivated() {
    _animationProcess.Kill();
    // Gives the graphic the colour that a killed disabling animation may not have reached.
    if (!_interactable && targetGraphic) targetGraphic->SetColor(_defaultColor * disabledColor);
}

void CustomButton::Enable(bool animate, bool appear, Action<> callback) {
    if (_interactable && IsActive()) return;
    // Set before `SetActive`, because `OnActivated` restores the resting look only for an
    // interactable button.
    _interactable = true;
    Initialize();
    SetActive(true);
    if (!animate) {
        _animationProcess.Kill();
        ShowAtOnce(Vec3::ONE, _defaultColor);
        ResumePulse();
        return;
    }
    // Has to follow `SetActive`, since `OnActivated` would put the resting scale back.
    if (appear && _targetRect) _targetRect->SetLocalScale(Vec3::ZERO);
    // The pulse waits for the end of this animation; started sooner, it would replace it in the
    // shared process.
    AnimateTo(Vec3::ONE, _defaultColor, TOGGLE_DURATION, Curves::smooth, {this, [this, callback] {
                                                                              ResumePulse();
                                                                              callback();
                                                                          }});
}

void CustomButton::Disable(bool animate, bool hide, Action<> callback) {
    if (!_interactable) return;
    _interactable = false;
    Initialize();
    const Vector3 scale = hide ? Vec3::ZERO : Vec3::ONE;
    const Action<> complete(this, [this, hide, callback] {
        if (hide) SetActive(false);
        callback();
    });
    // An inactive button takes the path below even when `animate` is set: it gets its final look
    // at once and `complete` runs before this method returns.
    if (animate && ActiveInHierarchy()) {
        AnimateTo(scale, _defaultColor * disabledColor, TOGGLE_DURATION, Curves::smooth, complete);
        return;
    }
    _animationProcess.Kill();
    ShowAtOnce(scale, _defaultColor * disabledColor);
    complete();
}

void CustomButton::EnablePulse() {
    // The state is stored in any case, but the loop starts only on a change, so repeated calls do
    // not restart it.
    if (std::exchange(_pulseState, PulseState::Enabled) != PulseState::Enabled) ResumePulse();
}

void CustomButton::DisablePulse() {
    if (std::exchange(_pulseState, PulseState::Disabled) == PulseState::Disabled) return;
    // A button that is not interactable may be on its way out, which this must not cut short.
    if (_targetRect && _interactable) _animationProcess.Run(ScaleTo(Vec3::ONE, TOGGLE_DURATION, Curves::smooth));
}

void CustomButton::ResumePulse() {
    // When this fails for an inactive button, the state stays `Enabled` and `OnActivated` tries
    // again.
    if (_pulseState == PulseState::Enabled && _targetRect && ActiveAndEnabled()) PulseAnimation();
}

void CustomButton::PulseAnimation() {
    // An override without keys counts as not set.
    const Curve& curve = pulseCurveOverride.keys.empty() ? AssetManager::Curves().buttonPulse : pulseCurveOverride;
    std::vector<Routine> pulses;
    for (const Ref<RectTransform>& rect : ScaledRects())
        pulses.push_back(
            TransitionLocalScale(rect, curve, {}, CustomTransition::Type::Looping).GetTransition(unscaledTime));
    _animationProcess.Run(std::move(pulses));
}

void CustomButton::Pop() {
    if (_targetRect)
        _animationProcess.Run(
            TransitionLocalScale(_targetRect, AssetManager::Curves().buttonPop).GetTransition(unscaledTime));
}

void CustomButton::OnPointerDown(const PointerEvent& event) {
    if (!_interactable || !ProcessManager::I) return;
    // `scaleEase` shapes the press only; the release uses the smooth curve. Colours multiply, so a
    // red of 0.8 becomes 0.72 with the default `selectedColor`.
    AnimateTo(selectedScale, _defaultColor * selectedColor, selectDuration,
              scaleEase.Enabled() ? scaleEase.Value() : Curves::smooth);
}

void CustomButton::OnPointerUp(const PointerEvent& event) {
    if (!_interactable || !ProcessManager::I) return;
    // The press has replaced a running pulse, so it is started again once the button is back at
    // rest.
    AnimateTo(_defaultScale, _defaultColor, deselectDuration, Curves::smooth, {this, &CustomButton::ResumePulse});
}

void CustomButton::OnPointerClick(const PointerEvent& event) {
    if (!_interactable) return;
    if (hapticType != Pellucor::HapticTypes::None) Pellucor::Vibration::Vibrate(hapticType);
    if (soundType != SoundManager::ButtonType::Suspend && SoundManager::I) SoundManager::I->ButtonClick(soundType);
    onClick.Raise();
}

// Changes the target alone; the extra `targetRects` keep their scale. `Initialize` sets
// `_targetRect` along with the graphic, so the one check covers both.
void CustomButton::ShowAtOnce(Vector3 scale, Color color) {
    if (!targetGraphic) return;
    _targetRect->SetLocalScale(scale);
    targetGraphic->SetColor(color);
}

// Works on a copy, so `targetRects` does not grow. `_targetRect` is added unchecked: callers make
// sure first that there is a target.
std::vector<Ref<RectTransform>> CustomButton::ScaledRects() const {
    std::vector<Ref<RectTransform>> rects = targetRects;
    rects.push_back(_targetRect);
    return rects;
}

// Each rectangle starts from its present scale, so replacing an animation midway causes no jump.
// All of them end at the same absolute scale.
std::vector<Routine> CustomButton::ScaleTo(Vector3 scale, float duration, const Curve& ease) const {
    std::vector<Routine> routines;
    for (const Ref<RectTransform>& rect : ScaledRects())
        routines.push_back(
            TransitionLocalScale(rect, duration, rect->LocalScale(), scale, ease).GetTransition(unscaledTime));
    return routines;
}

void CustomButton::AnimateTo(Vector3 scale, Color color, float duration, const Curve& ease, Action<> onComplete) {
    // Without a graphic there is nothing to animate, but the completion still has to run, or a
    // hiding `Disable` would never deactivate the button.
    if (!targetGraphic) {
        onComplete();
        return;
    }
    std::vector<Routine> routines = ScaleTo(scale, duration, ease);
    routines.push_back(
        TransitionGraphicColor(targetGraphic, duration, targetGraphic->GetColor(), color).GetTransition(unscaledTime));
    _animationProcess.Run(std::move(routines), std::move(onComplete));
}
