#pragma once

#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"

class CanvasGroup;

/// What the counters at the top of the screen share: they fade in and out, and can be shown for just a while.
class HeaderPanel : public Component {
public:
    static constexpr float ToggleDuration = 0.1f;  ///< Seconds of unscaled time.

    void Hide(bool animate);
    /// Hides after `delay` unscaled seconds, unless `ShowIndex` is no longer `hideIndex` by then.
    void HideAfterDelay(int hideIndex, float delay);

    /// Whether it is shown or fading in.
    bool Active() const { return _active; }
    /// Whether a delayed hide is remembered.
    bool Hiding() const { return _hiding; }
    int ShowIndex() const { return _showIndex; }

    void Describe(Fields& fields) override;

protected:
    explicit HeaderPanel(std::string processName) : _visibilityProcess(std::move(processName)) {}

    void OnDeactivated() override { _visibilityProcess.Kill(); }
    /// Counts a showing, which voids every delayed hide.
    void CountShow();
    void FadeIn(bool animate);
    /// Stops the delayed hide but goes on remembering it.
    void SuspendDelayedHide() { _hideRoutine.Stop(); }

private:
    void FadeTo(float alpha, bool animate, Action<> onComplete = {});

    Ref<CanvasGroup> canvasGroup;

    bool _active = false;
    bool _hiding = false;
    int _showIndex = 0;
    RoutineToken _hideRoutine;
    ProcessHandle _visibilityProcess;
};
