#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

class InAppPurchasesData;

namespace Shop {

/// One product whose discounted product is sold in its place.
struct PurchaseDiscountParameters {
    bool DiscountApplicable = false;
    std::string DiscountKey;  ///< The discounted product id.
};

/// Which store products are sold through their discounted product, read once from the remote switches.
class ShopDiscountsManager {
public:
    explicit ShopDiscountsManager(Asset<InAppPurchasesData> inAppPurchasesData);

    /// The remote switch `enableShopDiscounts`, read at each call.
    static bool DiscountsEnabled();
    bool DiscountApplicable(const std::string& productId) const;
    /// The empty text when the product has no discount in force.
    std::string GetDiscountedKey(const std::string& productId) const;
    /// The discounted product's price, or the product's own when it has no discount.
    std::string GetDiscountedPriceText(const std::string& productId) const;
    static std::string GetPriceString(const std::string& productId);

    const std::vector<std::string>& DisabledDiscountsIds() const { return _disabledDiscountsIds; }

private:
    static const std::string& GetRemotes();
    void InitializeRemotes();
    void SetupDiscounts();

    Asset<InAppPurchasesData> _inAppPurchasesData;
    std::vector<std::string> _disabledDiscountsIds;
    std::map<std::string, PurchaseDiscountParameters, std::less<>> _discounts;
};

/// The shop manager's discounts, for offers sold outside the shop. Nothing is discounted before its first build.
bool CurrentDiscountApplicable(const std::string& productId);
/// The empty text when no discount is in force for the product.
std::string CurrentDiscountedKey(const std::string& productId);
std::string CurrentDiscountedPriceText(const std::string& productId);

}  // namespace Shop
