#pragma once

#include "engine/audio/audio_clip.h"

/// The playlist of a planet or a dungeon.
class MusicData : public AssetObject {
public:
    void Describe(Fields& fields) override;

    bool dungeonPlaylist = false;  ///< Selecting it keeps the current track index.
    ClipList tracks;
};
