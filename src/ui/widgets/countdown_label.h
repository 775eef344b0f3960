#pragma once

#include "engine/core/action.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

class Text;

/// Keeps a text at the time that is left of something, while it is active.
class CountdownLabel : public Component {
public:
    /// "1h 5m", or "01 : 15".
    NESTED_ENUM(Style, Units, Clock);

    /// `secondsLeft` is asked every frame while `owner` lives. `onEnded` runs once, when it has reached 0.
    void Follow(const Tracked* owner, std::function<double()> secondsLeft, Action<> onEnded = {});
    /// Counts `seconds` down on the real-time clock, for a label whose end is known only as a span.
    void FollowFor(float seconds);
    void Stop() { _secondsLeft = nullptr; }

    void Describe(Fields& fields) override;

private:
    void OnFrame() override { Refresh(); }
    void Refresh();

    Ref<Text> label;
    Style style = Style::Units;
    std::string prefix;  ///< Such as an inline clock.

    Lifetime _owner;
    std::function<double()> _secondsLeft;
    Action<> _onEnded;
    int _shownSeconds = -1;
};
