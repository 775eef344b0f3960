#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

struct VibrationEffect {
    /// One pulse; an amplitude of 0 means the device's default strength.
    static VibrationEffect OneShot(std::int64_t milliseconds, int amplitude = 0);

    bool operator==(const VibrationEffect&) const = default;

    /// Alternating off and on times, starting with an off time.
    std::vector<std::int64_t> milliseconds;
    /// One for each time, from 0 (off) to 255; none for the default strength.
    std::vector<int> amplitudes;
    /// The index at which the pattern starts over; -1 plays it once.
    int repeat = -1;
};

/// The device's vibration motor.
class VibratorService {
public:
    virtual ~VibratorService() = default;

    /// False for an older device, which knows only on and off.
    virtual bool HasAmplitudeControl() const = 0;
    /// Replaces the running vibration.
    virtual void Vibrate(const VibrationEffect& effect) = 0;
    virtual void Cancel() = 0;
};

VibratorService& Vibrator();

}  // namespace Platform
