#pragma once

#include <optional>

#include "engine/core/action.h"
#include "engine/math/vector.h"
#include "shell/config/resource_info.h"

/// How a reward is granted and shown.
struct RewardOptions {
    std::optional<int> resourceAmountTotal;  ///< What the pieces are shared out over; else the sum of the amounts.
    bool addResources = false;               ///< Add the amounts to the save; else it is only a show.
    std::optional<Vector3> position;         ///< Where the pieces appear; else above the player.
    std::optional<Vector3> direction;        ///< Of the throw; else upwards.
    float multiplier = 1;                    ///< On the amounts added and on the pieces, but not on the text.
    Action<> callback;                       ///< When every piece has arrived.
    bool showText = false;
};
