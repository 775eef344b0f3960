#pragma once

#include "engine/animation/animator_controller.h"

class Words;

/// Fills a controller from its notation: first the parameters, then the layers from the base up.
class ControllerReader {
public:
    ControllerReader(AnimatorController& controller, float defaultFade)
        : _controller(controller), _defaultFade(defaultFade) {}

    void ReadParameters(const DataNode& parameters);
    void ReadLayer(const DataNode& states, const DataNode& transitions, const DataNode& start);
    void ReadUpperLayers(const DataNode& layers);

private:
    int ParameterNamed(const std::string& name) const;
    DataNode ClipData(const DataNode& state, int depth = 0) const;
    std::shared_ptr<const AnimationClip> ReadClip(const std::string& name, const DataNode& state);
    AnimatorState ReadState(const DataNode::Entry& entry);
    void ReadBlend(const DataNode& data, AnimatorState& state);
    void ReadSpeed(const DataNode& speed, AnimatorState& state) const;
    void ReadTransitions(const DataNode::Entry& entry, AnimatorLayer& layer) const;
    std::vector<AnimatorTransition> ReadAlternatives(Words words, int target) const;
    void ReadCondition(Words& words, AnimatorTransition& transition) const;
    bool UsesTrigger(const AnimatorTransition& transition) const;

    AnimatorController& _controller;
    float _defaultFade;
    DataNode _knownStates;  ///< Of this layer and those below, for states that borrow a clip.
};
