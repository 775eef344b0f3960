/*
 * Lets a vibration request through to the manager only when vibration is on and the cooldown has
 * run out. Both facts are shared by all callers, and a granted request starts the cooldown anew.
 */
#include "audio_input/haptics/vibration.h"

#include "audio_input/haptics/vibration_manager.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"

namespace Pellucor {

using Vibrations::VibrationManager;

namespace {

bool enabled = false;
double hapticAvailableTime = 0;

// The clock starts over after a shutdown, and the next run switches vibration on from its own settings.
const FrameHook SHUTDOWN_HOOK(FramePhase::Shutdown, [] {
    enabled = false;
    hapticAvailableTime = 0;
});

}  // namespace

bool Vibration::Enabled() {
    return enabled;
}

void Vibration::Toggle(bool enable) {
    enabled = enable;
}

void Vibration::Vibrate(HapticTypes type) {
    if (TakeTurn()) VibrationManager::Haptic(type);
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    if (TakeTurn()) VibrationManager::Vibrate(milliseconds);
}

void Vibration::Vibrate() {
    // The constant is a 64-bit integer, so this picks the overload for milliseconds, which takes
    // the turn.
    Vibrate(VibrationManager::MediumDuration);
}

void Vibration::Cancel() {
    // Takes no turn, so a pulse can be stopped even after vibration was switched off.
    VibrationManager::Cancel();
}

void Vibration::ResetHapticCooldown() {
    hapticAvailableTime = Time::Real() + HAPTIC_COOLDOWN;
}

bool Vibration::TakeTurn() {
    // A request granted at 5 seconds blocks others until 5.001.
    if (!enabled || Time::Real() < hapticAvailableTime) return false;
    ResetHapticCooldown();
    return true;
}

}  // namespace Pellucor
