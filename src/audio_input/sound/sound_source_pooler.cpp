/*
 * Lends out audio sources from a pool set in data, found by a scan for one that is not playing.
 */
#include "audio_input/sound/sound_source_pooler.h"

#include "engine/audio/audio_source.h"
#include "engine/data/fields.h"

REGISTER_COMPONENT(SoundSourcePooler);

void SoundSourcePooler::Describe(Fields& fields) {
    fields("sourcePool", sourcePool);
}

void SoundSourcePooler::OnCreated() {
    ClaimInstance(I);
}

Ref<AudioSource> SoundSourcePooler::FindIdleSource() const {
    for (const Ref<AudioSource>& source : sourcePool) {
        // Nothing is reserved: until the caller starts this source, another call returns the same
        // one.
        if (source && !source->IsPlaying()) return source;
    }
    return nullptr;
}
