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

namespace TimeSpanExt {

inline TimeSpan Clamp(TimeSpan value, TimeSpan min, TimeSpan max) {
    return value < min ? min : value > max ? max : value;
}

}  // namespace TimeSpanExt
