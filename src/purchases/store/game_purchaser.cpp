/*
 * Sells the catalogue's products through one store client and turns the store's answers into
 * grants. The `Buy...` methods wrap what to grant and show in a `PendingPurchase`, which `Buy`
 * queues before it asks the store; the store's callbacks later find that entry by product id. A
 * delivery with an entry runs the entry's grant, and one without goes to `RestoredPurchase`.
 * Granted transaction ids are kept in the game save, so the save must be loaded before a delivery
 * is granted. Deliveries that come too early wait in two lists that `OnFrame` tries again.
 */
#include "purchases/store/game_purchaser.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/collection_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/publisher/analytics.h"
#include "platform/texts/texts.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(GamePurchaser);

namespace {

constexpr int BLOCKER_ORDER = 100;
constexpr float BLOCKER_SECONDS = 1.5f;

// An empty text counts as blank too, because `all_of` is true for an empty range. The `unsigned
// char` parameter matters: `std::isspace` is undefined for the negative values that a plain `char`
// may hold.
bool Blank(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

// With "a" and " " the result is "a"; with "a" and "b" it is "b". The result refers to one of the
// arguments, so a caller must copy it while both still exist, as the purchase methods do by
// filling `productId`.
const std::string& Chosen(const std::string& id, const std::string& discountedId) {
    return Blank(discountedId) ? id : discountedId;
}

// No duration is given here, unlike in `ShowBlockerFor`, so whoever settles the purchase has to
// call `HideBlocker` or show another message.
void ShowBlocker(std::string_view key) {
    if (GameUI::I) GameUI::I->ShowInteractivityBlocker(Localize(key), BLOCKER_ORDER);
}

void HideBlocker() {
    if (GameUI::I) GameUI::I->HideInteractivityBlocker();
}

// Dereferences without a check. Code that the store can call at any time, such as `Deliver`,
// `Granted` and `Fail`, first tests that the manager and its game save exist.
GameSave& Game() {
    return *SaveManager::I->Game();
}

const InAppPurchasesData& Catalogue() {
    return *AssetManager::IAPShop().inAppPurchasesData;
}

}  // namespace

void GamePurchaser::Describe(Fields& fields) {
    fields.Inspect("purchaserInitialized", _purchaserInitialized);
}

void GamePurchaser::OnCreated() {
    if (!ClaimInstance(I)) return;
    GetObject()->KeepAcrossScenes();
}

void GamePurchaser::Initialize() {
    // Registration comes before the connection, so the product list is complete by the time the
    // store can deliver anything.
    AddProducts();
    _purchaser.InitializePurchaser({
        .deliver = [this](const Platform::StoreTransaction& transaction) { return Deliver(transaction); },
        .granted = &GamePurchaser::Granted,
        .recordGranted =
            [this](const Platform::StoreTransaction& transaction) {
                // Neither the entry's `grant` nor the completion chain runs on this road: it takes
                // the request out of the queue, records the transaction and then calls the
                // caller's `show`.
                std::optional<PendingPurchase> served = TakePending(transaction.productId);
                RecordGranted(transaction);
                if (served) served->show(transaction.productId);
            },
        .fail = [this](std::string_view productId, const std::string& message) { Fail(productId, message); },
        .deferred = [this](std::string_view productId) { Deferred(productId); },
    });
    _purchaserInitialized = true;
}

void GamePurchaser::AddProducts() {
    for (const InAppPurchaseBase* product : Catalogue().BaseIAPDataList()) {
        Purchaser::PurchaseProductData data{.type = product->productType};
        const auto* noAds = dynamic_cast<const InAppPurchase<NoAdsType>*>(product);
        // The cast gives null for products of every other kind, so those are registered without an
        // action of their own.
        if (noAds && noAds->offerType == NoAdsType::Default) {
            // Copies the id instead of keeping the product pointer, so the action depends on
            // nothing in the catalogue when it runs.
            data.onPurchase = Action<>::Unowned([id = product->id] { PurchasedNoAds(id); });
        }
        _purchaser.AddProduct(product->id, data);
        // Both ids share one `data`, so a discounted no-ads purchase also calls `PurchasedNoAds`
        // with the regular id.
        if (!Blank(product->discountedId)) _purchaser.AddProduct(product->discountedId, data);
    }
}

void GamePurchaser::Buy(PendingPurchase purchase) {
    ShowBlocker("storeContacting");
    // Copied before the request is moved into the queue, since `purchase.productId` can't be
    // relied on after the move.
    const std::string id = purchase.productId;
    // Kept apart from the queue, because the queued entry disappears once the store answers, while
    // a failed restore still has to reach this request's failure step.
    _lastRequest = LastRequest{.productId = id, .onFailed = purchase.onFailed};
    // Queued before the store is asked, so that an answer arriving during the call already finds
    // its entry.
    _pending.push_back(std::move(purchase));
    _purchaser.BuyProductId(id);
}

void GamePurchaser::BuyNoAds(const std::string& id, Action<const std::string&> show) {
    // The product's own action grants it; nothing of the completion chain follows.
    Buy({.productId = id, .show = std::move(show), .completionChain = false});
}

void GamePurchaser::BuyProduct(const std::string& id, Action<const std::string&> grant,
                               Action<const std::string&> show) {
    Buy({.productId = id, .grant = std::move(grant), .show = std::move(show)});
}

void GamePurchaser::BuyVipOffer(const std::string& id, Action<const std::string&> show) {
    Buy({.productId = id,
         .grant = Action<const std::string&>::Unowned(&GamePurchaser::ApplyVIP),
         .show = std::move(show)});
}

void GamePurchaser::BuyVipOfferShort(const std::string& id, Action<const std::string&> show) {
    Buy({.productId = id,
         .grant = Action<const std::string&>::Unowned(&GamePurchaser::ApplyVIPShort),
         .show = std::move(show)});
}

void GamePurchaser::BuySpecialOffer(const std::string& id, const std::string& discountedId,
                                    Action<const std::string&> grant, Action<const std::string&> show,
                                    Action<const std::string&> onFailed, Action<const std::string&> onDeferred) {
    // The lambda holds its own copy of `grant`, so it stays valid after the caller is gone. The
    // caller's grant runs first, so the events and saves of `PurchasedSpecialOffer` already
    // include what it gave.
    Buy({.productId = Chosen(id, discountedId),
         .grant = Action<const std::string&>::Unowned([grant](const std::string& bought) {
             grant(bought);
             PurchasedSpecialOffer(bought);
         }),
         .show = std::move(show),
         .onFailed = std::move(onFailed),
         .onDeferred = std::move(onDeferred)});
}

void GamePurchaser::BuyHomePlanetOffer(const std::string& id, const std::string& discountedId,
                                       Action<const std::string&> grant, Action<const std::string&> show) {
    Buy({.productId = Chosen(id, discountedId),
         .grant = Action<const std::string&>::Unowned([grant](const std::string& bought) {
             grant(bought);
             PurchasedHomePlanetOffer(bought);
         }),
         .show = std::move(show)});
}

void GamePurchaser::BuyComboOffer(const std::string& id, const std::string& discountedId,
                                  Action<const std::string&> show) {
    // The grant gets the id that was really bought, which may be the discounted one, and looks the
    // rewards up by it.
    Buy({.productId = Chosen(id, discountedId),
         .grant = Action<const std::string&>::Unowned([](const std::string& bought) {
             AssetManager::IAPShop().GetComboOfferRewards(bought);
             Game().Save(true);
         }),
         .show = std::move(show)});
}

void GamePurchaser::BuyPrestigePass(PrestigePassType type, Action<const std::string&> show) {
    // The type becomes a product id here, and `PurchasedPrestigePass` turns the id back into the
    // type when the purchase completes.
    Buy({.productId = AssetManager::IAPShop().GetPrestigePassID(type),
         .grant = Action<const std::string&>::Unowned(&GamePurchaser::PurchasedPrestigePass),
         .show = std::move(show)});
}

void GamePurchaser::BuySeasonEventPass(EventPassType type, Action<const std::string&> grant,
                                       Action<const std::string&> show) {
    // No bookkeeping is wrapped around `grant`, unlike for special offers; what the pass needs
    // beyond the completion chain is up to the caller.
    Buy({.productId = AssetManager::IAPShop().GetEventPassID(type),
         .grant = std::move(grant),
         .show = std::move(show)});
}

void GamePurchaser::RestorePurchases() {
    if (GameUI::I) GameUI::I->ShowInteractivityBlocker(6, Localize("storeContactingRestore"), BLOCKER_ORDER);
    const std::string message = "RestorePurchases FAILED. Unsupported Platform.";
    Log::Info("FailPurchase() message: " + message);
    // Without an earlier request there is no failure step to call, and neither the error message
    // nor the failure event follows.
    if (!_lastRequest) return;
    // The request stays pending in the store if it has not settled; only its failure steps hear of the restore.
    _lastRequest->onFailed(message);
    Error(message);
    Platform::Analytics().TrackEvent("failed_purchase", "Failed purchase: " + _lastRequest->productId + ", " + message);
}

// Prefers the oldest request that isn't deferred and falls back to the oldest deferred one. With a
// deferred A and a newer A queued, the first answer for A takes the newer entry and the second
// takes the deferred one. Taking removes the entry, so each request is served once.
std::optional<PendingPurchase> GamePurchaser::TakePending(std::string_view productId) {
    auto found = std::ranges::find_if(_pending, [productId](const PendingPurchase& pending) {
        return pending.productId == productId && !pending.deferred;
    });
    if (found == _pending.end()) found = std::ranges::find(_pending, productId, &PendingPurchase::productId);
    if (found == _pending.end()) return std::nullopt;
    // Moved out before `erase`, which destroys the element and invalidates the iterator.
    PendingPurchase taken = std::move(*found);
    _pending.erase(found);
    return taken;
}

// Compares transaction ids, not product ids, so buying the same product again counts as a new
// purchase.
bool GamePurchaser::Granted(const Platform::StoreTransaction& transaction) {
    if (!SaveManager::I || !SaveManager::I->Game()) return false;
    return CollectionExt::Contains(Game().GrantedTransactions(), transaction.id);
}

void GamePurchaser::RecordGranted(const Platform::StoreTransaction& transaction) {
    // Adds the id without looking for a duplicate, which is why `OnFrame` asks `Granted` before it
    // grants a waiting delivery.
    Game().GrantedTransactions().push_back(transaction.id);
    Game().Save(true);
    Platform::Analytics().TrackPurchase(transaction.productId, transaction.id);
    // What was granted reaches the disk before the store hears that it may finish the purchase, and as one
    // replacement with the record of the grant: a quit between the files of the grant and that record would lose the
    // purchase or grant it again. A set that cannot be written stays marked and goes out with the next save.
    SaveManager::I->ReplaceFiles({});
}

bool GamePurchaser::ServerTimeKnown() {
    return GameManager::I && GameManager::I->ServerEpochTimeOnLoad() > 0;
}

// VIP time is counted from the server time. Counted from 0, a 2,592,000 second VIP would end at
// 2,592,000, long past on any real clock, so these purchases have to wait.
bool GamePurchaser::NeedsServerTime(const std::string& id) {
    for (const auto& [key, product] : Catalogue().VipOfferPurchasesDictionary()) {
        if (key == id || product->discountedId == id) return true;
    }
    return false;
}

Platform::DeliveryAnswer GamePurchaser::Deliver(const Platform::StoreTransaction& transaction) {
    if (!SaveManager::I || !SaveManager::I->Game()) return Platform::DeliveryAnswer::Pending;
    if (NeedsServerTime(transaction.productId) && !ServerTimeKnown()) {
        Log::Info("The purchase of " + transaction.productId + " waits for the server time");
        // The same transaction may be handed over more than once while it waits; it is listed
        // once, by its id.
        if (!(std::ranges::find(_waitingForTime, transaction.id, &Platform::StoreTransaction::id) !=
              _waitingForTime.end())) {
            _waitingForTime.push_back(transaction);
        }
        // The wait has no known end, so the player gets the interface back meanwhile.
        HideBlocker();
        return Platform::DeliveryAnswer::Pending;
    }
    return Grant(transaction) ? Platform::DeliveryAnswer::Complete : Platform::DeliveryAnswer::Pending;
}

bool GamePurchaser::Grant(const Platform::StoreTransaction& transaction) {
    const std::string& id = transaction.productId;
    std::optional<PendingPurchase> served = TakePending(id);
    if (!served) {
        // Not ready means that the delivery joins `_waitingForGrant` and `OnFrame` tries it again.
        // A refusal by `RestoredPurchase` further down is not queued and is left to the store.
        if (!ReadyToRestore(id)) {
            Log::Info("The delivery of " + id + " waits until it can be granted");
            if (std::ranges::find(_waitingForGrant, transaction.id, &Platform::StoreTransaction::id) ==
                _waitingForGrant.end()) {
                _waitingForGrant.push_back(transaction);
            }
            return false;
        }
        if (!RestoredPurchase(id)) {
            Log::Info("The delivery of " + id + " waits for a build that grants it");
            return false;
        }
        RecordGranted(transaction);
        return true;
    }
    // The order matters: the grant and the purchase log change the saves, `RecordGranted` writes
    // them together with the transaction id, and only then does `show` run, on state that is
    // already stored.
    served->grant(id);
    if (served->completionChain) SavePurchase(id);
    RecordGranted(transaction);
    served->show(id);
    if (!served->completionChain) return true;
    HideBlocker();
    EventManager::Events.OnPurchaseMade.Raise();
    Platform::Analytics().TrackEvent("success_purchase", "Success purchase: " + served->productId + ", " + id);
    return true;
}

void GamePurchaser::OnFrame() {
    if (!_waitingForTime.empty() && ServerTimeKnown()) {
        // `std::exchange` empties the member and the loop walks the old contents, so `Grant` may
        // add to the waiting lists without disturbing the iteration.
        for (const Platform::StoreTransaction& transaction : std::exchange(_waitingForTime, {})) {
            // A transaction granted in the meantime skips `Grant` and is only finished. `Deliver`
            // answered pending for it, so the store still has to be told.
            if (!Granted(transaction) && !Grant(transaction)) continue;
            Purchaser::Finish(transaction.id);
        }
    }
    // A delivery that cannot be granted once what grants it is there waits in the store for the next start.
    for (const Platform::StoreTransaction& transaction : std::exchange(_waitingForGrant, {})) {
        // Tested before `Grant`, so a delivery that is still too early goes straight back to the
        // list for the next frame.
        if (!ReadyToRestore(transaction.productId)) {
            _waitingForGrant.push_back(transaction);
        } else if (Granted(transaction) || Grant(transaction)) {
            Purchaser::Finish(transaction.id);
        }
    }
}

void GamePurchaser::Fail(std::string_view productId, const std::string& message) {
    // Without an entry the player sees no error, but the cleanup below still runs, because a
    // deferred offer's record in the save can outlive the run that asked for it.
    std::optional<PendingPurchase> served = TakePending(productId);
    if (served) {
        served->onFailed(message);
        Error(message);
        Platform::Analytics().TrackEvent("failed_purchase", "Failed purchase: " + served->productId + ", " + message);
    }
    if (!productId.empty() && SaveManager::I && SaveManager::I->Game()) RemoveDeferredOffer(std::string(productId));
}

void GamePurchaser::Deferred(std::string_view productId) {
    const auto found = std::ranges::find_if(_pending, [productId](const PendingPurchase& pending) {
        return pending.productId == productId && !pending.deferred;
    });
    if (found == _pending.end()) return;
    // The entry stays queued, so a later payment still finds its grant. The mark lets a newer
    // request for the same product be served first.
    found->deferred = true;
    // The player goes on playing while the store waits for the payment.
    HideBlocker();
    found->onDeferred(found->productId);
}

void GamePurchaser::ShowBlockerFor(std::string_view key) {
    if (GameUI::I) GameUI::I->ShowInteractivityBlocker(BLOCKER_SECONDS, Localize(key), BLOCKER_ORDER);
}

void GamePurchaser::Error(const std::string& text) {
    Log::Warning(text);
    Platform::Analytics().TrackEvent(
        "error_appstore", fmt::format("Could not contact appstore (1): {} {}", text, GameUI::I ? "False" : "True"));
    ShowBlockerFor("storeContactFailed");
}
