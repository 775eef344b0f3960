/*
 * Adds the bookkeeping of a special attack to an enemy: a cooldown with its reset time, and flags
 * that other code sets while the attack plays. The cooldown is lifted only in OnUpdate, so
 * availability changes there and not at the moment the time runs out. A new boss starts on
 * cooldown with a reset time of 0, which its first available update clears.
 */
#include "characters/bosses/boss.h"

#include "characters/attributes/pawn_attributes.h"
#include "characters/npc/npc_data.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "progression/challenges/challenge_level.h"

REGISTER_COMPONENT(Boss, Enemy);

void Boss::Describe(Fields& fields) {
    Enemy::Describe(fields);
    fields.Inspect("specialAttackOnCooldown", _specialAttackOnCooldown);
    fields.Inspect("specialAttackRunning", _specialAttackRunning);
    fields.Inspect("isCharging", _isCharging);
    fields.Inspect("isDizzy", _isDizzy);
}

void Boss::Initialize(Ref<::Level> level, Action<> onInitialized) {
    _specialAttackOnCooldown = true;
    ClearSpecialState();
    Enemy::Initialize(level, onInitialized);
}

void Boss::ClearSpecialState() {
    _specialAttackRunning = false;
    _isCharging = false;
    _isDizzy = false;
}

void Boss::OnUpdate(float deltaTime, bool force) {
    if (!UpdateAvailable()) return;
    if (_specialAttackOnCooldown && Time::Now() >= _specialAttackResetTime) _specialAttackOnCooldown = false;
    // Passes true whatever the caller gave, as availability was already checked above.
    Enemy::OnUpdate(deltaTime, true);
}

bool Boss::IsBoss() const {
    return GetNPCData() && GetNPCData()->BehaviourData()->isBoss;
}

bool Boss::IsSpecialAttackAvailable() const {
    return GetNPCData() && GetNPCData()->BehaviourData()->isSpecialAttackEnabled && !_specialAttackOnCooldown;
}

// Needs the kind's data to be present. A cooldown of 8 set at 100 ends with the first available
// update at 108 or later.
void Boss::SetSpecialOnCooldown() {
    _specialAttackOnCooldown = true;
    _specialAttackResetTime = Time::Now() + GetNPCData()->BehaviourData()->specialAttackCooldown;
}

void Boss::Death(AttackType attackType, Ref<Pawn> killer) {
    Enemy::Death(attackType, killer);
    if (const Ref<ChallengeLevel> challenge = ChallengeLevel::Current()) challenge->EnemyKilled(true);
}
