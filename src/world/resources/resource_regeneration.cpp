/*
 * Runs a node's regrowth against the local clock and keeps it in the level's save. The end time is
 * stored rather than the time left, so a countdown goes on while the level is not loaded.
 * LoadState resumes or completes it, AdvanceCycle begins or continues it after a gather, and
 * RegenerationSequence does the waiting and then restores the node.
 */
#include "foundation/utilities/date_ext.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/config/resource_data.h"
#include "world/level/level.h"
#include "world/resources/resource.h"
#include "world/resources/resource_ui.h"

double Resource::GetTimeRemaining() const {
    return _regenerationEndTime - DateTimeExt::LocalSeconds();
}

void Resource::LoadState() {
    const auto record = SaveManager::I->CurrentLevel()->GetLevelResourceSaveData(elementIndex, _healthTotal);
    _regenerationDuration = record->regenerationDuration;
    _regenerationEndTime = record->regenerationEndTime;
    _timeRemaining = GetTimeRemaining();

    const bool regrows = resourceData->CurrentLevelData().regenerationRate.max > 0;
    // A record with end time 0, as SaveFullHealth writes, also lands here, since the time left is
    // then negative.
    if (regrows && _timeRemaining <= 0) {
        SaveFullHealth();
        RaiseGuarded(onRegenerate, "Resource's OnRegenerate");
    } else {
        _healthCurrent = record->health;
        _gathered = _healthCurrent <= 0;
        if (regrows) StartRegeneration();
        if (regrows && _gathered) EnableTimer();
        if (_gathered) RaiseGuarded(onGathered, "Resource's OnGathered");
    }
    RefreshStage();
}

void Resource::SaveFullHealth() {
    SaveManager::I->CurrentLevel()->SetLevelResourceSaveData(elementIndex, 0, 0, _healthTotal, true);
}

void Resource::AdvanceCycle(bool firstGather) {
    // The times must be set first: the sequence and the timer both read _timeRemaining.
    UpdateRegenerationTime(firstGather);
    Regenerate();
    if (_healthCurrent <= 0) EnableTimer();
}

// Only the first gather sets the clock. With a rate of 60 and a first gather at 1000 the end is
// 1060; a gather at 1030 changes the saved health and leaves 30 to go.
void Resource::UpdateRegenerationTime(bool firstGather) {
    if (firstGather) {
        _regenerationDuration = _timeRemaining = _regenerationRateCurrent;
        _regenerationEndTime = _regenerationDuration > 0 ? DateTimeExt::LocalSeconds() + _regenerationDuration : 0;
    }
    if (!savable) return;

    const auto save = SaveManager::I->CurrentLevel();
    if (firstGather) {
        save->SetLevelResourceSaveData(elementIndex, _regenerationDuration, _regenerationEndTime, _healthCurrent, true);
    } else {
        save->SetLevelResourceHealth(elementIndex, _healthCurrent, true);
    }
}

void Resource::Regenerate() {
    if (!_regenerating && _regenerationRateCurrent > 0) StartRegeneration();
}

void Resource::StartRegeneration() {
    // A routine still running is stopped, so that two never finish the same node.
    _regenerationSequenceRoutine.Stop();
    _regenerationSequenceRoutine = GetLevel()->StartRoutine(RegenerationSequence());
}

Routine Resource::RegenerationSequence() {
    _regenerating = true;
    const Ref<ResourceUI> label = TimerLabel();
    if (label && _healthCurrent <= 0) label->UpdateTimer(static_cast<float>(_timeRemaining));

    while (_timeRemaining > 0) {
        co_yield Wait::Seconds(1);
        // Read from the clock again, not counted down, so that long waits add no drift.
        _timeRemaining = GetTimeRemaining();
        if (label && label->TimerEnabled()) label->UpdateTimer(static_cast<float>(_timeRemaining));
    }

    if (label) label->ToggleTimer(false, false);
    if (savable) SaveFullHealth();
    _regenerationDuration = 0;
    ResetToInitialState();
    RaiseGuarded(onRegenerated, "Resource's OnRegenerated");
    RaiseGuarded(onRegenerate, "Resource's OnRegenerate");
    // Still set while the events are raised, so a Regenerate called from a handler starts nothing.
    _regenerating = false;
    _gathered = false;
}

Ref<ResourceUI> Resource::TimerLabel() const {
    return timer && resourceUI.Enabled() ? resourceUI.Value() : nullptr;
}

void Resource::EnableTimer() {
    const Ref<ResourceUI> label = TimerLabel();
    if (!label) return;
    label->UpdateTimer(static_cast<float>(_timeRemaining));
    label->ToggleTimer(true, false);
}
