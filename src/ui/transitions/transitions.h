/*
 * Gives callers a value type for each property that can be animated, while the timing, the loop
 * and the callback come from CustomTransition. The constructors fall into two families: a duration
 * with a start and an end, or a curve without a duration, which then lasts until its last key. A
 * kind must hold no fields of its own, because GetTransition copies only the base part into the
 * routine; whatever the update needs has to be captured in the function handed to the base.
 */
#pragma once

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "foundation/utilities/curves.h"
#include "ui/transitions/custom_transition.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
class Transform;

// Each kind eases from a start to an end over a duration. Those that also take just a curve show its values as they
// are.

/// A pure delay.
class TransitionWait : public CustomTransition {
public:
    // The wait is tied to no target, so what the callback uses must still exist when the delay is
    // over.
    TransitionWait(float duration, Action<> callback);
};

/// A world position.
class TransitionPosition : public CustomTransition {
public:
    // The target's position at the time of the call is not read, so it jumps to the start on the
    // first step.
    TransitionPosition(Ref<Transform> target, float duration, Vector3 start, Vector3 end,
                       const Curve& curve = Curves::smooth, Action<> callback = {}, Type type = Type::Linear);
    // Keys of 1 at 0 s and 3 at 0.4 s take the axis from 1 to 3 in 0.4 s. The curve has no default
    // here, since it alone sets both the timing and the values.
    TransitionPosition(Ref<Transform> target, Axis axis, const Curve& curve, Action<> callback = {},
                       Type type = Type::Linear);
};

// Start, end and curve values are relative to the parent, so they hold wherever the parent stands.
class TransitionLocalPosition : public CustomTransition {
public:
    TransitionLocalPosition(Ref<Transform> target, float duration, Vector3 start, Vector3 end,
                            const Curve& curve = Curves::smooth, Action<> callback = {}, Type type = Type::Linear);
    TransitionLocalPosition(Ref<Transform> target, Axis axis, const Curve& curve, Action<> callback = {},
                            Type type = Type::Linear);
};

/// A world rotation. A driving curve gives Euler degrees.
class TransitionRotation : public CustomTransition {
public:
    TransitionRotation(Ref<Transform> target, float duration, Quaternion start, Quaternion end,
                       const Curve& curve = Curves::smooth, Action<> callback = {}, Type type = Type::Linear);
    TransitionRotation(Ref<Transform> target, Axis axis, const Curve& curve, Action<> callback = {},
                       Type type = Type::Linear);
};

// A rotation relative to the parent. The eased form turns along the arc; the curve form sets one
// Euler angle in degrees, or all three with All.
class TransitionLocalRotation : public CustomTransition {
public:
    TransitionLocalRotation(Ref<Transform> target, float duration, Quaternion start, Quaternion end,
                            const Curve& curve = Curves::smooth, Action<> callback = {}, Type type = Type::Linear);
    TransitionLocalRotation(Ref<Transform> target, Axis axis, const Curve& curve, Action<> callback = {},
                            Type type = Type::Linear);
};

class TransitionLocalScale : public CustomTransition {
public:
    TransitionLocalScale(Ref<Transform> target, float duration, Vector3 start, Vector3 end,
                         const Curve& curve = Curves::smooth, Action<> callback = {}, Type type = Type::Linear);
    TransitionLocalScale(Ref<Transform> target, Axis axis, const Curve& curve, Action<> callback = {},
                         Type type = Type::Linear);
    // Sets the three axes to one value, so a target that was stretched loses its proportions.
    TransitionLocalScale(Ref<Transform> target, const Curve& curve, Action<> callback = {}, Type type = Type::Linear);
};

class TransitionAnchoredPosition : public CustomTransition {
public:
    TransitionAnchoredPosition(Ref<RectTransform> target, float duration, Vector2 start, Vector2 end,
                               const Curve& curve = Curves::smooth, Action<> callback = {}, Type type = Type::Linear);
    TransitionAnchoredPosition(Ref<RectTransform> target, Axis axis, const Curve& curve, Action<> callback = {},
                               Type type = Type::Linear);
};

// Eased only, with both dimensions at once; one that should stay as it is takes the same value in
// start and end.
class TransitionSizeDelta : public CustomTransition {
public:
    TransitionSizeDelta(Ref<RectTransform> target, float duration, Vector2 start, Vector2 end,
                        const Curve& curve = Curves::smooth, Action<> callback = {}, Type type = Type::Linear);
};

// Changes the alpha alone, unlike TransitionGraphicColor, which writes a whole colour.
class TransitionTextAlpha : public CustomTransition {
public:
    TransitionTextAlpha(Ref<Text> target, float duration, float start, float end, const Curve& curve = Curves::smooth,
                        Action<> callback = {}, Type type = Type::Linear);
    TransitionTextAlpha(Ref<Text> target, const Curve& curve, Action<> callback = {}, Type type = Type::Linear);
};

/// Never overshoots.
class TransitionGraphicColor : public CustomTransition {
public:
    TransitionGraphicColor(Ref<Graphic> target, float duration, Color start, Color end,
                           const Curve& curve = Curves::smooth, Action<> callback = {}, Type type = Type::Linear);
};

/// Never overshoots.
class TransitionImageFill : public CustomTransition {
public:
    TransitionImageFill(Ref<Image> target, float duration, float start, float end, const Curve& curve = Curves::smooth,
                        Action<> callback = {}, Type type = Type::Linear);
};

// Fades everything under the group through one value, without a transition for each child.
class TransitionCanvasGroupAlpha : public CustomTransition {
public:
    TransitionCanvasGroupAlpha(Ref<CanvasGroup> target, float duration, float start, float end,
                               const Curve& curve = Curves::smooth, Action<> callback = {}, Type type = Type::Linear);
    TransitionCanvasGroupAlpha(Ref<CanvasGroup> target, const Curve& curve, Action<> callback = {},
                               Type type = Type::Linear);
};
