/*
 * Buys from LocalStore through a listener that records what it hears, and compares that with the
 * store's own counts. The usual path is to connect, choose an outcome, purchase and step the
 * scene, because the store answers during steps. The listener's answer to a delivery decides
 * whether the purchase is finished or stays open and is delivered again after a later connection.
 * Purchases live in a ledger file in the user folder, so another store opened on that file carries
 * on from them.
 */
#include <gmock/gmock.h>

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/ui/ui_inspector.h"
#include "support/test_scene.h"
#include "support/test_services.h"

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view TICKETS = "oravine.tickets.small";
constexpr std::string_view NO_ADS = "oravine.noads";

/// Hears the store, answering deliveries as told.
struct Listener : StoreListener {
    // Replaces the list, so products holds the listing of the latest connection only.
    void OnStoreConnected(const std::vector<StoreProduct>& listed) override { products = listed; }
    void OnStoreConnectionFailed(std::string_view reason) override { failedConnections++; }
    // The answer is read at each delivery, so a test can change it between two purchases. Complete
    // finishes the purchase; Pending leaves it in the ledger as unfinished.
    DeliveryAnswer OnPurchaseDelivered(const StoreTransaction& transaction) override {
        delivered.push_back(transaction.productId);
        ids.push_back(transaction.id);
        return answer;
    }
    void OnPurchaseFailed(std::string_view productId, PurchaseFailure reason, std::string_view message) override {
        failures.push_back(reason);
    }
    void OnPurchaseDeferred(std::string_view productId) override { deferred.emplace_back(productId); }

    DeliveryAnswer answer = DeliveryAnswer::Complete;
    std::vector<StoreProduct> products;
    int failedConnections = 0;
    // delivered and ids grow together, so ids[0] is the transaction of delivered[0].
    std::vector<std::string> delivered, ids, deferred;
    std::vector<PurchaseFailure> failures;
};

// The last product is registered by the game but missing from the store's listing, which makes it
// the case of a product that cannot be bought.
const std::vector<ProductRegistration> PRODUCTS{{std::string(TICKETS), ProductType::Consumable},
                                                {std::string(NO_ADS), ProductType::NonConsumable},
                                                {"oravine.unlisted", ProductType::Consumable}};

// The listing and the deliveries still owed arrive during these two steps, so a test can check
// both as soon as this returns.
void Connect(TestScene& scene, StoreService& store, Listener& listener) {
    store.Connect(PRODUCTS, listener);
    scene.Step(2);
}

}  // namespace

TEST(LocalStore, ListsPricesInThePlayersLanguageAndNothingOutsideTheListing) {
    // Prices are given in cents. The flag selects the decimal comma with the sign at the end, so
    // 1999 becomes 19,99 €; amounts below one euro are padded, so 5 becomes €0.05.
    EXPECT_EQ(FormatStorePrice(499, false), "€4.99");
    EXPECT_EQ(FormatStorePrice(1999, true), "19,99 €");
    EXPECT_EQ(FormatStorePrice(5, false), "€0.05");

    TestServices services;
    TestScene scene;
    Listener listener;
    Connect(scene, services.store, listener);
    // A registered product that is not listed still gets its entry, marked as not available, so
    // the entries keep the order of PRODUCTS.
    ASSERT_EQ(listener.products.size(), 3);
    EXPECT_EQ(listener.products[0].price, "€1.99");
    EXPECT_EQ(listener.products[0].title, "Stack of tickets");
    EXPECT_TRUE(listener.products[0].available);
    EXPECT_FALSE(listener.products[2].available);

    services.store.Purchase("oravine.unlisted");
    scene.Step(2);
    EXPECT_THAT(listener.failures, ElementsAre(PurchaseFailure::Unavailable));
}

TEST(LocalStore, DeliversAgainWhatWasNotFinishedAndEveryOwnedNonConsumableAfterEachConnection) {
    TestServices services;
    TestScene scene;
    {
        Listener listener;
        Connect(scene, services.store, listener);
        services.store.SetOutcome(LocalStore::Outcome::Complete);
        // Leaves the tickets paid but unfinished, which is why they come again below. The answer
        // goes back to Complete before the second purchase, so that one is finished at once.
        listener.answer = DeliveryAnswer::Pending;
        services.store.Purchase(TICKETS);
        scene.Step(2);
        listener.answer = DeliveryAnswer::Complete;
        services.store.Purchase(NO_ADS);
        scene.Step(2);
        EXPECT_THAT(listener.delivered, ElementsAre(TICKETS, NO_ADS));
        services.store.Purchase(NO_ADS);
        scene.Step(2);
        EXPECT_THAT(listener.failures, ElementsAre(PurchaseFailure::Owned));
        // The store outlives this block but the listener does not, so it has to be disconnected
        // here.
        services.store.Disconnect(listener);
    }
    // A second store on the same user folder is a second device, or the next start.
    LocalStore again(services.user.Path() / "store.json", 120);
    Listener listener;
    Connect(scene, again, listener);
    // The tickets come again because they were never finished, the other product because it is
    // owned, although its purchase was finished.
    EXPECT_THAT(listener.delivered, ElementsAre(TICKETS, NO_ADS));
    again.Finish(listener.ids[0]);
    EXPECT_EQ(again.UnfinishedCount(), 0);
    EXPECT_TRUE(again.Owned(NO_ADS));
    // A finished consumable is used up and not owned, but its payment stays on record, and counts
    // once although it was delivered on two connections.
    EXPECT_FALSE(again.Owned(TICKETS));
    EXPECT_EQ(again.PaidCount(TICKETS), 1);
    again.Disconnect(listener);
}

TEST(LocalStore, SettlesAPurchasePaidLaterAfterItsTimeOrWhenTold) {
    // The ledger keeps whole seconds, so on the system clock a purchase made late in a second falls due up to a
    // second early, and a slow run would see it settle after 119 seconds.
    DeviceClock::Simulate(DateTime::FromUnixSeconds(1'800'000'000));
    TestServices services;
    TestScene scene;
    Listener listener;
    Connect(scene, services.store, listener);
    services.store.SetOutcome(LocalStore::Outcome::Defer);
    services.store.Purchase(TICKETS);
    scene.Step(2);
    EXPECT_THAT(listener.deferred, ElementsAre(TICKETS));
    EXPECT_EQ(services.store.DeferredCount(), 1);
    EXPECT_THAT(listener.delivered, IsEmpty());

    // At 119 seconds the payment is still open. Two more make 121, which is past its time, and the
    // next steps deliver it.
    DeviceClock::Advance(TimeSpan::FromSeconds(119));
    scene.Step(2);
    EXPECT_THAT(listener.delivered, IsEmpty());
    DeviceClock::Advance(TimeSpan::FromSeconds(2));
    scene.Step(3);
    EXPECT_THAT(listener.delivered, ElementsAre(TICKETS));

    services.store.Purchase(TICKETS);
    scene.Step(2);
    // Declines the open payment without waiting for the clock. The purchase ends as a failure, and
    // the paid count stays at the one from before.
    services.store.Settle(false);
    scene.Step(2);
    EXPECT_THAT(listener.failures, ElementsAre(PurchaseFailure::Declined));
    EXPECT_EQ(services.store.DeferredCount(), 0);
    EXPECT_EQ(services.store.PaidCount(TICKETS), 1);
    services.store.Disconnect(listener);
}

TEST(LocalStore, SellsANonConsumablePaidLaterNoMoreUntilItsPaymentFails) {
    TestServices services;
    TestScene scene;
    Listener listener;
    Connect(scene, services.store, listener);
    // Sets the outcome anew for each purchase and steps, so the listener has heard the answer
    // before the next purchase starts.
    const auto buy = [&](std::string_view product, LocalStore::Outcome outcome) {
        services.store.SetOutcome(outcome);
        services.store.Purchase(product);
        scene.Step(2);
    };
    buy(NO_ADS, LocalStore::Outcome::Defer);
    // The outcome set here never comes into play: the open payment for the same product refuses
    // the purchase as Pending, and nothing is paid.
    buy(NO_ADS, LocalStore::Outcome::Complete);
    EXPECT_THAT(listener.failures, ElementsAre(PurchaseFailure::Pending));
    EXPECT_EQ(services.store.PaidCount(NO_ADS), 0);
    // A consumable may be bought again while another of it waits for its payment.
    buy(TICKETS, LocalStore::Outcome::Defer);
    buy(TICKETS, LocalStore::Outcome::Complete);
    EXPECT_THAT(listener.delivered, ElementsAre(TICKETS));
    // The purchase just delivered neither settles nor replaces the one that waits.
    EXPECT_EQ(services.store.PendingPayments(TICKETS), 1);

    // Fails both open payments, that of the tickets and that of the non-consumable, which can then
    // be bought again.
    services.store.Settle(false);
    scene.Step(2);
    EXPECT_EQ(services.store.PendingPayments(TICKETS), 0);
    buy(NO_ADS, LocalStore::Outcome::Complete);
    EXPECT_THAT(listener.delivered, ElementsAre(TICKETS, NO_ADS));
    EXPECT_EQ(services.store.PaidCount(NO_ADS), 1);
    services.store.Disconnect(listener);
}

TEST(LocalStore, HoldsPaidPurchasesUntilReleasedAndFailsOfflineAtOnce) {
    TestServices services;
    TestScene scene;
    Listener listener;
    Connect(scene, services.store, listener);
    services.store.SetOutcome(LocalStore::Outcome::Complete);
    services.store.Hold();
    services.store.Purchase(TICKETS);
    scene.Step(3);
    EXPECT_THAT(listener.delivered, IsEmpty());
    // While held, the purchase is already paid and in the ledger, so it counts as unfinished; it
    // is delivered and finished only after the release.
    EXPECT_EQ(services.store.UnfinishedCount(), 1);
    services.store.Release();
    scene.Step(2);
    EXPECT_THAT(listener.delivered, ElementsAre(TICKETS));
    EXPECT_EQ(services.store.UnfinishedCount(), 0);

    services.runtime.SetReachable(false);
    // The outcome is still Complete, but without a connection the purchase fails before any
    // payment, so the paid count stays at one.
    services.store.Purchase(TICKETS);
    scene.Step(2);
    EXPECT_THAT(listener.failures, ElementsAre(PurchaseFailure::NoConnection));
    EXPECT_EQ(services.store.PaidCount(TICKETS), 1);
    services.store.Disconnect(listener);
}

TEST(LocalStore, ShowsItsCardForEveryPurchaseUnlessATestChoosesTheOutcome) {
    TestServices services;
    TestScene scene;
    Listener listener;
    Connect(scene, services.store, listener);
    // No outcome is chosen in this test, so each purchase waits for its card. The first two steps
    // open the card, and the last three carry the tap's result to the listener.
    const auto tap = [&](std::string_view name) {
        services.store.Purchase(TICKETS);
        scene.Step(2);
        const Vector2 point = UiInspector::ScreenRect(UiInspector::FindVisible(name)).value().Center();
        InputFeed::PointerDown(0, point);
        InputFeed::PointerUp(0, point);
        scene.Step(3);
    };
    // Dismissing cancels, the alternative defers the payment, and accepting pays. The deferred
    // purchase does not block the third one, because tickets are consumable.
    tap("dismiss");
    tap("alternative");
    tap("accept");
    EXPECT_THAT(listener.failures, ElementsAre(PurchaseFailure::Cancelled));
    EXPECT_THAT(listener.deferred, ElementsAre(TICKETS));
    EXPECT_THAT(listener.delivered, ElementsAre(TICKETS));
    services.store.Disconnect(listener);
}

TEST(LocalStore, SetsADamagedLedgerAsideAndStartsEmpty) {
    TestServices services;
    TestScene scene;
    const auto ledger = services.user.Path() / "store.json";
    // Leaves JSON that breaks off inside its first transaction. It has to be on disk before the
    // store is built, since the store reads its ledger on construction.
    Files::ReplaceAtomically(ledger, "{\"transactions\": [{\"id\": ");
    LocalStore store(ledger, 120);
    // The damage is reported once, and the file is kept under another name, so its content is not
    // lost when the store starts with an empty ledger.
    EXPECT_EQ(scene.TakeErrors().size(), 1);
    EXPECT_TRUE(std::filesystem::exists(ledger.string() + ".damaged"));
    EXPECT_EQ(store.UnfinishedCount(), 0);
}
