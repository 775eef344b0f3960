/*
 * Gives the provider's time while connected and synchronised, and a recorded time otherwise. Every
 * frame passes the platform's reachability to `SetConnected`, which starts a sync or makes the
 * clock unavailable. A sync ends in `FinishSync`, queued on the main thread. The three tick
 * routines run apart from all this, from activation to deactivation.
 */
#include "foundation/clock/satellite.h"

#include "engine/core/log.h"
#include "engine/core/task.h"
#include "engine/data/type_registry.h"
#include "foundation/clock/routine_manager.h"
#include "platform/runtime/runtime_endpoint.h"

namespace Vornack::Clockwork {
namespace {

constexpr float POINT_TICK_RATE = 0.1f;
constexpr float HALF_TICK_RATE = 0.5f;
constexpr float FULL_TICK_RATE = 1;
constexpr const char* POINT_TICK_ROUTINE_ID = "Clock/PointTick";
constexpr const char* HALF_TICK_ROUTINE_ID = "Clock/HalfTick";
constexpr const char* FULL_TICK_ROUTINE_ID = "Clock/FullTick";

}  // namespace

REGISTER_COMPONENT(Satellite);

void Satellite::Construct(Ref<IRoutineManager> routineManager, Shared<IDateTimeProvider> dateTimeProvider) {
    _routineManager = routineManager;
    _dateTimeProvider = std::move(dateTimeProvider);
}

DateTime Satellite::Time() const {
    return Available() ? _dateTimeProvider->Now() : _lastKnownTime;
}

void Satellite::SetAvailable(bool available) {
    // Listeners hear changes only, so `OnFrame` can report the same connection state repeatedly
    // without effect.
    if (_available == available) return;
    _available = available;
    (available ? OnAvailable : OnUnavailable).Raise();
}

void Satellite::SetConnected(bool connected) {
    if (_connected == connected) return;
    _connected = connected;
    if (connected) {
        Sync();
        OnConnected.Raise();
    } else {
        // Gives up the awaited answer, which `FinishSync` then drops. Without this, the next
        // connection could not start a sync.
        _syncing = false;
        OnDisconnected.Raise();
        SetAvailable(false);
    }
}

void Satellite::Sync() {
    if (!_connected || _syncing) return;
    SetAvailable(false);
    _syncing = true;
    // The outcome is always queued, so that the clock never becomes available inside this call.
    _dateTimeProvider->Sync({this, [this, number = ++_syncNumber](bool succeeded) {
                                 MainThread::Post({this, [=, this] { FinishSync(number, succeeded); }});
                             }});
}

void Satellite::OnActivated() {
    // Has no effect before the first connection; after that, it makes a reactivated clock sync
    // again.
    Sync();
    // `Run` throws on a taken key, so `OnDeactivated` must free all three before the next
    // activation.
    _routineManager->Run(POINT_TICK_ROUTINE_ID, Tick(POINT_TICK_RATE, &OnPointTick));
    _routineManager->Run(HALF_TICK_ROUTINE_ID, Tick(HALF_TICK_RATE, &OnHalfTick));
    _routineManager->Run(FULL_TICK_ROUTINE_ID, Tick(FULL_TICK_RATE, &OnFullTick));
}

void Satellite::OnDeactivated() {
    if (!_routineManager) return;
    for (const char* id : {POINT_TICK_ROUTINE_ID, HALF_TICK_ROUTINE_ID, FULL_TICK_ROUTINE_ID})
        _routineManager->Kill(id);
}

void Satellite::OnFrame() {
    SetConnected(Platform::Runtime().Reachable());
}

void Satellite::OnApplicationFocus(bool focused) {
    if (!_connected) return;
    if (focused) {
        Sync();
    } else {
        // Records the moment of leaving, at which the clock stands during the sync on return.
        _lastKnownTime = _dateTimeProvider->Now();
    }
}

void Satellite::FinishSync(int syncNumber, bool succeeded) {
    // If sync 1 is given up and sync 2 has begun, a late answer numbered 1 no longer matches
    // `_syncNumber` and is ignored.
    if (!_syncing || syncNumber != _syncNumber) return;
    _syncing = false;
    // A failure leaves the clock unavailable until a later call of `Sync`.
    if (!succeeded) return;
    try {
        _lastKnownTime = _dateTimeProvider->Now();
        // The time is recorded first, so a provider that throws leaves the clock unavailable. If a
        // listener throws, the clock is already available.
        SetAvailable(true);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

Routine Satellite::Tick(float rate, const SceneEvent<>* event) {
    while (true) {
        co_yield Wait::UnscaledSeconds(rate);
        // The guard keeps a listener's exception from ending the loop.
        Guarded("A listener of the clock's tick", [&] { event->Raise(); });
    }
}

}  // namespace Vornack::Clockwork
