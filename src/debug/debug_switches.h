#pragma once

#include <string>

/// The developer panel's process-wide switches (`DebugPanel` inherits them). They are set once per process to these
/// values and survive every scene restart; only the panel changes them, and only in debug mode. Other subsystems read
/// some of them through this header, which stays light.
struct DebugPanelSwitches {
    /// Lowest delivery factor: the readers divide throw times and cool-downs by it.
    static constexpr float MIN_RESOURCE_DUMP_SPEED = 1;
    /// Lowest factor on the player's speed.
    static constexpr float MIN_PLAYER_SPEED_MULTIPLIER = 0.1f;

    static inline bool milestoneEnabled = false;
    /// The control canvas is open; the touch controls report no tap while it is set.
    static inline bool isPanelOpened = false;
    static inline bool cloudSaveTimerEnabled = false;
    static inline bool fpsEnabled = false;
    static inline bool timerEnabled = false;
    static inline bool infoEnabled = false;
    static inline bool bannerPreviewEnabled = false;
    /// The player takes no damage and the shark leaves the player alone.
    static inline bool godModeEnabled = false;
    static inline bool autosaveEnabled = false;
    /// Hides the world-space labels.
    static inline bool worldUIDisabled = false;
    static inline bool fastForwardEnabled = false;
    static inline bool timerLabelEnabled = false;
    static inline bool progressInfoEnabled = false;
    static inline float stopwatch = 0;
    /// A construction interaction pays the whole remaining requirement at once, while the remote `debugPanelEnabled`
    /// is 1.
    static inline bool instantConstruction = false;
    /// Factor on the player's speed cap.
    static inline float PlayerSpeedMultiplier = 1;
    /// Factor on the speed at which resources are handed over; throw times and cool-downs are divided by it.
    static inline float ResourceDumpSpeed = 1;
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
