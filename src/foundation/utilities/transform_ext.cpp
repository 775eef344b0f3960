/*
 * Searches, empties and places parts of a transform tree. The searches walk child lists downwards
 * or parents upwards and return null or false when nothing matches. The placing functions move a
 * transform so that its pivot lands on a target, and the rotating ones all end in the quaternion
 * form of `SetPositionAndRotationByPivot`. The space conversions use position and rotation alone.
 */
#include "foundation/utilities/transform_ext.h"

#include "foundation/utilities/random_choice.h"

namespace TransformExt {

Ref<Transform> GetRandomChild(Ref<Transform> transform) {
    return CollectionExt::GetRandomElement(transform->ChildList());
}

Ref<Transform> FindDeepBreadthFirst(Ref<Transform> parent, std::string_view name) {
    std::vector<Transform*> queue{&*parent};
    // The loop goes by index because the insertion below can reallocate the vector, which would
    // invalidate iterators. Children join the end, so one level is finished before the next
    // begins.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Transform* candidate = queue[next];
        if (candidate->Name() == name) return candidate;
        queue.insert(queue.end(), candidate->ChildList().begin(), candidate->ChildList().end());
    }
    return nullptr;
}

Ref<Transform> FindDeepDepthFirst(Ref<Transform> parent, std::string_view name) {
    for (Transform* child : parent->ChildList()) {
        // A child is tested before its own branch, and that branch before the next sibling.
        // `parent` itself is not tested.
        if (child->Name() == name) return child;
        if (const Ref<Transform> found = FindDeepDepthFirst(child, name)) return found;
    }
    return nullptr;
}

bool IsDeepChildOf(Ref<Transform> transform, Ref<Transform> parent, int maxDepth) {
    // A limit of 0 still looks at the direct parent, and a negative one is replaced by the largest
    // int.
    int stepsLeft = maxDepth < 0 ? Math::INT_LARGEST : Math::Max(maxDepth, 1);
    for (Ref<Transform> above = transform->Parent(); above && stepsLeft > 0; above = above->Parent(), --stepsLeft) {
        if (above == parent) return true;
    }
    return false;
}

std::string GetHierarchyPath(Ref<Transform> transform) {
    return transform->GetObject()->Path();
}

void DestroyChildren(Ref<Transform> transform, bool immediate) {
    CollectionExt::ForEachReversed(transform->Children(), [&](Ref<Transform> child) {
        // Empty references in the list are skipped.
        if (child) immediate ? DestroyNow(child->GetObject()) : Destroy(child->GetObject());
    });
}

Vector3 TransformPointUnscaled(Ref<Transform> transform, Vector3 position) {
    return TransformPointUnscaled(transform->Position(), transform->Rotation(), position);
}

Vector3 TransformPointUnscaled(Vector3 transformPosition, Quaternion transformRotation, Vector3 targetPosition) {
    return transformPosition + transformRotation * targetPosition;
}

Vector3 InverseTransformPointUnscaled(Ref<Transform> transform, Vector3 position) {
    // Undoes `TransformPointUnscaled` in reverse order: the position comes off first, then the
    // rotation.
    return Quat::Inverse(transform->Rotation()) * (position - transform->Position());
}

Quaternion InverseTransformRotation(Ref<Transform> transform, Quaternion worldRotation) {
    const Ref<Transform> parent = transform->Parent();
    // Without a parent, local and world rotation are the same.
    return parent ? Quat::Inverse(parent->Rotation()) * worldRotation : worldRotation;
}

void SetPositionByPivot(Ref<Transform> transform, Ref<Transform> pivot, Vector3 worldPosition) {
    // Moves the transform by the gap between pivot and target, and the pivot goes along. With the
    // transform at 10, the pivot at 12 and a target of 20, the transform goes to 18.
    transform->SetPosition(transform->Position() + worldPosition - pivot->Position());
}

void SetPositionAndRotationByPivot(Ref<Transform> transform, Ref<Transform> pivot, Vector3 worldPosition,
                                   Quaternion rotation) {
    // The first two factors are the world turn that takes the pivot from its present rotation to
    // the wanted one. Turning the transform also swings the pivot around, so the position has to
    // be set afterwards.
    transform->SetRotation(rotation * Quat::Inverse(pivot->Rotation()) * transform->Rotation());
    SetPositionByPivot(transform, pivot, worldPosition);
}

void SetPositionAndRotationByPivot(Ref<Transform> transform, Ref<Transform> pivot, Vector3 worldPosition,
                                   Vector3 eulerAngles) {
    SetPositionAndRotationByPivot(transform, pivot, worldPosition, Quat::Euler(eulerAngles));
}

void SetRotationByPivot(Ref<Transform> transform, Ref<Transform> pivot, Quaternion rotation) {
    // The pivot's position is read before anything turns, which keeps the pivot in place.
    SetPositionAndRotationByPivot(transform, pivot, pivot->Position(), rotation);
}

void SetRotationByPivot(Ref<Transform> transform, Ref<Transform> pivot, Vector3 eulerAngles) {
    SetRotationByPivot(transform, pivot, Quat::Euler(eulerAngles));
}

}  // namespace TransformExt
