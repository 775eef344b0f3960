#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/tracked.h"
#include "platform/store/store.h"

namespace Platform {

/// What the local store sells: a price in cents of one currency and the keys of a title and a description.
class StoreListing : public AssetObject {
public:
    struct Entry {
        void Describe(Fields& fields);

        std::string id;
        int price = 0;
        std::string title;
        std::string description;
    };

    const Entry* Find(std::string_view id) const;
    void Describe(Fields& fields) override;

    std::vector<Entry> products;
};

/// "4,99 €" in Spanish, "€4.99" in the other languages.
std::string FormatStorePrice(int cents, bool commaDecimals);

/// The store without a shop behind it. It keeps its ledger of payments for the machine's user, so that every data
/// folder beside the same user folder is another device of the same player. A purchase shows the store's card, unless
/// a test has chosen how it ends.
class LocalStore final : public StoreService, public Tracked {
public:
    /// How the next purchases end: the player's choice on the card, or at once as a test chose.
    enum class Outcome { Complete, Cancel, Defer, Fail, Card };

    /// One payment in the ledger.
    struct Transaction {
        void Describe(Fields& fields);

        std::string id;
        std::string product;
        ProductType type = ProductType::Consumable;
        std::string state;      ///< "paid", "deferred" or "finished"
        std::int64_t time = 0;  ///< Unix seconds of the payment or of the deferral.
    };

    struct Ledger {
        void Describe(Fields& fields);

        std::vector<Transaction> transactions;
    };

    /// `ledgerFile` lies in the user's folder; `deferredSeconds` of real time settle a deferred purchase.
    LocalStore(std::filesystem::path ledgerFile, int deferredSeconds);
    ~LocalStore() override;

    void SetOutcome(Outcome outcome) { _outcome = outcome; }
    /// Paid purchases wait before they are delivered, until `Release`.
    void Hold() { _held = true; }
    void Release();
    /// Settles every deferred purchase now, as paid or as failed.
    void Settle(bool paid);
    void SetUnavailable(std::string id) { _unavailable.insert(std::move(id)); }
    /// The next connection fails.
    void FailNextConnection() { _failNextConnection = true; }

    bool Owned(std::string_view productId) const;
    /// Whether a purchase of it waits for its payment.
    bool PaymentPending(std::string_view productId) const { return PendingPayments(productId) > 0; }
    int PaidCount(std::string_view productId) const;
    int UnfinishedCount() const;
    int DeferredCount() const;

    void Connect(std::vector<ProductRegistration> products, StoreListener& listener) override;
    void Disconnect(StoreListener& listener) override;
    bool Connected() const override { return _connected; }
    const StoreProduct* FindProduct(std::string_view id) const override;
    void Purchase(std::string_view productId) override;
    void Finish(std::string_view transactionId) override;
    bool IsDeferred(std::string_view transactionId) const override;
    int PendingPayments(std::string_view productId) const override;

    /// Settles the deferred purchases whose time has come. The frame loop calls it.
    static void StepActive();

private:
    void Load();
    void Write() const;
    void Step();
    void Pay(const StoreProduct& product);
    void Defer(const StoreProduct& product);
    void Fail(std::string productId, PurchaseFailure reason, std::string message);
    void DeliverWaiting();
    void Deliver(std::string transactionId);
    Transaction* FindTransaction(std::string_view id);
    const Transaction* FindTransaction(std::string_view id) const;
    std::vector<StoreProduct> Listing(const std::vector<ProductRegistration>& products) const;

    std::filesystem::path _ledgerFile;
    int _deferredSeconds;
    Ledger _ledger;
    Outcome _outcome = Outcome::Card;
    bool _held = false;
    bool _failNextConnection = false;
    bool _connected = false;
    bool _showingCard = false;
    std::set<std::string, std::less<>> _unavailable;
    std::set<std::string, std::less<>> _delivered;  ///< Transactions handed over since the connection.
    std::vector<StoreProduct> _products;
    StoreListener* _listener = nullptr;
};

}  // namespace Platform
