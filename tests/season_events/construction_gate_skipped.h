#pragma once

#include "season_events/ui/season_event_button.h"

/// Skips the season event's construction gate for as long as it exists, and then puts the gate back for the next test.
class ConstructionGateSkipped {
public:
    ConstructionGateSkipped() { SeasonEventButton::IgnoreConstructionCheck = true; }
    ConstructionGateSkipped(const ConstructionGateSkipped&) = delete;
    ConstructionGateSkipped& operator=(const ConstructionGateSkipped&) = delete;
    ~ConstructionGateSkipped() { SeasonEventButton::IgnoreConstructionCheck = false; }
};
