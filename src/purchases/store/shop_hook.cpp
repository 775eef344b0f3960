/*
 * Holds one process-wide shop pointer; reads get the neutral hook until Install sets it.
 */
#include "purchases/store/shop_hook.h"

#include "purchases/store/game_purchaser.h"

namespace {

ShopHook*& Installed() {
    // Built on first use, so Install works even during static initialisation.
    static ShopHook* shop = nullptr;
    return shop;
}

}  // namespace

ShopHook& ShopHook::Shop() {
    static ShopHook neutral;
    ShopHook* shop = Installed();
    return shop ? *shop : neutral;
}

void ShopHook::Install(ShopHook& shop) {
    Installed() = &shop;
}

std::string ShopHook::DiscountedPriceText(const std::string& productId) const {
    return GamePurchaser::GetPrice(productId);
}
