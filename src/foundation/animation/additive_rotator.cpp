/*
 * Runs a routine that turns the target from its present local rotation to that rotation times the
 * added one, a step each frame, and refuses a new turn until the routine ends.
 */
#include "foundation/animation/additive_rotator.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(AdditiveRotator);

void AdditiveRotator::Describe(Fields& fields) {
    fields("targetObject", targetObject);
    fields("addedRotation", addedRotation);
    fields("speed", speed);
    fields("onRotate", onRotate);
    fields.Method("Rotate", &AdditiveRotator::Rotate);
}

void AdditiveRotator::Rotate() {
    if (IsRotating()) return;
    onRotate.Raise();
    _rotation = StartRoutine(Turn());
}

Routine AdditiveRotator::Turn() {
    const Ref<Transform> target = targetObject->GetTransform();
    const Quaternion start = target->LocalRotation();
    const Quaternion end = start * addedRotation;
    for (float progress = 0; progress < 1;) {
        target->SetLocalRotation(Quat::Lerp(start, end, progress));
        progress += speed * Time::Delta();
        co_yield Wait::NextFrame();
    }
    // The loop leaves before it shows a progress of 1 or more, so this lands exactly on the end,
    // and repeated turns gather no error from frame times.
    target->SetLocalRotation(end);
}
