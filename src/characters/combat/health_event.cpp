#include "characters/combat/health_event.h"

#include "engine/data/fields.h"
#include "engine/math/scalar.h"

void HealthEvent::Describe(Fields& fields) {
    fields("healthPercent", healthPercent);
    fields("onHealthChanged", onHealthChanged);
}

void HealthEvent::FireReached(std::vector<HealthEvent>& pending, int health, int healthFull) {
    const float share = healthFull == 0 ? 0 : static_cast<float>(health) / static_cast<float>(healthFull);
    const float fraction = std::clamp(share, 0.0f, 1.0f);
    // All are off the list before any fires: a listener may lower the health again, or refill the list.
    std::vector<HealthEvent> reached;
    const auto isReached = [fraction](const HealthEvent& event) { return event.healthPercent >= fraction; };
    std::ranges::copy_if(pending, std::back_inserter(reached), isReached);
    std::erase_if(pending, isReached);
    for (const HealthEvent& event : reached) event.onHealthChanged.Raise();
}
