/*
 * Turns a set of cogs, either by a slider value or by an idle spin, while keeping the masked
 * transforms from turning with them. Initialize records the starting poses that both modes rely
 * on, so it has to run first. After each turn the masked transforms are put back in place.
 */
#include "refining/popups/refinery_cog_animator.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "foundation/animation/anim_hash.h"

REGISTER_COMPONENT(RefineryCogAnimator);

namespace {

constexpr float ARROW_FADE_DURATION = 0.15f;

}  // namespace

void RefineryCogAnimator::Describe(Fields& fields) {
    fields("cogRotationSpeed", cogRotationSpeed);
    fields("parent", parent);
    fields("cogSpinningPartRectTransforms", cogSpinningPartRectTransforms);
    fields("maskedTransforms", maskedTransforms);
    fields.Optional("arrowAnimator", arrowAnimator);
    fields.Optional("arrowCanvasGroup", arrowCanvasGroup);
}

void RefineryCogAnimator::Initialize() {
    _initialEulerAngles.clear();
    for (const Ref<Transform>& part : cogSpinningPartRectTransforms)
        _initialEulerAngles.push_back(part->LocalEulerAngles());
    _initialParentPosition = parent->Position();
    _maskedTransformPositions.clear();
    _maskedTransformRotations.clear();
    for (const Ref<Transform>& masked : maskedTransforms) {
        _maskedTransformPositions.push_back(masked->Position());
        _maskedTransformRotations.push_back(masked->Rotation());
    }
}

void RefineryCogAnimator::RestoreMaskedTransforms() {
    // Masked positions are stored in world space, so the parent's movement since Initialize is
    // added; a parent moved 5 to the right shifts them by 5 too.
    const Vector3 moved = parent->Position() - _initialParentPosition;
    for (std::size_t i = 0; i < maskedTransforms.size() && i < _maskedTransformPositions.size(); ++i) {
        maskedTransforms[i]->SetPosition(moved + _maskedTransformPositions[i]);
        maskedTransforms[i]->SetRotation(_maskedTransformRotations[i]);
    }
}

void RefineryCogAnimator::SetRotationBySliderValue(float sliderValue) {
    // A full slider is one whole turn, and 0.25 gives -90 degrees. The turn is added to the stored
    // angles, not to the current ones, so repeated calls with one value do not accumulate.
    const float turn = -360 * std::clamp(sliderValue, 0.0f, 1.0f);
    for (std::size_t i = 0; i < cogSpinningPartRectTransforms.size() && i < _initialEulerAngles.size(); ++i) {
        cogSpinningPartRectTransforms[i]->SetLocalEulerAngles(_initialEulerAngles[i] + Vector3{0, 0, turn});
    }
    RestoreMaskedTransforms();
}

void RefineryCogAnimator::SetIdleRotationActive(bool value) {
    // Ends a spin already running, so that a repeated call with true does not turn the cogs twice
    // per frame.
    _idleRotationProcess.Kill();
    if (value) {
        _idleRotationProcess.Run(IdleRotation());
    } else {
        // The slider goes on from where the spin stopped.
        for (std::size_t i = 0; i < cogSpinningPartRectTransforms.size() && i < _initialEulerAngles.size(); ++i) {
            // If the spin stops at -30 degrees, a slider value of 0.25 then gives -120.
            _initialEulerAngles[i] = cogSpinningPartRectTransforms[i]->LocalEulerAngles();
        }
    }
    if (arrowAnimator) arrowAnimator->SetBool(AnimHash::RUN, value);
    if (arrowCanvasGroup) Tween::Fade(arrowCanvasGroup, value ? 1.0f : 0.0f, ARROW_FADE_DURATION).SetUnscaled();
}

Routine RefineryCogAnimator::IdleRotation() {
    while (true) {
        const float step = cogRotationSpeed * Time::UnscaledDelta();
        for (const Ref<Transform>& part : cogSpinningPartRectTransforms) {
            // The negative z axis makes a positive speed turn the same way as a rising slider.
            // Speed is in degrees per second of unscaled time: 90 at 60 frames a second is 1.5
            // degrees a frame.
            part->SetLocalRotation(part->LocalRotation() * glm::angleAxis(glm::radians(step), Vector3{0, 0, -1}));
        }
        RestoreMaskedTransforms();
        co_yield Wait::NextFrame();
    }
}

void RefineryCogAnimator::OnDeactivated() {
    _idleRotationProcess.Kill();
}
