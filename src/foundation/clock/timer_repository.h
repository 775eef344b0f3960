#pragma once

#include <unordered_map>
#include <vector>

#include "foundation/clock/timer.h"
#include "persistence/records/timer_storage_object.h"

class SaveManager;

namespace StorageObjectExt {

Vornack::Clockwork::Timers::TimerSnapshot ToTimerSnapshot(const Qivra::Storage::Objects::TimerStorageObject& record);
/// Times are cut to whole seconds.
Qivra::Storage::Objects::TimerStorageObject ToStorageObject(const Vornack::Clockwork::Timers::TimerSnapshot& snapshot);

}  // namespace StorageObjectExt

namespace Qivra::Clockwork {

/// Keeps the timers in the main save, and hands out one shared object for each stored id.
class TimerRepository : public Tracked {
public:
    using Timer = Vornack::Clockwork::Timers::Timer;
    using TimerId = Vornack::Clockwork::Timers::TimerId;

    explicit TimerRepository(Ref<SaveManager> saveManager) : _saveManager(saveManager) {}

    /// In stored order.
    std::vector<Shared<Timer>> GetAll();
    /// Empty for an id that is neither stored nor was handed out before.
    Shared<Timer> Get(const TimerId& id);
    void Save(const Timer& timer);
    void Delete(const Timer& timer);

private:
    std::vector<Storage::Objects::TimerStorageObject>& Records() const;

    Ref<SaveManager> _saveManager;
    std::unordered_map<std::string, Shared<Timer>> _timerCache;
};

}  // namespace Qivra::Clockwork
