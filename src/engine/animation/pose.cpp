/*
 * Connects animated properties with the scene objects they move. Construction binds each property
 * to a slot, which knows the component and how to read and write the value, and records the
 * present value as rest. Slots, rest values and the value lists passed around all run parallel to
 * the property list, and a channel picks its entry by that index. Sample fills such a list from a
 * clip, Blend mixes two of them, and Write puts one into the objects. A property that cannot be
 * bound keeps its place with access None and has no effect.
 */
#include "engine/animation/pose.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/math/color.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace {

using Kind = AnimatedProperty::Kind;

Vector4 Packed(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// The vector holds w last, but the quaternion's constructor takes it first.
Quaternion Unpacked(Vector4 value) {
    return {value.w, value.x, value.y, value.z};
}

// Bit n of the mask stands for component n: 0b0101 copies x and z and leaves y and w alone.
void CopyAxes(Vector4& to, Vector4 from, unsigned axes) {
    for (int axis = 0; axis < 4; ++axis) {
        if (axes >> axis & 1) to[axis] = from[axis];
    }
}

SceneObject* NodeOf(const AnimatedProperty& property, SceneObject& root) {
    return property.node.empty() ? &root : root.Find(property.node).Get();
}

bool NeedsCanvasGroup(const AnimatedProperty& property, const SceneObject& node) {
    return property.component == "CanvasGroup" && !node.GetComponent<CanvasGroup>();
}

/// The component of the named class; for the name of a base class, the first that has the field.
Component* OwnerOf(const AnimatedProperty& property, const SceneObject& node) {
    const RegisteredType* type = TypeRegistry::Find(property.component);
    for (const auto& owned : node.Components()) {
        // An exact match of the class is looked for among all components first, so that it wins
        // over an earlier component that merely has a field of the same name.
        if (Component& component = *owned; type && typeid(component) == *type->type) return &component;
    }
    // BindField accepts "enabled" on any component, so the field cannot tell which one is meant,
    // and only an exact class will do.
    if (property.field == "enabled") return nullptr;
    for (const auto& component : node.Components()) {
        if (FindField(*component, property.field)) return component.get();
    }
    return nullptr;
}

}  // namespace

Pose::Pose(std::span<const AnimatedProperty> properties, SceneObject& root) {
    for (const AnimatedProperty& property : properties) {
        // The slot is added even when the node is missing, so that indices stay in step with the
        // properties.
        Slot& slot = _slots.emplace_back();
        if (SceneObject* node = NodeOf(property, root)) {
            // The group has to exist before Bind looks for it. Validate changes nothing and
            // therefore just passes over a missing one.
            if (NeedsCanvasGroup(property, *node)) node->AddComponent<CanvasGroup>();
            slot = Bind(property, *node);
            // Bind returns a fresh slot whose mask is 0, so the axes can only be set afterwards.
            slot.axes = property.axes;
        }
        _rest.push_back(slot.Read());
    }
}

void Pose::Validate(std::span<const AnimatedProperty> properties, SceneObject& root,
                    std::vector<std::string>& problems) {
    // An empty list counts as found, which also keeps properties[0] below from being read when
    // there is none.
    bool anyFound = properties.empty();
    for (const AnimatedProperty& property : properties) {
        SceneObject* node = NodeOf(property, root);
        anyFound |= node != nullptr;
        if (!node || NeedsCanvasGroup(property, *node) || Bind(property, *node).access != Access::None) continue;
        problems.push_back(Format("{0} has no {1}.{2} to animate", node->Name(), property.component, property.field));
    }
    if (!anyFound) problems.push_back(Format("none of the animated nodes exists, such as {0}", properties[0].node));
}

Pose::Slot Pose::Bind(const AnimatedProperty& property, SceneObject& node) {
    const Ref<Transform> transform = node.GetTransform();
    switch (property.kind) {
        case Kind::Position:
            return {transform.Is<RectTransform>() ? Access::AnchoredPosition : Access::Position, transform};
        case Kind::Rotation: return {Access::Rotation, transform};
        case Kind::Scale: return {Access::Scale, transform};
        case Kind::Active: return {Access::Active, transform};
        case Kind::Field: break;
    }
    Component* owner = OwnerOf(property, node);
    return owner ? BindField(*owner, property.field) : Slot{};
}

// The slot keeps a raw address inside the component, valid only while target is alive. A missing
// field or one of an unsupported type gives an empty slot, which Validate reports as a problem.
Pose::Slot Pose::BindField(Component& component, std::string_view name) {
    if (name == "enabled") return {Access::Enabled, &component};
    const auto field = FindField(component, name);
    if (!field) return {};
    if (field->As<int>()) return {Access::Integer, &component, field->address};
    if (field->As<bool>()) return {Access::Flag, &component, field->address};
    if (field->As<float>()) return {Access::Floats, &component, field->address, 1};
    if (field->As<Vector2>()) return {Access::Floats, &component, field->address, 2};
    if (field->As<Vector3>()) return {Access::Floats, &component, field->address, 3};
    if (field->As<Vector4>() || field->As<Color>()) return {Access::Floats, &component, field->address, 4};
    return {};
}

// Unless access is None, the target must be alive, as it is not checked here. Both Write methods
// check it before they call this.
Vector4 Pose::Slot::Read() const {
    Component* component = target.Get();
    const auto transform = [component] { return static_cast<Transform*>(component); };
    Vector4 value;
    switch (access) {
        case Access::None: break;
        case Access::Position: return {transform()->LocalPosition(), 0};
        case Access::AnchoredPosition: return {static_cast<RectTransform*>(component)->AnchoredPosition(), 0, 0};
        case Access::Rotation: return Packed(transform()->LocalRotation());
        case Access::Scale: return {transform()->LocalScale(), 0};
        case Access::Active: return Vector4(component->IsActive() ? 1 : 0);
        case Access::Enabled: return Vector4(component->Enabled() ? 1 : 0);
        case Access::Integer: return Vector4(static_cast<float>(*static_cast<int*>(field)));
        case Access::Flag: return Vector4(*static_cast<bool*>(field) ? 1 : 0);
        case Access::Floats: std::memcpy(&value.x, field, floatCount * sizeof(float));
    }
    return value;
}

void Pose::Slot::Write(Vector4 value) const {
    Component* component = target.Get();
    if (!component) return;
    // Most slots are turns, written whole: read and compared without the turns through the other kinds.
    if (access == Access::Rotation) {
        Transform& transform = *static_cast<Transform*>(component);
        if (value != Packed(transform.LocalRotation())) transform.SetLocalRotation(Unpacked(value));
        return;
    }
    const Vector4 present = Read();
    // Components that the property does not animate, or that the target cannot hold, take their
    // present value, so they neither change anything nor spoil the comparison below. For a Vector2
    // field with mask 0b0001 the two parts cover y, z and w, and only x can differ.
    CopyAxes(value, present, ~axes | (access == Access::Floats ? ~0u << floatCount : 8));
    // Nothing is set or announced for a value that stays the same.
    if (value == present) return;

    const auto transform = [component] { return static_cast<Transform*>(component); };
    switch (access) {
        case Access::None: return;
        case Access::Position: return transform()->SetLocalPosition(value);
        case Access::AnchoredPosition: return static_cast<RectTransform*>(component)->SetAnchoredPosition(value);
        case Access::Rotation: return transform()->SetLocalRotation(Unpacked(value));
        case Access::Scale: return transform()->SetLocalScale(value);
        // Blending may leave a switch between 0 and 1; it counts as on above one half.
        case Access::Active: return component->SetActive(value.x > 0.5f);
        case Access::Enabled: return component->SetEnabled(value.x > 0.5f);
        case Access::Integer: *static_cast<int*>(field) = Math::RoundToInt(value.x); break;
        case Access::Flag: *static_cast<bool*>(field) = value.x > 0.5f; break;
        case Access::Floats: std::memcpy(field, &value.x, floatCount * sizeof(float)); break;
    }
    // Only the cases that wrote straight into the field's memory get here, as the component cannot
    // notice those by itself. The setters have returned already.
    component->OnFieldsChanged();
}

Vector4 Pose::Sample(const AnimationChannel& channel, float place) const {
    const Access access = _slots[channel.property].access;
    const Vector4 rest = _rest[channel.property];
    Vector4 value = rest;
    if (channel.relative) {
        // A relative channel starts from the value that changes nothing, 1 for a factor and 0 for
        // an offset, so axes without a track keep their rest value.
        value = Vector4(access == Access::Scale ? 1 : 0);
    } else if (access == Access::Rotation) {
        // Tracks give rotations as Euler angles, so the rest rotation is turned into angles too,
        // and axes without a track keep theirs.
        value = {Quat::EulerAngles(Unpacked(rest)), 0};
    }
    for (const AnimationTrack& track : channel.tracks) CopyAxes(value, track.Sample(place), track.axes);

    if (access == Access::Rotation) {
        const Quaternion turn = Quat::Euler(Vector3(value));
        // The order matters: the turn is applied within the rest rotation, about the object's own
        // axes at rest.
        return Packed(channel.relative ? Unpacked(rest) * turn : turn);
    }
    if (!channel.relative) return value;
    // At a rest of 2, a track value of 1.5 gives a scale of 3 but a position of 3.5.
    return access == Access::Scale ? rest * value : rest + value;
}

void Pose::Sample(const AnimationClip& clip, double time, std::vector<Vector4>& values) const {
    const float place = clip.Place(time);
    for (const AnimationChannel& channel : clip.channels) {
        // The list must already have an entry for each property; those the clip does not animate
        // keep what the caller put there.
        if (_slots[channel.property].access != Access::None) values[channel.property] = Sample(channel, place);
    }
}

void Pose::Blend(std::vector<Vector4>& values, const std::vector<Vector4>& towards, float share) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (_slots[i].access == Access::Rotation) {
            // Rotations are mixed as quaternions; the rest goes component by component, so 2
            // towards 6 with a share of 0.25 gives 3.
            values[i] = Packed(Quat::Lerp(Unpacked(values[i]), Unpacked(towards[i]), share));
        } else {
            values[i] += (towards[i] - values[i]) * share;
        }
    }
}

void Pose::Write(const std::vector<Vector4>& values) const {
    // Holds copies of the slots, because a hook run by the first switch may already change or
    // destroy this pose; the last loop must not touch any member.
    std::vector<std::pair<Slot, Vector4>> switches;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const Slot& slot = _slots[i];
        if (slot.access != Access::Active && slot.access != Access::Enabled) {
            slot.Write(values[i]);
        } else if (slot.target && slot.Read().x != values[i].x) {
            switches.emplace_back(slot, values[i]);
        }
    }
    // Slot::Write looks at the target again, so an object destroyed by an earlier switch is
    // skipped.
    for (const auto& [slot, value] : switches) slot.Write(value);
}

void Pose::Show(const AnimationClip& clip, double time) const {
    // Starting from the rest values brings back whatever this clip does not animate.
    std::vector<Vector4> values = _rest;
    Sample(clip, time, values);
    Write(values);
}
