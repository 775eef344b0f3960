#pragma once

#include "audio_input/object_sounds/sound_event.h"
#include "engine/scene/component.h"

class AudioSource;

/// The sounds of a character model, which its animations call by index.
class PawnAudio : public Component {
public:
    /// An index outside the list plays nothing.
    void PlayPawnSound(int soundId);
    /// Pooled and placed at the object, whatever the entry's switch and the game's state.
    void DefaultPlay(int soundId);
    bool PlaybackEnabled() const;

    /// Takes the object's audio source, or adds one, as the dedicated output.
    void SetupDedicatedAudio();
    void ClearDedicatedAudio() { dedicatedOutput = nullptr; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    bool HasSound(int soundId) const { return soundId >= 0 && soundId < std::ssize(sounds); }

    std::vector<SoundEvent> sounds;
    Ref<AudioSource> dedicatedOutput;
    bool useDedicated = false;  ///< Plays on `dedicatedOutput`, where a sound stops with the character.
};
