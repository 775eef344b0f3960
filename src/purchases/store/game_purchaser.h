#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "platform/store/store.h"
#include "purchases/offers/offer_types.h"
#include "purchases/store/product_types.h"
#include "purchases/store/purchaser.h"

class SpecialOfferData;

/// A purchase that a screen, popup or stand asked for. It lives beside the store client, across scene loads, until
/// the store completes or fails the product that it bought; it serves only that product.
struct PendingPurchase {
    /// The product actually bought: the regular or the discounted one.
    std::string productId;
    /// What the purchase grants, noted at the buy press with everything it needs (the offer, the amounts). It runs
    /// once, whether or not the caller still exists, so it must own what it captures.
    Action<const std::string&> grant;
    /// The caller's own show after the grant (a fly-out, a closing popup); skipped when the caller is gone.
    Action<const std::string&> show;
    /// The caller's steps when the purchase fails or the player pays later.
    Action<const std::string&> onFailed;
    Action<const std::string&> onDeferred;
    /// The purchase-log entry, the blocker's end, `OnPurchaseMade` and the report follow the grant.
    bool completionChain = true;
    bool deferred = false;
};

/// The game's one store client. It registers every product of the catalogue, sells what the game asks for and
/// grants each store transaction exactly once on this installation: at once, after a deferral, or when the store
/// delivers it again at a later start. Reach it through `GamePurchaser::I`.
class GamePurchaser : public Component {
public:
    static inline Ref<GamePurchaser> I;
    static constexpr int VipDurationSeconds = 2'592'000;
    static constexpr int VipShorDurationSeconds = 604'800;

    /// Registers the catalogue's products and connects.
    void Initialize();
    bool PurchaserInitialized() const { return _purchaserInitialized; }
    static bool IsInitialized() { return Purchaser::IsInitialized(); }

    /// The one purchase road: shows "Contacting Play Store" and buys the request's product.
    void Buy(PendingPurchase purchase);
    void BuyNoAds(const std::string& id, Action<const std::string&> show = {});
    /// Buys a product of any kind whose grant the caller gives: `grant`, noted at the press with what it needs, runs
    /// once when the store completes the product (an empty one grants nothing of its own), and `show` and the
    /// completion chain follow it.
    void BuyProduct(const std::string& id, Action<const std::string&> grant, Action<const std::string&> show = {});
    void BuyVipOffer(const std::string& id, Action<const std::string&> show = {});
    void BuyVipOfferShort(const std::string& id, Action<const std::string&> show = {});
    /// Buys the discounted id when it is not blank, else the id.
    void BuySpecialOffer(const std::string& id, const std::string& discountedId, Action<const std::string&> grant,
                         Action<const std::string&> show = {}, Action<const std::string&> onFailed = {},
                         Action<const std::string&> onDeferred = {});
    void BuyHomePlanetOffer(const std::string& id, const std::string& discountedId, Action<const std::string&> grant,
                            Action<const std::string&> show = {});
    void BuyComboOffer(const std::string& id, const std::string& discountedId, Action<const std::string&> show = {});
    void BuyPrestigePass(PrestigePassType type, Action<const std::string&> show = {});
    void BuySeasonEventPass(EventPassType type, Action<const std::string&> grant, Action<const std::string&> show = {});
    /// Always fails on this platform: the store delivers owned products again after every connection. The failure
    /// reaches the failure steps of the run's last purchase request; before the first one it is only logged.
    void RestorePurchases();
    /// Purchases that wait for the store to answer.
    const std::deque<PendingPurchase>& Pending() const { return _pending; }

    static std::string GetPrice(std::string_view id) { return Purchaser::GetPrice(id); }
    static std::string GetTitle(std::string_view id) { return Purchaser::GetTitle(id); }
    static std::string GetDescription(std::string_view id) { return Purchaser::GetDescription(id); }
    static Platform::ProductType GetProductType(std::string_view id) { return Purchaser::GetProductType(id); }
    static int PendingPayments(std::string_view id) { return Purchaser::PendingPayments(id); }
    static bool NoAdsPurchased() { return Purchaser::NoAdsPurchased(); }

    // Grants and bookkeeping.
    static void PurchasedNoAds(const std::string& id);
    static void ApplyNoAds();
    static void VipNoAds(const std::string& id);
    static void ApplyVIP(const std::string& id);
    static void ApplyVIPShort(const std::string& id);
    static void PurchasedSpecialOffer(const std::string& id);
    static void PurchasedHomePlanetOffer(const std::string& id);
    static void PurchasedPrestigePass(const std::string& id);
    /// The premium or golden pass of the running season event; false without an event to hold it.
    static bool PurchasedSeasonEventPass(const std::string& id);
    static void SavePurchase(const std::string& id);
    /// A delivery that no pending purchase serves. False when this build has no grant for the product yet.
    static bool RestoredPurchase(const std::string& id);
    /// Whether what grants such a delivery is there: a season event's pass or offer needs the running event, a tile
    /// pass its manager. The store hands purchases over at start-up, before either.
    static bool ReadyToRestore(const std::string& id);
    static void RestoreComboOfferPack(const std::string& id);
    static void RestoreHomePlanetOfferPack(const std::string& id);
    static void RestoreTicketOffer(const std::string& id);
    static void RestoreBucksOffer(const std::string& id);
    static void RestoreTokenOffer(const std::string& id);
    static void RestoreCrateOffer(const std::string& id);
    static void RestoreMultipurposeOffer(const std::string& id);
    static void RestoreOfferPack(const std::string& id);
    /// An offer pack's tickets and resources, and the offer recorded as bought; the tickets granted. The caller saves.
    static int GrantOfferPack(const Asset<SpecialOfferData>& offer);
    /// One purchase of a regular resource offer: its tickets and resources, and one more bought of the offer.
    static void GrantRegularOffer(const Asset<SpecialOfferData>& offer);
    static void RemoveDeferredOffer(const std::string& id);
    static void RemoveDeferredMultipurposeOffer(const std::string& id);
    static void Error(const std::string& text);
    /// Whether a product's grant needs the server time, which is unknown while it reads 0.
    static bool NeedsServerTime(const std::string& id);
    static bool ServerTimeKnown();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnFrame() override;

    void AddProducts();
    Platform::DeliveryAnswer Deliver(const Platform::StoreTransaction& transaction);
    /// Runs the grant of a delivery, records it and writes the saves. False when it must wait.
    bool Grant(const Platform::StoreTransaction& transaction);
    static bool Granted(const Platform::StoreTransaction& transaction);
    static void RecordGranted(const Platform::StoreTransaction& transaction);
    void Fail(std::string_view productId, const std::string& message);
    /// Shows a store message for a moment over the interface.
    static void ShowBlockerFor(std::string_view key);
    void Deferred(std::string_view productId);
    std::optional<PendingPurchase> TakePending(std::string_view productId);

    Purchaser _purchaser;
    bool _purchaserInitialized = false;
    std::deque<PendingPurchase> _pending;
    /// The product and the caller's failure step of the run's last purchase request, which hear a failed restore.
    struct LastRequest {
        std::string productId;
        Action<const std::string&> onFailed;
    };
    std::optional<LastRequest> _lastRequest;
    /// Paid deliveries answered pending until the server time is known.
    std::vector<Platform::StoreTransaction> _waitingForTime;
    /// Paid deliveries that no pending purchase served, answered pending until what grants them is there.
    std::vector<Platform::StoreTransaction> _waitingForGrant;
};
