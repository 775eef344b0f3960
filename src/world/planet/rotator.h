/*
 * Passes each update's elapsed time on to the spin it holds, in the positive direction whatever
 * `force` says.
 */
#pragma once

#include "world/level/level_element.h"
#include "world/planet/rotate_data.h"

/// Keeps a piece of scenery spinning.
class Rotator : public LevelElement, public IUpdate {
public:
    void OnUpdate(float deltaTime, bool force) override { rotateData.Rotate(1, deltaTime); }

    void Describe(Fields& fields) override;

private:
    RotateData rotateData;
};
