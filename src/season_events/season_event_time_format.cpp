#include "season_events/season_event_time_format.h"

#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "platform/texts/texts.h"

namespace SeasonEventTimeFormat {

std::string EventCountdown(int seconds) {
    const TimeSpan span(0, 0, seconds);
    if (span.Days() >= 1) return Format("{0:D1}D {1:D1}H {2:D2}M", span.Days(), span.Hours(), span.Minutes());
    if (span.Hours() < 1) return Format("{0:D1}M {1:D2}S", span.Minutes(), span.Seconds());
    return Format("{0:D1}H {1:D2}M {2:D2}S", span.Hours(), span.Minutes(), span.Seconds());
}

std::string Duration(int seconds) {
    const TimeSpan span(0, 0, seconds);
    if (span.Days() >= 1) return Localize("nDays", span.Days());
    if (span.Hours() < 1) return Format("{0:D1}:{1:D2}", span.Minutes(), span.Seconds());
    return Format("{0:D1}:{1:D2}:{2:D2}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string Short(int seconds) {
    const TimeSpan span(0, 0, seconds);
    if (seconds > 86400) return Format("{0}d {1}h", span.Days(), span.Hours());
    if (seconds > 3600) return Format("{0}h {1}m", span.Hours(), span.Minutes());
    return Format("{0}m {1}s", span.Minutes(), span.Seconds());
}

}  // namespace SeasonEventTimeFormat
