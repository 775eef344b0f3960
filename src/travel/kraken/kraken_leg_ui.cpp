/*
 * Eases the shown health towards the tentacle's real health and reveals the bar as soon as the two
 * differ. The tentacle drives it, and its direct SetHealth calls skip the easing.
 */
#include "travel/kraken/kraken_leg_ui.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "foundation/animation/anim_hash.h"
#include "foundation/utilities/curves.h"
#include "travel/kraken/kraken_leg.h"
#include "travel/world_labels.h"

namespace {

constexpr float FOLLOW_RATE = 10;

}  // namespace

REGISTER_COMPONENT(KrakenLegUI);

void KrakenLegUI::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("animator", animator);
    fields("healthBarFill", healthBarFill);
}

void KrakenLegUI::Initialize(Ref<KrakenLeg> krakenLeg) {
    _krakenLeg = krakenLeg;
    WorldLabels::UseWorldCamera(*canvas);
    // Forced, because the flag already starts as false.
    ToggleHealthBar(false, {.force = true});
}

void KrakenLegUI::OnLateStep(float deltaTime) {
    const float health = _krakenLeg->HealthCurrent();
    if (_healthCurrent == health) return;
    // A step of 0.02 seconds evaluates the curve at 0.2.
    SetHealth(Math::Lerp(_healthCurrent, health, Curves::easeOut.Evaluate(deltaTime * FOLLOW_RATE)));
    // Called on each step of the easing, but the SHOW trigger fires only when the bar was hidden.
    ToggleHealthBar(true, {.animate = true});
}

void KrakenLegUI::SetHealth(float amount) {
    _healthCurrent = Math::Clamp(amount, 0, _krakenLeg->HealthFull());
    healthBarFill->SetFillAmount(_healthCurrent / _krakenLeg->HealthFull());
}

void KrakenLegUI::ToggleHealthBar(bool enable, Toggling how) {
    if (_healthBarEnabled == enable && !how.force) return;
    _healthBarEnabled = enable;
    if (!ActiveInHierarchy()) return;
    if (how.animate) animator->SetTrigger(enable ? AnimHash::SHOW : AnimHash::HIDE);
    animator->SetBool(AnimHash::VISIBLE, enable);
}

void KrakenLegUI::OnCut() {
    ToggleHealthBar(false, {.animate = true});
    // Matches the tentacle's health, zero by now, so OnLateStep does not bring the bar back.
    SetHealth(0);
}
