#pragma once

#include "engine/core/shared.h"
#include "engine/core/tracked.h"

class SeasonEventManager;

/// When the limited pass offer falls due and how long it stays available.
class SeasonEventLimitedOfferManager : public Tracked {
public:
    explicit SeasonEventLimitedOfferManager(SeasonEventManager& manager) : _manager(manager) {}

    /// The server time at load plus the whole unscaled seconds since.
    std::int64_t Epoch() const;
    int SecondsPassed() const;
    int SecondsLeft() const;
    bool OfferActive() const { return SecondsLeft() > 0; }
    int EventLevelWhenOfferShownNormalized() const;
    int EventLevelWhenOfferBoughtNormalized() const;
    bool ShouldShowPopUp() const;
    bool CanShowOffer() const;

private:
    /// -1 when the remote interval is not positive, so that the offer never falls due.
    int Normalized(int level) const;
    bool Eligible(int normalizedLevel) const;

    SeasonEventManager& _manager;
};
