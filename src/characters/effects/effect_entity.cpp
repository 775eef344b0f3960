/*
 * Runs effects on characters. CreateEntity picks the class, Start applies the effect and launches
 * its tick routine, Update counts the lifetime down, and Stop undoes what Start did. The base
 * class supplies this frame with hooks that do nothing, while the debuff fills them with lost
 * abilities, particles and repeated damage. An expired effect does not stop itself: it raises
 * OnFinished and relies on a listener to call Stop.
 */
#include "characters/effects/effect_entity.h"

#include "characters/attributes/pawn_attributes.h"
#include "characters/combat/pawn_combat.h"
#include "characters/combat/pawn_health.h"
#include "characters/effects/pawn_effects.h"
#include "characters/movement/pawn_movement.h"
#include "characters/pawn/pawn.h"
#include "characters/pawn/pawn_state.h"
#include "characters/skin/pawn_particles.h"
#include "characters/skin/pawn_skin.h"

namespace Data::Repositories::EffectsRepository::Effects::Entities {

Shared<EffectEntity> EffectEntity::CreateEntity(const Asset<Records::EffectRecord>& record) {
    if (const auto debuff = record.As<Records::DebuffEffectRecord>()) return MakeShared<DebuffEffectEntity>(debuff);
    return MakeShared<EffectEntity>(record);
}

// The later members read _record and not the parameter, which has been moved from by then. This
// relies on _record being declared first in the class.
EffectEntity::EffectEntity(Asset<Records::EffectRecord> record)
    : _record(std::move(record)),
      _type(_record->Type()),
      _valueType(_record->GetValueType()),
      _value(_record->Value()),
      _pacifist(_record.Is<Records::PacifistEffectRecord>()) {
    // The answer is kept in _pacifist so that the destructor takes back exactly what was counted
    // here.
    if (_pacifist) ++_pacifists;
}

EffectEntity::~EffectEntity() {
    if (_pacifist) --_pacifists;
}

void EffectEntity::Start(Ref<Pawn> pawn) {
    if (IsTimed()) ResetLifetime();
    Apply(pawn);
    // Must be set before the routine runs, because the debuff's tick loop ends as soon as Active()
    // is false.
    _active = true;
    _onTickProcess.Run(OnTick(pawn));
}

void EffectEntity::Update(float deltaTime) {
    if (!IsTimed()) return;
    _currentLifetime -= deltaTime;
    if (_currentLifetime <= 0) OnFinished.Raise(this);
}

// The ticks are killed before the effect is undone, so no damage follows the removal. OnFinished
// is raised here as well, so a listener that answers it by calling Stop is called a second time
// and must tolerate that.
void EffectEntity::Stop(Ref<Pawn> pawn) {
    _onTickProcess.Kill();
    _active = false;
    Remove(pawn);
    OnFinished.Raise(this);
}

bool DebuffEffectEntity::CanBeApplied(Ref<Pawn> pawn) const {
    return !pawn->Effects()->HasImmunityEffect(_debuff->type);
}

void DebuffEffectEntity::Apply(Ref<Pawn> pawn) {
    ToggleAbilities(pawn, false);
    if (pawn->SkinSet()) ApplyVFX(pawn);
}

void DebuffEffectEntity::Remove(Ref<Pawn> pawn) {
    // A character that is gone or about to be destroyed does not get its abilities back, but the
    // particles are still stopped.
    if (pawn && !pawn->AwaitingDestruction()) ToggleAbilities(pawn, true);
    StopVFX();
}

// The options combine, so one debuff may take several abilities. SetFrozen gets the opposite of
// enable, since frozen means that interactions are off.
void DebuffEffectEntity::ToggleAbilities(Ref<Pawn> pawn, bool enable) const {
    using enum Records::DebuffEffectOptions;
    if (_debuff->Has(DisableInteractions)) pawn->State()->SetFrozen(!enable);
    if (_debuff->Has(DisableMovement)) pawn->Movement()->TogglePhysics(enable);
    if (_debuff->Has(DisableHealthRegeneration)) pawn->Health()->SetRegenerationEnabled(enable);
}

void DebuffEffectEntity::ApplyVFX(Ref<Pawn> pawn) {
    _skinWithVFX = pawn->Skin();
    EffectManager::Play(_skinWithVFX->GetPawnParticles()->GetDebuffTypeParticles(_debuff->type));
}

void DebuffEffectEntity::StopVFX() {
    // Uses the skin on which the particles were started, even if the character wears another by
    // now. Clearing the member makes a second call harmless.
    const Ref<PawnSkin> skin = std::exchange(_skinWithVFX, nullptr);
    if (skin) EffectManager::Stop(skin->GetPawnParticles()->GetDebuffTypeParticles(_debuff->type));
}

Routine DebuffEffectEntity::OnTick(Ref<Pawn> pawn) {
    // Kept aside, since a fatal tick ends this entity.
    const float interval = _debuff->damageInterval;
    // An interval of 0 means no damage at all, which suits a debuff that just takes abilities
    // away.
    if (interval == 0) co_return;
    while (Active() && pawn) {
        // The hit comes before the wait, so an interval of 2 seconds hurts at the start, after 2
        // seconds, after 4 and so on.
        pawn->Combat()->Damage(GetDamage(pawn), AttackType::Debuff, nullptr);
        co_yield Wait::Seconds(interval);
    }
}

// Resistance is a fraction: a flat 10 against 0.25 leaves 7.5. A percentage is taken of the full
// health, not the current: 0.05 against 0.25 leaves 0.0375, which is 7.5 for a full health of 200.
float DebuffEffectEntity::GetDamage(Ref<Pawn> pawn) const {
    const float damage = Value() - Value() * pawn->Attributes()->GetDebuffResistance(_debuff->type);
    if (GetValueType() == ::Core::ValueType::Flat) return damage;
    return damage * static_cast<float>(pawn->Health()->HealthFull());
}

}  // namespace Data::Repositories::EffectsRepository::Effects::Entities
