#pragma once

#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"

class Animator;
class CanvasGroup;

/// Turns the cog of a refinery popup with its slider, and on and on while it refines. The masked parts keep their
/// place and turn however the cog moves.
class RefineryCogAnimator : public Component {
public:
    void Initialize();
    void SetRotationBySliderValue(float sliderValue);
    void SetIdleRotationActive(bool value);

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void RestoreMaskedTransforms();
    Routine IdleRotation();

    float cogRotationSpeed = 50;  ///< Degrees a second.
    Ref<Transform> parent;
    std::vector<Ref<Transform>> cogSpinningPartRectTransforms;
    std::vector<Ref<Transform>> maskedTransforms;
    Ref<Animator> arrowAnimator;
    Ref<CanvasGroup> arrowCanvasGroup;

    std::vector<Vector3> _maskedTransformPositions;
    std::vector<Quaternion> _maskedTransformRotations;
    Vector3 _initialParentPosition{};
    std::vector<Vector3> _initialEulerAngles;
    ProcessHandle _idleRotationProcess{"RefineryCogAnimator/IdleRotation"};
};
