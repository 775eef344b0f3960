#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "purchases/store/force_purchase_key_type.h"

class SceneObject;
class Text;

namespace UI::PopUps {

/// The price of an offer popup's buy button: the regular price alone, or the discounted price beside the struck
/// regular one with the sale marks.
struct OfferPriceLook {
    Ref<Text> priceText, priceBeforeDiscountLabel, priceDiscountedLabel;
    std::vector<Ref<SceneObject>> discountedObjects;

    /// Shows the look that the product's discount and the forced key call for.
    void Apply(const std::string& productId, ForcePurchaseKeyType key) const;
};

/// The discounted product that a buy press with this key takes in place of the product, or blank for the product.
std::string DiscountedPurchaseId(const std::string& productId, ForcePurchaseKeyType key);

}  // namespace UI::PopUps
