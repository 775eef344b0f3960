/*
 * Loads a sound's clips and playback settings and picks the clip for each play, remembering the
 * last random one to avoid repeating it.
 */
#include "audio_input/sound/sound_data.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/random.h"
#include "engine/data/fields.h"

REGISTER_ASSET(SoundData);

void AudioSourceData::Describe(Fields& fields) {
    fields("volume", volume).Within(0, 1);
    fields("pitch", pitch);
    fields.Optional("output", output);
    fields("maxDistance", maxDistance);
}

void SoundData::Describe(Fields& fields) {
    fields("clips", clips);
    // Called directly, so volume, pitch and the rest stand beside `clips` in content, not in a
    // nested block.
    sourceData.Describe(fields);
}

void SoundData::OnFieldsChanged() {
    // A sound outside every group would ignore the player's volume setting.
    if (!sourceData.output) sourceData.output = Assets::Get<AudioMixerGroup>("mixer/Sounds");
}

Asset<AudioClip> SoundData::GetNewRandomClip() {
    if (clips.size() <= 1) return GetClipIndex(0);
    ClipList candidates = clips;
    // With clips A, B, C and B last, the draw is between A and C. If every entry is the same clip,
    // none is left and the last one is given again.
    std::erase(candidates, lastClip);
    if (!candidates.empty()) lastClip = candidates[Random::Index(candidates.size())];
    return lastClip;
}

Asset<AudioClip> SoundData::GetClipIndex(int id) const {
    if (clips.empty()) return nullptr;
    return clips[HasClip(id) ? id : 0];
}
