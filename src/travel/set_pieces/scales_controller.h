#pragma once

#include "engine/scene/component.h"

class Animator;

/// A balance that tips to either side and ticks as it goes.
class ScalesController : public Component {
public:
    void TipRight() { Tip(1); }
    void TipLeft() { Tip(0); }

    void Describe(Fields& fields) override;

private:
    void OnPhysicsStep() override;
    void CompareBlendValue(float input);
    void Tip(float blend);
    Routine TipSequence(float blend);

    Ref<Animator> animator;
    float speed = 1;  ///< Whole tips a second.

    float _referenceValue = 0;  ///< The blend at the last tick.
    RoutineToken _tipping;
};
