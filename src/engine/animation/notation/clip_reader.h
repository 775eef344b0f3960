#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/data/data_node.h"

class Words;

/// Reads one clip from its notation, and adds what it animates to a list that several clips share.
class ClipReader {
public:
    enum class Times { Shares, Seconds };

    static AnimationClip Read(std::string name, const DataNode& data, std::vector<AnimatedProperty>& properties,
                              Times times = Times::Shares);

private:
    /// What the key of a track says after its nodes.
    struct Target {
        AnimatedProperty property;
        bool relative = false;
    };

    ClipReader(std::vector<AnimatedProperty>& properties, Times times) : _properties(properties), _times(times) {}

    static Target ReadTarget(std::string path);
    void ReadSetting(const DataNode::Entry& entry);
    float ReadTime(std::string_view text) const;
    void ReadEvents(const DataNode& events);
    void ReadTracks(const DataNode::Entry& entry);
    AnimationTrack ReadTrack(const DataNode& value, const Target& target) const;
    AnimationKey ReadKey(float time, const DataNode& value, float neutral) const;
    AnimationChannel& ChannelOf(const Target& target);

    std::vector<AnimatedProperty>& _properties;
    Times _times;
    Ease _ease = Ease::InOutSine;
    AnimationClip _clip;
};
