/*
 * Supplies the ready-made tweens for transforms and UI elements. They pair a getter with a setter,
 * which `Drive` wraps in a starter: the getter runs once when the tween begins, and the setter
 * then receives a value for each progress. `Towards` heads for a fixed end value, while punches
 * and `LocalRotateBy` work out an offset from the start value. Since the start is read late, a
 * tween queued in a sequence sets out from wherever the earlier ones left its target.
 */
#include "engine/animation/tween.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"

namespace {

template <class Value>
Value Between(Value from, Value to, float progress) {
    // The sum could miss `to` by rounding, so the end is set exactly. Progress may exceed 1 with
    // an ease that overshoots.
    return progress == 1 ? to : from + (to - from) * progress;
}

// Chosen over the template for rotations, which move along an arc and not by component.
Quaternion Between(Quaternion from, Quaternion to, float progress) {
    return Quat::SlerpUnclamped(from, to, progress);
}

/// A tween that reads a property when it starts, and then sets it to `course(start value, progress)`.
template <class Target, class Get, class Set, class Course>
Tween Drive(Ref<Target> target, Get get, Set set, float duration, Course course) {
    return Tween::Custom(target.GetLifetime(), duration, [=] {
        // The outer lambda is the starter and the inner one shows each step. `start` is kept in
        // the inner one, so loops reuse it.
        return [=, start = std::invoke(get, *target)](float t) { std::invoke(set, *target, course(start, t)); };
    });
}

template <class Target, class Get, class Set, class Value>
Tween Towards(Ref<Target> target, Get get, Set set, Value to, float duration) {
    return Drive(target, get, set, duration,
                 [to](Value start, float progress) { return Between(start, to, progress); });
}

Tween AnchoredMoveAlong(Ref<RectTransform> target, int axis, float to, float duration) {
    const auto get = [axis](const RectTransform& rect) { return rect.AnchoredPosition()[axis]; };
    const auto set = [axis](RectTransform& rect, float value) {
        // The position is read anew on each step and one axis replaced, so an X and a Y tween can
        // run on the same target together.
        Vector2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return Towards(target, get, set, to, duration);
}

/// Swings from 0 to 1, to and fro with less and less strength, and back to 0.
class PunchCourse {
public:
    // Takes at least 2 swings, because with 1 every peak would be 0 and nothing would move. Ten
    // vibrations per second over 0.5 seconds make 5.
    PunchCourse(float duration, int vibrations, float elasticity)
        : _swings(Math::Max(2, static_cast<int>(static_cast<float>(vibrations) * duration))),
          _elasticity(Math::Clamp01(elasticity)) {}

    float operator()(float progress) const {
        const float place = Math::Clamp01(progress) * static_cast<float>(_swings);
        const int swing = static_cast<int>(place);
        // Each swing eases from one peak to the next. With 5 swings, progress 0.1 is halfway
        // through the first, where `OutQuad` has covered 0.75 of the way from 0 to 1. At progress
        // 1 both peaks are 0.
        return Math::Lerp(Peak(swing), Peak(swing + 1), Eased(Ease::OutQuad, place - static_cast<float>(swing)));
    }

private:
    float Peak(int index) const {
        if (index == 0 || index >= _swings) return 0;
        // With 5 swings and an elasticity of 1 the peaks are 0, 1, -0.8, 0.6, -0.4 and 0. An
        // elasticity of 0 keeps the even ones at the start value.
        const float strength = 1 - static_cast<float>(index - 1) / static_cast<float>(_swings);
        return index % 2 == 1 ? strength : -strength * _elasticity;
    }

    int _swings;
    float _elasticity;
};

template <class Get, class Set>
Tween Punch(Ref<Transform> target, Get get, Set set, Vector3 punch, float duration, PunchCourse course) {
    // The course eases each swing itself, so the overall ease is linear; the default `OutQuad`
    // would crowd the swings into the beginning.
    return Drive(target, get, set, duration, [=](Vector3 start, float t) { return start + punch * course(t); })
        .SetEase(Ease::Linear);
}

}  // namespace

Tween Tween::Move(Ref<Transform> target, Vector3 to, float duration) {
    return Towards(target, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween Tween::LocalMove(Ref<Transform> target, Vector3 to, float duration) {
    return Towards(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween Tween::Rotate(Ref<Transform> target, Quaternion to, float duration) {
    return Towards(target, &Transform::Rotation, &Transform::SetRotation, to, duration);
}

Tween Tween::LocalRotate(Ref<Transform> target, Quaternion to, float duration) {
    return Towards(target, &Transform::LocalRotation, &Transform::SetLocalRotation, to, duration);
}

Tween Tween::LocalRotateBy(Ref<Transform> target, Vector3 degrees, float duration) {
    // The angles are scaled before they become a quaternion, so 720 degrees make two full turns.
    return Drive(target, &Transform::LocalRotation, &Transform::SetLocalRotation, duration,
                 [degrees](Quaternion start, float progress) { return start * Quat::Euler(degrees * progress); });
}

Tween Tween::Scale(Ref<Transform> target, Vector3 to, float duration) {
    return Towards(target, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Tween::Scale(Ref<Transform> target, float to, float duration) {
    return Scale(target, Vector3(to), duration);
}

Tween Tween::PunchScale(Ref<Transform> target, Vector3 punch, float duration, int vibrations, float elasticity) {
    return Punch(target, &Transform::LocalScale, &Transform::SetLocalScale, punch, duration,
                 {duration, vibrations, elasticity});
}

Tween Tween::PunchPosition(Ref<Transform> target, Vector3 punch, float duration, int vibrations, float elasticity) {
    return Punch(target, &Transform::LocalPosition, &Transform::SetLocalPosition, punch, duration,
                 {duration, vibrations, elasticity});
}

Tween Tween::PunchRotation(Ref<Transform> target, Vector3 degrees, float duration, int vibrations, float elasticity) {
    // Works on Euler angles because a punch adds a vector to its start value.
    return Punch(target, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, degrees, duration,
                 {duration, vibrations, elasticity});
}

Tween Tween::AnchoredMove(Ref<RectTransform> target, Vector2 to, float duration) {
    return Towards(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

Tween Tween::AnchoredMoveX(Ref<RectTransform> target, float to, float duration) {
    return AnchoredMoveAlong(target, 0, to, duration);
}

Tween Tween::AnchoredMoveY(Ref<RectTransform> target, float to, float duration) {
    return AnchoredMoveAlong(target, 1, to, duration);
}

Tween Tween::Size(Ref<RectTransform> target, Vector2 to, float duration) {
    return Towards(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

Tween Tween::Tint(Ref<Graphic> target, Color to, float duration) {
    return Towards(target, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Tween Tween::Fade(Ref<Graphic> target, float alpha, float duration) {
    return Towards(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Tween::Fade(Ref<CanvasGroup> target, float alpha, float duration) {
    return Towards(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Tween::Fill(Ref<Image> target, float to, float duration) {
    // An ease such as `OutBack` hands the setter values beyond `to` for a while.
    return Towards(target, &Image::FillAmount, &Image::SetFillAmount, to, duration);
}
