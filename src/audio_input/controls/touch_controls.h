#pragma once

#include "audio_input/controls/controls_base.h"

class PawnMovement;

namespace UI::Joystick {
class Joystick;
}

/// The input mode of play: a drag anywhere on the screen walks the player that way, as seen from the camera.
class TouchControls : public ControlsBase {
public:
    /// The share of its speed at which the player walks for a drag of this length, in screen widths.
    static float SpeedMultiplier(float dragLength);

    void Setup(Ref<ControlsManager> manager) override;
    void OnPressed(TouchData& touchData) override;
    void Holding(TouchData& touchData) override;

private:
    bool JoystickShown() const;

    Ref<UI::Joystick::Joystick> _joystick;
    Ref<PawnMovement> _playerMovement;
};
