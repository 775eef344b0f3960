#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A duration broken into its units.
struct CustomTime {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int totalSeconds = 0;
};

namespace TimeParser {

/// How `UnitsText` writes a span in its largest units.
struct UnitsStyle {
    /// How many units, from the largest reached down: days from a day on, hours from an hour, else minutes.
    int units = 2;
    /// "D", "H", "M", "S" rather than "d", "h", "m", "s".
    bool upperCase = false;
    /// Minutes and seconds after a larger unit take two digits: "1H 05M 09S".
    bool padMinutesAndSeconds = false;
    /// Every unit takes two digits: "05m 09s".
    bool padAll = false;
    /// Between the units: "05m:09s".
    std::string_view separator = " ";
    /// A whole day or hour already reads in that unit ("1d 0h"); otherwise only a longer span does ("24h 0m").
    bool wholeUnitReaches = true;
};

/// The two largest units: "45s", "2m 30s", "1h 1m", "2h". Empty below one second.
std::string ParseTime(int seconds);
/// A time left: "3 days" from a day on, "4:05" under an hour, else "1:02:03". Negative reads as 0.
std::string DurationText(int seconds);
/// A clock of the hours, minutes and seconds within a day: "05:04:03"; the days are left out, so 86,400 reads
/// "00:00:00". Negative reads as 0.
std::string ClockText(std::int64_t seconds, int hourDigits = 2);
/// The largest units, each with its letter: "2d 3h", "1h 0m", "0m 5s"; see `UnitsStyle`. Negative reads as 0.
std::string UnitsText(int seconds, UnitsStyle style = {});
/// A timer: "4:05" under an hour, else "25:02:03", the hours not capped. Negative reads as 0.
std::string TimerText(int seconds);
/// Hours, minutes and seconds, the hours not capped and always shown: "0:04:05", "26:00:00". Negative reads as 0.
std::string HoursClockText(int seconds, int hourDigits = 1);
/// Minutes and seconds, the minutes not capped: "75:05", or with two minute digits "04:05". Negative reads as 0.
std::string MinutesText(int seconds, int minuteDigits = 1);
/// Two fields of a time left: "3 days" from a day on, "04:05" of hours and minutes from an hour, else "04:05" of
/// minutes and seconds. Negative reads as 0.
std::string TwoFieldText(int seconds);
/// Hours and minutes as the localised "hourMinuteTimer" gives them: "2h 5m". Negative reads as 0.
std::string HoursMinutesText(int seconds);
/// Seconds with two decimals: "1.50s".
std::string SecondsText(float seconds);

}  // namespace TimeParser
