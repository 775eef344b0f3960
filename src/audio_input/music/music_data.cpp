/*
 * Registers the playlist asset and binds its two fields by name.
 */
#include "audio_input/music/music_data.h"

#include "engine/data/fields.h"

REGISTER_ASSET(MusicData);

void MusicData::Describe(Fields& fields) {
    fields("dungeonPlaylist", dungeonPlaylist);
    fields("tracks", tracks);
}
