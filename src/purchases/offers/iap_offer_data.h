#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/action.h"

class Sprite;

/// Base of every offer record of the shop catalogue.
class IAPOfferData : public AssetObject {
public:
    /// The offer's main picture, possibly loaded first.
    virtual void GetOfferSprite(Action<Asset<Sprite>> callback) const = 0;
    /// Further pictures; possibly none.
    virtual void GetAdditionalSprites(Action<std::vector<Asset<Sprite>>> callback) const = 0;
    /// The text of the buy button.
    virtual void GetPriceString(Action<std::string> callback) const = 0;
    /// Whether the offer may be shown or bought now.
    virtual bool IsRewardEligible() const = 0;
};
