/*
 * Shows, places and turns the tutorial's arrow. Show and Hide keep a visible flag, drive the
 * animator and raise an event only when the flag changes. A billboard arrow has its rotation set
 * anew in each frame by OnFrame; otherwise it keeps the one given to Show.
 */
#include "home/tutorial/tutorial_arrow.h"

#include <limits>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/curves.h"

REGISTER_COMPONENT(TutorialArrow, LevelElement);

namespace {

constexpr float TURN_DURATION = 0.1f;

}  // namespace

void TutorialArrow::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("animator", animator);
    fields.Inspect("visible", _visible);
}

void TutorialArrow::Initialize(Ref<Level> level, bool billboard) {
    _billboard = billboard;
    LevelElement::Initialize(level);
}

void TutorialArrow::Place(Vector3 position) {
    const Ref<Transform> transform = GetTransform();
    // The planet's centre is the origin, so the position is also the way up.
    transform->SetRotation(Quat::FromToRotation(Vec3::UP, position));
    transform->SetPosition(position);
}

void TutorialArrow::Show(std::optional<Vector3> position, std::optional<Vector3> rotation, bool animate) {
    if (_visible) {
        animator->SetTrigger("Show");
        // Place comes first because it sets the whole rotation; a rotation passed along with the
        // position then replaces it.
        if (position) Place(*position);
        if (!rotation) return;
        if (animate) {
            // Two running turns would both write the rotation, so the old one is stopped first.
            _rotation.Stop();
            _rotation = StartRoutine(Turn(Quat::Euler(*rotation)));
        } else {
            GetTransform()->SetLocalRotation(Quat::Euler(*rotation));
        }
        return;
    }
    _visible = true;
    if (position) Place(*position);
    // An arrow that was hidden takes its rotation at once, whatever animate says.
    if (rotation) GetTransform()->SetLocalRotation(Quat::Euler(*rotation));
    animator->SetBool("Visible", true);
    OnShow.Raise();
}

void TutorialArrow::Hide() {
    if (!_visible) return;
    _visible = false;
    animator->SetBool("Visible", false);
    OnHide.Raise();
}

Routine TutorialArrow::Turn(Quaternion target) {
    const Quaternion start = GetTransform()->LocalRotation();
    float t = 0;
    while (t < 1) {
        // With frames of 0.03 s, t goes 0.3, 0.6, 0.9, 1.2; the last is clamped to 1, so the turn
        // ends exactly on target.
        t += Time::Delta() / TURN_DURATION;
        GetTransform()->SetLocalRotation(Quat::Slerp(start, target, Curves::smooth.Evaluate(std::min(t, 1.0f))));
        co_yield Wait::NextFrame();
    }
}

// On the planet the arrow turns about its own upright axis to face the camera.
void TutorialArrow::OnFrame() {
    if (!Initialized() || !_billboard || !CameraManager::I || !CameraManager::I->WorldCamera()) return;
    const Vector3 position = GetTransform()->Position();
    const Vector3 camera = CameraManager::I->WorldCamera()->GetTransform()->Position();
    Vector3 toCamera = camera - position;
    // At the origin there is no way up to project along. Elsewhere, an arrow at (0, 10, 0) and a
    // camera at (5, 20, 0) give (5, 10, 0), flattened to (5, 0, 0).
    if (SqrMagnitude(position) >= std::numeric_limits<float>::min()) {
        toCamera = ProjectOnPlane(toCamera, position);
    }
    GetTransform()->SetRotation(Quat::LookRotation(toCamera, position) * billboardRotationOffset);
}
