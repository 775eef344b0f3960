// Store purchases granted through their pending purchase in the running game: each payment runs the grant noted for
// its own product once, whenever the store answers, also when the view that asked has gone.

#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/local_services.h"
#include "purchases/store/game_purchaser.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"

namespace {

const LaunchOptions IN_PLAY{.remote = R"({"mainMenuActive": 0})"};

// Shared between a test and the actions it hands over, which keep their own shared_ptr: an action
// that runs late still has a counter to write to.
struct Counts {
    int grants = 0;
    int shows = 0;
};

/// A grant and a show that count, the show owned by `caller`.
void Buy(const std::string& id, const std::shared_ptr<Counts>& counts, const Tracked* caller) {
    // The grant is unowned and runs whether or not the caller still exists, because the player has
    // paid. The show is tied to the caller and is skipped once that has been destroyed.
    GamePurchaser::I->BuyProduct(
        id, Action<const std::string&>::Unowned([counts](const std::string&) { ++counts->grants; }),
        Action<const std::string&>(caller, [counts](const std::string&) { ++counts->shows; }));
}

// Returns nothing because ASSERT_TRUE may only stand in a void function. The store's outcome is
// set before the game starts, and the wait for the purchaser lets a test buy at once.
void Start(TestGame& game) {
    game.Services().store.SetOutcome(Platform::LocalStore::Outcome::Complete);
    ASSERT_TRUE(game.RunUntilStarted());
    ASSERT_TRUE(game.RunUntil([] { return GamePurchaser::IsInitialized(); }, 5));
}

/// The purchase reports of the analytics log, each as "product receipt".
std::vector<std::string> PurchaseReports(TestGame& game) {
    // Reads the whole log again at each call, so the result covers everything since the log began
    // and not only what came after the last call.
    std::ifstream log(game.Services().device.DataFolder() / "analytics.jsonl");
    std::vector<std::string> reports;
    for (std::string line; std::getline(log, line);) {
        const DataNode report = *ParseJson(line);
        if (report["event"].Text() == "purchase") {
            reports.push_back(report["product"].Text() + " " + report["receipt"].Text());
        }
    }
    return reports;
}

/// The texts of the analytics log's reports of one event.
std::vector<std::string> EventTexts(TestGame& game, const std::string& event) {
    // Keeps the log's order and only the first text of each report, so callers can compare both
    // the number and the sequence of the events.
    std::ifstream log(game.Services().device.DataFolder() / "analytics.jsonl");
    std::vector<std::string> texts;
    for (std::string line; std::getline(log, line);) {
        const DataNode report = *ParseJson(line);
        if (report["event"].Text() == event) texts.push_back(report["text1"].Text());
    }
    return texts;
}

/// Whether a text of the interface reads `wanted`.
bool ShowsText(const std::string& wanted) {
    // Compares the whole text, so a label that merely contains the wanted words does not count.
    return std::ranges::any_of(GameUI::I->GetObject()->GetComponentsInChildren<Text>(),
                               [&wanted](const Ref<Text>& text) { return text->GetText() == wanted; });
}

}  // namespace

// Two purchases overlap here: the tickets' payment is deferred, the bucks are bought and granted
// meanwhile, and only then is the first payment settled. Separate counters show which grant each
// payment ran.
TEST(PendingPurchase, APaymentSettledLaterRunsItsOwnGrantOnceAndAPurchaseInBetweenOnlyItself) {
    TestGame game(IN_PLAY);
    Start(game);
    Platform::LocalStore& store = game.Services().store;
    const Tracked caller;
    const auto tickets = std::make_shared<Counts>();
    const auto bucks = std::make_shared<Counts>();

    store.SetOutcome(Platform::LocalStore::Outcome::Defer);
    Buy("oravine.tickets.small", tickets, &caller);
    // The deferral must have been registered before the outcome changes below, or the tickets
    // could be completed at once like the bucks.
    ASSERT_TRUE(game.RunUntil([&store] { return store.DeferredCount() == 1; }, 3));
    store.SetOutcome(Platform::LocalStore::Outcome::Complete);
    Buy("oravine.bucks.small", bucks, &caller);
    ASSERT_TRUE(game.RunUntil([&bucks] { return bucks->grants == 1; }, 3));
    // The completed bucks payment must not have run the grant of the tickets, which are still
    // unpaid.
    EXPECT_EQ(tickets->grants, 0);

    store.Settle(true);
    ASSERT_TRUE(game.RunUntil([&tickets] { return tickets->grants == 1; }, 3));
    // RunUntil stops at the first grant; running on gives a second, mistaken one time to show up
    // in the counts below.
    game.Advance(2);
    EXPECT_EQ(tickets->grants, 1);
    EXPECT_EQ(bucks->grants, 1);
    EXPECT_EQ(tickets->shows, 1);
    // One recorded transaction for each product. With nothing unfinished in the store and nothing
    // pending in the purchaser, neither payment can be delivered again.
    EXPECT_EQ(SaveManager::I->Game()->GrantedTransactions().size(), 2);
    EXPECT_EQ(store.UnfinishedCount(), 0);
    EXPECT_TRUE(GamePurchaser::I->Pending().empty());
}

TEST(PendingPurchase, TheGrantRunsWhenTheCallerHasGoneAndOnlyItsShowIsSkipped) {
    TestGame game(IN_PLAY);
    Start(game);
    Platform::LocalStore& store = game.Services().store;
    auto caller = std::make_unique<Tracked>();
    const auto counts = std::make_shared<Counts>();

    // Holding the store keeps the payment unfinished, which opens a gap between payment and answer
    // in which the caller can be destroyed.
    store.Hold();
    Buy("oravine.tickets.small", counts, caller.get());
    ASSERT_TRUE(game.RunUntil([&store] { return store.UnfinishedCount() == 1; }, 3));
    // Destroys the owner of the show only; the counters live on through the test's own shared_ptr.
    caller.reset();
    store.Release();
    ASSERT_TRUE(game.RunUntil([&counts] { return counts->grants == 1; }, 3));
    game.Advance(1);
    EXPECT_EQ(counts->grants, 1);
    EXPECT_EQ(counts->shows, 0);
    // The store's purchase is finished although its show was skipped, so it is not left over for
    // another delivery.
    EXPECT_EQ(store.UnfinishedCount(), 0);
}

TEST(RestoredPurchase, ACratePackGivesItsFirstPurchaseAmountOnceThenItsAmount) {
    TestGame game(IN_PLAY);
    Start(game);
    ResourceSave& resources = *SaveManager::I->Resources();
    // Delivered without a pending purchase, as after a quit between payment and grant.
    const auto deliver = [&game, &resources] {
        // Measures the gain against the balance just before the purchase, so the result does not
        // depend on the crates the game starts with.
        const int before = resources.GetResourceAmount(ResourceType::ResourceCrate);
        Platform::Store().Purchase("oravine.crates.small");
        EXPECT_TRUE(game.RunUntil(
            [&resources, before] { return resources.GetResourceAmount(ResourceType::ResourceCrate) > before; }, 3));
        return resources.GetResourceAmount(ResourceType::ResourceCrate) - before;
    };
    // Two separate statements, because the order matters: only the delivery that comes first may
    // give the increased amount.
    const int first = deliver();
    const int second = deliver();
    // The small pack: 60 crates, and half again at the first purchase.
    EXPECT_EQ(first, 90);
    EXPECT_EQ(second, 60);
    EXPECT_TRUE(SaveManager::I->Game()->FirstCrateOfferBought().at(0));
    // Buying the same product twice makes two transactions, so a grant is recorded for each
    // payment and not for each product.
    EXPECT_EQ(SaveManager::I->Game()->GrantedTransactions().size(), 2);
}

TEST(PendingPurchase, EachGrantedPaymentIsReportedOnceWithItsReceipt) {
    TestGame game(IN_PLAY);
    Start(game);
    const Tracked caller;
    const auto counts = std::make_shared<Counts>();

    Buy("oravine.tickets.small", counts, &caller);
    // Waiting for this grant before the next purchase fixes the order of the recorded
    // transactions: tickets first, no-ads second.
    ASSERT_TRUE(game.RunUntil([&counts] { return counts->grants == 1; }, 3));
    // The no-ads product is granted by its own action, outside the pending purchase's grant.
    GamePurchaser::I->BuyNoAds("oravine.noads");
    ASSERT_TRUE(game.RunUntil([] { return SaveManager::I->Game()->NoAds(); }, 3));
    game.Advance(1);

    const std::vector<std::string>& granted = SaveManager::I->Game()->GrantedTransactions();
    ASSERT_EQ(granted.size(), 2);
    // ElementsAre checks number and order as well as content: a payment reported twice, or with
    // the receipt of the other one, fails here.
    EXPECT_THAT(PurchaseReports(game),
                testing::ElementsAre("oravine.tickets.small " + granted[0], "oravine.noads " + granted[1]));
}

TEST(RestorePurchases, FailsSilentlyBeforeTheFirstRequestAndThroughTheLastRequestsFailureStepsAfterIt) {
    TestGame game(IN_PLAY);
    Start(game);
    const std::string failure = "RestorePurchases FAILED. Unsupported Platform.";

    // No purchase has been requested in this game yet, so there are no failure steps to run: the
    // message shows, but neither failure event reaches the log.
    GamePurchaser::I->RestorePurchases();
    game.Advance(1);
    EXPECT_TRUE(ShowsText("Contacting App Store"));
    EXPECT_THAT(EventTexts(game, "failed_purchase"), testing::IsEmpty());
    EXPECT_THAT(EventTexts(game, "error_appstore"), testing::IsEmpty());

    const Tracked caller;
    const auto counts = std::make_shared<Counts>();
    auto failures = std::make_shared<std::vector<std::string>>();
    // This purchase succeeds. It is made so that the purchaser holds a request with a failure
    // action, which the second restore below then runs. The show is left empty because only the
    // grant and the failure matter here.
    GamePurchaser::I->BuySpecialOffer(
        "oravine.tickets.small", "",
        Action<const std::string&>::Unowned([counts](const std::string&) { ++counts->grants; }), {},
        Action<const std::string&>(&caller, [failures](const std::string& text) { failures->push_back(text); }));
    ASSERT_TRUE(game.RunUntil([&counts] { return counts->grants == 1; }, 3));
    game.Advance(2);

    GamePurchaser::I->RestorePurchases();
    game.Advance(1);
    // Exactly one entry, which is the restore's: the successful purchase before it reported no
    // failure.
    EXPECT_THAT(*failures, testing::ElementsAre(failure));
    EXPECT_THAT(EventTexts(game, "failed_purchase"),
                testing::ElementsAre("Failed purchase: oravine.tickets.small, " + failure));
    EXPECT_THAT(EventTexts(game, "error_appstore"),
                testing::ElementsAre("Could not contact appstore (1): " + failure + " False"));
    // The failed restore runs the last request's failure steps but not its grant, which stays at
    // one.
    EXPECT_EQ(counts->grants, 1);
}

TEST(PendingPurchase, ARefusedPaymentGrantsNothingAndReportsTheStoresReason) {
    TestGame game(IN_PLAY);
    Start(game);
    struct Case {
        Platform::LocalStore::Outcome outcome;
        std::string reason;
    };
    // Both cases run in the same game, one after the other, so the analytics log gathers the
    // reports of both and is checked once after the loop.
    for (const Case& refused : {Case{Platform::LocalStore::Outcome::Cancel, "Cancelled"},
                                Case{Platform::LocalStore::Outcome::Fail, "Declined"}}) {
        SCOPED_TRACE(refused.reason);
        game.Services().store.SetOutcome(refused.outcome);
        const Tracked caller;
        const auto counts = std::make_shared<Counts>();
        auto failures = std::make_shared<std::vector<std::string>>();
        // The balance of the save is compared too, since the counter would only notice a grant
        // made through the action handed over here.
        const int tickets = SaveManager::I->Game()->RewardTickets();
        GamePurchaser::I->BuySpecialOffer(
            "oravine.tickets.small", "",
            Action<const std::string&>::Unowned([counts](const std::string&) { ++counts->grants; }),
            Action<const std::string&>(&caller, [counts](const std::string&) { ++counts->shows; }),
            Action<const std::string&>(&caller, [failures](const std::string& text) { failures->push_back(text); }));
        // The failure action is the only one expected to run, so it is what the test waits for;
        // the time after it would let a stray grant or show appear.
        ASSERT_TRUE(game.RunUntil([&failures] { return !failures->empty(); }, 3));
        game.Advance(1);

        const std::string failure =
            "OnPurchaseFailed: FAIL. Product: 'oravine.tickets.small', PurchaseFailureReason: " + refused.reason;
        EXPECT_THAT(*failures, testing::ElementsAre(failure));
        EXPECT_EQ(counts->grants, 0);
        EXPECT_EQ(counts->shows, 0);
        EXPECT_EQ(SaveManager::I->Game()->RewardTickets(), tickets);
    }
    EXPECT_THAT(EventTexts(game, "failed_purchase"),
                testing::ElementsAre("Failed purchase: oravine.tickets.small, OnPurchaseFailed: FAIL. Product: "
                                     "'oravine.tickets.small', PurchaseFailureReason: Cancelled",
                                     "Failed purchase: oravine.tickets.small, OnPurchaseFailed: FAIL. Product: "
                                     "'oravine.tickets.small', PurchaseFailureReason: Declined"));
}
