/*
 * Works out the pose that the game camera should approach, from this object's own transform or
 * from the transforms it follows and looks at. It computes on request and stores nothing, so the
 * caller gets the targets' current places.
 */
#include "audio_input/camera/virtual_camera.h"

#include "engine/data/fields.h"
#include "engine/scene/transform.h"

REGISTER_COMPONENT(VirtualCamera);

void VirtualCamera::Describe(Fields& fields) {
    fields("moveType", moveType);
    fields("transitionSpeed", transitionSpeed);
    fields("fieldOfView", fieldOfView);
    fields("fog", fog);
    fields("applyShake", applyShake);
    fields("rotationOffset", rotationOffset);
    fields.Optional("follow", follow);
    fields.Optional("lookAt", lookAt);
    fields("localOffset", localOffset);
    fields("offset", offset);
    fields("fixedStep", fixedStep);
    fields("lookRotationX", lookRotationX);
    fields("lookRotationY", lookRotationY);
    fields("lookRotationZ", lookRotationZ);
}

Vector3 VirtualCamera::GetTargetPosition() const {
    if (!follow) return GetTransform()->Position();
    return follow->Position() + offset + follow->TransformPoint(localOffset);
}

Quaternion VirtualCamera::GetTargetRotation() const {
    const Quaternion own = GetTransform()->Rotation();
    if (!lookAt) return own * Quat::Euler(rotationOffset);

    const Vector3 direction = lookAt->Position() - GetTargetPosition();
    // A target at the camera's own position gives no direction to look in, so the own rotation is
    // returned, without the offset.
    if (SqrMagnitude(direction) == 0) return own;
    const Vector3 looking = Quat::EulerAngles(Quat::LookRotation(direction, lookAt->Up()));
    const Vector3 kept = Quat::EulerAngles(own);
    // With only lookRotationY set, own angles (10, 0, 0) and looking angles (30, 90, 0) give (10,
    // 90, 0).
    return Quat::Euler(lookRotationX ? looking.x : kept.x, lookRotationY ? looking.y : kept.y,
                       lookRotationZ ? looking.z : kept.z) *
           Quat::Euler(rotationOffset);
}

void VirtualCamera::Teardown() {
    // Listeners must hear of the end before they are removed; CameraStates uses this to restore
    // its default.
    destroyedEvent.Raise();
    destroyedEvent.RemoveAll();
}
