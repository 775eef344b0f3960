#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/tracked.h"
#include "platform/store/store.h"

/// The game's connection to the platform's store: the products it registers, the purchase road and the processing
/// of what the store delivers. One connection serves the whole process; its owner decides what a delivery grants.
class Purchaser : public Platform::StoreListener, public Tracked {
public:
    struct PurchaseProductData {
        Platform::ProductType type = Platform::ProductType::Consumable;
        /// Runs in place of the owner's delivery handler, for the product that removes advertisements.
        Action<> onPurchase;
    };

    /// What the owner does with the store's answers.
    struct Handlers {
        /// A delivery of a registered product that has no action of its own, not deferred.
        std::function<Platform::DeliveryAnswer(const Platform::StoreTransaction&)> deliver;
        /// Whether a delivery was granted already; it is then answered complete without a grant.
        std::function<bool(const Platform::StoreTransaction&)> granted;
        /// After a product action ran: records the delivery as granted.
        std::function<void(const Platform::StoreTransaction&)> recordGranted;
        /// A failure, with the product id (empty when there is none) and the text.
        std::function<void(std::string_view productId, const std::string& message)> fail;
        std::function<void(std::string_view productId)> deferred;
    };

    ~Purchaser() override;

    /// The first registration of an id stays.
    void AddProduct(const std::string& id, PurchaseProductData data);
    /// Connects with the registered products; the store answers in a later frame.
    void InitializePurchaser(Handlers handlers);
    /// Connected to the store.
    static bool IsInitialized();
    /// Starts the purchase of a product; a failure reaches the failure handler.
    void BuyProductId(const std::string& productId);
    /// Ends a delivery that was answered pending.
    static void Finish(std::string_view transactionId);

    /// The store's texts of a product, or the localised "buy", "title" or "description".
    static std::string GetPrice(std::string_view productId);
    static std::string GetTitle(std::string_view productId);
    static std::string GetDescription(std::string_view productId);
    static Platform::ProductType GetProductType(std::string_view productId);
    /// Purchases of a product that the player chose to pay later and has not paid yet; none before the connection.
    static int PendingPayments(std::string_view productId);
    bool IsRegistered(std::string_view productId) const { return _products.contains(productId); }

    /// The preference "noadspurchased".
    static bool NoAdsPurchased();
    static void SaveNoAds();

    void OnStoreConnected(const std::vector<Platform::StoreProduct>& products) override;
    void OnStoreConnectionFailed(std::string_view reason) override;
    Platform::DeliveryAnswer OnPurchaseDelivered(const Platform::StoreTransaction& transaction) override;
    void OnPurchaseFailed(std::string_view productId, Platform::PurchaseFailure reason,
                          std::string_view message) override;
    void OnPurchaseDeferred(std::string_view productId) override;

private:
    void FailPurchase(std::string_view productId, const std::string& message);

    std::map<std::string, PurchaseProductData, std::less<>> _products;
    std::vector<std::string> _order;
    Handlers _handlers;
    bool _connecting = false;
    bool _connected = false;
};
