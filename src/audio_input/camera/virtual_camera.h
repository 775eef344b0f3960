#pragma once

#include "engine/core/enum.h"
#include "engine/core/scene_event.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"
#include "foundation/utilities/range.h"

/// How the game camera approaches its target.
ENUM(CameraMoveType, Lerp, Slerp, MoveTowards, SmoothDamp, Fixed);

/// Says where the game camera should be, how it gets there, and with which field of view and fog.
class VirtualCamera : public Component {
public:
    /// With `follow`, its position counts twice: once by itself and once within `localOffset`.
    Vector3 GetTargetPosition() const;
    Quaternion GetTargetRotation() const;

    void Describe(Fields& fields) override;

    CameraMoveType moveType = CameraMoveType::Lerp;
    /// A fraction per second for the blends, units or degrees per second for `MoveTowards`; for `SmoothDamp` a
    /// larger value is slower.
    float transitionSpeed = 1;
    float fieldOfView = 60;
    RangeF fog{50, 65};  ///< Start and end distances.
    bool applyShake = true;
    Vector3 rotationOffset;  ///< Euler degrees.
    Ref<Transform> follow;   ///< Absent: this object's own position.
    Ref<Transform> lookAt;   ///< Absent: this object's own rotation.
    Vector3 localOffset;     ///< In the space of `follow`.
    Vector3 offset;          ///< In world space.
    bool fixedStep = false;  ///< Followed in the physics step instead of late in the frame.
    /// The Euler axes that `lookAt` decides.
    bool lookRotationX = true, lookRotationY = true, lookRotationZ = true;
    SceneEvent<> destroyedEvent;

private:
    void Teardown() override;
};
