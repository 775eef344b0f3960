#pragma once

#include "audio_input/object_sounds/sound_event.h"
#include "audio_input/sound/cooldown_timer.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

/// The ticking or the engine of a mechanism that is being turned.
class MotorSound : public Component {
public:
    NESTED_ENUM(MotorSoundType, Tick, Engine);

    /// For every physics step in which the mechanism turns.
    void Play() { PlayMotorSound(type); }
    void PlayMotorSound(MotorSoundType motorType);

    /// These three are for wired events that follow a driving value.
    void OnStart(float getRef);
    void PlaybackCondition(bool isPlaying) { _isRotating = isPlaying; }
    /// True when the value has passed the reference, which then moves a step ahead of it.
    bool EnableSound(float compare);

    void Describe(Fields& fields) override;

private:
    void PlayMotorTick();
    void PlayMotorEngine();

    Ref<Transform> target;  ///< Where the sound plays.
    MotorSoundType type = MotorSoundType::Tick;
    SoundEvent sound;
    CooldownTimer limiter;  ///< Of the engine sound.

    int _tickSeperator = 0;  ///< Calls since the last tick.
    bool _isRotating = false;
    float _referenceValue = 0;
};
