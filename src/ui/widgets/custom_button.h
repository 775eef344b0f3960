#pragma once

#include "audio_input/haptics/haptic_types.h"
#include "audio_input/sound/sound_manager.h"
#include "engine/core/scene_event.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"
#include "foundation/processes/process_handle.h"
#include "foundation/utilities/optional.h"

class Graphic;
class RectTransform;

/// The button of every screen, popup and world label; `tap:` makes one. Each of its animations replaces the last.
class CustomButton : public Component, public PressHandler, public ClickHandler {
public:
    static constexpr float TOGGLE_DURATION =
        0.1f;  ///< Seconds of game time, or of unscaled time where the button runs unscaled.

    void Initialize();

    SceneEvent<>& OnClick() { return onClick; }
    bool Interactable() const { return _interactable; }
    Ref<Graphic> TargetGraphic() const { return targetGraphic; }

    /// Does nothing, and does not call back, when it is interactable and active. `appear` grows it from nothing.
    /// Only an animated change calls back.
    void Enable(bool animate = true, bool appear = false, Action<> callback = {});
    /// Does nothing, and does not call back, when it is not interactable. `hide` shrinks and deactivates it.
    void Disable(bool animate = true, bool hide = false, Action<> callback = {});

    /// How a button turns on or off: `button->Disable({.animate = false})` changes it at once and keeps it shown.
    struct Change {
        bool animate = true;
        /// Enabling grows it from nothing; disabling shrinks and deactivates it.
        bool showOrHide = false;
    };
    void Enable(Change how) { Enable(how.animate, how.showOrHide); }
    void Disable(Change how) { Disable(how.animate, how.showOrHide); }

    void EnablePulse();
    void DisablePulse();
    void Pop();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override { Initialize(); }
    void OnActivated() override;
    void OnDeactivated() override;

private:
    enum class PulseState { None, Enabled, Disabled };

    void PulseAnimation();
    void ResumePulse();
    void ShowAtOnce(Vector3 scale, Color color);
    std::vector<Ref<RectTransform>> ScaledRects() const;
    std::vector<Routine> ScaleTo(Vector3 scale, float duration, const Curve& ease) const;
    void AnimateTo(Vector3 scale, Color color, float duration, const Curve& ease, Action<> onComplete = {});

    Ref<Graphic> targetGraphic;                   ///< Scaled and tinted; by default the first at or below the node.
    std::vector<Ref<RectTransform>> targetRects;  ///< Scaled along with it.
    bool unscaledTime = true;
    bool autoPulse = false;
    SceneEvent<> onClick;
    Color selectedColor{0.9f, 0.9f, 0.9f, 1};  ///< Multiplies the graphic's own colour, as `disabledColor` does.
    Color disabledColor{1, 1, 1, 1};
    SoundManager::ButtonType soundType = SoundManager::ButtonType::Default;
    Pellucor::HapticTypes hapticType = Pellucor::HapticTypes::LightImpact;
    float selectDuration = 0.1f;    ///< Seconds of game time, or of unscaled time where the button runs unscaled.
    float deselectDuration = 0.1f;  ///< Seconds of game time, or of unscaled time where the button runs unscaled.
    Vector3 selectedScale{1.2f, 1.2f, 1.2f};  ///< Absolute.
    Optional<Curve> scaleEase;
    Curve pulseCurveOverride;

    bool _initialized = false;
    bool _interactable = true;
    Ref<RectTransform> _targetRect;
    Color _defaultColor;
    Vector3 _defaultScale{1, 1, 1};
    PulseState _pulseState = PulseState::None;
    ProcessHandle _animationProcess{"CustomButton/Animation"};
};
