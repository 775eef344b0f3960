/*
 * Describes the movement settings of one surface and the set of surfaces that a character kind
 * refers to. The numbers are plain data here, and the movement code that reads them gives them
 * their effect.
 */
#include "characters/config/movement_data.h"

#include "engine/data/fields.h"

REGISTER_ASSET(MovementData);

void MovementData::Describe(Fields& fields) {
    fields("acceleration", acceleration);
    fields("maxVelocity", maxVelocity);
    fields("damping", damping);
    fields("alignmentSpeed", alignmentSpeed);
    fields("groundCheckLength", groundCheckLength);
    fields("groundCheckRadius", groundCheckRadius);
    fields("followSpeed", followSpeed);
    fields("turnSpeed", turnSpeed);
    fields("skinOffsetOrientation", skinOffsetOrientation);
    // Height and centre belong together: the starting height of 2 around a centre at y = 1 puts
    // the foot at 1 - 2 / 2 = 0, the character's origin. Changing one without the other sinks or
    // lifts the body.
    fields("bodyColliderHeight", bodyColliderHeight);
    fields("bodyColliderCenter", bodyColliderCenter);
    fields("cameraOffsetSpeed", cameraOffsetSpeed);
    fields("fogDistanceMultiplier", fogDistanceMultiplier);
    fields("cameraOrientationUp", cameraOrientationUp);
    fields("cameraOrientationDown", cameraOrientationDown);
}

// Each surface is optional, so a kind that does not swim can leave water out. Code that picks a
// surface must therefore expect null.
void MovementDatas::Describe(Fields& fields) {
    fields.Optional("ground", ground);
    fields.Optional("water", water);
    fields.Optional("hills", hills);
    fields.Optional("mountains", mountains);
    fields.Optional("puzzle", puzzle);
    fields.Optional("vehiclePuzzle", vehiclePuzzle);
    fields.Optional("caves", caves);
    fields.Optional("lava", lava);
    fields.Optional("swamp", swamp);
    fields.Optional("dungeon", dungeon);
    fields.Optional("vehicle", vehicle);
    fields.Optional("underwater", underwater);
    fields.Optional("landMid", landMid);
    fields.Optional("landHigh", landHigh);
    fields.Optional("sleeping", sleeping);
}
