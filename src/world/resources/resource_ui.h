/*
 * Declares the countdown label, which is bound to one node and is switched and fed from outside.
 */
#pragma once

#include "ui/world/world_ui.h"

class Image;
class Resource;
class Text;

/// The label over a used-up node that counts down to its regrowth.
class ResourceUI : public WorldUI {
public:
    using WorldUI::Initialize;

    void Initialize(Resource& resource);
    void ToggleTimer(bool enable, bool force);
    void UpdateTimer(float timeRemaining);
    bool TimerEnabled() const { return _timerEnabled; }

    void Describe(Fields& fields) override;

protected:
    void OnShown() override;

private:
    void SetTimerText(float seconds);

    Ref<SceneObject> timer;
    Ref<Image> timerFill;
    Ref<Text> timerText;

    Ref<Resource> _resource;
    // Mirrors the active state of the timer object, so that an unforced toggle to the same state
    // is skipped.
    bool _timerEnabled = false;
};
