/*
 * Counts a refinery's queued run down by one each unscaled second. StartTimer reads the total and
 * the remaining seconds from the current level's save and starts the ticking, while
 * UpdateSecondsLeft reads the remainder again and leaves the total alone. Each change passes
 * through UpdateValues, which sets the share and the text before the listeners run, so they read
 * matching values.
 */
#include "refining/popups/refinery_timer.h"

#include "foundation/utilities/time_parser.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_data.h"

RefineryTimer::RefineryTimer(Ref<Refinery> refinery) : _refinery(refinery) {}

int RefineryTimer::Duration() const {
    return _refinery->Data()->GetRefineDurationCurrent();
}

void RefineryTimer::StartTimer() {
    const Shared<LevelSave> level = SaveManager::I->CurrentLevel();
    const int duration = Duration();
    _startTime = level->GetQueuedTime(_refinery->ElementIndex(), static_cast<float>(duration));
    _secondsLeft = level->GetRemainingTime(_refinery->ElementIndex(), static_cast<float>(duration));
    UpdateValues();
    _timerProcess.Run(Tick());
}

void RefineryTimer::StopTimer() {
    _timerProcess.Kill();
}

Routine RefineryTimer::Tick() {
    // The last pass goes from 1 to 0 and still reports it, which is how listeners learn that the
    // run is over.
    while (_secondsLeft >= 1) {
        co_yield Wait::UnscaledSeconds(1);
        --_secondsLeft;
        UpdateValues();
    }
}

void RefineryTimer::UpdateSecondsLeft() {
    _secondsLeft =
        SaveManager::I->CurrentLevel()->GetRemainingTime(_refinery->ElementIndex(), static_cast<float>(Duration()));
    UpdateValues();
}

void RefineryTimer::UpdateValues() {
    // An instant refine, or no run at all, has no length to divide by.
    _normalizedValue = _startTime == 0 ? 0 : static_cast<float>(_secondsLeft) / static_cast<float>(_startTime);
    _timerText = TimeParser::ParseTime(_secondsLeft);
    // The loop runs over a copy, so a listener may add or remove listeners, itself included,
    // without upsetting it.
    const std::vector<Action<>> listeners = _listeners;
    for (const Action<>& listener : listeners) listener();
}

void RefineryTimer::AddListener(Action<> action) {
    if (std::ranges::find(_listeners, action) != _listeners.end()) return;
    _listeners.push_back(std::move(action));
}

void RefineryTimer::RemoveListener(const Action<>& action) {
    std::erase(_listeners, action);
}

int RefineryTimer::GetSecondsLeftTillTick() const {
    const int duration = Duration();
    // With 10 s for each product, 25 s left gives 5 and 20 s left gives 0.
    return duration == 0 ? 0 : _secondsLeft % duration;
}
