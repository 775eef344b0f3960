/*
 * Checks how stations are restored from the save and written back. Stored slots become workspaces
 * when the repository is built or asked for a station, and each one needs its timer from the timer
 * repository. The timer and station records therefore go into the hub before the repositories that
 * read them are made.
 */
#include <gtest/gtest.h>

#include "foundation/clock/timer.h"
#include "foundation/clock/timer_repository.h"
#include "persistence/records/game_save.h"
#include "persistence/records/station_save.h"
#include "persistence/saved_game.h"
#include "refining/stations/station_repository.h"
#include "shell/config/asset_data.h"

namespace {

using namespace Qivra::World::Stations;
using Qivra::Storage::Objects::StationEntityStorageObject;
using Qivra::Storage::Objects::StationWorkspaceStorageObject;

class StationRepositoryTest : public SavedGame {
protected:
    StationRepositoryTest() {
        Start();
        hub->Game()->Timers().push_back({.id = "kiln", .startTime = SERVER_TIME, .completeAt = SERVER_TIME + 90});
        timers = MakeShared<Qivra::Clockwork::TimerRepository>(hub);
    }

    AssetData assets;
    Shared<Qivra::Clockwork::TimerRepository> timers;
};

TEST_F(StationRepositoryTest, RestoresKnownWorkspacesOnlyAndSavesFourSlots) {
    // Of the six stored slots only index 2 survives. Index 1 names a timer that does not exist,
    // and index 5 lies beyond the four slots a station has although its timer is known.
    StationEntityStorageObject stored{.id = "Bench#Level_A/Element_3", .state = 2};
    stored.workspaces.resize(6);
    stored.workspaces[1] = {.timerId = "gone", .content = {{"Brick", 2}}};
    stored.workspaces[2] = {.timerId = "kiln", .content = {{"Brick", 3}, {"Plank#x", 1}}};
    stored.workspaces[5] = {.timerId = "kiln", .content = {{"Brick", 9}}};
    hub->Stations()->Stations() = {stored};

    StationRepository repository(hub, assets, timers);
    const auto entity = repository.Get(StationId("Bench", "Level_A/Element_3"));
    ExpectErrors({"No station record Bench"});
    // The joined form and the two-part form name the same station, so both lead to the same
    // entity. The missing Bench record is reported but does not stop the restore.
    EXPECT_EQ(repository.Get(StationId("Bench#Level_A/Element_3")), entity);
    EXPECT_EQ(entity->State(), 2);
    EXPECT_FALSE(entity->workspaces[0]);
    EXPECT_FALSE(entity->workspaces[1]);
    ASSERT_TRUE(entity->workspaces[2]);
    EXPECT_EQ(entity->workspaces[2]->timer, timers->Get({"kiln"}));
    EXPECT_EQ(entity->workspaces[2]->content.at(1).itemId.InstanceId(), "x");

    // Saving replaces the stored record instead of adding another, and also clears the stale
    // content of index 1.
    entity->workspaces[2].reset();
    repository.Save(*entity);
    const auto& saved = hub->Stations()->Stations();
    ASSERT_EQ(saved.size(), 1u);
    ASSERT_EQ(saved[0].workspaces.size(), 4u);
    for (const StationWorkspaceStorageObject& slot : saved[0].workspaces) {
        EXPECT_TRUE(slot.timerId.empty());
        EXPECT_TRUE(slot.content.empty());
    }
}

}  // namespace
