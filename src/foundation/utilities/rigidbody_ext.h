#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

class Rigidbody;

namespace RigidbodyExt {

/// One physics step of a drag that differs along the world's axes.
void ApplyDragPerAxis(Ref<Rigidbody> rigidbody, Vector3 drag);

}  // namespace RigidbodyExt
