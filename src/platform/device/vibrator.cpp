/*
 * Builds a single pulse as a pattern with no initial wait: 50 milliseconds become {0, 50}.
 */
#include "platform/device/vibrator.h"

namespace Platform {

VibrationEffect VibrationEffect::OneShot(std::int64_t milliseconds, int amplitude) {
    VibrationEffect effect{.milliseconds = {0, milliseconds}};
    if (amplitude > 0) effect.amplitudes = {0, amplitude};
    return effect;
}

}  // namespace Platform
