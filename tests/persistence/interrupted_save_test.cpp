// The process dies at random moments while the hub writes its records and the reminders are rescheduled: the next
// start loads every record and the reminders, and each holds its last or its previous write.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <random>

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
#include "platform/notifications/local_notifications.h"

namespace {

constexpr int KILLS = 200;
/// A save of the records below takes a few milliseconds; the kills fall over several of them. On a slower or
/// busier machine the delays stretch with the time that the first save of every record took.
constexpr auto LONGEST_DELAY = std::chrono::microseconds(12'000);

/// Records of different kinds and folders, each holding the number of the save that wrote it.
constexpr std::size_t RECORDS = 10;
using Numbers = std::array<int, RECORDS>;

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
        number = std::max(number, ParseInt(reminder.text).value_or(0));
    }
    return number;
}

Numbers NumbersIn(SaveManager& hub, const std::filesystem::path& reminders) {
    return {ReminderNumber(reminders),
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

void Write(SaveManager& hub, Platform::LocalNotifications& reminders, int number) {
    const std::vector<Platform::LocalNotifications::Reminder> before = reminders.Reminders();
    reminders.Schedule("Come back", ToText(number), DateTime(2099, 1, 1));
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

/// Fork copies only the calling thread, so a parent with others could leave the child a lock that no one releases.
bool SingleThreaded() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Threads:")) return ParseInt(Trim(line.substr(8))) == 1;
    }
    return false;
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
    std::filesystem::path Reminders() const { return services.Path() / "reminders.json"; }

    /// Loads what is stored, says so with the highest number found, then writes ever higher numbers and reports each
    /// one that has been written.
    [[noreturn]] void SaveOnAndOn(int pipe, bool once) {
        try {
            Start();
            Platform::LocalNotifications reminders(Reminders());
            int number = std::ranges::max(NumbersIn(*hub, Reminders()));
            if (once) {
                Write(*hub, reminders, number);
                _exit(0);
            }
            Send(pipe, number);
            while (true) {
                Write(*hub, reminders, ++number);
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
    Numbers last = NumbersIn(*hub, Reminders());
    int interruptedWrites = 0;
    int splitSaves = 0;

    for (int round = 0; round <= KILLS; ++round) {
        ASSERT_TRUE(SingleThreaded());
        int pipes[2];
        ASSERT_EQ(pipe(pipes), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The first round only writes every file once, so that each kill finds files that a save completed.
        if (child == 0) SaveOnAndOn(pipes[1], round == 0);
        close(pipes[1]);
        int started = 0;
        if (round > 0) {
            ASSERT_EQ(read(pipes[0], &started, sizeof started), sizeof started);
            usleep(delay(random));
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        const std::vector<int> sent = Received(pipes[0]);
        close(pipes[0]);
        if (round == 0) {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            const auto firstSave = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - firstSaveBegan);
            delay = std::uniform_int_distribution<int>(0, std::max(LONGEST_DELAY, firstSave).count());
            Start();
            last = NumbersIn(*hub, Reminders());
            continue;
        }
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself in round " << round;

        Start();
        ASSERT_EQ(scene.TakeErrors(), std::vector<std::string>{}) << "round " << round;
        // A kill between a record's snapshot and its file leaves the hash of text that never reached the disk.
        scene.TakeWarnings();
        const int written = sent.empty() ? started : sent.back();
        const Numbers found = NumbersIn(*hub, Reminders());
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
