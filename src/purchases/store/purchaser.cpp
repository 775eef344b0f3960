/*
 * Carries purchases between the game and the platform's store. AddProduct collects the products,
 * InitializePurchaser sends them in one Connect call, and OnStoreConnected publishes the instance
 * through a shared pointer that the static methods read. After that BuyProductId starts purchases,
 * and the store's callbacks pass deliveries, failures and deferrals to the owner's handlers.
 * Products have to be added before InitializePurchaser to be part of that registration. Until the
 * store is connected, the text getters answer with localised words and a purchase ends as a
 * failure.
 */
#include "purchases/store/purchaser.h"

#include <algorithm>

#include "engine/core/log.h"
#include "persistence/preference_keys.h"
#include "platform/device/preferences.h"
#include "platform/texts/texts.h"

namespace {

// The instance whose connection succeeded last, or null. It is not owned; the destructor clears it
// so that the static methods do not reach a destroyed object.
Purchaser* connected = nullptr;

// True for empty text as well, since all_of holds for an empty range.
bool Blank(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

const Platform::StoreProduct* StoreProduct(std::string_view productId) {
    if (productId.empty() || !Purchaser::IsInitialized()) return nullptr;
    return Platform::Store().FindProduct(productId);
}

}  // namespace

Purchaser::~Purchaser() {
    // Another instance may have connected since, and its pointer has to stay.
    if (connected == this) connected = nullptr;
    // A connection still under way counts too, because Connect was already given this object as
    // its listener.
    if (_connecting || _connected) Platform::Store().Disconnect(*this);
}

void Purchaser::AddProduct(const std::string& id, PurchaseProductData data) {
    if (_products.contains(id)) return;
    _products.emplace(id, std::move(data));
    // The map sorts by id, so this list keeps the order of registration: adding "b" and then "a"
    // registers "b" first.
    _order.push_back(id);
}

void Purchaser::InitializePurchaser(Handlers handlers) {
    // A second call while connecting or connected is ignored, its handlers included. After a
    // failed connection both flags are false, so the call can be repeated.
    if (_connecting || _connected) return;
    Log::Info("InitializeShop");
    _handlers = std::move(handlers);
    std::vector<Platform::ProductRegistration> registrations;
    for (const std::string& id : _order) registrations.push_back({id, _products.at(id).type});
    // Set before Connect, so the flag is already right if the store answers from inside the call.
    _connecting = true;
    Platform::Store().Connect(std::move(registrations), *this);
}

bool Purchaser::IsInitialized() {
    return connected && connected->_connected;
}

void Purchaser::OnStoreConnected(const std::vector<Platform::StoreProduct>& products) {
    _connecting = false;
    _connected = true;
    connected = this;
    // Counts only what can be bought now: three products with one unavailable are logged as "2 of
    // 3".
    const auto available = std::ranges::count_if(products, &Platform::StoreProduct::available);
    Log::Info(fmt::format("The store is connected and sells {} of {} products", available, products.size()));
}

void Purchaser::OnStoreConnectionFailed(std::string_view reason) {
    _connecting = false;
    Log::Warning(fmt::format("OnInitializeFailed InitializationFailureReason: {}", reason));
}

void Purchaser::BuyProductId(const std::string& productId) {
    // Has to come first, as the store is asked for the product only once it is connected.
    if (!IsInitialized()) {
        return FailPurchase(productId,
                            "Failed to buy product with id: " + productId + ". Purchaser is not initialized!");
    }
    const Platform::StoreProduct* product = Platform::Store().FindProduct(productId);
    Log::Info("Buying product with id: " + productId);
    if (productId.empty() || !product || !product->available) {
        return FailPurchase(productId,
                            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
                            "purchase");
    }
    Log::Info("Purchasing product asynchronously: '" + productId + "'");
    Platform::Store().Purchase(productId);
}

int Purchaser::PendingPayments(std::string_view productId) {
    return IsInitialized() ? Platform::Store().PendingPayments(productId) : 0;
}

void Purchaser::Finish(std::string_view transactionId) {
    // Without a connection the call is dropped silently, and the delivery is not ended.
    if (IsInitialized()) Platform::Store().Finish(transactionId);
}

Platform::DeliveryAnswer Purchaser::OnPurchaseDelivered(const Platform::StoreTransaction& transaction) {
    const std::string& id = transaction.productId;
    // The deferral test precedes every grant, so a purchase that is still deferred gives the
    // player nothing and stays pending.
    if (Platform::Store().IsDeferred(transaction.id)) {
        Log::Info("ProcessPurchase(): Purchase of " + id + " is deferred");
        return Platform::DeliveryAnswer::Pending;
    }
    // Asked before the product is looked up, so a repeated delivery is completed without a second
    // grant, even when its id is not registered.
    if (_handlers.granted && _handlers.granted(transaction)) {
        Log::Info("ProcessPurchase: " + id + " was granted already");
        return Platform::DeliveryAnswer::Complete;
    }
    const auto product = _products.find(id);
    if (product == _products.end()) {
        FailPurchase(id, "ProcessPurchase: FAIL. Unrecognized product: '" + id + "'");
        return Platform::DeliveryAnswer::Complete;
    }
    Platform::DeliveryAnswer answer = Platform::DeliveryAnswer::Complete;
    // A product's own action takes precedence over the deliver handler and always ends as
    // Complete. The grant is recorded after the action, so a delivery is not marked as granted
    // before its effect has happened.
    if (product->second.onPurchase) {
        product->second.onPurchase();
        if (_handlers.recordGranted) _handlers.recordGranted(transaction);
    } else if (_handlers.deliver) {
        // The handler's answer goes back to the store unchanged, and recordGranted is not called
        // on this path. A Pending answer is ended later through Finish.
        answer = _handlers.deliver(transaction);
    } else {
        FailPurchase(id, "ProcessPurchase: FAIL. No action for process");
        return Platform::DeliveryAnswer::Complete;
    }
    if (answer == Platform::DeliveryAnswer::Complete) Log::Info("ProcessPurchase: PASS. Product: '" + id + "'");
    return answer;
}

void Purchaser::OnPurchaseFailed(std::string_view productId, Platform::PurchaseFailure reason, std::string_view) {
    // The reason's name is the whole report: the failure callbacks and the purchase analytics read this text.
    FailPurchase(productId,
                 fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason));
}

void Purchaser::OnPurchaseDeferred(std::string_view productId) {
    Log::Info(fmt::format("Purchase of {} is deferred", productId));
    if (_handlers.deferred) _handlers.deferred(productId);
}

// Failures found here and those reported by the store both pass through this method. Without a
// fail handler the message is only logged.
void Purchaser::FailPurchase(std::string_view productId, const std::string& message) {
    Log::Info("FailPurchase() message: " + message);
    if (_handlers.fail) _handlers.fail(productId, message);
}

namespace {

// The member pointer selects which text to read, so the three getters share one fallback. A price
// of "1.99" is returned as it is, while a blank price or an unknown product gives the localised
// text for "buy".
std::string StoreText(std::string_view productId, std::string Platform::StoreProduct::* text, std::string_view key) {
    const Platform::StoreProduct* product = StoreProduct(productId);
    if (!product || Blank(product->*text)) return Localize(key);
    return product->*text;
}

}  // namespace

std::string Purchaser::GetPrice(std::string_view productId) {
    return StoreText(productId, &Platform::StoreProduct::price, "buy");
}

std::string Purchaser::GetTitle(std::string_view productId) {
    return StoreText(productId, &Platform::StoreProduct::title, "title");
}

std::string Purchaser::GetDescription(std::string_view productId) {
    return StoreText(productId, &Platform::StoreProduct::description, "description");
}

Platform::ProductType Purchaser::GetProductType(std::string_view productId) {
    // Reads the types given to AddProduct, not the store's data. Consumable is also the answer for
    // an empty or unregistered id and before the connection, so it does not prove that a product
    // is known.
    if (productId.empty() || !connected) return Platform::ProductType::Consumable;
    const auto found = connected->_products.find(productId);
    return found == connected->_products.end() ? Platform::ProductType::Consumable : found->second.type;
}

bool Purchaser::NoAdsPurchased() {
    // A preference that was not written reads as 0, and only the exact value 1, which SaveNoAds
    // writes, counts as purchased.
    return Platform::Preferences().GetInt(PreferenceKeys::NO_ADS_PURCHASED, 0) == 1;
}

void Purchaser::SaveNoAds() {
    Platform::Preferences().SetInt(PreferenceKeys::NO_ADS_PURCHASED, 1);
}
