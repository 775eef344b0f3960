#pragma once

#include <string>
#include <string_view>

/// The one way the purchases reach the shop, which is built on them: the purchases read this hook, and only
/// `src/shop/` installs the shop behind it. Without the shop every answer is the neutral one: nothing is discounted
/// and what would act on the shop's screen does nothing.
class ShopHook {
public:
    virtual ~ShopHook() = default;

    /// The installed shop, or the neutral one.
    static ShopHook& Shop();
    /// Installs the shop; it must outlive the process's last read.
    static void Install(ShopHook& shop);

    /// Whether the product is sold through its discounted product.
    virtual bool DiscountApplicable(const std::string& productId) const { return false; }
    /// The discounted product sold in place of the product; blank when it has none.
    virtual std::string DiscountedKey(const std::string& productId) const { return {}; }
    /// The discounted product's price, or the product's own when it has no discount.
    virtual std::string DiscountedPriceText(const std::string& productId) const;
    /// Opens the tab of that name on the shop's screen, if the screen is loaded.
    virtual void OpenTab(std::string_view tab) {}
    /// Plays the VIP module's reward sequence while the shop's screen shows.
    virtual void PlayVipReward() {}
};
