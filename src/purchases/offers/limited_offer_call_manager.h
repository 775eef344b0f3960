#pragma once

#include "engine/core/tracked.h"

/// Calls the home-planet offers of the player's prestige level onto the HUD's limited-offer buttons whenever that level
/// changes. The start-up sequence keeps one for each loaded level.
class LimitedOfferCallManager : public Tracked {
public:
    LimitedOfferCallManager();
    ~LimitedOfferCallManager() override;

    void TryCallHomePlanetOffer();
};
