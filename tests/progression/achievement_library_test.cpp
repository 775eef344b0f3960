/*
 * Tests the achievement library on its own, with storage held in memory and a clock that stands
 * still. A record passed to the system becomes an entity loaded through the repository, and
 * updates to it flow through the system to the storage and then to the event handler. The fixture
 * writes down what was saved and what listeners heard, so the tests can check the order of effects
 * as well as the final values. Commands reach entities by the request ids their records list.
 */
#include <gtest/gtest.h>

#include <map>

#include "progression/achievements/library/achievement_record.h"
#include "progression/achievements/library/achievement_system.h"
#include "progression/achievements/library/update_achievement_value_command.h"

using namespace Vornack::Achievements;

namespace {

/// Remembers every save, in order, and loads what it kept.
class MemoryStorage : public Storage::IAchievementStorage, public Tracked {
public:
    struct Kept {
        float value;
        bool completed;
        std::int64_t completedAt;
        bool claimed;
    };

    // The list of ids grows with each save, repeats included, while the map holds just the latest
    // state of an id. Tests read the first for order and count, the second for content.
    void Save(AchievementEntity& entity) override {
        saves.push_back(entity.Id());
        kept[entity.Id()] = {entity.Value(), entity.Completed(), entity.CompletedAt().Ticks(), entity.Claimed()};
    }
    // A record with nothing kept starts at zero, open and unclaimed.
    Shared<AchievementEntity> Load(const AchievementRecord& record) override {
        const auto found = kept.find(record.Id());
        if (found == kept.end()) return MakeShared<AchievementEntity>(0.0f, false, DateTime(), false);
        const Kept& k = found->second;
        return MakeShared<AchievementEntity>(k.value, k.completed, DateTime(k.completedAt), k.claimed);
    }

    std::vector<std::string> saves;
    std::map<std::string, Kept> kept;
};

class FixedClock : public IAchievementTimeProvider {
public:
    DateTime Now() const override { return now; }
    DateTime now{2026, 3, 1, 12, 0, 0};
};

Asset<AchievementRecord> Record(const std::string& id, float max, std::vector<std::string> requests = {}) {
    auto record = MakeShared<AchievementRecord>();
    record->SetId(id);
    record->SetMaxValue(max);
    record->SetUpdateValueRequestIds(std::move(requests));
    return record;
}

// Members are built in the order they are declared, so the storage must precede the repository,
// and the repository, clock and events must precede the system that takes them.
struct AchievementLibrary : testing::Test {
    Shared<MemoryStorage> storage = MakeShared<MemoryStorage>();
    Shared<AchievementRepository> repository = MakeShared<AchievementRepository>(storage);
    Shared<FixedClock> clock = MakeShared<FixedClock>();
    Shared<AchievementEventHandler> events = MakeShared<AchievementEventHandler>();
    AchievementSystem system{repository, clock, events};
    /// What reached the host, in order: "completed:ID", "claimed:ID".
    std::vector<std::string> heard;
    // Owner under which both listeners are registered with the event handler.
    Tracked listener;

    void SetUp() override {
        events->AddOnCompleted({&listener, [this](AchievementEntity& e) {
                                    heard.push_back("completed:" + e.Id());
                                    // The storage heard first.
                                    EXPECT_TRUE(storage->kept.at(e.Id()).completed);
                                }});
        events->AddOnClaimed({&listener, [this](AchievementEntity& e) { heard.push_back("claimed:" + e.Id()); }});
    }

    // Puts the start value into the storage before asking the system for the entity, so it arrives
    // by way of Load. It is marked open whatever its value, even at the maximum.
    Shared<AchievementEntity> Entity(const std::string& id, float max, float value) {
        storage->kept[id] = {value, false, 0, false};
        return system.Get(Record(id, max, {"Hit"}));
    }
};

TEST_F(AchievementLibrary, UpdatesKeepTheValueWithinZeroAndTheMaximum) {
    struct Case {
        float max, value, delta;
        float expected;
        bool raised, completed;
    };
    // For example 4 + 20 stops at 10 and completes, and 3 - 5 stops at 0 and stays open. A delta
    // of zero, negative zero included, or a push beyond a value already at its maximum saves
    // nothing.
    const Case cases[] = {
        {10, 4, 0, 4, false, false},  {10, 4, -0.0f, 4, false, false}, {10, 4, 20, 10, true, true},
        {10, 10, 1, 10, false, true}, {10, 3, -5, 0, true, false},     {0, 0, 1, 0, false, false},
        {0, 0, -1, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.max << " " << c.value << " " << c.delta);
        // Emptied so that no entity from the case before is left; the lists are cleared for the
        // same reason.
        repository->Clear();
        storage->saves.clear();
        heard.clear();
        const auto entity = Entity("A", c.max, c.value);
        // Entity loads everything as open, so one that starts at its maximum has to be marked
        // completed by hand. This must not save, or the check of the raised flag below would count
        // it.
        if (c.value >= c.max && c.max > 0) entity->SetCompleted(true);
        entity->Update({"", c.delta});
        EXPECT_EQ(entity->Value(), c.expected);
        EXPECT_EQ(entity->Completed(), c.completed);
        EXPECT_EQ(!storage->saves.empty(), c.raised);
    }
}

TEST_F(AchievementLibrary, ReachingTheMaximumSavesThenCompletesAtTheDeviceTime) {
    const auto entity = Entity("A", 10, 4);
    entity->Update({"", 20});
    EXPECT_EQ(entity->Value(), 10);
    EXPECT_TRUE(entity->Completed());
    EXPECT_EQ(entity->CompletedAt().Ticks(), clock->now.Ticks());
    EXPECT_EQ(storage->saves, (std::vector<std::string>{"A", "A"}));  // the update, then the completion
    // The kept copy must already hold the completion time, which shows that the second save came
    // after the time was set.
    EXPECT_EQ(storage->kept.at("A").completedAt, clock->now.Ticks());
    EXPECT_EQ(heard, std::vector<std::string>{"completed:A"});
}

TEST_F(AchievementLibrary, ADecreaseReopensEvenAClaimedAchievement) {
    const auto entity = Entity("A", 10, 9);
    // 9 + 1 reaches the maximum of 10 and completes, which Claim needs. The second Claim does
    // nothing, so a single claim is heard.
    entity->Update({"", 1});
    entity->Claim();
    entity->Claim();
    EXPECT_EQ(heard, (std::vector<std::string>{"completed:A", "claimed:A"}));
    // Falling from 10 to 9 clears the completion, the claim and the completion time together, and
    // the cleared state is saved.
    entity->Update({"", -1});
    EXPECT_EQ(entity->Value(), 9);
    EXPECT_FALSE(entity->Completed());
    EXPECT_FALSE(entity->Claimed());
    EXPECT_EQ(entity->CompletedAt().Ticks(), 0);
    EXPECT_FALSE(storage->kept.at("A").claimed);
    entity->Claim();  // open: nothing
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AchievementLibrary, ACommandAdvancesEveryListingInRepositoryOrder) {
    const auto first = system.Get(Record("First", 5, {"Hit", "Other", "Hit"}));
    const auto second = system.Get(Record("Second", 5, {"Hit"}));
    const auto other = system.Get(Record("Third", 5, {"hit"}));
    Commands::UpdateAchievementValueCommand command(system, {"Hit", 1});
    // Two actions come from the first record, which lists the id twice, and one from the second.
    EXPECT_EQ(command.GetActions().size(), 3u);
    command.Execute();
    EXPECT_EQ(first->Value(), 2);  // listed twice
    EXPECT_EQ(second->Value(), 1);
    EXPECT_EQ(other->Value(), 0);  // ids are case-sensitive
    // With a maximum of 5 nothing completes here, so the saves are just the three updates.
    EXPECT_EQ(storage->saves, (std::vector<std::string>{"First", "First", "Second"}));
    // An id that no record lists gives a command without effect.
    Commands::UpdateAchievementValueCommand(system, {"Nobody", 1}).Execute();
    EXPECT_EQ(storage->saves.size(), 3u);
}

TEST_F(AchievementLibrary, GettingARecordTwiceWiresItsEntityOnce) {
    const auto record = Record("A", 1, {"Hit"});
    const auto entity = system.Get(record);
    EXPECT_EQ(system.Get(record), entity);
    Commands::UpdateAchievementValueCommand(system, {"Hit", 1}).Execute();
    EXPECT_EQ(heard, std::vector<std::string>{"completed:A"});
    // One update and one completion make two saves; an entity wired twice would have saved and
    // announced more.
    EXPECT_EQ(storage->saves.size(), 2u);
}

TEST_F(AchievementLibrary, ClearUnwiresEveryEntity) {
    const auto entity = system.Get(Record("A", 2, {"Hit"}));
    system.Clear();
    EXPECT_TRUE(repository->GetAll().empty());
    // The test's own pointer keeps the entity alive after the clearing, so it can still be
    // updated, but nobody listens to it any more.
    entity->Update({"", 2});
    Commands::UpdateAchievementValueCommand(system, {"Hit", 1}).Execute();
    EXPECT_TRUE(storage->saves.empty());
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(entity->Completed());  // the system no longer completes it
}

}  // namespace
