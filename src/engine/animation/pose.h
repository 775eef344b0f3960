#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"

class Component;
class SceneObject;

/// Ties a list of animated properties to the objects below one root. Values travel as four numbers a property, a
/// rotation as its quaternion.
class Pose {
public:
    /// What it finds now is the rest pose.
    Pose(std::span<const AnimatedProperty> properties, SceneObject& root);

    /// Adds the tracks that name an existing node but no field of it, and a list of which nothing can be found.
    static void Validate(std::span<const AnimatedProperty> properties, SceneObject& root,
                         std::vector<std::string>& problems);

    const std::vector<Vector4>& Rest() const { return _rest; }

    /// Overwrites the values that the clip animates, at a time in plays.
    void Sample(const AnimationClip& clip, double time, std::vector<Vector4>& values) const;
    void Blend(std::vector<Vector4>& values, const std::vector<Vector4>& towards, float share) const;

    /// Switches objects and components last, since their hooks may do anything, even to this pose.
    void Write(const std::vector<Vector4>& values) const;
    /// Writes one clip alone.
    void Show(const AnimationClip& clip, double time) const;

private:
    enum class Access { None, Position, AnchoredPosition, Rotation, Scale, Active, Enabled, Floats, Integer, Flag };

    struct Slot {
        Vector4 Read() const;
        void Write(Vector4 value) const;

        Access access = Access::None;
        Ref<Component> target;
        void* field = nullptr;
        int floatCount = 0;
        unsigned axes = 0;
    };

    static Slot Bind(const AnimatedProperty& property, SceneObject& node);
    static Slot BindField(Component& component, std::string_view name);
    Vector4 Sample(const AnimationChannel& channel, float place) const;

    std::vector<Slot> _slots;
    std::vector<Vector4> _rest;
};
