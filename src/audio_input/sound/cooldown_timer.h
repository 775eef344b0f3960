#pragma once

class DataNode;
class Fields;
class Reader;

/// Keeps a sound that comes in bursts to one play per gap. In content it is just the gap.
struct CooldownTimer {
    /// True when `now` is past the deadline, which then moves to `now` + `gap`.
    bool TryStart(float now, float gap);
    /// The same on game time with the authored gap.
    bool TryStart();
    /// True when `now` is more than `gap` past the stored time, which then becomes `now`.
    bool TryRepeat(float now, float gap);

    float cooldownTime = 0;   ///< The authored gap, in seconds.
    float referenceTime = 0;  ///< A moment of game time, in seconds.
};

bool ReadValue(CooldownTimer& timer, const DataNode& node, Reader& reader);
DataNode WriteValue(const CooldownTimer& timer);

/// The sound manager's named rate limits.
struct CooldownTimerGroup {
    void Describe(Fields& fields);

    CooldownTimer playerDamage, ticketThrow, gibCollected, gibStackCollected, enemyTakeDamage, krakenAttackTime,
        krakenScreamTime, puzzleElementTime, slaveDropp, slaveDropAlt;
};
