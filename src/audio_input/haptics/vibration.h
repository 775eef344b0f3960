#pragma once

#include <cstdint>

#include "audio_input/haptics/haptic_types.h"

namespace Pellucor {

/// Haptic feedback. A request is dropped while haptics are off, or when another one came in the same frame.
class Vibration {
public:
    static constexpr float HAPTIC_COOLDOWN = 0.001f;  ///< Seconds of unscaled time.

    static bool Enabled();
    static void Toggle(bool enable);

    static void Vibrate(HapticTypes type);
    static void Vibrate(std::int64_t milliseconds);
    /// One plain pulse of medium length.
    static void Vibrate();
    static void Cancel();
    static void ResetHapticCooldown();

private:
    static bool TakeTurn();
};

}  // namespace Pellucor
