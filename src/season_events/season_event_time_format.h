#pragma once

#include <string>

/// The remaining-time texts of the season event's screens, popups and HUD pieces, from whole seconds.
namespace SeasonEventTimeFormat {

/// "2D 5H 03M", "5H 03M 20S" or "3M 20S".
std::string EventCountdown(int seconds);
/// The localised "nDays" from a day on, else "1:02:03" or "2:03".
std::string Duration(int seconds);
/// The HUD button's "2d 5h", "5h 3m" or "3m 20s".
std::string Short(int seconds);

}  // namespace SeasonEventTimeFormat
