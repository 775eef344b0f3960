/*
 * Stores each node's local pose and works out the world matrix, rotation and scale from it only
 * when something reads them. A setter that finds a new value calls `MarkChanged`, which marks the
 * subtree stale and tells the observers; the next read goes through `Refresh`, which brings the
 * parents up to date first. World setters convert their argument into the parent's space and end
 * in the local ones. A change of parent is linked by `SceneGraph`, while a new order among
 * siblings is made here in the parent's list.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/data/fields.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/tree_changes.h"

REGISTER_COMPONENT(Transform);

namespace {

/// The vectors' own comparison is tolerant.
bool Identical(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

/// What a setter stores, compared by the bits: a zero of the other sign moves what the pose gives, and a world pose or
/// a point kept while the pose has not changed (`LocalPoint`) must be the one that working it out again gives.
bool SameBits(const Vector3& a, const Vector3& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/// Neither zero nor infinite nor undefined.
bool Plain(float value) {
    return value != 0 && std::isfinite(value);
}

// Per axis. Without the test an axis scaled to 0 would give an infinite or, for 0 / 0, an
// undefined coordinate.
Vector3 DivideOrZero(const Vector3& value, const Vector3& scale) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

}  // namespace

void Transform::Describe(Fields& fields) {
    fields("position", _localPosition);
    fields("rotation", _localRotation);
    fields("scale", _localScale);
}

// Fields written through `Describe` bypass the setters, so the pose is marked here.
void Transform::OnFieldsChanged() {
    MarkChanged();
}

void Transform::MarkChanged() {
    // A stale node has a stale subtree, so further changes before the next read stop here and the
    // observers are not told again.
    if (_pose & STALE) return;
    // Bit 0 is the flag, so adding 2 raises the count above it. A clean stamp of 4 becomes 7, and
    // `Refresh` leaves 6, which differs from the 4 that a reader kept.
    _pose = (_pose + 2) | STALE;
    for (TransformObserver* observer : _observers) observer->OnTransformChanged();
    for (Transform* child : _children) child->MarkChanged();
}

void Transform::Refresh() const {
    if (!(_pose & STALE)) return;
    _localToWorld = Mat4::TRS(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    _lossyScale = _localScale;
    if (_parent) {
        // The parent's cached values are read next, so they must be fresh. This also leaves no
        // clean node below a stale parent, which the early return in `MarkChanged` relies on.
        _parent->Refresh();
        _localToWorld = _parent->_localToWorld * _localToWorld;
        _rotation = _parent->_rotation * _rotation;
        _lossyScale *= _parent->_lossyScale;
    }
    _pose &= ~STALE;
}

void Transform::SetLocalPosition(const Vector3& position) {
    if (!SameBits(std::exchange(_localPosition, position), position)) MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Compares the argument as given with the normalized rotation that is held. A rotation of w =
    // 2 is stored as w = 1, so setting w = 2 again does not match and marks the pose again.
    if (HoldsRotation(rotation)) return;
    _localRotation = Quat::Normalized(rotation);
    MarkChanged();
}

// Stores `normalized` unchecked: the caller answers for its being the unit form of `rotation`.
void Transform::SetNormalizedLocalRotation(const Quaternion& rotation, const Quaternion& normalized) {
    if (HoldsRotation(rotation)) return;
    _localRotation = normalized;
    MarkChanged();
}

bool Transform::HoldsRotation(const Quaternion& rotation) const {
    const Quaternion& old = _localRotation;
    return old.x == rotation.x && old.y == rotation.y && old.z == rotation.z && old.w == rotation.w;
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (!SameBits(std::exchange(_localScale, scale), scale)) MarkChanged();
}

Vector3 Transform::LocalEulerAngles() const {
    return Quat::EulerAngles(_localRotation);
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Quat::Euler(degrees));
}

Vector3 Transform::Position() const {
    return Vector3(LocalToWorld()[3]);
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    Refresh();
    return _rotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent ? Quat::Inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::EulerAngles() const {
    return Quat::EulerAngles(Rotation());
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Quat::Euler(degrees));
}

Vector3 Transform::LossyScale() const {
    Refresh();
    return _lossyScale;
}

const Matrix4& Transform::LocalToWorld() const {
    Refresh();
    return _localToWorld;
}

Vector3 Transform::Right() const {
    return Rotation() * Vec3::RIGHT;
}

Vector3 Transform::Up() const {
    return Rotation() * Vec3::UP;
}

Vector3 Transform::Forward() const {
    return Rotation() * Vec3::FORWARD;
}

void Transform::SetUp(const Vector3& up) {
    SetRotation(Quat::FromToRotation(Vec3::UP, up));
}

void Transform::SetForward(const Vector3& forward) {
    SetRotation(Quat::LookRotation(forward));
}

void Transform::LookAt(const Vector3& point, const Vector3& up) {
    // A point at the transform's own position gives no direction, so the rotation then stays as it
    // is.
    if (point != Position()) SetRotation(Quat::LookRotation(point - Position(), up));
}

void Transform::Rotate(const Quaternion& rotation) {
    SetLocalRotation(_localRotation * rotation);
}

void Transform::RotateInWorld(const Quaternion& rotation) {
    SetRotation(rotation * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = Quat::AngleAxis(degrees, axis);
    // Both arguments are worked out from the old pose before `SetPose` changes anything. Half a
    // turn about the y axis through (1, 0, 0) takes a position of (3, 0, 0) to (-1, 0, 0).
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Mat4::MultiplyPoint(LocalToWorld(), point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    // Recurses to the root first, then each node on the way down undoes its position, rotation and
    // scale in that order. With position 1, scale 2 and no turn, 5 becomes 4 and then 2. No matrix
    // is inverted, so a scale of 0 needs no special path.
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    const Vector3 moved = inParent - _localPosition;
    // Most nodes between a scene's root and what stands in it are not turned or scaled. Turning by no rotation gives
    // back every coordinate but a zero, whose sign the turn may flip, and an infinite one, which it makes undefined;
    // dividing by 1 gives back every number. So such a node passes the point on as the full sum would, bit for bit.
    const bool unturned = _localRotation.w == 1 && _localRotation.x == 0 && _localRotation.y == 0 &&
                          _localRotation.z == 0 && Plain(moved.x) && Plain(moved.y) && Plain(moved.z);
    const Vector3 turned = unturned ? moved : Quat::Inverse(_localRotation) * moved;
    // An exact comparison, as the tolerant one would also skip the division for a scale that is
    // merely close to 1.
    return Identical(_localScale, Vec3::ONE) ? turned : DivideOrZero(turned, _localScale);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quat::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return Mat4::MultiplyVector(LocalToWorld(), vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    // The position is not subtracted: a vector has no place, only direction and length.
    const Vector3 inParent = _parent ? _parent->InverseTransformVector(vector) : vector;
    return DivideOrZero(Quat::Inverse(_localRotation) * inParent, _localScale);
}

Ref<Transform> Transform::Root() {
    return _parent ? _parent->Root() : this;
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPose) {
    Transform* oldParent = _parent;
    if (parent.Get() == oldParent || Destroyed()) return;
    if (parent && parent->IsChildOf(this)) throw std::invalid_argument("An object cannot be moved under itself");

    // Read before the link, because afterwards the same calls would answer for the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    SceneGraph::Link(*_object, parent.Get(), SceneGraph::SceneOf(*_object));
    if (keepWorldPose) {
        SetPose(position, rotation);
        // A world scale of 6 under a parent of 3 is stored as 2.
        SetLocalScale(_parent ? DivideOrZero(scale, _parent->LossyScale()) : scale);
    }
    SceneGraph::AfterMove(*_object, oldParent);
}

bool Transform::IsChildOf(Ref<Transform> ancestor) const {
    return this == ancestor.Get() || (_parent && _parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Child(int index) const {
    return _children.at(index);
}

std::vector<Ref<Transform>> Transform::Children() const {
    return {_children.begin(), _children.end()};
}

int Transform::SiblingIndex() const {
    if (!_parent) return 0;
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    index = std::clamp(index, 0, _parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    auto& siblings = _parent->_children;
    // Taken out first, so `index` counts in the list without this node: moving A to 2 in A, B, C
    // leaves B, C and then gives B, C, A.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    TreeChanges::Note();
    SceneGraph::NotifyChildrenChanged(_parent);
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->ChildCount() - 1);
}

void Transform::AddObserver(TransformObserver* observer) {
    _observers.push_back(observer);
}

// An observer added twice is called twice, and one call here removes both entries.
void Transform::RemoveObserver(TransformObserver* observer) {
    std::erase(_observers, observer);
}
