/*
 * Drives limited refinery entities over simulated time and checks the input, output, progress and
 * stored objects they end up with. The fixture owns the clock, the save and the repository, and
 * builds each entity around a single recipe and a list of levels. Tests usually set the amounts
 * first, call Initialize so that refining begins from them, let time pass and then have the entity
 * settle through a tick or a timer call. The later tests do the same for timed entities, which
 * work within a window that opens and runs out.
 */
#include <gtest/gtest.h>

#include "foundation/clock/routine_manager.h"
#include "foundation/clock/satellite.h"
#include "persistence/records/limited_refinery_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/saved_game.h"
#include "refining/limited/limited_refinery_repository.h"
#include "refining/limited/timed_limited_refinery_entity.h"
#include "shell/config/asset_data.h"

namespace {

using namespace Qivra::World::LimitedRefineries;
using Levels::LimitedRefineryLevel;
using Levels::LimitedRefineryLevelCatalogEntity;
using Levels::LimitedRefineryLevelCatalogRecord;
using Qivra::Economy::Items::ItemContainer;
using Qivra::Economy::Items::Gatherables::ResourceItemRecord;
using Qivra::Economy::Items::Recipes::IRecipeCatalog;
using Qivra::Economy::Items::Recipes::RecipeEntity;
using Qivra::Economy::Items::Recipes::RecipeId;
using Qivra::Economy::Items::Recipes::RecipeRecord;

// A whole second on purpose: the storage test adds 750 ms to it and expects exactly this value
// back.
const DateTime START(2026, 3, 2, 12, 0, 0);

Asset<ResourceItemRecord> Item(ResourceType kind) {
    auto item = MakeShared<ResourceItemRecord>();
    item->SetName(std::string(EnumName(kind)));
    item->resourceType = kind;
    return item;
}

struct OneRecipe : IRecipeCatalog {
    const std::vector<Shared<RecipeEntity>>& Recipes() const override { return recipes; }
    std::vector<Shared<RecipeEntity>> recipes;
};

struct Recipe {
    int in = 1, out = 1, seconds = 10;
};

/// An entity on a clock of its own that the test moves, saving into the hub.
class LimitedRefineryEntityTest : public SavedGame {
protected:
    // The device clock is simulated before anything reads it, so the save and the satellite both
    // begin at the same known time.
    LimitedRefineryEntityTest() {
        DeviceClock::Simulate(START);
        Start();
        root = SceneObject::Create("clock");
        // The object stays inactive until the satellite has been given its routines and time
        // provider, so that it isn't activated half set up.
        root->SetActive(false);
        const auto routines = root->AddComponent<Vornack::Clockwork::RoutineManager>();
        clock = root->AddComponent<Vornack::Clockwork::Satellite>();
        clock->Construct(routines, MakeShared<Vornack::Clockwork::LocalDateTimeProvider>());
        root->SetActive(true);
        scene.Step(3);
        repository = MakeShared<LimitedRefineryRepository>(hub, assets, nullptr);
    }
    // The simulated time is set through static calls and would otherwise carry over into whatever
    // test runs next.
    ~LimitedRefineryEntityTest() override { DeviceClock::UseSystemClock(); }

    // Builds the entity directly instead of asking the repository for it, so its recipe and levels
    // come from the arguments while the fixture's assets stay empty. Each call makes new catalogs,
    // so patching one entity's levels doesn't reach another. The entity isn't initialized yet,
    // which leaves room to set its amounts first.
    template <class Entity = LimitedRefineryEntity>
    Shared<Entity> Make(Recipe recipe, std::vector<LimitedRefineryLevel> levels, LimitedRefineryId id = {"Mill", "a"}) {
        RecipeRecord record;
        record.input = {ItemContainer(Item(ResourceType::Wood), recipe.in)};
        record.output = {ItemContainer(Item(ResourceType::Plank), recipe.out)};
        record.duration = recipe.seconds;
        auto catalog = MakeShared<OneRecipe>();
        catalog->recipes.push_back(MakeShared<RecipeEntity>(RecipeId("Recipe"), record));
        LimitedRefineryLevelCatalogRecord levelRecord;
        levelRecord.levels = std::move(levels);
        auto entity = MakeShared<Entity>(id, hub, clock, repository.Get());
        entity->recipeCatalog = catalog;
        entity->levelCatalog =
            MakeShared<LimitedRefineryLevelCatalogEntity>(Levels::LimitedRefineryLevelCatalogId("Levels"), levelRecord);
        return entity;
    }

    static LimitedRefineryLevel Caps(int input, int output) {
        LimitedRefineryLevel level;
        level.inputMaxAmount = input;
        level.outputMaxAmount = output;
        return level;
    }

    // Moves the device clock in one jump and steps the scene once so that the satellite catches
    // up. Several batches can therefore fall due together, with no tick in between.
    void Pass(double seconds) {
        DeviceClock::Advance(TimeSpan::FromSeconds(seconds));
        scene.Step();
    }

    std::vector<Qivra::Storage::Objects::LimitedRefineryEntityStorageObject>& Stored() {
        return hub->GetLimitedRefinerySave()->LimitedRefineries();
    }

    AssetData assets;
    Ref<SceneObject> root;
    Ref<Vornack::Clockwork::Satellite> clock;
    Shared<LimitedRefineryRepository> repository;
};

TEST_F(LimitedRefineryEntityTest, SettlesEveryDueBatchAtOnceWithinInputAndOutputCaps) {
    // The batches settled are the fewest of those that time, input and room allow. With 30 in, 8
    // of 10 out and 50 s gone, five are due but only two fit, leaving 28 in and 10 out. Three per
    // batch on top of 5 fit once, as a second batch would make 11. In "runs on" 25 s hold two
    // batches of 10 s and carry 5 s into the third.
    struct Case {
        const char* name;
        Recipe recipe;
        int cap, input, output;
        double elapsed;
        int inputAfter, outputAfter;
        bool refiningAfter;
        double carriedSeconds;  ///< Of the next batch.
    };
    const Case cases[] = {
        {"out of input", {3, 1, 10}, 10, 9, 0, 35, 0, 3, false, 0},
        {"output full", {1, 1, 10}, 10, 30, 8, 50, 28, 10, false, 0},
        {"room for one batch of three", {1, 3, 10}, 10, 30, 5, 20, 29, 8, false, 0},
        {"runs on", {1, 1, 10}, 20, 10, 0, 25, 8, 2, true, 5},
        {"41 of a 41 to 1 recipe", {41, 1, 10}, 5, 41, 0, 10, 0, 1, false, 0},
        {"no duration fills what input and room allow", {1, 1, 0}, 3, 5, 0, 0.05, 2, 3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto entity = Make(c.recipe, {Caps(50, c.cap)});
        entity->SetInputAmount(c.input);
        entity->SetOutputAmount(c.output);
        entity->Initialize();
        ASSERT_TRUE(entity->Refining());
        // OutputAt marks where the running batch began, not where it will end.
        const DateTime started = entity->OutputAt();
        Pass(c.elapsed);
        entity->Tick();
        EXPECT_EQ(entity->InputAmount(), c.inputAfter);
        EXPECT_EQ(entity->OutputAmount(), c.outputAfter);
        EXPECT_EQ(entity->Refining(), c.refiningAfter);
        // The start moves on by whole batches and not to the present: after 25 s it has advanced
        // by 20 s, and the other 5 s count towards the next batch.
        if (c.refiningAfter) EXPECT_NEAR(entity->SecondsFromOutput(), c.carriedSeconds, 0.05);
        if (c.refiningAfter)
            EXPECT_NEAR((entity->OutputAt() - started).TotalSeconds(), c.elapsed - c.carriedSeconds, 0.05);
        // The cases share the id, the clock and the repository, so each entity is torn down before
        // the next one is made.
        entity->Teardown();
    }
}

TEST_F(LimitedRefineryEntityTest, ALoweredCapNeverTakesOutputOrMakesInput) {
    auto entity = Make({1, 1, 10}, {Caps(50, 20)});
    entity->SetInputAmount(30);
    entity->SetOutputAmount(18);
    entity->Initialize();
    // The cap drops to 10 with 18 already in the output, so the room is -8. It has to count as
    // none: settling -8 batches would cut the output to 10 and raise the input to 38.
    entity->levelCatalog->Patch({Caps(50, 10)});
    Pass(60);
    entity->Tick();
    EXPECT_EQ(entity->OutputAmount(), 18);
    EXPECT_EQ(entity->InputAmount(), 30);
    EXPECT_FALSE(entity->Refining());
    EXPECT_EQ(entity->Progress(), 0);
}

TEST_F(LimitedRefineryEntityTest, ClaimingAFullOutputStartsAgainFromNow) {
    auto entity = Make({1, 1, 10}, {Caps(50, 10)});
    entity->SetInputAmount(30);
    entity->SetOutputAmount(10);
    entity->Initialize();
    // With the output at its cap there is no room for a batch, so Initialize leaves the refinery
    // idle despite its 30 input.
    EXPECT_FALSE(entity->Refining());
    EXPECT_TRUE(entity->offerUnlocked);
    entity->Claim(10);
    EXPECT_TRUE(entity->Refining());
    // The new batch begins at the time of the claim. The time spent full earns nothing, so 5 s
    // later the batch of 10 s is just half done.
    EXPECT_EQ(entity->OutputAt(), clock->Time());
    Pass(5);
    EXPECT_NEAR(entity->Progress(), 0.5, 0.01);
    entity->Teardown();
}

TEST_F(LimitedRefineryEntityTest, HeadroomForAHandOver) {
    // A request needn't fit under the input cap as a whole: 18 held and 5 asked make 23 against a
    // cap of 20, and it is still accepted. The same request fails with 11 instead of 7 in the
    // output, since what the input will turn into needs room as well. Input already at its cap
    // refuses, and so does a request for nothing.
    struct Case {
        int input, output, request;
        bool fits;
    };
    // Rate 1, input cap 20, output cap 30.
    for (const Case c : {Case{18, 7, 5, true}, Case{18, 11, 5, false}, Case{20, 0, 5, false}, Case{0, 0, 0, false}}) {
        auto entity = Make({1, 1, 10}, {Caps(20, 30)});
        entity->SetInputAmount(c.input);
        entity->SetOutputAmount(c.output);
        EXPECT_EQ(entity->CanInput(c.request), c.fits) << c.input << " " << c.output;
    }
}

TEST_F(LimitedRefineryEntityTest, ChangesThatChangeNothingNeitherSaveNorTell) {
    auto entity = Make({1, 1, 10}, {Caps(5, 5)});
    entity->SetInputAmount(5);
    int raised = 0;
    for (SceneEvent<>* event : {&entity->OnInput, &entity->OnClaimed, &entity->OnLevelChanged}) {
        event->Add(Action<>::Unowned([&raised] { ++raised; }));
    }
    // Each call meets a limit: the input is at its cap of 5, the output has nothing to claim and
    // the only level is also the last.
    entity->Input(3);
    entity->Claim(1);
    entity->UpgradeLevel();
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(Stored().empty());

    int stateChanges = 0;
    entity->OnStateChanged.Add(Action<>::Unowned([&stateChanges] { ++stateChanges; }));
    // Setting a state is different from the calls above, as it tells its listeners even when the
    // state stays as it is.
    entity->SetState(entity->State());
    entity->SetState(static_cast<int>(LimitedRefineryState::Unlocked), static_cast<int>(LimitedRefineryState::Locked));
    EXPECT_EQ(stateChanges, 3);
    EXPECT_TRUE(entity->Unlocked());
}

// An index outside the catalog is brought to the nearest level when it is read: 7 gives the second
// level with its cap of 10, and -1 gives the first with its cap of 5.
TEST_F(LimitedRefineryEntityTest, TheLevelIsReadWithinItsCatalog) {
    auto entity = Make({1, 1, 10}, {Caps(5, 5), Caps(9, 10)});
    entity->SetLevelIndex(7);
    EXPECT_EQ(entity->OutputMaxAmount(), 10);
    EXPECT_TRUE(entity->IsMaxLevel());
    entity->SetLevelIndex(-1);
    EXPECT_EQ(entity->OutputMaxAmount(), 5);
}

TEST_F(LimitedRefineryEntityTest, PrestigeShortensTheBatch) {
    auto entity = Make({1, 1, 100}, {Caps(5, 5)});
    EXPECT_FLOAT_EQ(entity->Duration(), 100);
    // The same entity reports the shorter time right after the upgrade, so the duration is worked
    // out at each call and must not be kept from an earlier one.
    hub->Prestige()->SetRefinerySpeedUpgrade(10);
    EXPECT_FLOAT_EQ(entity->Duration(), 90);
}

TEST_F(LimitedRefineryEntityTest, StoresWholeSecondsAndMovesItsObjectToTheEnd) {
    Stored().push_back({.id = "Other"});
    // This is the entity's own object, under its type and instance joined by "#". Saving has to
    // replace it, which is why the size stays at two.
    Stored().push_back({.id = "Mill#a"});
    auto entity = Make({1, 1, 10}, {Caps(5, 5)});
    DeviceClock::Simulate(START + TimeSpan::FromMilliseconds(750));
    entity->SetInputAmount(3);
    entity->Initialize();
    ASSERT_EQ(Stored().size(), 2u);
    EXPECT_EQ(Stored().front().id, "Other");
    // The 750 ms are cut off, since the save keeps time in whole Unix seconds.
    EXPECT_EQ(Stored().back().outputAt, START.ToUnixSeconds());
    EXPECT_EQ(Stored().back().timerStartedAt, 0);
    entity->Teardown();
}

// A plain and a timed id with the same text have to differ even when compared through the plain
// type, because the repository keeps an entity for each. The two-part form and the joined form of
// a plain id are equal.
TEST_F(LimitedRefineryEntityTest, TimedIdsNeverEqualPlainOnes) {
    const LimitedRefineryId plain("Mill", "Level_A/Element_1");
    const TimedLimitedRefineryId timed("Mill", "Level_A/Element_1");
    EXPECT_NE(plain, static_cast<const LimitedRefineryId&>(timed));
    EXPECT_EQ(plain, LimitedRefineryId("Mill#Level_A/Element_1"));
    EXPECT_TRUE(timed.ToString().starts_with("TimedLimitedRefineryId { Value = Mill#Level_A/Element_1"));
}

LimitedRefineryLevel Window(int seconds, int output) {
    LimitedRefineryLevel level;
    level.inputMaxAmount = 10;
    level.outputMaxAmount = output;
    level.timerDuration = seconds;
    return level;
}

// Time away is paid in batches of 60 s up to the end of the window, without using input. Opened
// 1200 s ago, a window of 600 s gives ten batches, is closed and leaves an input of 1. Opened 200
// s ago with the last output 130 s back, it gives two, stays open and keeps its 4 input. A start
// in the future earns nothing and ends with the window shut and the input empty.
TEST_F(LimitedRefineryEntityTest, AClosedGameEarnsTheWindowsBatchesWithoutInput) {
    struct Case {
        const char* name;
        double openedAgo, outputAgo;
        int outputAfter;
        bool windowOpen;
        int inputAfter;
    };
    // Window 600 s, batch 60 s, 1 to 1; the input held is 4.
    const Case cases[] = {
        {"long gone", 1200, 1200, 10, false, 1},
        {"still open", 200, 130, 2, true, 4},
        {"started in the future", -10, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto entity =
            Make<TimedLimitedRefineryEntity>({1, 1, 60}, {Window(600, 12)}, TimedLimitedRefineryId("Kiln", "a"));
        entity->SetInputAmount(4);
        entity->SetTimerStartedAt(clock->Time() - TimeSpan::FromSeconds(c.openedAgo));
        if (c.openedAgo > 0) entity->SetOutputAt(clock->Time() - TimeSpan::FromSeconds(c.outputAgo));
        entity->Initialize();
        EXPECT_EQ(entity->OutputAmount(), c.outputAfter);
        EXPECT_EQ(entity->TimerRunning(), c.windowOpen);
        EXPECT_EQ(entity->InputAmount(), c.inputAfter);
        // Unlike a tick, the idle payout doesn't carry the remainder: of the 130 s, two batches
        // use 120, and the batch now running still starts at about the present.
        if (c.outputAfter > 0) EXPECT_LT(entity->SecondsFromOutput(), 1);
        entity->Teardown();
    }
}

TEST_F(LimitedRefineryEntityTest, WithoutADurationABatchIsDoneAtOnceAndAWindowFillsTheOutput) {
    auto entity = Make<TimedLimitedRefineryEntity>({1, 1, 0}, {Window(600, 12)}, TimedLimitedRefineryId("Kiln", "a"));
    entity->SetOutputAmount(5);
    // With no duration there is no batch count to divide out, so any time inside the window fills
    // the output from 5 to its cap of 12.
    entity->AddIdleOutput(TimeSpan::FromSeconds(30));
    EXPECT_EQ(entity->OutputAmount(), 12);
    entity->SetOutputAmount(0);
    entity->SetInputAmount(1);
    entity->StartRefining();
    // A batch without duration reads as complete instead of dividing by zero.
    EXPECT_EQ(entity->Progress(), 1);
    EXPECT_EQ(entity->Multiplier(), 1);
    entity->Teardown();
}

TEST_F(LimitedRefineryEntityTest, AWindowFillsTheInputAndRunsDownOnTheClock) {
    auto entity = Make<TimedLimitedRefineryEntity>({1, 1, 60}, {Window(100, 12)}, TimedLimitedRefineryId("Kiln", "a"));
    // Before Initialize, starting the window has no effect, so the call is repeated afterwards.
    entity->StartTimer();
    EXPECT_FALSE(entity->TimerRunning());
    entity->Initialize();
    entity->StartTimer();
    EXPECT_EQ(entity->InputAmount(), 10);
    EXPECT_TRUE(entity->Refining());
    Pass(90);
    // SyncTimer makes the window count from this moment. That is why it still runs 180 s after it
    // was opened, although it lasts 100 s: only 90 s have passed since the sync. The 15 s that
    // follow bring this to 105 and close it.
    entity->SyncTimer();
    Pass(90);
    entity->RefreshTimer();
    EXPECT_TRUE(entity->TimerRunning());
    Pass(15);
    entity->RefreshTimer();
    EXPECT_FALSE(entity->TimerRunning());
    EXPECT_EQ(entity->InputAmount(), 1);
    entity->Teardown();
}

}  // namespace
