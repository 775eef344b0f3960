#pragma once

#include "world/level/level_element.h"

class HingeJoint;
class Rigidbody;

/// A gate leaf that characters push open. It swings about its parent's origin.
class DynamicGate : public LevelElement {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;

    void Describe(Fields& fields) override;

private:
    Ref<Rigidbody> rigidbody;
    Ref<HingeJoint> hingeJoint;
};
