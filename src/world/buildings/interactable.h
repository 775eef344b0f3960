#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "foundation/utilities/optional.h"

class ParticleSystem;

/// The pad that marks where a building is used. Asking for the state that it is in does nothing.
class Interactable : public Component {
public:
    /// With `enable` its object is switched on first; with `disable`, off at the end.
    void Show(bool enable = true);
    void Hide(bool disable = true);
    void Enable() { SetActive(true); }
    void Disable() { SetActive(false); }

    /// While a character stands on it.
    void Activate();
    void Deactivate();
    /// While a delivery is under way.
    void ActivateInteractionEffect(bool activate);

    Ref<Transform> Indicator() const { return indicator; }

    void Describe(Fields& fields) override;

private:
    void Scale(Ref<Transform> part, const Curve& curve, RoutineToken& slot, Action<> onComplete = {});

    Ref<Transform> pivot;      ///< Scaled by showing and hiding.
    Ref<Transform> indicator;  ///< Scaled by activation.
    Ref<Collider> collider;
    Optional<Ref<ParticleSystem>> activeEffect;
    Curve showCurve, hideCurve, activationCurve, deactivationCurve;  ///< Scale over seconds.

    bool _active = false;
    bool _visible = false;
    bool _effectActive = false;
    RoutineToken _visibilityRoutine;
    RoutineToken _activationRoutine;
};
