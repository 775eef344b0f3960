#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/routine.h"
#include "engine/math/curve.h"
#include "engine/scene/scene_entity.h"
#include "shell/config/resource_info.h"

class GenericOfferRewardWorld;
class SpecialOfferRewardWorld;
class Sprite;
class WorldChest;

/// One reward that a chest throws: a resource, a sprite (prestige, a loaded home item), or a home item still to load.
struct ChestReward {
    std::optional<ResourceInfo> resource;
    Asset<Sprite> sprite;
    std::string itemAddress;  ///< A home item asset, shown by its sprite once it has loaded.
};

/// The world pieces and pace of a chest show.
struct ChestThrowLook {
    Template<WorldChest> chestTemplate;
    Template<SpecialOfferRewardWorld> resourceRewardTemplate;
    Template<GenericOfferRewardWorld> genericRewardTemplate;
    Curve gibScaleCurve = Curve::Linear();
    float leadSeconds = 0;    ///< Before the chest appears.
    float lingerSeconds = 0;  ///< Beyond the interval that follows the last throw, before the chest closes.
};

/// A chest appears five units above the player, throws the rewards at them one by one, alternating sides, and closes.
/// It only shows what a grant gave; run it on the interface root so that it outlives the popup that started it.
Routine ThrowFromChest(ChestThrowLook look, std::vector<ChestReward> rewards);
