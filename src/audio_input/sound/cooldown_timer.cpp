/*
 * Limits how often a sound may start by comparing game time with one stored moment. TryStart
 * stores the next deadline, TryRepeat the last play, so one timer should stay with one of them:
 * after TryStart at 10 with gap 2 stores 12, TryRepeat with gap 2 would wait until past 14.
 */
#include "audio_input/sound/cooldown_timer.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"

bool CooldownTimer::TryStart(float now, float gap) {
    // Because equality is refused, even a gap of 0 lets only one call through at the same moment.
    if (now <= referenceTime) return false;
    referenceTime = now + gap;
    return true;
}

bool CooldownTimer::TryStart() {
    return TryStart(Time::Now(), cooldownTime);
}

bool CooldownTimer::TryRepeat(float now, float gap) {
    if (now <= referenceTime + gap) return false;
    referenceTime = now;
    return true;
}

bool ReadValue(CooldownTimer& timer, const DataNode& node, Reader& reader) {
    return ReadValue(timer.cooldownTime, node, reader);
}

DataNode WriteValue(const CooldownTimer& timer) {
    return timer.cooldownTime;
}

void CooldownTimerGroup::Describe(Fields& fields) {
    fields("playerDamage", playerDamage);
    fields("ticketThrow", ticketThrow);
    fields("gibCollected", gibCollected);
    fields("gibStackCollected", gibStackCollected);
    fields("enemyTakeDamage", enemyTakeDamage);
    fields("krakenAttackTime", krakenAttackTime);
    fields("krakenScreamTime", krakenScreamTime);
    fields("puzzleElementTime", puzzleElementTime);
    fields("slaveDropp", slaveDropp);
    fields("slaveDropAlt", slaveDropAlt);
}
