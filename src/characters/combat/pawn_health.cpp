/*
 * Keeps a pawn's current and full health and funnels damage, healing and refills through
 * SetHealth. That method turns down losses for an invincible pawn, fires threshold events before
 * it stores a lower value, and calls Death at 0. OnUpdate heals once the delay after a blow has
 * passed, and hides the bar when it has been full for a while.
 */
#include "characters/combat/pawn_health.h"

#include "characters/attributes/pawn_attributes.h"
#include "characters/labels/pawn_ui.h"
#include "characters/pawn/pawn.h"
#include "characters/pawn/pawn_state.h"
#include "characters/skin/pawn_skin.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "shell/repositories/pawn_repository.h"

REGISTER_COMPONENT(PawnHealth);

namespace {

constexpr float FULL_BAR_SECONDS = 2;

}  // namespace

void PawnHealth::Describe(Fields& fields) {
    fields.Inspect("healthCurrent", _healthCurrent);
    fields.Inspect("healthFull", _healthFull);
    fields.Inspect("regenerationEnabled", _regenerationEnabled);
}

void PawnHealth::Initialize(Ref<Pawn> pawn) {
    PawnComponent::Initialize(pawn);
    SceneEvent<>& onMaximumChanged = pawn->Attributes()->Health().OnAttributeUpdated;
    // Removed first, so that initializing twice leaves a single subscription.
    onMaximumChanged.Remove(this, &PawnHealth::ResetHealth);
    onMaximumChanged.Add(this, &PawnHealth::ResetHealth);
}

void PawnHealth::AddHealth(int amount, AttackType attackType, Ref<Pawn> attacker) {
    if (amount < 0 && _pawn->SkinSet()) _pawn->Skin()->StopHeal();
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits: 100 plus 2147483647 would overflow an int, but is cut to 2147483647 here
    // and to the full health in SetHealth.
    const auto sum = std::clamp<std::int64_t>(std::int64_t{_healthCurrent} + amount, Limits::min(), Limits::max());
    SetHealth(static_cast<int>(sum), attackType, attacker, false);
}

void PawnHealth::SetFullHealth() {
    if (!_pawn) return;
    SetHealth(_pawn->Attributes()->Health().Value(), AttackType::None, nullptr, true);
    if (const Ref<PawnUI> label = _pawn->UI()) {
        label->SetHealth(static_cast<float>(_healthCurrent));
        label->SetLevelIndex();
    }
}

void PawnHealth::ResetHealth() {
    // A new maximum goes only to an unhurt pawn: 100 of 100 becomes 120 of 120, while 60 of 100
    // stays as it is.
    if (IsFullHealth()) SetFullHealth();
}

void PawnHealth::SetHealth(int amount, AttackType attackType, Ref<Pawn> attacker, bool updateFull) {
    if (_pawn->State()->Invincible() && amount < _healthCurrent) return;
    if (updateFull) _healthFull = amount;
    if (attackType != AttackType::None && attackType != AttackType::Shark) {
        _healthRegenerationTime = Time::Now() + Entity()->healthRegenerationDelay;
    }
    // Listeners run with the old health still in place; if one kills the pawn or it starts another
    // life, the write below must not touch it.
    if (amount < _healthCurrent && !SurvivesHealthEvents(amount)) return;

    _healthCurrent = std::max(0, std::min(amount, _healthFull));
    if (_healthCurrent < 1) return _pawn->Death(attackType, attacker);
    if (IsFullHealth()) _healthRegeneratedTime = Time::Now() + FULL_BAR_SECONDS;
}

bool PawnHealth::SurvivesHealthEvents(int newHealth) {
    const auto survived = [this, life = _pawn->Life()] { return _pawn->Life() == life && _healthCurrent > 0; };
    ExecuteHealthEvents(newHealth);
    if (survived() && newHealth < _healthCurrent && _pawn->SkinSet()) _pawn->Skin()->ExecuteHealthEvents(newHealth);
    return survived();
}

void PawnHealth::OnUpdate(float deltaTime) {
    if (!_pawn->Alive()) return;
    if (!_regenerationEnabled) return _pawn->Skin()->StopHeal();

    const float rate = Entity()->healthRegenerationRate;
    if (rate <= 0 || Time::Now() < _healthRegenerationTime) return;
    if (_healthCurrent < _healthFull) {
        _pawn->Skin()->StartHeal();
        // The rate divides: 100 full health at rate 30 gives 3 per update, and 20 gives 0, which
        // is raised to 1 so that healing goes on.
        AddHealth(std::max(1, Math::ToInt(std::floor(static_cast<float>(_healthFull) / rate))));
    } else if (Time::Now() > _healthRegeneratedTime) {
        HideFullHealthBar();
    }
}

void PawnHealth::HideFullHealthBar() {
    _pawn->Skin()->StopHeal();
    const Ref<PawnUI> label = _pawn->UI();
    // Reached on each update once the bar's time is up, so an already hidden bar ends it here.
    if (!label || !label->HealthBarEnabled()) return;
    label->ToggleHealthBar(false);
    label->SetHealth(static_cast<float>(_healthFull));
}
