/*
 * Words whole seconds in three styles for the event's screens, each a single call to TimeParser
 * with its own options; nothing is stored between calls.
 */
#include "season_events/season_event_time_format.h"

#include "foundation/utilities/time_parser.h"

namespace SeasonEventTimeFormat {

std::string EventCountdown(int seconds) {
    return TimeParser::UnitsText(seconds, {.units = 3, .upperCase = true, .padMinutesAndSeconds = true});
}

std::string Duration(int seconds) {
    return TimeParser::DurationText(seconds);
}

std::string Short(int seconds) {
    return TimeParser::UnitsText(seconds, {.wholeUnitReaches = false});
}

}  // namespace SeasonEventTimeFormat
