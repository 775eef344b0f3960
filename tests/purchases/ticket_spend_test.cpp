// Tickets paid in place of an advertisement, in the running game: what each way of paying sends to the analytics log,
// in its order and with the balance of its moment, which sound it plays and what the grant sees.

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/text.h"
#include "engine/data/data_node.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "purchases/tickets/ticket_spend.h"
#include "support/game/test_game.h"

using testing::ElementsAreArray;
using testing::IsEmpty;
using Tickets::Moment;
using Tickets::SpendOptions;
using Tickets::SpendSound;

namespace {

const LaunchOptions IN_PLAY{.remote = R"({"mainMenuActive": 0})"};
// A payment leaves 10 - 3 = 7 tickets, so the balance in a report tells whether it was sent before
// or after the spend.
constexpr int BALANCE = 10;
constexpr int PRICE = 3;
/// The recipes of the sounds that may open a payment.
constexpr const char* SOUNDS[] = {"ticket", "claim", "purchase"};

GameSave& Game() {
    return *SaveManager::I->Game();
}

/// The log's lines from `skip` on that concern a ticket payment, each as "event: values".
std::vector<std::string> PaymentReports(TestGame& game, std::size_t skip) {
    std::ifstream log(game.Services().device.DataFolder() / "analytics.jsonl");
    std::vector<std::string> reports;
    std::string line;
    for (std::size_t index = 0; std::getline(log, line); ++index) {
        if (index < skip) continue;
        const DataNode report = *ParseJson(line);
        const std::string& event = report["event"].Text();
        if (event == "hard_outcome") {
            reports.push_back(Format("hard_outcome: {0} of {1} at {2}", report["amount"].Int(), report["total"].Int(),
                                     report["place"].Text()));
        } else if (event == "rewarded_for_tickets_taken" || event == "shop_tickets_spend") {
            reports.push_back(Format("{0}: {1} {2}", event, report["text1"].Text(), report["text2"].Text()));
        }
    }
    return reports;
}

std::size_t LogLines(TestGame& game) {
    std::ifstream log(game.Services().device.DataFolder() / "analytics.jsonl");
    std::size_t lines = 0;
    for (std::string line; std::getline(log, line);) ++lines;
    return lines;
}

/// What the grant found when it ran.
struct AtGrant {
    // Starts at a balance that no payment here can show, so a grant that never ran fails the
    // comparison with 10.
    int balance = -1;
    std::size_t reports = 0;
    int sounds = 0;
};

// One way of paying with all that it should cause. The reports are listed in the order in which
// they must reach the log, and options left out keep their defaults, which the plain row pins
// down.
struct Row {
    const char* way;
    SpendOptions options;
    bool grants;
    std::vector<std::string> reports;
    const char* sound;  ///< The recipe that plays, or null.
};

}  // namespace

TEST(TicketSpend, EachWayOfPayingReportsInItsOrderWithTheBalanceOfItsMoment) {
    TestGame game(IN_PLAY);
    ASSERT_TRUE(game.RunUntilStarted());
    const std::string outcomeBefore = Format("hard_outcome: {0} of {1} at Test place", PRICE, BALANCE);
    // The total is the balance at the moment of the report, here 7 and not 10.
    const std::string outcomeAfter = Format("hard_outcome: {0} of {1} at Test place", PRICE, BALANCE - PRICE);
    const std::string reportBefore = Format("rewarded_for_tickets_taken: ad_rewarded_test {0}", BALANCE);
    const std::string reportAfter = Format("rewarded_for_tickets_taken: ad_rewarded_test {0}", BALANCE - PRICE);
    // The shop module's spend carries the game's context as its second text.
    const std::string shopSpend = "shop_tickets_spend: GoldenTools ";

    const std::vector<Row> rows = {
        {"plain", {}, true, {outcomeBefore, reportAfter}, "ticket"},
        {"balance reported before the spend, in the shop",
         {.placementReport = Moment::BeforeSpend, .shopModule = "GoldenTools"},
         true,
         {outcomeBefore, shopSpend, reportBefore},
         "ticket"},
        {"granted between the sound and the spend",
         {.grantFirst = [] { return true; }},
         true,
         {outcomeBefore, reportAfter},
         "ticket"},
        {"grant refused", {.grantFirst = [] { return false; }}, false, {}, "ticket"},
        {"outcome after the spend, no placement report",
         {.outcomeReport = Moment::AfterSpend, .placementReport = Moment::Never},
         true,
         {outcomeAfter},
         "ticket"},
        {"silent shop claim",
         {.sound = SpendSound::None, .placementReport = Moment::Never, .shopModule = "GoldenTools"},
         true,
         {outcomeBefore, shopSpend},
         nullptr},
        {"shop reroll sound",
         {.sound = SpendSound::ClaimShopItem, .placementReport = Moment::Never},
         true,
         {outcomeBefore},
         "claim"},
        {"shop purchase: spend tracked before the outcome after it",
         {.sound = SpendSound::ConfirmedPurchase,
          .outcomeReport = Moment::AfterSpend,
          .placementReport = Moment::Never,
          .shopModule = "GoldenTools"},
         true,
         {shopSpend, outcomeAfter},
         "purchase"},
    };

    // Takes each row by value, because its grantFirst is replaced by a recording wrapper below.
    for (Row row : rows) {
        SCOPED_TRACE(row.way);
        // Emptying the balance first gives every row exactly 10 tickets, whatever the row before
        // it spent or refused to spend.
        Game().RemoveTickets(Game().RewardTickets());
        Game().AddTickets(BALANCE, true);
        game.Advance(0.5);
        // Cleared after the top-up, so that a flag found set afterwards comes from the payment
        // itself.
        Game().SetSaveReady(false);
        const std::size_t skip = LogLines(game);
        std::map<std::string, int, std::less<>> before;
        // Play counts run on from row to row, so each row compares against the counts from before
        // its own payment.
        for (const char* recipe : SOUNDS) before[recipe] = Audio::PlayCount(recipe);
        const auto played = [&](std::string_view recipe) {
            // The look-up always finds its entry, since played is only asked about the recipes in
            // SOUNDS, which were all entered above.
            return Audio::PlayCount(recipe) - before.find(recipe)->second;
        };
        const auto sounds = [&] {
            int all = 0;
            for (const char* recipe : SOUNDS) all += played(recipe);
            return all;
        };

        AtGrant atGrant;
        // Keeps a copy of the row's own grant, which the wrapper calls after noting the state;
        // calling the option itself would make the wrapper call itself. Its answer is passed on,
        // so a refusal still refuses. Rows without a grant get no wrapper and skip the checks on
        // atGrant.
        if (const auto grant = row.options.grantFirst) {
            row.options.grantFirst = [&, grant] {
                atGrant = {Game().RewardTickets(), PaymentReports(game, skip).size(), sounds()};
                return grant();
            };
        }
        const bool paid = Tickets::SpendInPlaceOfAd(PRICE, "Test place", "ad_rewarded_test", row.options);

        EXPECT_EQ(paid, row.grants);
        EXPECT_EQ(Game().RewardTickets(), row.grants ? BALANCE - PRICE : BALANCE);
        // A refused grant must leave no trace in the save: the balance stays at 10 and no save is
        // asked for.
        EXPECT_EQ(Game().SaveReady(), row.grants);
        if (row.options.grantFirst) {
            // Together these place the grant: the sound has already played, while the tickets are
            // still unspent and nothing has been reported. This also holds for a refused grant,
            // whose row therefore expects the ticket sound but no reports.
            EXPECT_EQ(atGrant.balance, BALANCE);
            EXPECT_EQ(atGrant.reports, 0);
            EXPECT_EQ(atGrant.sounds, 1);
        }
        for (const char* recipe : SOUNDS) {
            // The null check comes first because a string_view must not be built from null; for
            // the silent row each recipe is then expected zero times.
            EXPECT_EQ(played(recipe), row.sound && std::string_view(row.sound) == recipe ? 1 : 0) << recipe;
        }
        game.Advance(0.5);
        std::vector<std::string> reports = PaymentReports(game, skip);
        // The context's text is the game's; only that the shop module's spend came, and where, is checked.
        for (std::string& report : reports) {
            if (report.starts_with(shopSpend)) report = shopSpend;
        }
        // Compares the full sequence, so a missing, additional or misplaced report fails the row.
        EXPECT_THAT(reports, ElementsAreArray(row.reports));
    }
    EXPECT_THAT(game.TakeErrors(), IsEmpty());
}
