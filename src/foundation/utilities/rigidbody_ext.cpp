/*
 * Slows a body by scaling its world velocity on each axis, with negative drag counted as none.
 */
#include "foundation/utilities/rigidbody_ext.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

void RigidbodyExt::ApplyDragPerAxis(Ref<Rigidbody> rigidbody, Vector3 drag) {
    const Vector3 lost = ComponentMax(drag, Vec3::ZERO) * Time::FixedDelta();
    // The factor stops at zero, so strong drag halts an axis instead of reversing it.
    rigidbody->SetVelocity(rigidbody->Velocity() * ComponentMax(Vec3::ONE - lost, Vec3::ZERO));
}
