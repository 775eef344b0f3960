// The process dies at random moments while the hub writes its records, the reminders are rescheduled, the store's
// ledger takes a payment and the local game server stores the cloud's copy: the next start loads every record, the
// reminders, the ledger and the server's database, and each holds its last or its previous write.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <random>

#include "engine/core/files.h"
#include "engine/core/task.h"
#include "persistence/records/achievement_save.h"
#include "persistence/records/daily_activity_save.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/quest_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/season_event_save.h"
#include "persistence/saved_game.h"
#include "platform/gameserver/game_server.h"
#include "platform/notifications/local_notifications.h"
#include "platform/runtime/http_client.h"
#include "platform/store/local_store.h"
#include "support/forked_child.h"

namespace {

constexpr int KILLS = 200;
/// A save of the records below takes a few milliseconds; the kills fall over several of them. On a slower or
/// busier machine the delays stretch with the time that the first save of every record took.
constexpr auto LONGEST_DELAY = std::chrono::microseconds(12'000);

/// Records of different kinds and folders, each holding the number of the save that wrote it.
constexpr std::size_t RECORDS = 12;
constexpr std::string_view PRODUCT = "oravine.tickets.small";
/// Seconds before a deferred payment settles; none is deferred here.
constexpr int DEFERRED_SECONDS = 60;
constexpr const char* SERVER_KEY = "saving-server-key";
using Numbers = std::array<int, RECORDS>;

/// The files of one device beside its saves.
struct DeviceFiles {
    std::filesystem::path reminders;
    std::filesystem::path ledger;
    std::filesystem::path server;
    /// The user name of the server's account, which the first process writes.
    std::filesystem::path account;
};

/// The achievement that holds the save's number.
Vornack::Achievements::Storage::AchievementSaveRecord& Counted(AchievementSave& record) {
    std::vector<Vornack::Achievements::Storage::AchievementSaveRecord>& records = record.Records();
    if (records.empty()) records.push_back({.id = "saves"});
    return records.front();
}

/// The reminder that the last save scheduled, whose text is its number; the one before is cancelled after it.
int ReminderNumber(const std::filesystem::path& file) {
    int number = 0;
    for (const Platform::LocalNotifications::Reminder& reminder : Platform::LocalNotifications(file).Reminders()) {
        number = std::max(number, ParseInt(reminder.content.text).value_or(0));
    }
    return number;
}

/// Takes every delivery as granted, so that the store finishes the payment.
struct Granting : Platform::StoreListener {
    void OnStoreConnected(const std::vector<Platform::StoreProduct>&) override {}
    void OnStoreConnectionFailed(std::string_view) override {}
    Platform::DeliveryAnswer OnPurchaseDelivered(const Platform::StoreTransaction&) override {
        return Platform::DeliveryAnswer::Complete;
    }
    void OnPurchaseFailed(std::string_view, Platform::PurchaseFailure, std::string_view) override {}
    void OnPurchaseDeferred(std::string_view) override {}
};

/// The store with its ledger as stored, connected: the payments in the ledger are the number of its last write.
struct PayingStore {
    explicit PayingStore(const std::filesystem::path& ledger) : store(ledger, DEFERRED_SECONDS) {
        store.SetOutcome(Platform::LocalStore::Outcome::Complete);
        store.Connect({{std::string(PRODUCT), Platform::ProductType::Consumable}}, granting);
        MainThread::RunQueued();
    }

    /// Pays until the ledger holds `number` payments, each delivered and finished.
    void PayUpTo(int number) {
        while (store.PaidCount(PRODUCT) < number) {
            store.Purchase(PRODUCT);
            MainThread::RunQueued();
        }
        MainThread::RunQueued();
    }

    Granting granting;
    Platform::LocalStore store;
};

int Payments(const std::filesystem::path& ledger) {
    return Platform::LocalStore(ledger, DEFERRED_SECONDS).PaidCount(PRODUCT);
}

/// The local game server, run by the saving process itself, so that a kill falls in its writes too, with the player's
/// account signed in; it keeps the number in the cloud's copy of a save.
struct SavingServer {
    explicit SavingServer(const std::filesystem::path& database)
        : server({.database = database, .serverKey = SERVER_KEY, .idleSeconds = 0}) {
        port = server.Listen("127.0.0.1", 0);
        const Platform::RuntimeResponse answer = Post("auth/custom", R"({"id": "saver", "create": true})", true);
        const Parsed<DataNode> session = ParseJson(answer.body);
        if (answer.status != 200 || !session) throw std::runtime_error("no sign-in: " + answer.body);
        token = (*session)["token"].Text();
        userName = (*session)["userName"].Text();
    }

    /// Stores the number, and answers once the server has.
    void Write(int number) {
        const std::string object =
            fmt::format(R"({{"collection": "saves", "key": "number", "value": "{{\"n\": {}}}"}})", number);
        if (Post("storage/write", R"({"objects": [)" + object + "]}", false).status != 200) {
            throw std::runtime_error("the server refused a write");
        }
    }

    Platform::RuntimeResponse Post(std::string_view route, std::string_view body, bool withKey) const {
        Platform::HttpRequest request{.address = fmt::format("http://127.0.0.1:{}/v1/{}", port, route),
                                      .bearerToken = withKey ? "" : token};
        if (withKey) request.headers.push_back(std::string("X-Server-Key: ") + SERVER_KEY);
        return Platform::HttpPostJson(request, body);
    }

    Platform::GameServer server;
    int port = -1;
    std::string token;
    std::string userName;
};

/// The number that the server's database holds for the account, read directly as its operator does.
int ServerNumber(const DeviceFiles& files) {
    const std::optional<std::string> userName = Files::Read(files.account);
    if (!userName || !std::filesystem::exists(files.server)) return 0;
    for (const Platform::GameServerOperator::StoredObject& object :
         Platform::GameServerOperator::Objects(files.server, *userName)) {
        const Parsed<DataNode> value = ParseJson(object.value);
        if (object.key == "number" && value) return (*value)["n"].Int();
    }
    return 0;
}

Numbers NumbersIn(SaveManager& hub, const DeviceFiles& files) {
    return {ReminderNumber(files.reminders),
            Payments(files.ledger),
            ServerNumber(files),
            hub.Resources()->GetResourceAmount(ResourceType::Wood),
            hub.Game()->RewardTickets(),
            hub.CurrentLevel()->OpennedTiles(),
            ParseInt(hub.Home()->PlanetName()).value_or(0),
            hub.Quests()->GrandPrizePoints(),
            hub.GetSeasonEventSave()->Progress(),
            hub.GetDailyPuzzleSave()->PuzzleElements(),
            hub.DailyActivity()->Points(),
            static_cast<int>(Counted(*hub.Achievements()).value)};
}

void Write(SaveManager& hub, Platform::LocalNotifications& reminders, PayingStore& store, SavingServer& server,
           int number) {
    store.PayUpTo(number);
    server.Write(number);
    const std::vector<Platform::LocalNotifications::Reminder> before = reminders.Reminders();
    reminders.Schedule({.title = "Come back", .text = ToText(number)}, DateTime(2099, 1, 1));
    for (const Platform::LocalNotifications::Reminder& reminder : before) reminders.Cancel(reminder.id);
    hub.Resources()->AddResource(ResourceType::Wood, number - hub.Resources()->GetResourceAmount(ResourceType::Wood),
                                 {.save = true});
    hub.Game()->SetRewardTickets(number);
    hub.Game()->Save(true);
    hub.CurrentLevel()->SetOpennedTiles(number);
    hub.CurrentLevel()->Save(true);
    hub.Home()->SetPlanetName(ToText(number));
    hub.Home()->Save(true);
    hub.Quests()->SetGrandPrizePoints(number);
    hub.Quests()->Save(true);
    hub.GetSeasonEventSave()->SetProgress(number);
    hub.GetSeasonEventSave()->Save(true);
    hub.GetDailyPuzzleSave()->SetPuzzleElements(number);
    hub.GetDailyPuzzleSave()->Save(true);
    hub.DailyActivity()->SetPoints(number);
    hub.DailyActivity()->Save(true);
    Counted(*hub.Achievements()).value = static_cast<float>(number);
    hub.Achievements()->Save(true);
    hub.Flush();
}

void Send(int pipe, int number) {
    if (write(pipe, &number, sizeof number) != sizeof number) _exit(2);
}

/// The numbers of the saves that the child completed.
std::vector<int> Received(int pipe) {
    std::vector<int> numbers;
    for (int number = 0; read(pipe, &number, sizeof number) == sizeof number;) numbers.push_back(number);
    return numbers;
}

class InterruptedSave : public SavedGame {
protected:
    DeviceFiles Device() const {
        return {.reminders = services.Path() / "reminders.json",
                .ledger = services.Path() / "ledger.json",
                .server = services.Path() / "oravine-server" / "server.db",
                .account = services.Path() / "oravine-server" / "account.txt"};
    }

    /// Loads what is stored, says so with the highest number found, then writes ever higher numbers and reports each
    /// one that has been written.
    [[noreturn]] void SaveOnAndOn(int pipe, bool once) {
        try {
            Start();
            const DeviceFiles files = Device();
            Platform::LocalNotifications reminders(files.reminders);
            PayingStore store(files.ledger);
            std::filesystem::create_directories(files.server.parent_path());
            SavingServer server(files.server);
            int number = std::ranges::max(NumbersIn(*hub, files));
            if (once) {
                Files::ReplaceAtomically(files.account, server.userName);
                Write(*hub, reminders, store, server, number);
                _exit(0);
            }
            Send(pipe, number);
            while (true) {
                Write(*hub, reminders, store, server, ++number);
                Send(pipe, number);
            }
        } catch (...) {
            _exit(1);
        }
    }
};

TEST_F(InterruptedSave, LeavesEveryRecordAtItsLastOrPreviousWrite) {
    Start();
    std::mt19937 random(15);
    std::uniform_int_distribution<int> delay;
    const auto firstSaveBegan = std::chrono::steady_clock::now();
    Numbers last = NumbersIn(*hub, Device());
    int interruptedWrites = 0;
    int splitSaves = 0;

    for (int round = 0; round <= KILLS; ++round) {
        const std::optional<ForkedChild> forked = ForkWithPipe();
        ASSERT_TRUE(forked) << "round " << round;
        const pid_t child = forked->pid;
        // The first round only writes every file once, so that each kill finds files that a save completed.
        if (forked->InChild()) SaveOnAndOn(forked->pipe, round == 0);
        int started = 0;
        if (round > 0) {
            ASSERT_EQ(read(forked->pipe, &started, sizeof started), sizeof started);
            usleep(delay(random));
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const std::vector<int> sent = Received(forked->pipe);
        close(forked->pipe);
        if (round == 0) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            const auto firstSave = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - firstSaveBegan);
            delay = std::uniform_int_distribution<int>(0, std::max(LONGEST_DELAY, firstSave).count());
            Start();
            last = NumbersIn(*hub, Device());
            continue;
        }
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself in round " << round;

        Start();
        ASSERT_EQ(scene.TakeErrors(), std::vector<std::string>{}) << "round " << round;
        // A kill between a record's snapshot and its file leaves the hash of text that never reached the disk.
        scene.TakeWarnings();
        const int written = sent.empty() ? started : sent.back();
        const Numbers found = NumbersIn(*hub, Device());
        for (std::size_t i = 0; i < RECORDS; ++i) {
            const int completed = written > started ? written : last[i];
            EXPECT_TRUE(found[i] == completed || found[i] == written + 1)
                << "record " << i << " holds " << found[i] << " in round " << round
                << "; the last completed save wrote " << completed;
            if (found[i] == written + 1) ++interruptedWrites;
        }
        if (std::ranges::min(found) != std::ranges::max(found)) ++splitSaves;
        last = found;
    }
    // The kills fell between saves, after files were replaced and before the save was over, and between the files of
    // one save.
    EXPECT_GT(std::ranges::max(last), KILLS / 10);
    EXPECT_GT(interruptedWrites, 0);
    EXPECT_GT(splitSaves, 0);
}

}  // namespace
