/*
 * Turns a function that gives the seconds left into text, and calls a listener at the end.
 * `CountFor` and `Follow` lead to `FollowUntil`, which stores the state that `Refresh` then reads
 * every frame. A `_shownSeconds` of -1 forces the next refresh to write, as a shown value is never
 * below 0.
 */
#include "ui/widgets/countdown_label.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "foundation/utilities/time_parser.h"

REGISTER_COMPONENT(CountdownLabel);

void CountdownLabel::Describe(Fields& fields) {
    fields("label", label);
    fields("style", style);
    fields("prefix", prefix);
    fields.Method("FollowFor", &CountdownLabel::FollowFor);
}

void CountdownLabel::Follow(const Tracked* owner, std::function<double()> secondsLeft, Action<> onEnded) {
    FollowUntil(owner, std::move(secondsLeft), nullptr, std::move(onEnded));
}

void CountdownLabel::FollowUntil(const Tracked* owner, std::function<double()> secondsLeft, std::function<bool()> ended,
                                 Action<> onEnded) {
    _owner = owner->GetLifetime();
    _secondsLeft = std::move(secondsLeft);
    _ended = std::move(ended);
    _onEnded = std::move(onEnded);
    _shownSeconds = -1;
    // A countdown that is already over calls `onEnded` in here, before this method returns.
    Refresh();
}

void CountdownLabel::FollowFor(float seconds) {
    CountFor(this, seconds, Ticking::Unscaled);
}

void CountdownLabel::CountFor(const Tracked* owner, double seconds, Ticking ticking, Action<> onEnded) {
    // The unary plus makes plain function pointers of the two lambdas, which gives both branches
    // one type.
    double (*now)() = ticking == Ticking::GameTime ? +[] { return static_cast<double>(Time::Now()); }
                                                   : +[] { return static_cast<double>(Time::Unscaled()); };
    const double end = now() + seconds;
    Follow(owner, [now, end] { return end - now(); }, std::move(onEnded));
}

void CountdownLabel::SetWording(Wording wording) {
    _wording = std::move(wording);
    _shownSeconds = -1;
}

std::string CountdownLabel::TextOf(int seconds) const {
    if (_wording) return prefix + _wording(seconds);
    if (style == Style::Clock) return prefix + MathExt::FloatToTime(static_cast<float>(seconds));
    return prefix + (seconds > 0 ? TimeParser::ParseTime(seconds) : "0s");
}

void CountdownLabel::Refresh() {
    if (!_secondsLeft || !_owner.Alive()) return;
    if (_ended && _ended()) return End();
    // Rounds up, so 0.2 seconds left still reads as 1 and 0 appears only when nothing is left.
    // Negative time counts as 0.
    const int seconds = std::max(0, Math::ToInt(std::ceil(_secondsLeft())));
    if (std::exchange(_shownSeconds, seconds) == seconds) return;

    label->SetText(TextOf(seconds));
    if (seconds == 0 && !_ended) End();
}

void CountdownLabel::Clear() {
    Stop();
    _shownSeconds = -1;
    if (label) label->SetText("");
}

// Takes the listener out and stops before the call; doing either afterwards would wipe a countdown
// that the listener has just started.
void CountdownLabel::End() {
    // The listener may follow something new at once.
    const Action<> ended = std::exchange(_onEnded, {});
    Stop();
    ended();
}
