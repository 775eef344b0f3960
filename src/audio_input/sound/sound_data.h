#pragma once

#include "engine/audio/audio_clip.h"

class AudioMixerGroup;

/// How a sound is played.
struct AudioSourceData {
    void Describe(Fields& fields);

    float volume = 1;
    float pitch = 1;  ///< Also the lower bound of a randomised pitch.
    Asset<AudioMixerGroup> output;
    float maxDistance = 15;  ///< How far from the player a placed sound can be heard.
};

/// One sound effect: its variations and how they are played. In content, `{clips: chop chop+1, volume: 0.8}`.
class SoundData : public AssetObject {
public:
    /// Any clip but the one that this call gave last, if there is another. Absent when there are no clips.
    Asset<AudioClip> GetNewRandomClip();
    /// The first clip for an index outside the list.
    Asset<AudioClip> GetClipIndex(int id) const;
    bool HasClip(int id) const { return id >= 0 && id < std::ssize(clips); }
    const Asset<AudioClip>& Last() const { return lastClip; }

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    ClipList clips;
    AudioSourceData sourceData;

private:
    Asset<AudioClip> lastClip;
};
