#pragma once

#include <vector>

#include "engine/scene/component.h"

class AudioClip;
class AudioMixerGroup;
struct Voice;

/// Plays its own clip, and any number of one-shots beside it, in unscaled time. It has no place in space, and it falls
/// silent when it is deactivated.
class AudioSource : public Component {
public:
    /// Starts the own clip from its beginning.
    void Play();
    /// Plays a clip once with the present volume, pitch and output, which it keeps to its end.
    void PlayOneShot(const Asset<AudioClip>& oneShot);
    /// These three act on the own clip and the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    /// True while the own clip or a one-shot sounds; false while paused.
    bool IsPlaying() const;
    /// Seconds into the own clip; 0 when it is neither playing nor paused.
    float PlayPosition() const;

    const Asset<AudioClip>& Clip() const { return clip; }
    /// Stops the previous clip.
    void SetClip(Asset<AudioClip> value);
    float Volume() const { return volume; }
    /// Clamped to 0..1.
    void SetVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    const Asset<AudioMixerGroup>& Output() const { return output; }
    void SetOutput(Asset<AudioMixerGroup> value);
    void SetPlayOnStart(bool value) { playOnStart = value; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Shared<Voice> StartVoice(const Asset<AudioClip>& played);
    void StopOwnClip();
    void UpdateOwnVoice();

    Asset<AudioClip> clip;
    Asset<AudioMixerGroup> output;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnStart = false;  ///< Plays the own clip on every activation.

    Shared<Voice> _ownVoice;
    std::vector<Shared<Voice>> _voices;  ///< The own voice included.
};
