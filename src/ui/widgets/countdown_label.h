#pragma once

#include <string>

#include "engine/core/action.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

class Text;

/// Keeps a text at the time that is left of something, while it is active.
class CountdownLabel : public Component {
public:
    /// "1h 5m", or "01 : 15".
    NESTED_ENUM(Style, Units, Clock);
    /// The clock that a span counts down on: unscaled time runs on through pauses, game time stands still in them.
    NESTED_ENUM(Ticking, Unscaled, GameTime);
    /// The text of a whole number of seconds left, for a countdown with a wording of its own.
    using Wording = std::function<std::string(int seconds)>;

    /// `secondsLeft` is asked every frame while `owner` lives. `onEnded` runs once, when it has reached 0.
    void Follow(const Tracked* owner, std::function<double()> secondsLeft, Action<> onEnded = {});
    /// As `Follow`, for an end that something else declares, such as a claim that opens when its flag is raised: the
    /// text stays at 0 until `ended` holds, and in the frame that it holds, `onEnded` runs without a new text.
    void FollowUntil(const Tracked* owner, std::function<double()> secondsLeft, std::function<bool()> ended,
                     Action<> onEnded);
    /// Counts `seconds` down on the unscaled clock, for a label whose end is known only as a span.
    void FollowFor(float seconds);
    /// Counts `seconds` down from now on `ticking`'s clock while `owner` lives.
    void CountFor(const Tracked* owner, double seconds, Ticking ticking, Action<> onEnded = {});
    /// Writes `wording`'s text in place of the style's, from the next text on; empty for the style's again.
    void SetWording(Wording wording);
    /// Writes the text anew at the next frame, for a wording that depends on more than the seconds left.
    void Rewrite() { _shownSeconds = -1; }
    void Stop() {
        _secondsLeft = nullptr;
        _ended = nullptr;
    }
    /// Stops and empties the text, for an end that cannot be counted to now, such as one in server time while offline.
    void Clear();
    /// True from a `Follow` until the end is reached, `Stop` or the owner's end.
    bool Running() const { return _secondsLeft && _owner.Alive(); }

    void Describe(Fields& fields) override;

private:
    void OnFrame() override { Refresh(); }
    void Refresh();
    void End();
    std::string TextOf(int seconds) const;

    Ref<Text> label;
    Style style = Style::Units;
    std::string prefix;  ///< Such as an inline clock.

    Lifetime _owner;
    std::function<double()> _secondsLeft;
    std::function<bool()> _ended;  ///< Empty for an end at 0.
    Action<> _onEnded;
    Wording _wording;
    int _shownSeconds = -1;
};
