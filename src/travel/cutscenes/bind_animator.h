#pragma once

#include "engine/scene/component.h"

class Animator;
class SequencePlayer;

/// Lets a track of a sequence drive an animator from outside it, usually the player's.
class BindAnimator : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;

    bool bindingPlayer = false;
    Ref<SequencePlayer> sequencePlayer;
    std::string trackName;
    Ref<Animator> animator;
};
