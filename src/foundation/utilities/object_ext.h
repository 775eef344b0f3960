#pragma once

#include <vector>

#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

/// Operations on scene objects and components alike.
namespace ObjectExt {

template <class T, class... Others>
bool EqualsAny(const T& caller, const Others&... others) {
    return ((caller == others) || ...);
}

/// Both answer none for an absent entity.
inline Ref<SceneObject> GetSceneObject(Ref<SceneEntity> entity) {
    return entity ? entity->GetObject() : nullptr;
}
inline Ref<Transform> GetTransform(Ref<SceneEntity> entity) {
    return entity ? entity->GetTransform() : nullptr;
}

/// In the order given.
template <class... T>
void SetActive(bool value, const Ref<T>&... objects) {
    (objects->SetActive(value), ...);
}

/// From the last to the first.
template <class T>
void SetActive(bool value, const std::vector<Ref<T>>& objects) {
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) (*object)->SetActive(value);
}

template <class T>
Ref<T> OrIfNull(const Ref<T>& caller, std::type_identity_t<Ref<T>> other) {
    return caller ? caller : other;
}

/// Forgets the identity of a destroyed object.
template <class T>
Ref<T> GetNulled(const Ref<T>& caller) {
    return OrIfNull(caller, nullptr);
}

template <class T>
Ref<T> Instantiate(const Ref<T>& source, bool keepName) {
    const Ref<T> clone = ::Instantiate(source);
    if (keepName) clone->GetObject()->SetName(source->Name());
    return clone;
}

template <class T>
Ref<T> InstantiateLocal(const Ref<T>& source, Vector3 localPosition, Quaternion localRotation, Ref<Transform> parent,
                        bool keepName = false) {
    const Ref<T> clone = ::Instantiate(source, parent);
    clone->GetTransform()->SetLocalPosition(localPosition);
    clone->GetTransform()->SetLocalRotation(localRotation);
    if (keepName) clone->GetObject()->SetName(source->Name());
    return clone;
}

}  // namespace ObjectExt

namespace SceneObjectExt {

constexpr bool LayerMaskContainsLayer(LayerMask layerMask, int layer) {
    return layerMask.Contains(layer & (Layers::COUNT - 1));
}

/// Both do nothing for an absent object.
void SetLayerRecursive(Ref<SceneObject> sceneObject, int layer);
void TrySetActive(Ref<SceneEntity> sceneObject, bool on);

}  // namespace SceneObjectExt
