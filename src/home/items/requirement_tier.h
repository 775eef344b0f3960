#pragma once

#include <vector>

#include "foundation/utilities/range.h"
#include "shell/config/resource_info.h"

class Fields;

/// One upgrade price: tickets, or resources with an optional ticket alternative.
struct Requirement {
    Requirement() = default;
    Requirement(int tickets, std::vector<ResourceInfo> resources) : tickets(tickets), resources(std::move(resources)) {}

    void Describe(Fields& fields);

    int tickets = 0;
    std::vector<ResourceInfo> resources;
};

/// One build price, which applies from a number of items built.
struct RequirementTier {
    RequirementTier() = default;
    RequirementTier(int requiredTickets, std::vector<ResourceInfo> requirements)
        : requiredTickets(requiredTickets), requirements(std::move(requirements)) {}
    RequirementTier(int items, int requiredTickets, std::vector<ResourceInfo> requirements)
        : items(items), requiredTickets(requiredTickets), requirements(std::move(requirements)) {}

    void Describe(Fields& fields);

    int items = 0;
    int requiredTickets = 0;
    std::vector<ResourceInfo> requirements;
};

/// The last answer of a price-table lookup, with the range of counts for which it holds. A table is ascending by
/// `items`.
class RequirementTierCache {
public:
    /// The tier that applies to `count` items built; null for an empty table.
    const RequirementTier* Get(const std::vector<RequirementTier>& tiers, int count) const;
    void Clear() const { _tier = nullptr; }

private:
    mutable RangeI _range;
    mutable const RequirementTier* _tier = nullptr;
};
