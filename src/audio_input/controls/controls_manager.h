#pragma once

#include <map>

#include "audio_input/controls/controls_base.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

/// The hub of all touch input: it follows each finger and reports it to the one active input mode.
class ControlsManager : public Component {
public:
    static constexpr float TAP_TIMEFRAME = 0.15f;    ///< The longest press that can be a tap or a swipe, in seconds.
    static constexpr float TAP_DISTANCE_MAX = 0.1f;  ///< Screen widths from which a quick release is a swipe.

    static inline Ref<ControlsManager> I;

    /// Replaces the mode with a new one of that type. Fingers that are down are dropped.
    void SetControlType(ControlsType type);
    /// The same with a mode that the caller has made.
    void SetControls(ControlsType type, Shared<ControlsBase> mode);
    ControlsType CurrentControlsType() const { return _currentControlsType; }
    const Shared<ControlsBase>& GetControls() const { return _controls; }
    /// The last mode of a class that was set, for screens that bind callbacks to it; absent when there was none.
    template <class Mode>
    Shared<Mode> LastControls() const {
        for (const auto& [type, mode] : _lastControls) {
            if (mode.template Is<Mode>()) return mode.template As<Mode>();
        }
        return nullptr;
    }

    /// Switching off releases the fingers that are down, which can still give a tap or a swipe.
    void Toggle(bool enable);
    /// Ends every touch now, and ignores the screen until all fingers are up. `forced` rules out taps and swipes.
    void Release(bool forced);
    /// The finger pressed last; absent from any release on.
    const Shared<TouchData>& CurrentTouchData() const { return _currentTouchData; }

    void Describe(Fields& fields) override;

private:
    int HookOrder() const override { return -50; }
    void OnCreated() override;
    void OnFrame() override;

    void HandleTouch(const Touch& touch);
    void ReleaseTouch(Shared<ControlsBase> mode, TouchData& data, bool forced);

    Ref<Camera> _worldCamera;
    std::map<int, Shared<TouchData>> _touchDictionary;  ///< By finger id.
    bool _blocked = false;
    ControlsType _currentControlsType = ControlsType::Touch;
    Shared<ControlsBase> _controls;
    std::map<ControlsType, Shared<ControlsBase>> _lastControls;
    Shared<TouchData> _currentTouchData;
};
