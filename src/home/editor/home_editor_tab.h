#pragma once

#include <optional>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "home/editor/home_editor_tab_type.h"

class CanvasGroup;
class HomeEditorScreen;
class Image;
class RectTransform;

/// The base of the home editor's tabs: one shows at a time, sliding in and out by the order of the tab types.
class HomeEditorTab : public Component {
public:
    virtual void Initialize(Ref<HomeEditorScreen> screen);
    virtual void Open(TabOpening how, Action<> callback);
    virtual void Close(bool animate, bool nextTab, Action<> callback);
    virtual void Setup(bool fromShop) { _fromShop = fromShop; }
    void Toggle(bool activate, TabOpening how, Action<> callback);

    HomeEditorTabType TabType() const { return tabType; }
    bool Active() const { return _active; }
    void SetActiveFlag(bool value) { _active = value; }

    void Describe(Fields& fields) override;

protected:
    void OnDeactivated() override;
    /// The next step's segment of a tier bar pulses from green to white and back; a new pulse replaces `running`.
    void PulseBar(Ref<Image> next, RoutineToken& running);
    /// Stops it and leaves the segment white.
    void StopPulse(Ref<Image> next, RoutineToken& running);
    /// How far a tier bar has come: `step` of the tier's `steps`.
    struct TierBarStep {
        int step = 0;
        int steps = 1;
    };
    /// A tier bar at its end (no step) is full, without a next segment; else it is filled to the step, and the next
    /// step's segment pulses.
    void ShowTierBar(Ref<Image> fillNext, Ref<Image> fillCurrent, RoutineToken& running,
                     std::optional<TierBarStep> step);

    Ref<HomeEditorScreen> _homeEditorScreen;
    bool _fromShop = false;

private:
    void Slide(const Curve& curve, Action<> callback);

    HomeEditorTabType tabType = HomeEditorTabType::None;
    Ref<RectTransform> tabRect;
    Ref<CanvasGroup> tabCanvasGroup;
    bool _active = false;
    RoutineToken _slide;
    float _slideEnd = 0;  ///< Where the running slide leaves the tab.
    Action<> _slideDone;  ///< What follows the running slide; empty when none runs.
};
