#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/store/product_type.h"

namespace Platform {

/// Why the store did not sell a product.
ENUM(PurchaseFailure, Cancelled, Owned, Unavailable, NoConnection, NotConnected, Declined, Pending);

/// What the game answers to a delivered purchase.
enum class DeliveryAnswer {
    Complete,  ///< Granted: a consumable is consumed, a non-consumable stays owned.
    Pending,   ///< Not yet: the store keeps it, delivers it again after the next connection, or it is finished later.
};

/// A product as the store lists it, in the player's language.
struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string price;
    std::string title;
    std::string description;
    bool available = false;
};

/// One payment, as the store delivers it. The id is unique and stays the same across deliveries.
struct StoreTransaction {
    std::string id;
    std::string productId;
};

/// What the game registers before it connects.
struct ProductRegistration {
    std::string id;
    ProductType type = ProductType::Consumable;
};

/// The game's side of the store. Every call comes on the main thread, in a frame after the one that asked.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    /// The registered products with their listing; a product that the store does not sell is not available.
    virtual void OnStoreConnected(const std::vector<StoreProduct>& products) = 0;
    virtual void OnStoreConnectionFailed(std::string_view reason) = 0;
    /// A paid purchase: a new one, one that settled after a deferral, or one delivered again after a connection.
    virtual DeliveryAnswer OnPurchaseDelivered(const StoreTransaction& transaction) = 0;
    virtual void OnPurchaseFailed(std::string_view productId, PurchaseFailure reason, std::string_view message) = 0;
    /// The player chose to pay later; the purchase is delivered once it settles.
    virtual void OnPurchaseDeferred(std::string_view productId) = 0;
};

/// The platform's in-app store. After every connection it delivers again, oldest first, every paid purchase that
/// was not finished and every owned non-consumable.
class StoreService {
public:
    virtual ~StoreService() = default;

    /// Answers the listener with `OnStoreConnected` or `OnStoreConnectionFailed`.
    virtual void Connect(std::vector<ProductRegistration> products, StoreListener& listener) = 0;
    /// The listener hears nothing more.
    virtual void Disconnect(StoreListener& listener) = 0;
    virtual bool Connected() const = 0;
    /// None before the connection or for a product that was not registered.
    virtual const StoreProduct* FindProduct(std::string_view id) const = 0;
    /// Answers with a delivery, a deferral or a failure.
    virtual void Purchase(std::string_view productId) = 0;
    /// Ends a delivery that was answered pending.
    virtual void Finish(std::string_view transactionId) = 0;
    /// Whether the player has not paid for it yet.
    virtual bool IsDeferred(std::string_view transactionId) const = 0;
    /// How many purchases of a product wait for the player's payment.
    virtual int PendingPayments(std::string_view productId) const = 0;
};

StoreService& Store();

}  // namespace Platform
