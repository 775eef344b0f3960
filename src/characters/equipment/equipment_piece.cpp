/*
 * Keeps a pooled piece's shown state in step with its animator and sends the piece back to its
 * pool when it is deactivated. `Attach` has to come first: until it sets `_initialized`,
 * deactivation and `OnReturn` do nothing.
 */
#include "characters/equipment/equipment_piece.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "foundation/animation/anim_hash.h"

void EquipmentPiece::Describe(Fields& fields) {
    fields("animator", animator);
    fields.Inspect("active", _active);
}

void EquipmentPiece::Validate(std::vector<std::string>& problems) {
    if (animator) animator->RequireParameters({"Appear", "Disappear", "Visible"}, problems);
}

void EquipmentPiece::Attach(Ref<Transform> point, Ref<Component> original) {
    _original = original;
    Toggle(false, {.force = true});
    const Ref<Transform> transform = GetTransform();
    if (point) transform->SetParent(point, false);
    transform->SetLocalPosition(Vec3::ZERO);
    transform->SetLocalRotation(Quat::IDENTITY);
    _initialized = true;
}

void EquipmentPiece::Toggle(bool enable, Toggling how) {
    if (_active == enable && !how.force) return;
    _active = enable;
    // The state is recorded even while the object is inactive; only the animator calls are skipped
    // then.
    if (!ActiveInHierarchy()) return;
    if (how.animate) animator->SetTrigger(enable ? AnimHash::APPEAR : AnimHash::DISAPPEAR);
    animator->SetBool(AnimHash::VISIBLE, enable);
}

void EquipmentPiece::OnReturn() {
    // The exchange clears the flag, so a second return before the next `Attach` has no effect.
    if (!std::exchange(_initialized, false)) return;
    Toggle(false, {.force = true});
}

void EquipmentPiece::OnDeactivated() {
    if (_initialized && !AwaitingDestruction()) PoolManager::Return(_original, this);
}
