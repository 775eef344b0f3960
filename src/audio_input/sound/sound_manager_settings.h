#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/math/curve.h"

class AudioMixer;
class AudioSource;
class Fields;
class MusicSequencer;

/// The sound manager's mixer, named outputs and volume settings.
struct SoundManagerSettings {
    /// `volume` is the player's setting, 0..1; 0 or less is silent.
    void AdjustMusicVolume(float volume) const;
    /// For effects and the interface.
    void AdjustSoundVolume(float volume) const;
    static float SetValue(float value, bool isMuted) { return isMuted ? 0 : value; }
    /// Logs an error while `debugSoundSystem` is set.
    void SoundManagerDebug(std::string_view message) const;

    void Describe(Fields& fields);

    bool debugSoundSystem = false;
    Asset<AudioMixer> masterMix;
    Ref<AudioSource> buttonsOut;
    Ref<AudioSource> gibsOut;  ///< Drops and stacks that have no position.
    Ref<AudioSource> counterOut;
    Ref<AudioSource> counter2Out;
    Ref<AudioSource> pawnOut;  ///< The player's own sounds.
    Ref<AudioSource> custsceneOut;
    /// Names of the mixer's volume parameters.
    std::string sounds, ui, music;
    Curve volumeCurve;                                 ///< From a setting to decibels.
    std::vector<Ref<MusicSequencer>> musicSequencers;  ///< Only the first is used.
};
