#pragma once

#include "debug/debug_switches.h"

/// Puts the developer panel's process-wide switches that other subsystems read back to their start values when it
/// goes, so that a test that flips one leaves the next test as the process found it.
class DebugSwitchesGuard {
public:
    DebugSwitchesGuard() = default;
    DebugSwitchesGuard(const DebugSwitchesGuard&) = delete;
    DebugSwitchesGuard& operator=(const DebugSwitchesGuard&) = delete;
    ~DebugSwitchesGuard() {
        using S = DebugPanelSwitches;
        S::isPanelOpened = false;
        S::godModeEnabled = false;
        S::worldUIDisabled = false;
        S::instantConstruction = false;
        S::PlayerSpeedMultiplier = 1;
        S::ResourceDumpSpeed = 1;
    }
};
