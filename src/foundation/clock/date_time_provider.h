#pragma once

#include "engine/core/date_time.h"
#include "engine/core/scene_event.h"

namespace Vornack::Clockwork {

/// Where the trusted clock gets its time.
class IDateTimeProvider {
public:
    virtual ~IDateTimeProvider() = default;

    /// UTC.
    virtual DateTime Now() const = 0;
    /// Starts a synchronisation and tells, perhaps inside the call, whether it succeeded.
    virtual void Sync(Action<bool> onDone) = 0;
};

/// The device's own time.
class LocalDateTimeProvider : public IDateTimeProvider {
public:
    DateTime Now() const override { return DateTime::UtcNow(); }
    DateTime ServerTime() const { return Now(); }
    void Sync(Action<bool> onDone) override;

    SceneEvent<> OnSync;
    SceneEvent<> OnSynced;
};

}  // namespace Vornack::Clockwork
