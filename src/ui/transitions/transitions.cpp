/*
 * Builds each kind of transition by giving the base class a function that writes one property. The
 * eased constructors pass a duration and a function that mixes start and end by a factor; the
 * curve-driven ones pass no duration and write the curve's value itself. The functions capture the
 * target, start and end by copy, so they stay valid after the constructor returns. They use the
 * target without a check and rely on its lifetime, passed alongside, to end the run first.
 */
#include "ui/transitions/transitions.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"

namespace {

using Axis = CustomTransition::Axis;

// Does not clamp the factor, so a curve that rises above 1 overshoots: from 10 to 20, a factor of
// 1.1 gives 21.
template <class Value>
Value Blend(const Value& start, const Value& end, float factor) {
    return start + (end - start) * factor;
}

// Replaces one component and leaves the others, or sets all three for All. Subtracting X turns the
// axis into an index, X giving 0, Y 1 and Z 2, which needs the three to stay in that order in the
// enum.
Vector3 WithAxis(Vector3 vector, Axis axis, float value) {
    if (axis == Axis::All) return Vector3(value);
    vector[static_cast<int>(axis) - static_cast<int>(Axis::X)] = value;
    return vector;
}

// For {3, 4} and the value 9, X gives {9, 4}, Y gives {3, 9} and All gives {9, 9}. Z also sets
// both components.
Vector2 WithAxis(Vector2 vector, Axis axis, float value) {
    return {axis == Axis::Y ? vector.x : value, axis == Axis::X ? vector.y : value};
}

}  // namespace

// Has no property to write, hence the empty lifetime and the update that does nothing; the run
// only counts time until the callback.
TransitionWait::TransitionWait(float duration, Action<> callback)
    : CustomTransition({}, duration, Curves::linear, std::move(callback), Type::Linear, [](float) {}) {}

TransitionPosition::TransitionPosition(Ref<Transform> target, float duration, Vector3 start, Vector3 end,
                                       const Curve& curve, Action<> callback, Type type)
    : CustomTransition(target.GetLifetime(), duration, curve, std::move(callback), type,
                       [=](float factor) { target->SetPosition(Blend(start, end, factor)); }) {}

// Reads the position again each frame, so something else may move the other axes meanwhile.
TransitionPosition::TransitionPosition(Ref<Transform> target, Axis axis, const Curve& curve, Action<> callback,
                                       Type type)
    : CustomTransition(target.GetLifetime(), curve, std::move(callback), type,
                       [=](float value) { target->SetPosition(WithAxis(target->Position(), axis, value)); }) {}

// Writes the position relative to the parent, so a moving parent carries the target along during
// the run.
TransitionLocalPosition::TransitionLocalPosition(Ref<Transform> target, float duration, Vector3 start, Vector3 end,
                                                 const Curve& curve, Action<> callback, Type type)
    : CustomTransition(target.GetLifetime(), duration, curve, std::move(callback), type,
                       [=](float factor) { target->SetLocalPosition(Blend(start, end, factor)); }) {}

TransitionLocalPosition::TransitionLocalPosition(Ref<Transform> target, Axis axis, const Curve& curve,
                                                 Action<> callback, Type type)
    : CustomTransition(target.GetLifetime(), curve, std::move(callback), type,
                       [=](float value) { target->SetLocalPosition(WithAxis(target->LocalPosition(), axis, value)); }) {
}

// Turns along the arc between the two rotations instead of blending their components, and goes
// past the end when the curve exceeds 1.
TransitionRotation::TransitionRotation(Ref<Transform> target, float duration, Quaternion start, Quaternion end,
                                       const Curve& curve, Action<> callback, Type type)
    : CustomTransition(target.GetLifetime(), duration, curve, std::move(callback), type,
                       [=](float factor) { target->SetRotation(Quat::SlerpUnclamped(start, end, factor)); }) {}

// The other two angles are read back from the target each frame. Because the curve gives degrees,
// it can describe several full turns, such as 0 to 720, which a start and an end quaternion cannot
// express.
TransitionRotation::TransitionRotation(Ref<Transform> target, Axis axis, const Curve& curve, Action<> callback,
                                       Type type)
    : CustomTransition(target.GetLifetime(), curve, std::move(callback), type,
                       [=](float value) { target->SetEulerAngles(WithAxis(target->EulerAngles(), axis, value)); }) {}

TransitionLocalRotation::TransitionLocalRotation(Ref<Transform> target, float duration, Quaternion start,
                                                 Quaternion end, const Curve& curve, Action<> callback, Type type)
    : CustomTransition(target.GetLifetime(), duration, curve, std::move(callback), type,
                       [=](float factor) { target->SetLocalRotation(Quat::SlerpUnclamped(start, end, factor)); }) {}

// The same per-axis write as in TransitionRotation, but on the angles relative to the parent.
TransitionLocalRotation::TransitionLocalRotation(Ref<Transform> target, Axis axis, const Curve& curve,
                                                 Action<> callback, Type type)
    : CustomTransition(target.GetLifetime(), curve, std::move(callback), type, [=](float value) {
          target->SetLocalEulerAngles(WithAxis(target->LocalEulerAngles(), axis, value));
      }) {}

TransitionLocalScale::TransitionLocalScale(Ref<Transform> target, float duration, Vector3 start, Vector3 end,
                                           const Curve& curve, Action<> callback, Type type)
    : CustomTransition(target.GetLifetime(), duration, curve, std::move(callback), type,
                       [=](float factor) { target->SetLocalScale(Blend(start, end, factor)); }) {}

TransitionLocalScale::TransitionLocalScale(Ref<Transform> target, Axis axis, const Curve& curve, Action<> callback,
                                           Type type)
    : CustomTransition(target.GetLifetime(), curve, std::move(callback), type,
                       [=](float value) { target->SetLocalScale(WithAxis(target->LocalScale(), axis, value)); }) {}

// A curve value of 1.2 sets all three axes to 1.2, whatever the scale was before.
TransitionLocalScale::TransitionLocalScale(Ref<Transform> target, const Curve& curve, Action<> callback, Type type)
    : TransitionLocalScale(target, Axis::All, curve, std::move(callback), type) {}

TransitionAnchoredPosition::TransitionAnchoredPosition(Ref<RectTransform> target, float duration, Vector2 start,
                                                       Vector2 end, const Curve& curve, Action<> callback, Type type)
    : CustomTransition(target.GetLifetime(), duration, curve, std::move(callback), type,
                       [=](float factor) { target->SetAnchoredPosition(Blend(start, end, factor)); }) {}

// Uses the two-component WithAxis, so X or Y leaves the other coordinate as it is found each
// frame.
TransitionAnchoredPosition::TransitionAnchoredPosition(Ref<RectTransform> target, Axis axis, const Curve& curve,
                                                       Action<> callback, Type type)
    : CustomTransition(target.GetLifetime(), curve, std::move(callback), type, [=](float value) {
          target->SetAnchoredPosition(WithAxis(target->AnchoredPosition(), axis, value));
      }) {}

// Width and height share the one factor, so they arrive together.
TransitionSizeDelta::TransitionSizeDelta(Ref<RectTransform> target, float duration, Vector2 start, Vector2 end,
                                         const Curve& curve, Action<> callback, Type type)
    : CustomTransition(target.GetLifetime(), duration, curve, std::move(callback), type,
                       [=](float factor) { target->SetSizeDelta(Blend(start, end, factor)); }) {}

// Blend works on plain floats here: from 0.2 to 1, a factor of 0.5 gives 0.6.
TransitionTextAlpha::TransitionTextAlpha(Ref<Text> target, float duration, float start, float end, const Curve& curve,
                                         Action<> callback, Type type)
    : CustomTransition(target.GetLifetime(), duration, curve, std::move(callback), type,
                       [=](float factor) { target->SetAlpha(Blend(start, end, factor)); }) {}

// The curve's value is the alpha itself, with no start or end to blend.
TransitionTextAlpha::TransitionTextAlpha(Ref<Text> target, const Curve& curve, Action<> callback, Type type)
    : CustomTransition(target.GetLifetime(), curve, std::move(callback), type,
                       [=](float value) { target->SetAlpha(value); }) {}

// Uses Lerp instead of Blend, so a factor above 1 from an overshooting curve stops at the end
// colour.
TransitionGraphicColor::TransitionGraphicColor(Ref<Graphic> target, float duration, Color start, Color end,
                                               const Curve& curve, Action<> callback, Type type)
    : CustomTransition(target.GetLifetime(), duration, curve, std::move(callback), type,
                       [=](float factor) { target->SetColor(Lerp(start, end, factor)); }) {}

// The clamp in Lerp keeps the fill between start and end even where the curve leaves the range
// from 0 to 1.
TransitionImageFill::TransitionImageFill(Ref<Image> target, float duration, float start, float end, const Curve& curve,
                                         Action<> callback, Type type)
    : CustomTransition(target.GetLifetime(), duration, curve, std::move(callback), type,
                       [=](float factor) { target->SetFillAmount(Math::Lerp(start, end, factor)); }) {}

TransitionCanvasGroupAlpha::TransitionCanvasGroupAlpha(Ref<CanvasGroup> target, float duration, float start, float end,
                                                       const Curve& curve, Action<> callback, Type type)
    : CustomTransition(target.GetLifetime(), duration, curve, std::move(callback), type,
                       [=](float factor) { target->SetAlpha(Blend(start, end, factor)); }) {}

// Writes the curve's value straight to the group, so the keys are alphas and not easing factors.
TransitionCanvasGroupAlpha::TransitionCanvasGroupAlpha(Ref<CanvasGroup> target, const Curve& curve, Action<> callback,
                                                       Type type)
    : CustomTransition(target.GetLifetime(), curve, std::move(callback), type,
                       [=](float value) { target->SetAlpha(value); }) {}
