#pragma once

#include "daily/daily_pickup.h"

/// The pickup that unlocks golden tools for good, and offers a claim when none are running.
class GoldenToolPickup : public DailyPickup {
public:
    void Collect() override;

private:
    bool FeatureEnabled() const override;
};
