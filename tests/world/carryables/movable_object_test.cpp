/*
 * Plays crates and an object spawner in a running game world: a case places an element from a
 * written description, advances the game clock and reads back positions, save records or child
 * counts. The outcomes hang on elapsed time, so the length and order of the advances matter.
 */
#include "world/carryables/movable_object.h"

#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "support/game/world_game.h"
#include "world/spawning/object_spawner.h"

namespace {

using Crate = WorldGame;
using Spawner = WorldGame;

TEST_F(Crate, SinksInTheSeaAndComesBackToItsDock) {
    const auto crate = Place<MovableObject>("{use: elements/puzzles/crate_dock}", {0, 0, 3});
    const Vector3 home = crate->GetTransform()->Position();
    // Mirrors the dock's place through the origin and 5% farther out: a home at z 3 would give z
    // -3.15.
    crate->GetTransform()->SetPosition(-home * 1.05f);
    ASSERT_TRUE(game.RunUntil([&] { return !crate->IsActive(); }, 3));
    game.Advance(2);
    EXPECT_TRUE(crate->IsActive());
    EXPECT_LT(Distance(crate->GetTransform()->Position(), home), 0.5f);
}

TEST_F(Crate, IsSavedAfterTwoUnitsAndLoadsThere) {
    const auto crate = Place<MovableObject>("{use: elements/puzzles/crate, with: {index: 5}}", {0, 0.6f, 3});
    const auto saved = SaveManager::I->CurrentLevel()->GetMovableObjectSaveData(5);
    game.Advance(1);
    // The record was fetched before the crate moved, and this same handle must show the later
    // write.
    EXPECT_EQ(saved->position, Vec3::ZERO);

    crate->Pickup(player);
    game.Advance(1);
    EXPECT_TRUE(crate->Moving());
    crate->SetActive(false);
    EXPECT_FALSE(player->MovingObject());
    ASSERT_NE(saved->position, Vec3::ZERO);
    EXPECT_EQ(Place("{use: elements/puzzles/crate, with: {index: 5}}")->GetTransform()->Position(), saved->position);
}

TEST_F(Spawner, UsesEachRandomPointOnceTakesCopiesBackAndEndsUnlessItLoops) {
    const auto spawner = Place<ObjectSpawner>(R"(
        ObjectSpawner: {randomizeSpawnPoints: true, spawnObjects: [Pickups/PickupResourceWood], spawnPoints: [a, b, c],
                        spawnParent: heap, cooldown: 2, objectLifetime: 1}
        children: [{name: a, position: [1, 0, 0]}, {name: b, position: [2, 0, 0]}, {name: c, position: [4, 0, 0]}, {name: heap}]
    )");
    const Ref<Transform> heap = spawner->GetObject()->Find("heap")->GetTransform();
    float sum = 0;
    for (int copy = 0; copy < 3; ++copy) {
        spawner->SpawnObjectRemotely();
        sum += heap->Child(copy)->LocalPosition().x;
    }
    // The points lie at x 1, 2 and 4, so three draws add up to 7 only when each is used once; 4, 2
    // and 2 would give 8.
    EXPECT_NEAR(sum, 7, 0.01f);
    game.Advance(1.5);
    EXPECT_EQ(heap->ChildCount(), 0);
    EXPECT_TRUE(spawner->IsActive());
    // This makes 2.2 in all, past the cooldown of 2, whereas at 1.5 only the lifetime of 1 had run
    // out.
    game.Advance(0.7);
    EXPECT_EQ(heap->ChildCount(), 1);
    EXPECT_FALSE(spawner->IsActive());
}

}  // namespace
