#pragma once

#include "engine/scene/component.h"

class Animator;

/// Spikes that wired events raise and lower.
class SpikesController : public Component {
public:
    void Show();
    void Hide();

    void Describe(Fields& fields) override;

private:
    Ref<Animator> animator;
};
