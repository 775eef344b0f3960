#pragma once

#include <string>

#include "foundation/utilities/developer_hook.h"

/// The developer panel's process-wide switches (`DebugPanel` inherits them). They are set once per process to these
/// values and survive every scene restart; only the panel changes them, and only in debug mode. The ones that the game
/// reads are the `DeveloperSwitches` of the developer hook.
struct DebugPanelSwitches : DeveloperSwitches {
    static inline bool milestoneEnabled = false;
    static inline bool cloudSaveTimerEnabled = false;
    static inline bool fpsEnabled = false;
    static inline bool timerEnabled = false;
    static inline bool infoEnabled = false;
    static inline bool bannerPreviewEnabled = false;
    static inline bool autosaveEnabled = false;
    static inline bool fastForwardEnabled = false;
    static inline bool timerLabelEnabled = false;
    static inline bool progressInfoEnabled = false;
    static inline float stopwatch = 0;
    static inline bool debugLogEnabled = false;
    /// Errors and exceptions logged since the process started.
    static inline int totalException = 0;
    static inline std::string milestone;
    static inline std::string objective;

    /// Sets the delivery factor, never below `MIN_RESOURCE_DUMP_SPEED`.
    static void SetResourceDumpSpeed(float value) {
        ResourceDumpSpeed = value < MIN_RESOURCE_DUMP_SPEED ? MIN_RESOURCE_DUMP_SPEED : value;
    }

    /// Sets the player's speed factor, never below `MIN_PLAYER_SPEED_MULTIPLIER`.
    static void SetPlayerSpeedMultiplier(float value) {
        PlayerSpeedMultiplier = value < MIN_PLAYER_SPEED_MULTIPLIER ? MIN_PLAYER_SPEED_MULTIPLIER : value;
    }
};
