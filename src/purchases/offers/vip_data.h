#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "purchases/store/product_types.h"
#include "shell/config/resource_type.h"

class Fields;
class SpecialOfferData;

/// The benefits of one VIP product.
struct VipData {
    void Describe(Fields& fields);

    int ticketAmount = 0;
    int tokenAmount = 0;
    int goldToolCooldown = 0;  ///< Seconds.
    int plankAmount = 0;
    int steelAmount = 0;
    int puffinTreeAmount = 0;
    int gradientCrystalAmount = 0;
    int firefliesAmount = 0;
    float refinerySpeedModifier = 1;  ///< Refinery durations are divided by it while VIP lasts.
    VipOfferType type = VipOfferType::Default;
};

/// How much more than a minute's worth a single-resource offer gives of one resource.
struct SingleResourceOfferMultiplier {
    void Describe(Fields& fields);

    ResourceType resourceType = ResourceType::None;
    float value = 1;
};

/// A special offer sold to a player short of one resource.
struct SingleResourceOffer {
    void Describe(Fields& fields);

    Asset<SpecialOfferData> offerData;
    std::vector<SingleResourceOfferMultiplier> multipliers;
};
