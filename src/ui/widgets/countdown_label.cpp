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
    _owner = owner->GetLifetime();
    _secondsLeft = std::move(secondsLeft);
    _onEnded = std::move(onEnded);
    _shownSeconds = -1;
    Refresh();
}

void CountdownLabel::FollowFor(float seconds) {
    const float end = Time::Unscaled() + seconds;
    Follow(this, [end] { return static_cast<double>(end - Time::Unscaled()); });
}

void CountdownLabel::Refresh() {
    if (!_secondsLeft || !_owner.Alive()) return;
    const int seconds = std::max(0, Math::ToInt(std::ceil(_secondsLeft())));
    if (std::exchange(_shownSeconds, seconds) == seconds) return;

    if (style == Style::Clock) {
        label->SetText(prefix + MathExt::FloatToTime(static_cast<float>(seconds)));
    } else {
        label->SetText(prefix + (seconds > 0 ? TimeParser::ParseTime(seconds) : "0s"));
    }
    if (seconds > 0) return;
    Stop();
    _onEnded();
}
