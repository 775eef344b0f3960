#pragma once

#include "engine/core/shared.h"

class Fields;
class SoundData;

/// A sound with an on/off switch. In content, `{sound: {clips: lever}}`; it is on unless the data says otherwise.
struct SoundEvent {
    bool Sounds() const { return soundEnabled && sound; }
    void Describe(Fields& fields);

    Asset<SoundData> sound;
    bool soundEnabled = true;
};

/// The sounds of a mover's or a rotator's callbacks.
struct CallbackSoundEvents {
    void Describe(Fields& fields);

    SoundEvent onPlaybackStarted, onFirst, movementRotationStarted, onReached, onEnded;
};

/// Sounds of the world stay silent behind menus and cutscenes.
bool WorldSoundsAudible();
