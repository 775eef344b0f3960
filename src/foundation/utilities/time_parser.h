#pragma once

#include <cstdint>
#include <string>

/// A duration broken into its units.
struct CustomTime {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int totalSeconds = 0;
};

namespace TimeParser {

/// The two largest units: "45s", "2m 30s", "1h 1m", "2h". Empty below one second.
std::string ParseTime(int seconds);
/// A time left: "3 days" from a day on, "4:05" under an hour, else "1:02:03". Negative reads as 0.
std::string DurationText(int seconds);
/// A clock of the hours, minutes and seconds within a day: "05:04:03"; the days are left out, so 86,400 reads
/// "00:00:00". Negative reads as 0.
std::string ClockText(std::int64_t seconds);

}  // namespace TimeParser
