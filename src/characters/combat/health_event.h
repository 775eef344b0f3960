#pragma once

#include <vector>

#include "engine/core/scene_event.h"

class Fields;

/// Fires once, when a character's health falls to a threshold.
struct HealthEvent {
    /// Takes each event that the health has reached off the list and then fires it, in list order.
    static void FireReached(std::vector<HealthEvent>& pending, int health, int healthFull);

    void Describe(Fields& fields);

    float healthPercent = 1;  ///< A fraction of the full health; left out, the first hit fires it.
    SceneEvent<> onHealthChanged;
};
