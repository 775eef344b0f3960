#pragma once

#include "engine/scene/component.h"
#include "foundation/clock/date_time_provider.h"

namespace Vornack::Clockwork {

class IRoutineManager;

/// The trusted clock. It synchronises whenever the connection or the application comes back, and stands still between
/// losing either and the end of that synchronisation.
class Satellite : public Component {
public:
    /// Call it before the component is first activated.
    void Construct(Ref<IRoutineManager> routineManager, Shared<IDateTimeProvider> dateTimeProvider);

    /// UTC; the last known time while unavailable.
    DateTime Time() const;
    bool Available() const { return _connected && _available; }
    void SetAvailable(bool available);
    bool Connected() const { return _connected; }
    void SetConnected(bool connected);
    void Sync();

    /// Every 0.1, 0.5 and 1 second of unscaled time, available or not.
    SceneEvent<> OnPointTick;
    SceneEvent<> OnHalfTick;
    SceneEvent<> OnFullTick;

    SceneEvent<> OnAvailable;
    SceneEvent<> OnUnavailable;
    SceneEvent<> OnConnected;
    SceneEvent<> OnDisconnected;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override { OnApplicationFocus(!paused); }

    void FinishSync(int syncNumber, bool succeeded);
    Routine Tick(float rate, const SceneEvent<>* event);

    DateTime _lastKnownTime;
    bool _available = false;
    bool _connected = false;
    Ref<IRoutineManager> _routineManager;
    Shared<IDateTimeProvider> _dateTimeProvider = MakeShared<LocalDateTimeProvider>();
    bool _syncing = false;
    int _syncNumber = 0;  ///< Tells the awaited answer from one that was given up.
};

}  // namespace Vornack::Clockwork
