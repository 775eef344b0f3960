/*
 * Indexes the configured crate rates by resource kind. The lookups read only the index, so
 * Initialize must run before them and again after the rates change.
 */
#include "refining/traders/resource_goods_data.h"

#include "engine/data/fields.h"

REGISTER_ASSET(ResourceGoodsData);

void ResourceGoodsData::ExchangeRate::Describe(Fields& fields) {
    fields("resourceType", resourceType);
    fields("exchangeAmount", exchangeAmount);
}

void ResourceGoodsData::Describe(Fields& fields) {
    fields("exchangeRates", exchangeRates);
}

void ResourceGoodsData::Initialize() {
    // Without clearing, try_emplace would keep old amounts on a repeated call.
    _availableExchangeResources.clear();
    for (const ExchangeRate& rate : exchangeRates)
        _availableExchangeResources.try_emplace(rate.resourceType, rate.exchangeAmount);
}
