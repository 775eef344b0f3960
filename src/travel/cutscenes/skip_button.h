#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

class CanvasGroup;
class CutsceneHandler;
class Image;

/// Tells whether a finger rests on its area.
class SkipHoldTracker : public Component, public PressHandler {
public:
    bool IsHoldingTouch() const { return _isHoldingTouch; }

private:
    void OnPointerDown(const PointerEvent& event) override { _isHoldingTouch = true; }
    void OnPointerUp(const PointerEvent& event) override { _isHoldingTouch = false; }

    bool _isHoldingTouch = false;
};

/// The button that is held to skip a cutscene. `SkipCutsceneControl` times the hold.
class SkipButton : public Component {
public:
    void Show(Ref<CutsceneHandler> cutsceneHandler);
    void Hide() { Toggle(false); }
    void ResetCircleProgress() { SetCircleProgress(0); }
    /// In seconds held.
    void SetCircleProgress(float currentTime);
    /// Finishes the cutscene behind the shutter.
    void SkipCutscene();

    float HoldingTime() const { return holdingTime; }
    Ref<SkipHoldTracker> SkipTracker() const { return skipTracker; }

    void Describe(Fields& fields) override;

private:
    void Toggle(bool visible);
    Routine FinishSequence();

    float holdingTime = 1;  ///< Seconds.
    Ref<CanvasGroup> canvas;
    Ref<Image> loadingCircle;
    Ref<SceneObject> skipLabel;
    Ref<SkipHoldTracker> skipTracker;

    Ref<CutsceneHandler> _currentCutsceneHandler;
};
