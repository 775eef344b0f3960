/*
 * Turns a number of seconds into the various texts used for timers, clocks and durations. Most
 * functions raise negative input to zero first, then split the span with whole divisions, so
 * partial units are cut off, not rounded. They differ in which units they show, whether the top
 * unit is capped and how it is padded. `DurationText` builds on `TimerText`, which in turn leaves
 * spans under an hour to `MinutesText`.
 */
#include "foundation/utilities/time_parser.h"

#include <algorithm>

#include "engine/core/text.h"
#include "platform/texts/texts.h"

namespace {

constexpr int HOUR = 3600;
constexpr int DAY = 24 * HOUR;

}  // namespace

std::string TimeParser::ParseTime(int seconds) {
    if (seconds < 1) return "";
    const CustomTime time{seconds / 3600, seconds / 60 % 60, seconds % 60, seconds};
    // Once there are hours the seconds are dropped, so 3,605 reads "1h". A second unit of zero is
    // left out too.
    if (time.hours > 0) return Format("{0}h", time.hours) + (time.minutes > 0 ? Format(" {0}m", time.minutes) : "");
    if (time.minutes > 0) return Format("{0}m", time.minutes) + (time.seconds > 0 ? Format(" {0}s", time.seconds) : "");
    return Format("{0}s", time.seconds);
}

std::string TimeParser::DurationText(int seconds) {
    seconds = std::max(seconds, 0);
    if (seconds >= DAY) return Localize("nDays", seconds / DAY);
    // Less than a day is left here, so the hours reach 23 at most.
    return TimerText(seconds);
}

std::string TimeParser::ClockText(std::int64_t seconds, int hourDigits) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // The nested `{3}` takes the width from the last argument. 90,000 seconds are 25 hours, which
    // wrap to "01:00:00".
    return fmt::format("{0:0{3}}:{1:02}:{2:02}", seconds / HOUR % 24, seconds / 60 % 60, seconds % 60, hourDigits);
}

std::string TimeParser::UnitsText(int seconds, UnitsStyle style) {
    seconds = std::max(seconds, 0);
    // What remains in each unit below the next larger one: 93,784 seconds are 1, 2, 3 and 4.
    const int values[] = {seconds / DAY, seconds % DAY / HOUR, seconds % HOUR / 60, seconds % 60};
    const char* letters = style.upperCase ? "DHMS" : "dhms";
    const auto reaches = [&](int unit) { return style.wholeUnitReaches ? seconds >= unit : seconds > unit; };
    // Minutes are the smallest unit that can lead, so 45 seconds read "0m 45s".
    const int first = reaches(DAY) ? 0 : reaches(HOUR) ? 1 : 2;
    // The leading unit holds all of the span above it: exactly a day, when it does not reach days, is "24h 0m".
    const int whole[] = {seconds / DAY, seconds / HOUR, seconds / 60, seconds};
    std::string text;
    // The limit of 4 keeps the index inside the arrays: three units starting from minutes give
    // only minutes and seconds.
    for (int unit = first; unit < std::min(first + style.units, 4); ++unit) {
        if (!text.empty()) text += style.separator;
        // `padMinutesAndSeconds` spares the leading unit, so 309 seconds read "5m 09s"; `padAll`
        // makes that "05m 09s".
        const bool padded = style.padAll || (style.padMinutesAndSeconds && unit >= 2 && unit > first);
        text += fmt::format("{0:0{1}}", unit == first ? whole[unit] : values[unit], padded ? 2 : 1) + letters[unit];
    }
    return text;
}

std::string TimeParser::TimerText(int seconds) {
    seconds = std::max(seconds, 0);
    if (seconds < HOUR) return MinutesText(seconds);
    return Format("{0:D1}:{1:D2}:{2:D2}", seconds / HOUR, seconds / 60 % 60, seconds % 60);
}

std::string TimeParser::HoursClockText(int seconds, int hourDigits) {
    seconds = std::max(seconds, 0);
    return fmt::format("{0:0{3}}:{1:02}:{2:02}", seconds / HOUR, seconds % HOUR / 60, seconds % 60, hourDigits);
}

std::string TimeParser::MinutesText(int seconds, int minuteDigits) {
    seconds = std::max(seconds, 0);
    return fmt::format("{0:0{2}}:{1:02}", seconds / 60, seconds % 60, minuteDigits);
}

std::string TimeParser::TwoFieldText(int seconds) {
    seconds = std::max(seconds, 0);
    if (seconds >= DAY) return Localize("nDays", seconds / DAY);
    if (seconds >= HOUR) return Format("{0:D2}:{1:D2}", seconds / HOUR, seconds % HOUR / 60);
    return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

std::string TimeParser::HoursMinutesText(int seconds) {
    // Spare seconds are cut off before the split: 7,559 seconds are 125 minutes, passed on as "2"
    // and "5".
    const int minutes = std::max(seconds, 0) / 60;
    return Localize("hourMinuteTimer", std::to_string(minutes / 60), std::to_string(minutes % 60));
}

std::string TimeParser::SecondsText(float seconds) {
    return fmt::format("{0:.2f}s", seconds);
}
