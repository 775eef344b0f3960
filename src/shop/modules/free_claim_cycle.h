#pragma once

#include <cstdint>
#include <string>

/// The daily free pack that the token and coin modules share: claimed once per server day (UTC), with the module's dot
/// while it is open. Both keep their claim in the game save's `fcc` under their dot path and share the claim moment
/// `fce`, so a claim in one moves the other's next reset.
class FreeClaimCycle {
public:
    /// Starts `fce` at the first start, and raises the dot of an open claim.
    void Start(std::string breadcrumbLeaf);
    /// Once a second while online; true when the claim has come back (again) at this check.
    bool Update();
    /// Whether the free pack is claimed, with the ticks until it comes back.
    bool FreeOnCooldown(std::int64_t& ticksLeft) const;
    void OnFreeClaimed();

    const std::string& BreadcrumbLeaf() const { return _breadcrumbLeaf; }

private:
    static constexpr int ResetCheckDelay = 1;  ///< Unscaled seconds between checks.

    std::string _breadcrumbLeaf;
    int _nextResetCheckTime = 0;  ///< Whole unscaled seconds.
    std::int64_t _ticksTillReset = 0;
};

/// The hours and minutes left of a free pack's claim, in the "hourMinuteTimer" text.
std::string FreeClaimTimerText(std::int64_t ticksLeft);
