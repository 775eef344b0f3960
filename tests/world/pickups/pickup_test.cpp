/*
 * Checks how a pickup pays out, comes back and loads as already taken, and how a picked item flies
 * to its target. Piles are built from YAML, initialized against the current level and collected by
 * direct calls, with game time advanced in between to let their timers run. Results are read from
 * the saved resources, the scene objects and a counting callback.
 */
#include "world/pickups/pickup.h"

#include "engine/core/time.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "persistence/records/level_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "support/game/world_game.h"
#include "world/pickups/pickup_object.h"
#include "world/pickups/remote_pickups.h"

namespace {

using Pile = WorldGame;
using FlyingItem = WorldGame;

int Stock(ResourceType type) {
    return SaveManager::I->Resources()->GetResourceAmount(type);
}

TEST_F(Pile, ARemoteRecordChangesProductRepeatsAndTimer) {
    const Ref<Pickup> pile = Build("{use: elements/piles/free, with: {index: 4}}")->GetComponent<Pickup>();
    pile->SetRemotes(
        {.amount = 7, .repeat = true, .repeatCount = 2, .timer = 2, .productKey = "ProductDataResourceRock"});
    pile->Initialize(LevelManager::CurrentLevel);

    // Each round collects twice, but the second call finds the pile already taken and pays
    // nothing. Three seconds outlast the timer of two, so the pile is back for round two; the
    // repeat count of 2 is then spent and round three leaves the stock at 14.
    for (const int expected : {7, 14, 14}) {
        pile->ExecutePickup(player, false);
        pile->ExecutePickup(player, false);
        game.Advance(3);
        EXPECT_EQ(Stock(ResourceType::Rock), expected);
    }
    EXPECT_EQ(pile->GetObject()->Find("item")->GetComponent<MeshRenderer>()->GetMesh()->Address(), "models/piles/Rock");
    EXPECT_EQ(pile->GetTransform()->LocalScale(), Vec3::ZERO);
}

TEST_F(Pile, AnEmptyItemSlotDoesNotKeepItFromComingBack) {
    const Ref<SceneObject> root = Build(R"(
        use: elements/piles/free
        with: {repeats: 2, timer: true, seconds: 1}
        Pickup: {minimalHierarchy: false, pickupObj: [lost, item]}
        children: [{name: lost, PickupObject: {}}]
    )");
    // The list still has a slot for the destroyed object when the pile is initialized, and both
    // collecting and coming back have to pass over it.
    DestroyNow(root->Find("lost"));
    const Ref<Pickup> pile = root->GetComponent<Pickup>();
    pile->Initialize(LevelManager::CurrentLevel);
    pile->ExecutePickup(player, false);
    EXPECT_TRUE(pile->Collected());
    game.Advance(2);
    EXPECT_FALSE(pile->Collected());
}

TEST_F(Pile, OneThatIsGoneRepeatsItsLastingEventWhenItLoads) {
    // The record has to be marked before the pile is placed, as it is looked up by the same index,
    // 4, during loading.
    SaveManager::I->CurrentLevel()->GetPickupSaveData(4)->completed = true;
    const Ref<SceneObject> root = Place(R"(
        children:
          - {name: pile, use: elements/piles/free, with: {index: 4, onCompleted: [wall.SetActive(false)]}}
          - {name: wall}
    )");
    EXPECT_FALSE(root->Find("pile")->IsActive());
    EXPECT_FALSE(root->Find("wall")->IsActive());
}

TEST_F(FlyingItem, ArcsAndHomesInDuringAPauseButSettlesOnlyInGameTime) {
    const Ref<PickupObject> item = Place<PickupObject>("PickupObject: {}");
    const Ref<Transform> pose = item->GetTransform();
    // Height is taken as the distance from the origin.
    const float startHeight = Magnitude(pose->Position());
    int arrivals = 0;
    const Action<> count{item, [&] { ++arrivals; }};

    Time::SetScale(0);
    // The toss runs although the time scale is 0: it is well above its start after 0.4 seconds and
    // has arrived after one.
    item->Toss(*player->GetTransform(), 2, player->GetTransform(), count);
    game.Advance(0.4);
    EXPECT_GT(Magnitude(pose->Position()), startHeight + 1);
    game.Advance(0.6);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(Distance(pose->Position(), player->GetTransform()->Position()), 0.01f);

    item->Animate(player->GetTransform(), 0.2f, {}, false, false, count);
    // This second call takes over the item at once, so the callback of the first never runs. With
    // the scale at 0 it makes no progress; once the scale is 1 again, 0.3 seconds cover its 0.2
    // and the count goes from 1 to 2.
    item->Animate(player->GetTransform(), Quat::IDENTITY, Vec3::ZERO, 0.2f, {}, {}, count);
    game.Advance(1);
    EXPECT_EQ(arrivals, 1) << "the first was replaced and the second is frozen";
    Time::SetScale(1);
    game.Advance(0.3);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(pose->LocalScale(), Vec3::ZERO);
}

}  // namespace
