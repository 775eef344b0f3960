/*
 * In each frame a model either follows a drag or turns at its current spin, which eases back to
 * the idle spin. A drag works from the angles at its start, while a flick adds to the spin.
 * PreviewRotator passes such calls on to its model and drops them while it has none; its own touch
 * flag starts no drag.
 */
#include "ui/previews/preview_object.h"

#include "audio_input/controls/controls_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"
#include "foundation/animation/animated_transform.h"
#include "ui/core/game_ui.h"
#include "ui/previews/preview_scene.h"

REGISTER_COMPONENT_MADE_BY(PreviewObject, GameUI);
REGISTER_COMPONENT(PreviewRotator);

namespace {

constexpr float PAUSE_AFTER_RESET = 0.75f;

}  // namespace

void PreviewObject::Initialize(Ref<PreviewScene> scene, const std::optional<Orientation>& orientation) {
    if (!scene) return;
    Transform& model = *GetTransform();
    model.SetParent(scene->GetTransform(), false);
    // Collected once, inactive children included. ChangeMaterial works on this list, so Initialize
    // has to come before PreviewScene::Add for an override material to take effect.
    _renderers = GetComponentsInChildren<Renderer>(true);
    if (!orientation) return;
    model.SetLocalScale(orientation->Scale());
    model.SetLocalRotation(orientation->Rotation());
    model.SetLocalPosition(orientation->Offset());
}

void PreviewObject::ChangeMaterial(const Asset<Material>& material) {
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer) renderer->SetSharedMaterial(material);
    }
}

std::vector<Ref<Animator>> PreviewObject::Animators() const {
    return GetComponentsInChildren<Animator>(true);
}

void PreviewObject::AnimateInRealTime() const {
    for (const auto& animator : Animators()) animator->SetUnscaledTime(true);
    for (const auto& part : GetComponentsInChildren<AnimatedTransform>(true))
        part->SetTimeScale(TimeScaleType::UnscaledDelta);
}

void PreviewObject::SetDrag(bool value) {
    _dragging = value;
    if (value) _eulersOnDragStart = GetTransform()->EulerAngles();
}

void PreviewObject::ResetTorque() {
    _torque = Vec3::ZERO;
    _resetTime = Time::Unscaled();
}

void PreviewObject::OnFrame() {
    if (_dragging && ControlsManager::I && ControlsManager::I->CurrentTouchData()) {
        const float turn = -360 * PreviewRotationSensitivity * ControlsManager::I->CurrentTouchData()->Delta.x;
        // Added to the angles at the start of the drag, not the current ones, so the turn does not
        // pile up frame by frame. A Delta.x of 0.25 gives -90 degrees.
        GetTransform()->SetEulerAngles(_eulersOnDragStart + Vector3(0, turn, 0));
        return;
    }
    // Torque added during this pause is kept and takes effect after it.
    if (_resetTime && Time::Unscaled() - *_resetTime < PAUSE_AFTER_RESET) return;

    const float deltaTime = Time::UnscaledDelta();
    // The step grows with the distance but is at least deltaTime, so the spin reaches its target
    // exactly instead of creeping towards it. With a frame of 0.02 s, a distance of 100 gives a
    // step of 2, and one of 0.5 a step of 0.02.
    _torque = MoveTowards(_torque, _rotation, deltaTime * std::max(Distance(_torque, _rotation), 1.0f));
    if (_torque != Vec3::ZERO) GetTransform()->Rotate(Quat::Euler(_torque * deltaTime));
}

void PreviewRotator::SetRotating(bool rotating) {
    if (_previewObject) _previewObject->SetDrag(rotating);
}

void PreviewRotator::AddPreviewTorque(Vector3 torque) {
    if (_previewObject) _previewObject->AddTorque(torque);
}

void PreviewRotator::ResetPreviewTorque() {
    if (_previewObject) _previewObject->ResetTorque();
}
