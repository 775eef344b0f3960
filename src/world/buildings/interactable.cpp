/*
 * Shows, hides and activates a pad by running scale curves on its pivot and indicator. Show, Hide,
 * Activate and Deactivate flip a state flag first and return if nothing changes, then hand Scale a
 * curve and a routine slot. Visibility and activation have a slot each, so one animation does not
 * cut off the other.
 */
#include "world/buildings/interactable.h"

#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"
#include "ui/transitions/custom_animator.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(Interactable);

void Interactable::Describe(Fields& fields) {
    fields("pivot", pivot);
    fields("indicator", indicator);
    fields("collider", collider);
    fields("activeEffect", activeEffect);
    fields("showCurve", showCurve);
    fields("hideCurve", hideCurve);
    fields("activationCurve", activationCurve);
    fields("deactivationCurve", deactivationCurve);
    fields.Inspect("visible", _visible);
    fields.Inspect("active", _active);
}

void Interactable::Show(bool enable) {
    if (std::exchange(_visible, true)) return;
    // Comes before Scale, which plays the curve only on an active object.
    if (enable) Enable();
    collider->SetEnabled(true);
    Scale(pivot, showCurve, _visibilityRoutine);
}

void Interactable::Hide(bool disable) {
    if (!std::exchange(_visible, false)) return;
    // Off at once, so that the shrinking pad takes no more contacts.
    collider->SetEnabled(false);
    Scale(pivot, hideCurve, _visibilityRoutine, disable ? Action<>(this, &Interactable::Disable) : nullptr);
}

void Interactable::Activate() {
    if (std::exchange(_active, true)) return;
    Scale(indicator, activationCurve, _activationRoutine);
}

void Interactable::Deactivate() {
    if (!std::exchange(_active, false)) return;
    ActivateInteractionEffect(false);
    Scale(indicator, deactivationCurve, _activationRoutine);
}

void Interactable::ActivateInteractionEffect(bool activate) {
    // Without an enabled effect the exchange is not reached, and the flag keeps its value.
    if (!activeEffect.Enabled() || std::exchange(_effectActive, activate) == activate) return;
    activate ? activeEffect.Value()->Play() : activeEffect.Value()->Stop();
}

/// On an inactive object the part jumps to the curve's end.
void Interactable::Scale(Ref<Transform> part, const Curve& curve, RoutineToken& slot, Action<> onComplete) {
    if (ActiveInHierarchy()) return CustomAnimator::Play(this, TransitionLocalScale(part, curve, onComplete), slot);
    // A routine still running would overwrite the end scale set below.
    CustomAnimator::Stop(slot);
    part->SetLocalScale(Vector3(curve.Evaluate(curve.Duration())));
    onComplete();
}
