#pragma once

#include <map>
#include <vector>

#include "engine/assets/asset.h"
#include "shell/config/resource_type.h"

/// How much of each kind of resource one crate yields.
class ResourceGoodsData : public AssetObject {
public:
    struct ExchangeRate {
        void Describe(Fields& fields);

        ResourceType resourceType = ResourceType::None;
        int exchangeAmount = 0;
    };

    /// The first rate of a kind counts.
    void Initialize();

    const std::map<ResourceType, int>& AvailableExchangeResources() const { return _availableExchangeResources; }
    bool IsResourceTradable(ResourceType type) const { return _availableExchangeResources.contains(type); }
    /// Throws for a kind that is not tradable.
    int GetTradableAmount(ResourceType type) const { return _availableExchangeResources.at(type); }

    void Describe(Fields& fields) override;

    std::vector<ExchangeRate> exchangeRates;

private:
    std::map<ResourceType, int> _availableExchangeResources;
};
