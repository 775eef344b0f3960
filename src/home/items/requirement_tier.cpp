/*
 * Describes the two price types field by field and finds the tier for a number of built items,
 * keeping the last bounded answer so that a repeated lookup can skip the walk.
 */
#include "home/items/requirement_tier.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"

void Requirement::Describe(Fields& fields) {
    fields("tickets", tickets);
    fields("resources", resources);
}

void RequirementTier::Describe(Fields& fields) {
    fields("items", items);
    fields("requiredTickets", requiredTickets);
    fields("requirements", requirements);
}

const RequirementTier* RequirementTierCache::Get(const std::vector<RequirementTier>& tiers, int count) const {
    if (tiers.empty()) return nullptr;
    if (tiers.size() == 1) return &tiers.front();
    if (_tier && _range.Contains(count)) return _tier;
    if (count < tiers.front().items) {
        _tier = &tiers.front();
        _range = {0, tiers.front().items};
        return _tier;
    }
    // The front tier was ruled out above, so the walk starts at 1. With tiers at 0, 5 and 10, a
    // count of 7 stops at 10 and yields the tier at 5.
    for (std::size_t index = 1; index < tiers.size(); ++index) {
        if (tiers[index].items <= count) continue;
        _tier = &tiers[index - 1];
        _range = {_tier->items, tiers[index].items};
        return _tier;
    }
    // Past the last threshold there is no upper bound to store, so nothing is cached and the next
    // call walks again.
    _tier = nullptr;
    return &tiers.back();
}
