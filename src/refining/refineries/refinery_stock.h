#pragma once

#include <optional>
#include <span>
#include <vector>

#include "shell/config/resource_info.h"

/// What the player's resources are good for, given the cost of one refine.
namespace RefineryStock {

using Cost = std::span<const ResourceInfo>;

int Held(ResourceType type);
bool Lacks(const ResourceInfo& requirement);
std::vector<ResourceInfo> Missing(Cost cost);
bool Covers(Cost cost);
/// How many refines can be paid at once; 1 when nothing is required.
int MaxCount(Cost cost);
/// The largest shortfall; of equal ones the last.
std::optional<ResourceInfo> MostMissing(Cost cost);
/// A share of the most missing requirement, or else of any; none without requirements.
std::optional<ProductInfo> SmartReward(Cost cost, float multiplier);
/// From 1 at a slider's left end to `maxCount` at its right.
int CountAt(float sliderValue, int maxCount);

}  // namespace RefineryStock
