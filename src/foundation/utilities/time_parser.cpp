#include "foundation/utilities/time_parser.h"

#include "engine/core/text.h"

std::string TimeParser::ParseTime(int seconds) {
    if (seconds < 1) return "";
    const CustomTime time{seconds / 3600, seconds / 60 % 60, seconds % 60, seconds};
    if (time.hours > 0) return Format("{0}h", time.hours) + (time.minutes > 0 ? Format(" {0}m", time.minutes) : "");
    if (time.minutes > 0) return Format("{0}m", time.minutes) + (time.seconds > 0 ? Format(" {0}s", time.seconds) : "");
    return Format("{0}s", time.seconds);
}
