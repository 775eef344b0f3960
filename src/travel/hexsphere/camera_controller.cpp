/*
 * Drives the camera in one of three modes each frame: turning to a new target, travelling to a
 * point around the world origin, or following the wheel and arrow keys. The public calls only
 * record a start, a goal and a flag; OnFrame then advances the motion until its flag clears. User
 * input is ignored during both motions, and a turn takes precedence over a journey. A target must
 * be set before the component starts, because OnStarted looks at it at once.
 */
#include "travel/hexsphere/camera_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

REGISTER_COMPONENT(CameraController);

namespace {

constexpr float OVERVIEW_DISTANCE = 15;
constexpr float ZOOM_RATE = 3;
constexpr float TURN_RATE = 25;
constexpr float SMALLEST_SIZE = 1.5f;
constexpr float NARROWEST_VIEW = 5;

float Axis(Key negative, Key positive, bool inverted) {
    // Holding both keys cancels out to 0.
    const int value = Input::KeyHeld(positive) - Input::KeyHeld(negative);
    return static_cast<float>(inverted ? -value : value);
}

}  // namespace

void CameraController::Describe(Fields& fields) {
    fields("target", target);
    fields("rotateSpeed", rotateSpeed);
    fields("transitionSpeed", transitionSpeed);
    fields("invertHoriz", invertHoriz);
    fields("invertVertical", invertVertical);
    fields("maxZoomOut", maxZoomOut);
    fields.Method("setTarget", &CameraController::setTarget);
}

void CameraController::OnStarted() {
    GetTransform()->LookAt(target->Position());
    prevTarget = target;
}

void CameraController::setTarget(Ref<Transform> newTarget) {
    target = newTarget;
    moveToNewTarget();
}

void CameraController::moveToNewTarget() {
    if (target == prevTarget) return;
    // Both ends of the turn are fixed here, so the interpolation doesn't build on its own results
    // from frame to frame.
    targetRot = Quat::LookRotation(target->Position() - GetTransform()->Position(), GetTransform()->Up());
    prevRot = GetTransform()->Rotation();
    t = 0;
    changingTarget = true;
}

void CameraController::moveToPointOnSphere(Vector3 position) {
    // Positions serve as directions from the world origin here, and the angle between them is the
    // distance left to travel, in degrees.
    targetAngle = Angle(position, GetTransform()->Position());
    prevRot = GetTransform()->Rotation();
    targetPos = position;
    movingToPoint = true;
}

void CameraController::OnFrame() {
    // A pending journey keeps its flag while the turn runs and continues afterwards.
    if (changingTarget) return TurnToTarget();
    if (movingToPoint) return MoveToPoint();
    Zoom();
    Orbit();
}

void CameraController::TurnToTarget() {
    const float step = Time::Delta() * transitionSpeed;
    t += step;
    GetTransform()->SetRotation(Quat::Slerp(prevRot, targetRot, t));

    // A target at the world origin means the overview: the camera moves to a fixed distance and
    // zooms out. Any other target zooms in.
    const bool overview = target->Position() == Vec3::ZERO;
    if (overview) GetTransform()->SetPosition(Normalized(GetTransform()->Position()) * OVERVIEW_DISTANCE);
    // The steps of a turn add up to about 1, so the field of view changes by about 3 in total,
    // whatever the frame rate.
    const float zoom = overview ? step * ZOOM_RATE : -step * ZOOM_RATE;
    const Ref<Camera> camera = Camera::Main();
    camera->fieldOfView += zoom;
    camera->orthographicSize = Math::Clamp(camera->orthographicSize + zoom, SMALLEST_SIZE, maxZoomOut);

    if (t < 1) return;
    changingTarget = false;
    // Recorded only once the turn is complete; moveToNewTarget compares against it to ignore a
    // target that is already in view.
    prevTarget = target;
}

void CameraController::MoveToPoint() {
    const float degrees = Time::Delta() * transitionSpeed * TURN_RATE;
    const Ref<Transform> transform = GetTransform();
    // Arrival is decided by this countdown and not by comparing positions. At speed 1 and 0.02
    // seconds a frame it drops 0.5 degrees, so 90 degrees take 180 frames.
    targetAngle -= degrees;
    transform->SetPosition(RotateTowards(transform->Position(), targetPos, glm::radians(degrees), 0));
    transform->LookAt(Vec3::ZERO, transform->Up());
    movingToPoint = targetAngle > 0;
}

void CameraController::Zoom() {
    const Ref<Camera> camera = Camera::Main();
    if (Input::WheelNotches() < 0) {
        camera->fieldOfView += 5;
        camera->orthographicSize += 1;
    } else if (Input::WheelNotches() > 0) {
        // Zooming in moves half as far per frame as zooming out, and stops at a floor. Only the
        // sign of the wheel counts, not the number of notches.
        camera->fieldOfView = std::max(camera->fieldOfView - 2.5f, NARROWEST_VIEW);
        camera->orthographicSize = std::max(camera->orthographicSize - 1, SMALLEST_SIZE);
    }
}

void CameraController::Orbit() {
    const Ref<Transform> transform = GetTransform();
    transform->RotateAround(target->Position(), transform->Up(),
                            rotateSpeed * Axis(Key::LeftArrow, Key::RightArrow, invertHoriz));
    // The right axis is read after the horizontal turn, so the vertical turn uses the camera's
    // updated orientation.
    transform->RotateAround(target->Position(), transform->Right(),
                            -rotateSpeed * Axis(Key::DownArrow, Key::UpArrow, invertVertical));
}
