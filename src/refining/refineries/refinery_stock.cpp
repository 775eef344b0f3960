#include "refining/refineries/refinery_stock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/random.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"

namespace RefineryStock {

namespace {

/// Halves go to the even neighbour.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

int Held(ResourceType type) {
    return SaveManager::I->Resources()->GetResourceAmount(type);
}

bool Lacks(const ResourceInfo& requirement) {
    return Held(requirement.resourceType) < requirement.amount;
}

std::vector<ResourceInfo> Missing(Cost cost) {
    std::vector<ResourceInfo> missing;
    std::ranges::copy_if(cost, std::back_inserter(missing), Lacks);
    return missing;
}

bool Covers(Cost cost) {
    return std::ranges::none_of(cost, Lacks);
}

// Integer division keeps this exact for any stock; a requirement of nothing sets no bound, so a tier that asks for
// nothing is bounded only by the largest count.
int MaxCount(Cost cost) {
    int bound = std::numeric_limits<int>::max();
    for (const ResourceInfo& requirement : cost) {
        if (requirement.amount < 1) continue;
        bound = std::min(bound, std::max(Held(requirement.resourceType), 0) / requirement.amount);
    }
    return bound;
}

std::optional<ResourceInfo> MostMissing(Cost cost) {
    const std::vector<ResourceInfo> missing = Missing(cost);
    std::optional<ResourceInfo> most;
    int largest = 0;
    for (auto entry = missing.rbegin(); entry != missing.rend(); ++entry) {
        const int shortfall = entry->amount - Held(entry->resourceType);
        if (!most || shortfall > largest) {
            most = *entry;
            largest = shortfall;
        }
    }
    return most;
}

std::optional<ProductInfo> SmartReward(Cost cost, float multiplier) {
    if (cost.empty()) return std::nullopt;
    const ResourceInfo chosen =
        Covers(cost) ? cost[static_cast<std::size_t>(Random::Index(cost.size()))] : *MostMissing(cost);
    const int amount = std::max(RoundHalfEven(static_cast<float>(chosen.amount) * multiplier), 1);
    return ProductInfo{"ProductDataResource" + EnumName(chosen.resourceType), amount};
}

// In double, as a float cannot hold the largest counts; the end stays within the count.
int CountAt(float sliderValue, int maxCount) {
    const double value = std::clamp(static_cast<double>(sliderValue), 0.0, 1.0);
    const double count = std::nearbyint((static_cast<double>(maxCount) - 1.0) * value + 1.0);
    return static_cast<int>(std::min(count, static_cast<double>(std::max(maxCount, 1))));
}

}  // namespace RefineryStock
