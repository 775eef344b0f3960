/*
 * Sets a layer on an object before going depth-first through its transform's children, and
 * switches an entity's active state when there is one.
 */
#include "foundation/utilities/object_ext.h"

void SceneObjectExt::SetLayerRecursive(Ref<SceneObject> sceneObject, int layer) {
    if (!sceneObject) return;
    sceneObject->SetLayer(layer);
    for (const Ref<Transform>& child : sceneObject->GetTransform()->Children()) {
        SetLayerRecursive(ObjectExt::GetSceneObject(child), layer);
    }
}

void SceneObjectExt::TrySetActive(Ref<SceneEntity> sceneObject, bool on) {
    if (sceneObject) sceneObject->SetActive(on);
}
