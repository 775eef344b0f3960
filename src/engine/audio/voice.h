#pragma once

#include "engine/core/shared.h"

class AudioClip;
class AudioMixerGroup;

/// One play of one clip. It moves on with the frame clock, whether or not there is a device to hear it on.
struct Voice {
    enum class State { Playing, Paused, Stopped, Finished };

    bool Over() const { return state == State::Stopped || state == State::Finished; }

    Asset<AudioClip> clip;
    Asset<AudioMixerGroup> output;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    double position = 0;  ///< Seconds into the clip.
    State state = State::Playing;
};
