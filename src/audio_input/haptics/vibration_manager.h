#pragma once

#include <cstdint>

#include "audio_input/haptics/haptic_types.h"

namespace Pellucor::Vibrations {

/// Turns haptic types into patterns for the device's vibrator. Game code goes through `Pellucor::Vibration`.
class VibrationManager {
public:
    /// Milliseconds.
    static constexpr std::int64_t LightDuration = 30;
    static constexpr std::int64_t MediumDuration = 40;  ///< Milliseconds.
    static constexpr std::int64_t HeavyDuration = 80;   ///< Milliseconds.
    /// Out of 255.
    static constexpr int LightAmplitude = 60;
    static constexpr int MediumAmplitude = 120;
    static constexpr int HeavyAmplitude = 255;

    static void Haptic(HapticTypes type);
    /// One pulse at the device's default strength.
    static void Vibrate(std::int64_t milliseconds);
    static void Cancel();
};

}  // namespace Pellucor::Vibrations
