#include "foundation/utilities/time_parser.h"

#include <algorithm>

#include "engine/core/text.h"
#include "platform/texts/texts.h"

std::string TimeParser::ParseTime(int seconds) {
    if (seconds < 1) return "";
    const CustomTime time{seconds / 3600, seconds / 60 % 60, seconds % 60, seconds};
    if (time.hours > 0) return Format("{0}h", time.hours) + (time.minutes > 0 ? Format(" {0}m", time.minutes) : "");
    if (time.minutes > 0) return Format("{0}m", time.minutes) + (time.seconds > 0 ? Format(" {0}s", time.seconds) : "");
    return Format("{0}s", time.seconds);
}

std::string TimeParser::DurationText(int seconds) {
    constexpr int HOUR = 3600;
    constexpr int DAY = 24 * HOUR;
    seconds = std::max(seconds, 0);
    if (seconds >= DAY) return Localize("nDays", seconds / DAY);
    if (seconds < HOUR) return Format("{0:D1}:{1:D2}", seconds / 60, seconds % 60);
    return Format("{0:D1}:{1:D2}:{2:D2}", seconds / HOUR, seconds / 60 % 60, seconds % 60);
}

std::string TimeParser::ClockText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}
