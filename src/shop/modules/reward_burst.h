#pragma once

#include "engine/core/action.h"
#include "engine/core/shared.h"
#include "engine/math/vector.h"
#include "shell/config/resource_type.h"

class Sprite;

/// The one reward burst of the shop: particles fly from a node of the interface to a header counter, which counts from
/// the balance before the grant up to the saved amount. The save already holds the reward. At most
/// `Flight::maxParticles` fly, each adding amount ÷ count (at least 1); an amount of 0 still flies one particle and
/// ends on the saved amount.
namespace Shop::Modules::RewardBurst {

constexpr int MaxParticles = 40;
constexpr int MaxClaimParticles = 15;
constexpr float HideDelay = 0.5f;  ///< Unscaled seconds after the last landing before the resource panel hides.

/// How many particles fly and how long they spread before they set off.
struct Flight {
    int maxParticles = MaxParticles;
    float drift = 0.4f;  ///< Unscaled seconds.
};

/// The claim of a reward for an advertisement: fewer particles, setting off almost at once.
constexpr Flight AdClaimFlight{.maxParticles = MaxClaimParticles, .drift = 0.1f};

/// To the ticket counter; raises `TicketCountChanged` at the end.
void Tickets(int amount, Vector3 from, Asset<Sprite> sprite, Flight flight = {}, Action<> onEnded = {});
/// To a counter of the resource panel, which shows for the flight and hides after `HideDelay` unless it was shown
/// again meanwhile.
void Resource(ResourceType type, int amount, Vector3 from, Asset<Sprite> sprite, Flight flight = {},
              Action<> onEnded = {});

}  // namespace Shop::Modules::RewardBurst
