/*
 * Registers a placement's three parts as data fields and reads a placement from a transform, with
 * `local` choosing the space of position and rotation.
 */
#include "foundation/animation/orientation.h"

#include "engine/data/fields.h"
#include "engine/scene/transform.h"

void OrientationData::Describe(Fields& fields) {
    fields("offset", offset);
    fields("rotation", rotation);
    fields("scale", scale);
}

Orientation::Orientation(const Transform& transform, bool local)
    : Orientation(local ? transform.LocalPosition() : transform.Position(),
                  local ? transform.LocalRotation() : transform.Rotation(), transform.LocalScale()) {}
