#pragma once

#include "engine/core/tracked.h"

/// Takes claimed prestige rewards back when the experience falls below them. Lives on the home level.
class PrestigeDecreaseTracker : public Tracked {
public:
    PrestigeDecreaseTracker();
    ~PrestigeDecreaseTracker() override;

    /// With the level before the fall, plus one when the level changed.
    void PrestigeDecreased(int previousLevel);
};
