#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/core/shared.h"
#include "engine/core/tracked.h"
#include "foundation/processes/process_handle.h"

class Player;
class SeasonEventManager;
class SeasonEventSave;
struct EventShopItem;

/// Puts the running shop buff on the player character, keeps its countdown text and takes it off at its end.
class SeasonEventPlayerModifier : public Tracked {
public:
    explicit SeasonEventPlayerModifier(SeasonEventManager& manager) : _manager(manager) {}
    ~SeasonEventPlayerModifier();

    void Initialize();
    void Teardown();
    /// Applies the running buff, or removes a finished one.
    void CheckState();
    void ApplyBonus();
    void RemoveBonus();
    /// The time left, formatted.
    const std::string& TimerValue() const { return _timeText; }
    bool Running() const { return _applied; }

private:
    Routine Countdown();
    const EventShopItem* CurrentItem() const;
    void TakeOff(const EventShopItem& item);
    /// Takes the buff off without stopping the countdown, which may be the caller.
    void FinishBonus();

    SeasonEventManager& _manager;
    Ref<Player> _player;
    Shared<SeasonEventSave> _seasonSave;
    ProcessManagement::ProcessHandle _timerProcess{"SeasonEventModifierCard/Timer"};
    int _timerValue = 0;  ///< Whole seconds left.
    std::string _timeText;
    bool _applied = false;
};
