#pragma once

#include <cstdint>

#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

/// Learns that a transform's world pose has changed, through itself or a parent.
class TransformObserver {
public:
    virtual ~TransformObserver() = default;
    /// Comes once, and again only after the world pose has been read. Only take note here: change or read nothing.
    virtual void OnTransformChanged() = 0;
};

/// The pose of a scene object and its place in the tree. Left-handed: x right, y up, z forward.
class Transform : public Component {
public:
    const Vector3& LocalPosition() const { return _localPosition; }
    /// Every change of position comes through here.
    virtual void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    /// As `SetLocalRotation`, for a caller that keeps the rotation with `Quat::Normalized(rotation)`, which is
    /// `normalized`: the nodes that turn alike are given one turn.
    void SetNormalizedLocalRotation(const Quaternion& rotation, const Quaternion& normalized);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    void SetPose(const Vector3& position, const Quaternion& rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    /// The product of the scales up the tree, which ignores skew.
    Vector3 LossyScale() const;
    const Matrix4& LocalToWorld() const;

    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;
    void SetUp(const Vector3& up);
    void SetForward(const Vector3& forward);
    void LookAt(const Vector3& point, const Vector3& up = {0, 1, 0});
    /// Turns about the object's own axes, or with `RotateInWorld` about the world's.
    void Rotate(const Quaternion& rotation);
    void RotateInWorld(const Quaternion& rotation);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    Vector3 TransformPoint(const Vector3& point) const;
    /// An axis scaled to 0 gives 0.
    Vector3 InverseTransformPoint(const Vector3& point) const;
    /// Directions are only rotated; vectors are scaled too.
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    Ref<Transform> Parent() const { return _parent; }
    Ref<Transform> Root();
    /// Appends this to the parent's children, or makes it a root.
    void SetParent(Ref<Transform> parent, bool keepWorldPose = true);
    /// True for the transform itself too.
    bool IsChildOf(Ref<Transform> ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<Transform> Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Transform>> Children() const;
    /// The live list, for engine code that changes nothing while it walks.
    const std::vector<Transform*>& ChildList() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// A stamp of the world pose: a pose that was worked out when its stamp was read, and reads the same stamp again
    /// that is not `PoseStale`, has not changed since, nor have its parents'.
    std::uint32_t PoseStamp() const { return _pose; }
    static bool PoseStale(std::uint32_t stamp) { return stamp & STALE; }

    /// An observer removes itself before it is destructed.
    void AddObserver(TransformObserver* observer);
    void RemoveObserver(TransformObserver* observer);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    /// Called whether or not the object is active, after the new parent is linked and before a kept world pose is
    /// restored.
    virtual void OnLinked() {}

private:
    friend class LocalPoint;
    friend class SceneEntity;
    friend class SceneGraph;
    friend class SceneObject;

    void MarkChanged();
    void Refresh() const;
    /// Whether the local rotation compares equal to one that is given to be set.
    bool HoldsRotation(const Quaternion& rotation) const;

    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1, 1, 1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::vector<TransformObserver*> _observers;

    /// Set in `_pose` while the world pose is not worked out; when set, it is set in the whole subtree too.
    static constexpr std::uint32_t STALE = 1;
    /// `STALE`, and above it the count of the times that it was set: a pose that reads the same here has not changed.
    mutable std::uint32_t _pose = STALE;
    mutable Matrix4 _localToWorld;
    mutable Quaternion _rotation;
    mutable Vector3 _lossyScale;
};
