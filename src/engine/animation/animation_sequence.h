#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/data/data_node.h"

/// An authored stretch of time: one long clip, camera cuts, and tracks of animator states.
struct AnimationSequence {
    /// A camera's node or a state, from some second on.
    struct Cue {
        float time = 0;  ///< Seconds from the sequence's start, on its tween's clock.
        std::string name;
    };

    struct Track {
        std::string name;
        std::vector<Cue> states;
    };

    explicit AnimationSequence(DataNode data);

    AnimationClip clip;
    std::vector<AnimatedProperty> properties;
    std::vector<Cue> cameras;  ///< In time order, as are the states of a track.
    std::vector<Track> tracks;
};
