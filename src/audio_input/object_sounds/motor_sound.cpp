/*
 * Turns repeated calls from a turning mechanism into spaced sounds: ticks are thinned by counting
 * calls, the engine by a cooldown. Separately, wired events can compare a driving value with a
 * moving reference to learn whether it has advanced.
 */
#include "audio_input/object_sounds/motor_sound.h"

#include "audio_input/sound/sound.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"

REGISTER_COMPONENT(MotorSound);

namespace {

constexpr int SILENT_CALLS_PER_TICK = 8;
constexpr float REFERENCE_STEP = 0.4f;
constexpr float DEFAULT_ENGINE_GAP = 5;

}  // namespace

void MotorSound::Describe(Fields& fields) {
    fields("target", target);
    fields("type", type);
    fields("sound", sound);
    fields("limiter", limiter);
    fields.Inspect("isRotating", _isRotating);
    fields.Method("Play", &MotorSound::Play);
    fields.Method("OnStart", &MotorSound::OnStart);
    fields.Method("PlaybackCondition", &MotorSound::PlaybackCondition);
    fields.Method("EnableSound", &MotorSound::EnableSound);
}

void MotorSound::PlayMotorSound(MotorSoundType motorType) {
    // Muted calls neither count towards a tick nor start the cooldown.
    if (Sound::Muted()) return;
    if (motorType == MotorSoundType::Engine) {
        PlayMotorEngine();
    } else {
        PlayMotorTick();
    }
}

void MotorSound::PlayMotorTick() {
    // Eight calls pass silently and the ninth plays.
    if (++_tickSeperator <= SILENT_CALLS_PER_TICK) return;
    _tickSeperator = 0;
    Sound::PlaySound(sound.sound, target);
}

void MotorSound::PlayMotorEngine() {
    if (limiter.TryStart()) Sound::PlaySound(sound.sound, target);
}

void MotorSound::OnStart(float getRef) {
    _referenceValue = getRef;
    // Fills in a gap only where none was set.
    if (limiter.cooldownTime == 0) limiter.cooldownTime = DEFAULT_ENGINE_GAP;
}

bool MotorSound::EnableSound(float compare) {
    _isRotating = compare > _referenceValue;
    // From a reference of 1, a value of 1.1 passes and moves it to 1.5; 1.3 then fails and 1.6
    // passes.
    if (_isRotating) _referenceValue = compare + REFERENCE_STEP;
    return _isRotating;
}
