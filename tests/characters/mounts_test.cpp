/*
 * Drives rideable mounts in a running game, checking the live objects and the level's save records
 * side by side. The fixture starts a level and keeps its MountableSpawner; the mount tests spawn
 * through it, fetch the result with Only() and then seat, kill, steer or move things before
 * comparing. The remaining cases cover a spawner set up by hand without data and, in a game of its
 * own with another level, the link between a spawner and its refinery.
 */
#include "characters/mounts/mountable.h"
#include "characters/mounts/mountable_skin.h"
#include "characters/mounts/mountable_spawner.h"
#include "characters/movement/pawn_movement.h"
#include "characters/player/player.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_data.h"
#include "refining/refineries/refinery_type.h"
#include "shell/levels/level_manager.h"
#include "support/game/test_game.h"
#include "world/level/level.h"

class Mounts : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests use `level` and
    // `spawner` without checking them. If a level held several mount spawners, the last one in its
    // element list would be kept.
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilStarted());
        level = LevelManager::CurrentLevel;
        for (const auto& element : level->LevelElements()) {
            if (const auto found = element.As<MountableSpawner>()) spawner = found;
        }
        ASSERT_TRUE(spawner);
    }
    // The count is an EXPECT, so a wrong number is reported but the test goes on; an empty map
    // then yields null instead of dereferencing begin().
    Ref<Mountable> Only() const {
        EXPECT_EQ(spawner->Mountables().size(), 1u);
        return spawner->Mountables().empty() ? nullptr : spawner->Mountables().begin()->second;
    }
    LevelSave& Save() const { return *SaveManager::I->CurrentLevel(); }

    // Declared before the references below, so it is destroyed after them: `level` and `spawner`
    // let go while the game still exists.
    TestGame game{{.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestCompanions"]}})"}};
    Ref<Level> level;
    Ref<MountableSpawner> spawner;
};

TEST_F(Mounts, ANewMountTakesTheNextIndexAndReplacesTheOneBefore) {
    spawner->SpawnMountable();
    EXPECT_EQ(Only()->Index(), 1);
    EXPECT_EQ(Save().Mountables().size(), 1u);

    // Spawned while the first mount still stands there. The index goes on to 2 instead of reusing
    // the freed 1, and both the save's mount list and the spawner's own list of indexes must
    // follow.
    spawner->SpawnMountable();
    EXPECT_EQ(Only()->Index(), 2);
    EXPECT_FALSE(Save().Mountables().Find(1)) << "the first went with its record";
    EXPECT_EQ(Save().GetMountableSpawnerSaveData(spawner->ElementIndex())->mountableIndexes, std::vector<int>{2});
}

TEST_F(Mounts, AStandingMountBlocksTheSpawnerWithinItsDistance) {
    spawner->SpawnMountable();
    const Ref<Transform> home = spawner->GetTransform();
    // The limit itself already counts as free: 4.9 units along the spawner's right blocks it,
    // exactly 5.0 does not.
    for (const auto& [distance, available] : {std::pair{4.9f, false}, {5.0f, true}, {12.0f, true}}) {
        Only()->GetTransform()->SetPosition(home->Position() + home->Right() * distance);
        EXPECT_EQ(spawner->SpawnerAvailable(), available) << distance;
    }
}

TEST_F(Mounts, ARiderThatDiesLeavesItsMountFree) {
    spawner->SpawnMountable();
    const Ref<Mountable> raft = Only();
    const Ref<Player> player = level->GetPlayer();
    raft->Activate(player);
    ASSERT_TRUE(raft->Active());
    EXPECT_EQ(player->CurrentMountable(), raft);

    // The link runs both ways, from the mount to its pawn and from the player to its mount, so the
    // death has to clear both ends.
    player->Kill(AttackType::None);
    EXPECT_FALSE(raft->Active());
    EXPECT_FALSE(raft->GetPawn());
    EXPECT_FALSE(player->CurrentMountable());
}

TEST_F(Mounts, ASpawnerWithoutAKindLeavesTheLevelsStartUp) {
    const Ref<SceneObject> object = SceneObject::Create("EmptySpawner", level->GetTransform());
    const Ref<MountableSpawner> empty = object->AddComponent<MountableSpawner>();
    // Joins the element list by hand before Initialize, so that the count of 0 below shows a
    // removal and not an element that was never there.
    level->AddLevelElement(empty);
    empty->Initialize(level);
    EXPECT_FALSE(object->IsActive());
    const auto elements = level->LevelElements();
    EXPECT_EQ(std::ranges::count(elements, Ref<LevelElement>(empty)), 0);
}

TEST(Shipyard, ASpawnerFindsAShipWorkshopOnAPlanetWithoutRafts) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestShipyard"]}})"});
    ASSERT_TRUE(game.RunUntilStarted());
    Ref<MountableSpawner> spawner;
    for (const auto& element : LevelManager::CurrentLevel->LevelElements()) {
        if (const auto found = element.As<MountableSpawner>()) spawner = found;
    }
    ASSERT_TRUE(spawner);
    const Ref<Refinery> workshop = spawner->GetRefinery();
    ASSERT_TRUE(workshop);
    EXPECT_EQ(workshop->Data()->refineryType, RefineryType::Ship);
    EXPECT_EQ(workshop->GetMountableSpawner(), spawner);
}

TEST_F(Mounts, TheSailSoundsOnceAsTheRaftSetsOffAndOnceAsItStops) {
    spawner->SpawnMountable();
    const Ref<Mountable> raft = Only();
    raft->Activate(level->GetPlayer());
    game.Advance(0.5);
    // Play counts are compared as differences from here, because starting the game and mounting
    // may already have played either clip.
    const int sails = Audio::PlayCount("sail"), stops = Audio::PlayCount("swim");
    InputFeed::PointerDown(0, Screen::Size() * 0.4f);
    // Gives the press a frame of its own, so that the move after it is read as a drag of 80 from
    // the point first touched.
    game.Step();
    InputFeed::PointerMove(0, Screen::Size() * 0.4f + Vector2{0, 80});
    const Vector3 from = raft->GetTransform()->Position();
    game.Advance(2.5);
    EXPECT_GT(Distance(from, raft->GetTransform()->Position()), 5);
    EXPECT_EQ(Audio::PlayCount("sail") - sails, 1);
    EXPECT_EQ(Audio::PlayCount("swim") - stops, 0);
    InputFeed::PointerUp(0, {});
    // Leaves the raft time to come to rest after the release. The stop clip must then have played
    // once, and the start clip must still stand at its single play.
    game.Advance(4);
    EXPECT_EQ(Audio::PlayCount("sail") - sails, 1);
    EXPECT_EQ(Audio::PlayCount("swim") - stops, 1);
}

TEST_F(Mounts, ARiderSettledOnItsSeatSitsExactlyOnIt) {
    spawner->SpawnMountable();
    const Ref<Mountable> raft = Only();
    const Ref<Player> player = level->GetPlayer();
    raft->Activate(player);
    game.Advance(1);

    const Ref<Transform> seat = raft->Skin()->PawnPoint();
    const Ref<Transform> skin = player->SkinTransform();
    const Orientation offset = player->Movement()->GetMovementData()->skinOffsetOrientation;
    // The expected pose is the seat's own with the skin offset applied in the seat's frame. The
    // checks below compare each component without tolerance, so even the order of this arithmetic
    // matters to the last bit.
    const Vector3 position = seat->Position() + seat->TransformDirection(offset.Offset());
    const Quaternion rotation = seat->Rotation() * offset.Rotation();
    for (int axis = 0; axis < 3; ++axis) EXPECT_EQ(skin->Position()[axis], position[axis]) << axis;
    for (int part = 0; part < 4; ++part) EXPECT_EQ(skin->Rotation()[part], rotation[part]) << part;
}
