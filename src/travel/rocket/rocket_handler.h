#pragma once

#include "engine/scene/component.h"

class Animator;

/// Opens the home rocket's hatch, and remembers the level on which that first happened.
class RocketHandler : public Component {
public:
    void OpenRocket();

    void Describe(Fields& fields) override;

private:
    Routine OpenSequence();

    Ref<Animator> rocketAnimator;

    bool _openingRocket = false;
};
