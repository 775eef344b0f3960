/*
 * Decides which store products are sold through a discounted product, and gives their keys and
 * prices. Construction first collects the ids that the remote text switches off, then maps the
 * remaining products to their discounted ids; the queries read that map. The free functions at the
 * end forward to the current shop manager's instance and have an answer ready when there is none.
 */
#include "shop/core/shop_discounts_manager.h"
#include "foundation/utilities/developer_hook.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/json.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "shell/publisher/remotes.h"
#include "shop/core/shop_manager.h"

namespace Shop {

ShopDiscountsManager::ShopDiscountsManager(Asset<InAppPurchasesData> inAppPurchasesData)
    : _inAppPurchasesData(std::move(inAppPurchasesData)) {
    // Must come before SetupDiscounts, which skips the ids collected here.
    InitializeRemotes();
    SetupDiscounts();
}

bool ShopDiscountsManager::DiscountsEnabled() {
    return Remotes::Config().enableShopDiscounts == 1;
}

const std::string& ShopDiscountsManager::GetRemotes() {
    return DeveloperHook::Tools().TableText(DeveloperTable::DisabledDiscounts, Remotes::Config().disabledDiscounts);
}

void ShopDiscountsManager::InitializeRemotes() {
    const std::string& text = GetRemotes();
    if (text.empty()) return;
    const auto ids = Json::ReadGeneral<std::vector<std::string>>(text);
    if (!ids) {
        // Read once a build; a text that is no list of ids switches no discount off.
        static std::string reported;
        // The static text outlives the manager, so building another one with the same unreadable
        // text logs nothing more, while a different one is reported.
        if (reported != text) Log::Error("Disabled discounts can't be read: {0}", ids.error);
        reported = text;
        return;
    }
    // Bad entries are logged and skipped without losing the rest: "a", "", "a" leaves one "a",
    // with one error for the blank and one for the duplicate.
    for (const std::string& id : *ids) {
        if (IsBlank(id)) {
            Log::Error("Disabled discounts empty record found");
        } else if (std::ranges::find(_disabledDiscountsIds, id) != _disabledDiscountsIds.end()) {
            Log::Error("Disabled discounts duplicate remote found: {0}", id);
        } else {
            _disabledDiscountsIds.push_back(id);
        }
    }
}

void ShopDiscountsManager::SetupDiscounts() {
    // With the switch off at construction the map stays empty, and turning it on later adds no
    // discounts to this instance.
    if (!DiscountsEnabled() || !_inAppPurchasesData) return;
    for (const InAppPurchaseBase* product : _inAppPurchasesData->BaseIAPDataList()) {
        if (std::ranges::find(_disabledDiscountsIds, product->ID()) != _disabledDiscountsIds.end()) continue;
        if (IsBlank(product->DiscountedID())) continue;
        // emplace keeps the first entry if a product id occurs twice.
        _discounts.emplace(product->ID(), PurchaseDiscountParameters{true, product->DiscountedID()});
    }
}

bool ShopDiscountsManager::DiscountApplicable(const std::string& productId) const {
    // Tested again here, so a switch turned off after construction takes effect at the next call.
    if (!DiscountsEnabled()) return false;
    const auto found = _discounts.find(productId);
    return found != _discounts.end() && found->second.DiscountApplicable;
}

std::string ShopDiscountsManager::GetDiscountedKey(const std::string& productId) const {
    const auto found = _discounts.find(productId);
    return found != _discounts.end() ? found->second.DiscountKey : std::string();
}

std::string ShopDiscountsManager::GetDiscountedPriceText(const std::string& productId) const {
    const auto found = _discounts.find(productId);
    // If "a" is mapped to "b", this asks for the price of "b"; an unmapped "a" is priced under its
    // own id.
    return GetPriceString(found != _discounts.end() ? found->second.DiscountKey : productId);
}

std::string ShopDiscountsManager::GetPriceString(const std::string& productId) {
    return GamePurchaser::GetPrice(productId);
}

namespace {

// Null when there is no shop manager or it holds no discounts manager. The pointer is fetched at
// each call and not kept, so a replaced manager is picked up.
const ShopDiscountsManager* Current() {
    if (!ShopManager::I) return nullptr;
    return ShopManager::I->DiscountsManager().Get();
}

}  // namespace

bool CurrentDiscountApplicable(const std::string& productId) {
    const ShopDiscountsManager* discounts = Current();
    return discounts && discounts->DiscountApplicable(productId);
}

std::string CurrentDiscountedKey(const std::string& productId) {
    const ShopDiscountsManager* discounts = Current();
    return discounts ? discounts->GetDiscountedKey(productId) : std::string();
}

std::string CurrentDiscountedPriceText(const std::string& productId) {
    const ShopDiscountsManager* discounts = Current();
    // Without a manager the product's own price is still shown, not an empty text.
    return discounts ? discounts->GetDiscountedPriceText(productId) : ShopDiscountsManager::GetPriceString(productId);
}

}  // namespace Shop
