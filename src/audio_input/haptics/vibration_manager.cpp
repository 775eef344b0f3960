/*
 * Builds a list of pauses and pulses for each haptic type and sends it to the device. Plain pulses
 * of a given length skip the table but take the same way out through `Send`, where the strengths
 * are dropped if the device cannot vary them.
 */
#include "audio_input/haptics/vibration_manager.h"

#include <optional>

#include "platform/device/vibrator.h"

namespace Pellucor::Vibrations {

namespace {

using Platform::VibrationEffect;

struct Pulse {
    std::int64_t milliseconds;
    int amplitude;
};

constexpr Pulse LIGHT{VibrationManager::LightDuration, VibrationManager::LightAmplitude};
constexpr Pulse MEDIUM{VibrationManager::MediumDuration, VibrationManager::MediumAmplitude};
constexpr Pulse HEAVY{VibrationManager::HeavyDuration, VibrationManager::HeavyAmplitude};

/// The pulses one after another, with a short pause between them.
VibrationEffect Waveform(std::initializer_list<Pulse> pulses) {
    VibrationEffect effect;
    for (const Pulse& pulse : pulses) {
        // Only the first pulse has no pause before it. LIGHT then HEAVY gives the times 0, 30, 30,
        // 80 and the strengths 0, 60, 0, 255.
        const std::int64_t pause = effect.milliseconds.empty() ? 0 : VibrationManager::LightDuration;
        effect.milliseconds.insert(effect.milliseconds.end(), {pause, pulse.milliseconds});
        // Each time needs its strength at the same index, so both lists grow by two together; the
        // pause has strength 0.
        effect.amplitudes.insert(effect.amplitudes.end(), {0, pulse.amplitude});
    }
    return effect;
}

std::optional<VibrationEffect> PatternOf(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection: return VibrationEffect::OneShot(LIGHT.milliseconds, LIGHT.amplitude);
        case HapticTypes::Success: return Waveform({LIGHT, HEAVY});
        case HapticTypes::Warning: return Waveform({HEAVY, MEDIUM});
        // Lasts 280 milliseconds: pulses of 40, 40, 80 and 30 with three pauses of 30.
        case HapticTypes::Failure: return Waveform({MEDIUM, MEDIUM, HEAVY, LIGHT});
        case HapticTypes::LightImpact: return Waveform({LIGHT});
        case HapticTypes::MediumImpact: return Waveform({MEDIUM});
        case HapticTypes::HeavyImpact: return Waveform({HEAVY});
        // `None` ends up here and sends nothing.
        default: return std::nullopt;
    }
}

void Send(VibrationEffect effect) {
    // Without strengths the times still alternate between pause and pulse. The effect is taken by
    // value, so clearing them leaves the caller's pattern whole.
    if (!Platform::Vibrator().HasAmplitudeControl()) effect.amplitudes.clear();
    Platform::Vibrator().Vibrate(effect);
}

}  // namespace

void VibrationManager::Haptic(HapticTypes type) {
    if (const std::optional<VibrationEffect> pattern = PatternOf(type)) Send(*pattern);
}

void VibrationManager::Vibrate(std::int64_t milliseconds) {
    Send(VibrationEffect::OneShot(milliseconds));
}

void VibrationManager::Cancel() {
    Platform::Vibrator().Cancel();
}

}  // namespace Pellucor::Vibrations
