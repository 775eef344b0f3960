/*
 * Keeps the level's save in step with where carryable objects lie. Each object is listed once,
 * with its position at that time as reference, and every update compares it with where it is now.
 * A large enough move writes the pose and becomes the new reference.
 */
#include "world/carryables/movable_object_manager.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/collection_ext.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "world/carryables/movable_object.h"

REGISTER_COMPONENT(MovableObjectManager);

namespace {

// Compared with a squared distance, so the threshold is 2 units: a move of (1, 1, 1) gives 3 and
// is skipped, (2, 0, 0) gives 4 and is saved.
constexpr float SAVE_DISTANCE_SQR = 4;

}  // namespace

void MovableObjectManager::Add(Ref<MovableObject> movableObject) {
    CollectionExt::AddIfNotContains(_movableObjects, movableObject);
    movableObject->SetPreviousPosition(movableObject->GetTransform()->Position());
}

void MovableObjectManager::Save(Ref<MovableObject> movableObject) {
    // On a tile that has not grown, an object is switched off or shrunk, and has no place worth keeping.
    if (!movableObject || !movableObject->ActiveInHierarchy()) return;
    const Ref<Transform> transform = movableObject->GetTransform();
    const Vector3 position = transform->Position();
    if (SqrMagnitude(position - movableObject->PreviousPosition()) < SAVE_DISTANCE_SQR) return;

    // Smaller moves leave the reference alone, so a slow drift adds up until it is written.
    movableObject->SetPreviousPosition(position);
    SaveManager::I->CurrentLevel()->UpdateMovableObject(movableObject->ElementIndex(), transform->LocalScale(),
                                                        position, transform->Rotation());
}

void MovableObjectManager::OnUpdate() {
    for (const Ref<MovableObject>& movableObject : _movableObjects) Save(movableObject);
}
