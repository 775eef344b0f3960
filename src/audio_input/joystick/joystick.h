#pragma once

#include "audio_input/joystick/joystick_activation.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

class Animator;

namespace UI::Joystick {

ENUM(ActivationType, Fade, SnapBack);

/// The picture of the steering drag: a disc where the finger went down and a knob that follows it.
class Joystick : public Component {
public:
    /// For each opening of the HUD: back to the resting look, with the player's setting applied.
    void OnOpen();
    /// Shows the joystick at a press. It hides by itself once the calls stop.
    void Activate(Vector2 viewportPosition);
    void UpdatePosition(Vector2 viewportPosition);
    void Hide();

    bool ShowJoystickTutorial() const;
    void DisableTutorial();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void SetActivationType();
    /// In canvas units from the canvas's centre.
    Vector2 CanvasPoint(Vector2 viewportPosition) const;
    Routine ActivationSequence();

    JoystickParts parts;
    Ref<Animator> animator;  ///< Plays the tutorial.
    ActivationType activationType = ActivationType::Fade;
    float deactivationDelay = 1;  ///< Seconds of game time.
    std::vector<Ref<SceneObject>> tutorialRelatedObjects;

    bool _active = false;
    bool _displayJoystick = false;
    float _deactivationTime = 0;  ///< Seconds of game time.
    std::unique_ptr<JoystickActivationBase> _activationBase;
    ProcessHandle _joystickActivationProcess{"Joystick/ActivationSequence"};
};

}  // namespace UI::Joystick
