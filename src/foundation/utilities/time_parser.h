#pragma once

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

}  // namespace TimeParser
