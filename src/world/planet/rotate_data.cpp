/*
 * Turns one transform by up to three separate spins per call, each scaled by the elapsed time and
 * by a sign for the direction.
 */
#include "world/planet/rotate_data.h"

#include "engine/data/fields.h"
#include "engine/scene/transform.h"

void RotateData::Describe(Fields& fields) {
    fields("targetTransform", targetTransform);
    fields("rotatePowerX", rotatePowerX);
    fields("rotatePowerY", rotatePowerY);
    fields("rotatePowerZ", rotatePowerZ);
}

void RotateData::Rotate(int directionInt, float deltaTime) const {
    const auto turn = [&](const Optional<float>& power, Vector3 axis) {
        // With a power of 90, a direction of -1 and a deltaTime of 0.5, this turns by -45 degrees.
        if (power.Enabled()) targetTransform->Rotate(Quat::AngleAxis(power.Value() * directionInt * deltaTime, axis));
    };
    turn(rotatePowerX, Vec3::RIGHT);
    turn(rotatePowerY, Vec3::UP);
    turn(rotatePowerZ, Vec3::FORWARD);
}
