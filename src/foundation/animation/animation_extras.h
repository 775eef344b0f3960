#pragma once

#include "engine/scene/component.h"

class Animator;

/// Sets an animator's "Approach" trigger when anything enters the object's trigger zone, and "Reset" when it leaves.
class AnimationExtras : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    Ref<Animator> targetAnimator;
};
