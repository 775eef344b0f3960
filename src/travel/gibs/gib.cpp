/*
 * Runs one broken-off piece: activation frees its rigid body, starts the optional dissolve and
 * hands attached objects over to it. From then on each fixed step pulls it against the level's up
 * direction. The dissolve lowers the renderer's visibility and finally gives the piece to
 * TrashManager, while Deactivate restores the state that a later activation expects.
 */
#include "travel/gibs/gib.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/collection_ext.h"
#include "foundation/utilities/curves.h"
#include "shell/pools/trash_manager.h"
#include "travel/environment/shader_hash.h"
#include "travel/gibs/gib_group.h"
#include "world/level/level.h"

REGISTER_COMPONENT(Gib);

void Gib::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("collider", collider);
    fields("rigidbody", rigidbody);
    fields("renderer", renderer);
    fields("gravityMultiplier", gravityMultiplier);
    fields("dissolve", dissolve);
    fields("attachableObjects", attachableObjects);
}

void Gib::OnFixedStep(float fixedDeltaTime, bool force) {
    if (gravityMultiplier == 0) return;
    const float pull = GetLevel()->LevelSurfaceGravity() * gravityMultiplier * fixedDeltaTime;
    // Up is looked up at the piece's own position, because it varies around a planet. With gravity
    // 1, multiplier 10 and a step of 0.02, the velocity changes by 0.2.
    rigidbody->SetVelocity(rigidbody->Velocity() - GetLevel()->UpAt(GetTransform()->Position()) * pull);
}

void Gib::Activate(float delay, float duration) {
    SetActive(true);
    BreakLoose(delay, duration);
}

void Gib::Activate(const GibGroup& gibGroup) {
    // The delay is drawn in its own statement so that it comes before the duration; C++ leaves the
    // order of evaluating arguments open.
    const float delay = gibGroup.Dissolve().delay.GetRandom();
    BreakLoose(delay, gibGroup.Dissolve().duration.GetRandom());
}

void Gib::BreakLoose(float delay, float duration) {
    rigidbody->SetKinematic(false);
    Dissolve(delay, duration);
    for (const Ref<SceneObject>& object : attachableObjects) {
        // Empty references and objects without the interface are skipped.
        if (const auto attachable = object ? object->GetComponent<IGibAttachable>() : nullptr)
            attachable->AttachToGib(this);
    }
}

void Gib::Deactivate() {
    SetActive(false);
    rigidbody->SetKinematic(true);
    renderer->Properties().SetFloat(ShaderHash::VISIBILITY, 1);
}

void Gib::AddAttachable(Ref<SceneObject> object) {
    if (object->GetComponent<IGibAttachable>()) CollectionExt::AddIfNotContains(attachableObjects, object);
}

void Gib::Dissolve(float delay, float duration) {
    if (dissolve) StartRoutine(DissolveSequence(delay, duration));
}

Routine Gib::DissolveSequence(float delay, float duration) {
    if (delay > 0) co_yield Wait::Seconds(delay);
    for (float t = 0; t < 1;) {
        // A duration of zero or less jumps straight to the end instead of dividing by it. With 0.5
        // seconds and frames of 0.125, t grows by 0.25.
        t = duration > 0 ? t + Time::Delta() / duration : 1;
        renderer->Properties().SetFloat(ShaderHash::VISIBILITY, Curves::easeOut.Evaluate(1 - t));
        co_yield Wait::NextFrame();
    }
    TrashManager::Trash(this);
}
