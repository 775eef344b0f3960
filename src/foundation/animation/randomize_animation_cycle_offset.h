#pragma once

#include "engine/scene/component.h"

class Animator;

/// Starts a looping state at a random point the first time it is entered, so that neighbours do not move in step.
class RandomizeAnimationCycleOffset : public Component {
public:
    void Describe(Fields& fields) override;

private:
    class Follower;

    void OnCreated() override;
    void OnStarted() override;
    void Randomize();

    Ref<Animator> animator;
    std::string key;  ///< The state's key; empty for the start state.
    int layer = 0;

    bool _hasRandomized = false;
};
