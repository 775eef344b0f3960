#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/math/vector.h"

/// Something that clips animate, named from the animated object.
struct AnimatedProperty {
    enum class Kind { Position, Rotation, Scale, Active, Field };

    bool operator==(const AnimatedProperty& other) const {
        return kind == other.kind && node == other.node && component == other.component && field == other.field;
    }

    std::string node;  ///< Empty for the animated object itself.
    Kind kind = Kind::Position;
    std::string component;
    std::string field;
    unsigned axes = 0;  ///< One bit for each of the four numbers that some clip writes.
};

struct AnimationKey {
    float time = 0;  ///< As a share of the clip.
    Vector4 value;
    Ease ease = Ease::Linear;  ///< Of the way to this key.
};

/// A sine around a middle value, or with `hops` only its upper arches.
struct AnimationWave {
    Vector4 amplitude;
    Vector4 middle;
    float cycles = 1;
    float phase = 0;  ///< In cycles.
    bool hops = false;
};

/// The course of some of a property's numbers through a clip.
struct AnimationTrack {
    Vector4 Sample(float time) const;
    bool Constant() const { return !wave && keys.size() < 2; }

    unsigned axes = 0;
    std::vector<AnimationKey> keys;  ///< In time order.
    std::optional<AnimationWave> wave;
};

/// All tracks of one property in one clip.
struct AnimationChannel {
    int property = 0;       ///< Index in the property list that the clip was read with.
    bool relative = false;  ///< To the rest pose: added, turned on, or for a scale multiplied.
    std::vector<AnimationTrack> tracks;
};

struct AnimationEvent {
    float time = 0;  ///< As a share of the clip.
    std::string text;
};

/// A stretch of motion with the events that it raises.
struct AnimationClip {
    /// The place in the clip, from 0 to 1, at a time that counts whole plays.
    float Place(double time) const;
    /// Whether the pose stays as it is from this time on.
    bool StillFrom(double time) const { return constant || (!loops && time >= 1); }
    /// Appends the events after `from` and up to `to`, once for each play. A negative `from` includes the start.
    void CollectEvents(double from, double to, std::vector<std::string>& raised) const;

    std::string name;
    float length = 1;  ///< Seconds.
    bool loops = false;
    bool reversed = false;
    bool constant = true;
    std::vector<AnimationChannel> channels;
    std::vector<AnimationEvent> events;  ///< In time order.
};
