/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, component by
 * component.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/quaternion.h"

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quaternion FromBullet(const btQuaternion& q) {
    /* `Quaternion` takes w first here, whereas `btQuaternion` takes it last. */
    return {q.w(), q.x(), q.y(), q.z()};
}
