#pragma once

#include "engine/math/quaternion.h"

namespace QuaternionExt {

/// One frame of a damped turn towards the target. `deriv` carries the velocity between frames and starts as zero.
Quaternion SmoothDamp(Quaternion rot, Quaternion target, Vector4& deriv, float time);

}  // namespace QuaternionExt
