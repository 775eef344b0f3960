#pragma once

#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

/// An orbit camera for looking at a `Hexsphere`: arrow keys turn it and the wheel zooms.
class CameraController : public Component {
public:
    void setTarget(Ref<Transform> newTarget);
    void moveToNewTarget();
    void moveToPointOnSphere(Vector3 position);
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void OnFrame() override;
    void TurnToTarget();
    void MoveToPoint();
    void Zoom();
    void Orbit();

    Ref<Transform> target;
    float rotateSpeed = 1;  ///< Degrees for each frame of input.
    float transitionSpeed = 1;
    bool invertHoriz = false;
    bool invertVertical = false;
    float maxZoomOut = 5;

    Ref<Transform> prevTarget;
    bool changingTarget = false;
    Quaternion targetRot;
    Quaternion prevRot;
    bool movingToPoint = false;
    Vector3 targetPos;
    float t = 0;
    float targetAngle = 0;
};
