/*
 * Chooses how an offer's price looks and which product id a buy press uses. Apply starts from the
 * regular look and goes on to the discounted one only if the remote switch and the forced key
 * allow it. DiscountedPurchaseId returns a blank id when the regular product is to be bought.
 */
#include "purchases/popups/offer_price_look.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "purchases/store/shop_hook.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"

namespace UI::PopUps {

namespace {

void Show(const Ref<Text>& label, bool shown) {
    if (label) label->GetObject()->SetActive(shown);
}

}  // namespace

void OfferPriceLook::Apply(const std::string& productId, ForcePurchaseKeyType key) const {
    // The labels keep their state between calls, so an earlier sale look is undone first.
    Show(priceText, true);
    Show(priceBeforeDiscountLabel, false);
    Show(priceDiscountedLabel, false);
    for (const Ref<SceneObject>& mark : discountedObjects) {
        if (mark) mark->SetActive(false);
    }
    const bool enabled = Remotes::Config().enableShopDiscounts == 1;
    // With discounts enabled, every key but Regular passes. With them disabled, only Discount
    // does.
    if (!((enabled && key != ForcePurchaseKeyType::Regular) || (!enabled && key == ForcePurchaseKeyType::Discount))) {
        return;
    }
    const ShopHook& shop = ShopHook::Shop();
    const bool discounted = shop.DiscountApplicable(productId) || key == ForcePurchaseKeyType::Discount;
    if (priceDiscountedLabel) priceDiscountedLabel->SetText(shop.DiscountedPriceText(productId));
    if (priceBeforeDiscountLabel) priceBeforeDiscountLabel->SetText(GameUI::GetIAPPriceString(productId));
    if (priceText) priceText->SetText(GameUI::GetIAPPriceString(productId));
    Show(priceText, !discounted);
    Show(priceBeforeDiscountLabel, discounted);
    Show(priceDiscountedLabel, discounted);
    for (const Ref<SceneObject>& mark : discountedObjects) {
        if (mark) mark->SetActive(discounted);
    }
}

std::string DiscountedPurchaseId(const std::string& productId, ForcePurchaseKeyType key) {
    // Regular ends here at once, Discount skips the applicability test, and any other key needs a
    // discount that applies to the product.
    if (key == ForcePurchaseKeyType::Regular ||
        (key != ForcePurchaseKeyType::Discount && !ShopHook::Shop().DiscountApplicable(productId))) {
        return {};
    }
    // Only a discount in force names a discounted product: with discounts off, a look forced to the discount shows
    // the regular price, so the regular product is what is bought.
    return ShopHook::Shop().DiscountedKey(productId);
}

}  // namespace UI::PopUps
