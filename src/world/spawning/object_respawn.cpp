/*
 * Brings an object back to a set place: it plays the death effects where the object is, hides a
 * movable one, waits, moves it and plays the respawn effects. A movable object also goes through
 * Revive, which grows it from nothing and gives its physics back. Separately, SetActive switches
 * this element on or off and keeps that in the save when it is savable.
 */
#include "world/spawning/object_respawn.h"

#include "engine/data/fields.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "ui/transitions/transitions.h"
#include "world/carryables/movable_object.h"
#include "world/carryables/physics_object.h"

REGISTER_COMPONENT(ObjectRespawn);

namespace {

constexpr float GONE_SECONDS = 0.5f;
constexpr float APPEAR_SECONDS = 0.25f;

}  // namespace

void ObjectRespawn::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("elementIndex", elementIndex);
    fields("savable", savable);
    fields("respawningObject", respawningObject);
    fields("respawnTransform", respawnTransform);
    fields("respawningMovableObject", respawningMovableObject);
    fields("deathEffects", deathEffects);
    fields("respawnEffects", respawnEffects);
    fields("appearCurve", appearCurve);
    fields.Method("SetActive", &ObjectRespawn::SetActive);
    fields.Method("Respawn", &ObjectRespawn::Respawn);
    fields.Method("SetRespawnTransform", &ObjectRespawn::SetRespawnTransform);
    fields.Method("RespawnCustom", &ObjectRespawn::RespawnCustom);
}

void ObjectRespawn::Initialize(Ref<Level> level, Action<> onInitialized) {
    // Applied before the base initialization, so that an early SetActive, which waits for
    // Initialized, has the last word over the saved value.
    if (savable) GetObject()->SetActive(SaveManager::I->CurrentLevel()->GetBoolSaveData(elementIndex)->value);
    LevelElement::Initialize(level, onInitialized);
}

void ObjectRespawn::OnDeactivated() {
    // Only the growth ends here; the other two processes are left to Teardown, as
    // SetActiveSequence may itself be what switched the object off.
    _movableObjectAnimationProcess.Kill();
    LevelElement::OnDeactivated();
}

void ObjectRespawn::Teardown() {
    _setActiveProcess.Kill();
    _respawnProcess.Kill();
    LevelElement::Teardown();
}

void ObjectRespawn::SetActive(bool value) {
    _setActiveProcess.Run(SetActiveSequence(value));
}

Routine ObjectRespawn::SetActiveSequence(bool value) {
    co_yield Wait::Until([this] { return Initialized(); });
    if (savable) SaveManager::I->CurrentLevel()->SetBoolSaveData(elementIndex, value);
    GetObject()->SetActive(value);
}

void ObjectRespawn::Respawn() {
    _respawnProcess.Run(RespawnSequence());
}

void ObjectRespawn::RespawnCustom(Ref<Transform> newTransform) {
    SetRespawnTransform(newTransform);
    Respawn();
}

Routine ObjectRespawn::RespawnSequence() {
    for (const Ref<ParticleSystem>& effect : deathEffects) {
        effect->GetTransform()->SetPosition(respawningObject->GetTransform()->Position());
        effect->Play();
    }
    // Null when no movable object is set up; the object is then only moved, without being hidden.
    const Ref<MovableObject> movable = respawningMovableObject.Enabled() ? GetMovableObject() : nullptr;
    if (movable) {
        movable->GetPhysicsObject()->Toggle(false);
        if (movable->Graphics()) movable->Graphics()->SetActive(false);
    }

    co_yield Wait::Seconds(GONE_SECONDS);
    respawningObject->GetTransform()->SetPosition(respawnTransform->Position());
    for (const Ref<ParticleSystem>& effect : respawnEffects) effect->Play();
    if (movable) Revive(*movable);
}

void ObjectRespawn::Revive(MovableObject& movable) {
    // The sequence moved only the transform of respawningObject; the body is placed as well.
    movable.GetPhysicsObject()->GetRigidbody()->SetPosition(respawnTransform->Position());
    if (const Ref<SceneObject> graphics = movable.Graphics()) {
        // Zero before it is shown, or it could flash at full size before the growth starts.
        graphics->GetTransform()->SetLocalScale(Vec3::ZERO);
        graphics->SetActive(true);
        const TransitionLocalScale grow(graphics->GetTransform(), APPEAR_SECONDS, Vec3::ZERO, Vec3::ONE, appearCurve);
        _movableObjectAnimationProcess.Run(grow.GetTransition());
    }
    movable.Appear();
    movable.Drop(true, true, false);
    // Physics comes back last, after the drop, while the object still grows: it is moved at 0.5 s
    // and reaches full size at about 0.75 s.
    movable.GetPhysicsObject()->Toggle(true);
}
