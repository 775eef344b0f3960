#pragma once

#include <optional>

#include "platform/device/vibrator.h"

namespace Platform {

/// A desktop has no motor, so this only keeps track of what one would be doing.
class LocalVibrator final : public VibratorService {
public:
    bool HasAmplitudeControl() const override { return amplitudeControl; }
    void Vibrate(const VibrationEffect& effect) override {
        _last = effect;
        ++_count;
    }
    void Cancel() override { _last.reset(); }

    /// The latest effect, unless it was cancelled.
    const std::optional<VibrationEffect>& Last() const { return _last; }
    int Count() const { return _count; }

    bool amplitudeControl = true;

private:
    std::optional<VibrationEffect> _last;
    int _count = 0;
};

}  // namespace Platform
