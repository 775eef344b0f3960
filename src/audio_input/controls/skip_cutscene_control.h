#pragma once

#include "audio_input/controls/controls_base.h"

class SkipButton;

/// The input mode of a skippable cutscene: holding the skip button long enough skips it, once for each hold.
class SkipCutsceneControl : public ControlsBase {
public:
    void Setup(Ref<ControlsManager> manager) override;
    void OnPressed(TouchData& touchData) override;
    void Holding(TouchData& touchData) override;
    void OnReleased(TouchData& touchData) override;

private:
    /// True when the hold had lasted long enough.
    bool EndHold();

    Ref<SkipButton> _skipButton;
    float _holdingTime = 0;  ///< Seconds that the button asks for.
    float _timePassed = 0;   ///< Seconds of game time.
    bool _holdingTouch = false;
};
