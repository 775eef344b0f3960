#pragma once

#include "engine/assets/asset.h"
#include "foundation/animation/orientation.h"

/// How a character moves on one kind of surface.
class MovementData : public AssetObject {
public:
    void Describe(Fields& fields) override;

    float acceleration = 1000;
    float maxVelocity = 15;
    float damping = 5;          ///< The share of the velocity lost in a second.
    float alignmentSpeed = 50;  ///< Of turning upright.
    float groundCheckLength = 0.2f;
    float groundCheckRadius = 0.1f;
    float followSpeed = 0;  ///< Of the skin, after the body.
    float turnSpeed = 0;
    Orientation skinOffsetOrientation;
    float bodyColliderHeight = 2;
    Vector3 bodyColliderCenter{0, 1, 0};

    // For the player only.
    float cameraOffsetSpeed = 2;
    float fogDistanceMultiplier = 1;
    Orientation cameraOrientationUp;
    Orientation cameraOrientationDown;
};

/// A kind's movement on every surface.
struct MovementDatas {
    void Describe(Fields& fields);

    Asset<MovementData> ground, water, hills, mountains, puzzle, vehiclePuzzle, caves, lava, swamp, dungeon, vehicle,
        underwater, landMid, landHigh, sleeping;
};
