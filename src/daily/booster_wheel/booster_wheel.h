#pragma once

#include <string>

#include "daily/daily_pickup.h"

/// A booster-wheel pickup placed in a level: walking into it lengthens a running bonus, or opens the wheel when it is
/// ready. Taken while a card runs or the wheel is ready, it stays gone; taken during the cooldown, only for the visit.
class BoosterWheel : public DailyPickup {
public:
    void Collect() override;

private:
    bool FeatureEnabled() const override;
    void ShowLabel(const std::string& text);
};
