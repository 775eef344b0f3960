#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace TransformExt {

/// The transform must have a child.
Ref<Transform> GetRandomChild(Ref<Transform> transform);
/// The shallowest transform of that name, `parent` included.
Ref<Transform> FindDeepBreadthFirst(Ref<Transform> parent, std::string_view name);
/// The first descendant of that name in tree order.
Ref<Transform> FindDeepDepthFirst(Ref<Transform> parent, std::string_view name);
/// Looks at `maxDepth` ancestors, at least one; at all of them when it is negative.
bool IsDeepChildOf(Ref<Transform> transform, Ref<Transform> parent, int maxDepth = -1);
std::string GetHierarchyPath(Ref<Transform> transform);
inline std::vector<Ref<Transform>> GetChildrenEnumerator(Ref<Transform> transform) {
    return transform->Children();
}
void DestroyChildren(Ref<Transform> transform, bool immediate = false);

/// Between local and world space, ignoring scale.
Vector3 TransformPointUnscaled(Ref<Transform> transform, Vector3 position);
Vector3 TransformPointUnscaled(Vector3 transformPosition, Quaternion transformRotation, Vector3 targetPosition);
Vector3 InverseTransformPointUnscaled(Ref<Transform> transform, Vector3 position);
/// The local rotation that gives this world rotation under the transform's parent.
Quaternion InverseTransformRotation(Ref<Transform> transform, Quaternion worldRotation);

/// These place the transform so that the pivot, one of its descendants, gets the given world pose.
void SetPositionByPivot(Ref<Transform> transform, Ref<Transform> pivot, Vector3 worldPosition);
void SetPositionAndRotationByPivot(Ref<Transform> transform, Ref<Transform> pivot, Vector3 worldPosition,
                                   Quaternion rotation);
void SetPositionAndRotationByPivot(Ref<Transform> transform, Ref<Transform> pivot, Vector3 worldPosition,
                                   Vector3 eulerAngles);
void SetRotationByPivot(Ref<Transform> transform, Ref<Transform> pivot, Quaternion rotation);
void SetRotationByPivot(Ref<Transform> transform, Ref<Transform> pivot, Vector3 eulerAngles);

template <class T>
Ref<T> FindUpOfType(Ref<Transform> transform, bool includeSelf = false) {
    const Ref<Transform> start = includeSelf ? transform : transform->Parent();
    return start ? start->GetComponentInParents<T>(true) : nullptr;
}

/// Objects on this layer are passed over by `GetComponentsInChildrenIgnoring`; their children are not.
inline constexpr int IGNORED_LAYER = 1;

/// Appends the first `T` of every object of the tree, leaving out the branch of `parentToIgnore`.
template <class T>
void GetComponentsInChildrenIgnoring(Ref<Transform> root, Ref<Transform> parentToIgnore, std::vector<Ref<T>>& result) {
    if (!root || root == parentToIgnore) return;
    const Ref<T> component = root->GetComponent<T>();
    if (component && root->GetObject()->Layer() != IGNORED_LAYER) result.push_back(component);
    for (Transform* child : root->ChildList()) GetComponentsInChildrenIgnoring(child, parentToIgnore, result);
}

template <class T>
std::vector<Ref<T>> GetComponentsInChildrenIgnoring(Ref<Transform> root, Ref<Transform> parentToIgnore) {
    std::vector<Ref<T>> result;
    GetComponentsInChildrenIgnoring(root, parentToIgnore, result);
    return result;
}

}  // namespace TransformExt
