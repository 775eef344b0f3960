#pragma once

#include <string>
#include <vector>

class Fields;

/// An amount in a remote refinery table.
struct TierResource {
    void Describe(Fields& fields);

    std::string key;  ///< A resource's name, or a product key.
    int count = 0;
};

/// One tier of a remote refinery table.
struct RefineryTierData {
    void Describe(Fields& fields);

    std::string productKey;
    int count = 0;
    std::vector<TierResource> requirements;
    TierResource adProduct;
    float missingResourceMultiplierForAd = 0;
    int refineDuration = 0;  ///< Seconds for one product.
    bool availableIfConstructionCompleted = false;
    int constructionIndex = 0;
};
