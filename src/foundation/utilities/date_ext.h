#pragma once

#include "engine/core/date_time.h"

namespace Vornack::Utility::LongExt {

/// A stored moment as a UTC date; 0 means "not set" and gives the default date.
inline DateTime FromUnixTimestamp(std::int64_t timestamp) {
    return timestamp == 0 ? DateTime() : DateTime::FromUnixSeconds(timestamp);
}

/// The inverse of `FromUnixTimestamp`, cut to whole seconds.
inline std::int64_t ToUnixTimestamp(DateTime moment) {
    return moment == DateTime() ? 0 : moment.ToUnixSeconds();
}

}  // namespace Vornack::Utility::LongExt

namespace DateTimeExt {

/// The device's local time in seconds since the start of year 1, in which level saves keep their end times.
inline double LocalSeconds() {
    return static_cast<double>(DateTime::Now().Ticks()) / TimeSpan::TICKS_PER_SECOND;
}

}  // namespace DateTimeExt

namespace TimeSpanExt {

inline TimeSpan Clamp(TimeSpan value, TimeSpan min, TimeSpan max) {
    return value < min ? min : value > max ? max : value;
}

}  // namespace TimeSpanExt
