#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "foundation/processes/process_handle.h"

class CanvasGroup;
class Image;
class RectTransform;

namespace UI::Joystick {

/// The parts of the joystick that its styles move and fade.
struct JoystickParts {
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> backgroundRect;  ///< The disc, anchored to the canvas's centre.
    Ref<RectTransform> knobRect;        ///< A child of the disc.
    Ref<RectTransform> directionGlowRectTransform;
    Ref<Image> directionGlowImage;
    Ref<RectTransform> snapBackPoint;
    Ref<RectTransform> snapBackNoAdsPoint;  ///< The rest point when there is no banner to keep clear of.
    float knobRange = 1;                    ///< The knob's largest offset, in canvas units.
};

/// A style in which the joystick shows and hides.
class JoystickActivationBase : public Tracked {
public:
    static constexpr float FadeDuration = 0.1f;  ///< Seconds of game time.

    JoystickActivationBase(JoystickParts parts, std::string processName)
        : _parts(std::move(parts)), _fadeProcess(std::move(processName)) {}

    /// Gives the joystick its resting look.
    virtual void Initialize() = 0;
    void Activate() { FadeTo(1); }
    virtual void Deactivate() = 0;
    /// Points the glow from the origin towards the finger, the stronger the further out the knob is.
    void OnUpdate(Vector2 origin, Vector2 knobPosition, float magnitude);

protected:
    void FadeTo(float alpha);
    void SetGlowAlpha(float alpha);

    JoystickParts _parts;
    ProcessHandle _fadeProcess;

private:
    Routine FadeSequence(float target);
};

/// Invisible until a press.
class FadeJoystickActivation : public JoystickActivationBase {
public:
    explicit FadeJoystickActivation(JoystickParts parts)
        : JoystickActivationBase(std::move(parts), "FadeJoystickActivation/FadeSequence") {}

    void Initialize() override;
    void Deactivate() override { FadeTo(0); }
};

/// Rests half visible at a fixed point, and jumps to the finger.
class SnapBackJoystickActivation : public JoystickActivationBase {
public:
    explicit SnapBackJoystickActivation(JoystickParts parts)
        : JoystickActivationBase(std::move(parts), "SnapBackJoystickActivation/FadeSequence") {}

    void Initialize() override { Deactivate(); }
    void Deactivate() override;
};

}  // namespace UI::Joystick
