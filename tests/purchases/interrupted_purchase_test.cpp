// The game dies at random moments while it buys crate packs one after another, between the store's ledger, the grant
// and the saves: the next start delivers what the store holds unfinished, and every payment of the ledger has been
// granted exactly once.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <random>

#include "engine/core/temporary_folder.h"
#include "engine/core/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/local_services.h"
#include "purchases/store/game_purchaser.h"
#include "support/forked_child.h"
#include "support/game/test_game.h"

namespace {

constexpr int KILLS = 40;
constexpr std::string_view PACK = "oravine.crates.small";
/// The small pack: 60 crates, and half again at the first purchase.
constexpr int FIRST_AMOUNT = 90;
constexpr int AMOUNT = 60;
/// Purchases that the first process times, to spread the kills over that many.
constexpr int TIMED_PURCHASES = 6;

/// What a start finds once the store has delivered again what it held unfinished.
struct Found {
    int paid = 0;                  ///< Payments in the store's ledger.
    int crates = 0;                ///< Crates held.
    int granted = 0;               ///< Transactions that the game recorded as granted.
    int errors = 0;                ///< Errors logged.
    int purchaseMicroseconds = 0;  ///< From the first process: how long a purchase takes.
};

int Crates() {
    return SaveManager::I->Resources()->GetResourceAmount(ResourceType::ResourceCrate);
}

/// Buys one pack through the store, as after a quit between payment and grant: the delivery finds no pending
/// purchase and grants what the product holds.
bool BuyOne(TestGame& game) {
    game.Services().store.SetOutcome(Platform::LocalStore::Outcome::Complete);
    const int before = Crates();
    Platform::Store().Purchase(PACK);
    return game.RunUntil([before] { return Crates() > before; }, 3);
}

/// Starts the game on the folders, reports what it finds, then buys on and on until it is killed; with `timing` it
/// buys a few packs, reports how long each took, and ends.
[[noreturn]] void PlayOn(const LaunchOptions& options, int pipe, bool timing) {
    try {
        Found found;
        {
            TestGame game(options);
            if (!game.RunUntilStarted() || !game.RunUntil([] { return GamePurchaser::IsInitialized(); }, 5)) _exit(3);
            Platform::LocalStore& store = game.Services().store;
            if (!game.RunUntil([&store] { return store.UnfinishedCount() == 0; }, 5)) _exit(4);
            game.Advance(0.5);
            found = {.paid = store.PaidCount(PACK),
                     .crates = Crates(),
                     .granted = static_cast<int>(SaveManager::I->Game()->GrantedTransactions().size()),
                     .errors = static_cast<int>(game.TakeErrors().size())};
            if (timing) {
                const auto began = std::chrono::steady_clock::now();
                for (int i = 0; i < TIMED_PURCHASES; ++i) {
                    if (!BuyOne(game)) _exit(5);
                }
                found.purchaseMicroseconds = static_cast<int>(
                    std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began)
                        .count() /
                    TIMED_PURCHASES);
            }
            if (write(pipe, &found, sizeof found) != sizeof found) _exit(2);
            while (!timing) {
                if (!BuyOne(game)) _exit(5);
            }
        }
        _exit(0);
    } catch (...) {
        _exit(1);
    }
}

}  // namespace

TEST(InterruptedPurchase, GrantsEveryPaymentOfTheLedgerOnceWhereverTheGameDies) {
    const TemporaryFolder data;
    const TemporaryFolder user;
    const LaunchOptions options{
        .dataFolder = data.Path(), .userFolder = user.Path(), .remote = R"({"mainMenuActive": 0})"};
    std::mt19937 random(33);
    std::uniform_int_distribution<int> delay;
    int crates = -1;  ///< Before the first purchase.
    int dearest = 0;  ///< The most payments found at a start.

    for (int round = 0; round <= KILLS; ++round) {
        const std::optional<ForkedChild> forked = ForkWithPipe();
        ASSERT_TRUE(forked) << "round " << round;
        const pid_t child = forked->pid;
        // A forked process would draw the parent's identifiers again, where a real start draws its own.
        LaunchOptions started = options;
        started.seed = round + 1;
        if (forked->InChild()) PlayOn(started, forked->pipe, round == 0);
        Found found;
        const bool reported = read(forked->pipe, &found, sizeof found) == sizeof found;
        if (reported && round > 0) {
            usleep(delay(random));
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        close(forked->pipe);
        ASSERT_TRUE(reported) << "the game did not start in round " << round << " (status " << status << ")";

        EXPECT_EQ(found.errors, 0) << "round " << round;
        if (round == 0) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_EQ(found.paid, 0);
            crates = found.crates;
            delay = std::uniform_int_distribution<int>(0, found.purchaseMicroseconds * 4);
            continue;
        }
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself in round " << round;
        // The packs that the first process timed are in the ledger too.
        const int expected = crates + (found.paid == 0 ? 0 : FIRST_AMOUNT + AMOUNT * (found.paid - 1));
        EXPECT_EQ(found.crates, expected) << found.paid << " payments in round " << round;
        EXPECT_EQ(found.granted, found.paid) << "round " << round;
        dearest = std::max(dearest, found.paid);
    }
    // The kills fell among many purchases.
    EXPECT_GT(dearest, KILLS);
}
