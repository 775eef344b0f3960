#pragma once

#include "foundation/clock/date_time_provider.h"

namespace Platform {
struct RuntimeResponse;
}

namespace Qivra::Clockwork {

/// The publisher's server time, kept as an offset from the device's.
class TrelkitDateTimeProvider : public Tracked, public Vornack::Clockwork::IDateTimeProvider {
public:
    DateTime Now() const override { return DateTime::UtcNow() + _timeOffset; }
    /// An HTTP failure succeeds, on device time. A time-out or an unreadable answer fails and changes nothing.
    void Sync(Action<bool> onDone) override;

private:
    bool TakeAnswer(const Platform::RuntimeResponse& response);

    TimeSpan _timeOffset;  ///< The server clock minus the device clock.
};

}  // namespace Qivra::Clockwork
