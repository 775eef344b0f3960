#pragma once

#include "ui/world/world_ui.h"

class Image;
class Text;

/// A countdown label for any object that has one to show. It starts switched off.
class PickableTimerUI : public WorldUI {
public:
    using WorldUI::Initialize;

    void Initialize(float duration);
    void ToggleTimer(bool enable, bool force);
    void UpdateTimer(float timeRemaining);
    bool TimerEnabled() const { return _timerEnabled; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override { SetActive(false); }

    Ref<SceneObject> timer;
    Ref<Image> timerFill;
    Ref<Text> timerText;

    float _duration = 0;  ///< Seconds of the device clock.
    bool _timerEnabled = false;
};
