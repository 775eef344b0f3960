#include <gtest/gtest.h>

#include "characters/actions/pawn_actions.h"
#include "characters/inventory/pawn_inventory.h"
#include "characters/pawn/pawn_state.h"
#include "characters/workers/slave.h"
#include "characters/workers/slave_behaviours.h"
#include "engine/math/quaternion.h"
#include "home/items/home_slave_data.h"
#include "home/tiles/home_ground_tile.h"
#include "shell/pools/pool_manager.h"
#include "support/game/world_game.h"
#include "world/pickups/pickup_object.h"
#include "world/resources/resource.h"

namespace {

/// Lumberjacks with their axes on the test planet, off duty or at a hut of plain tiles.
class Workers : public WorldGame {
protected:
    Ref<Slave> SpawnWorker(Vector3 offset, Ref<HomeGroundTile> tile = nullptr) {
        Asset<Data::Pawns::PawnData> data;
        AssetManager::LoadAsset<Data::Pawns::PawnData>(
            "Pawns/Lumberjack.asset",
            Action<Asset<Data::Pawns::PawnData>>::Unowned([&](auto loaded) { data = loaded; }), false);
        EXPECT_TRUE(game.RunUntil([&] { return static_cast<bool>(data); }));
        Template<Pawn> body;
        data->GetPawnTemplate(Action<Template<Pawn>>::Unowned([&](Template<Pawn> loaded) { body = loaded; }));
        EXPECT_TRUE(game.RunUntil([&] { return static_cast<bool>(body); }));
        _body = body;
        const Ref<Slave> worker = PoolManager::Spawn<Pawn>(body).As<Slave>();
        const Ref<Transform> beside = player->GetTransform();
        worker->GetTransform()->SetParent(beside->Parent());
        worker->GetTransform()->SetPose(beside->TransformPoint(offset), beside->Rotation());
        worker->SetData(data);
        if (tile)
            worker->GetComponentInChildren<SlaveHome>(true)->SetHomeData(
                Assets::Find<HomeSlaveData>("Slaves/HomeSlaveDataLumberjack.asset"), tile);
        worker->Initialize(LevelManager::CurrentLevel);
        EXPECT_TRUE(game.RunUntil([worker] { return worker->Initialized(); }));
        return worker;
    }
    bool Swings(const Ref<Slave>& worker, double seconds) {
        return game.RunUntil([worker] { return worker->Actions()->CurrentState() == PawnActions::State::UsingTool; },
                             seconds);
    }

    /// A worker's hut tile with four plain tiles around it, numbered from `first`.
    std::vector<Ref<HomeGroundTile>> Ground(int first, Vector3 offset) {
        const Ref<SceneObject> root = Build(fmt::format(R"(
name: ground
children:
  - {{name: hut, use: elements/home/tile, HomeGroundTile: {{elementIndex: {0}, neighbourGroundTiles: [n, e, s, w]}}}}
  - {{name: n, use: elements/home/tile, position: [0, 0, 6], HomeGroundTile: {{elementIndex: {1}, neighbourGroundTiles: [hut]}}}}
  - {{name: e, use: elements/home/tile, position: [6, 0, 0], HomeGroundTile: {{elementIndex: {2}, neighbourGroundTiles: [hut]}}}}
  - {{name: s, use: elements/home/tile, position: [0, 0, -6], HomeGroundTile: {{elementIndex: {3}, neighbourGroundTiles: [hut]}}}}
  - {{name: w, use: elements/home/tile, position: [-6, 0, 0], HomeGroundTile: {{elementIndex: {4}, neighbourGroundTiles: [hut]}}}}
)",
                                                        first, first + 1, first + 2, first + 3, first + 4),
                                            offset);
        std::vector<Ref<HomeGroundTile>> tiles;
        for (const char* name : {"hut", "n", "e", "s", "w"}) {
            tiles.push_back(root->Find(name)->GetComponent<HomeGroundTile>());
            // The look that a state change paints.
            tiles.back()->SetBiome(tiles.back()->BiomeReference(), true, true);
        }
        EXPECT_TRUE(game.RunUntil([&] { return static_cast<bool>(tiles.back()->GetBiomeData()); }));
        return tiles;
    }
    /// A node that comes up on a tile, as its content raises it.
    static Ref<Resource> SpawnNode(const Ref<HomeGroundTile>& tile) {
        const Ref<Resource> node = SceneObject::Create("node")->AddComponent<Resource>();
        tile->OnResourceSpawned().Raise(node);
        return node;
    }

    Template<Pawn> _body;
};

// A node is always alive and of a gang of its own, yet it is no enemy: whether the worker works it is for the
// gathering to say, by its bag and its tool.
TEST_F(Workers, AWorkerSwingsAtANodeOnlyWhenItsBagHasRoomAndItsToolFitsTheNode) {
    float side = 0;
    for (const auto [node, full, swings] :
         {std::tuple{"oak", false, true}, {"oak", true, false}, {"boulder", false, false}}) {
        // Each case on ground of its own, out of reach of the others.
        side += 5;
        Place<Resource>(fmt::format("{{use: elements/resources/{}}}", node), {side, 0, 9});
        const Ref<Slave> worker = SpawnWorker({side, 0, 7.5f});
        ASSERT_TRUE(game.RunUntil([worker] { return !worker->State()->Paused(); }));
        // Serving no tiles, the worker has a storage of nothing: once counted, its bag is full.
        if (full) worker->Home()->CheckGatheredResources();
        ASSERT_EQ(worker->Home()->MaxResourcesGathered(), full);
        // Idle, a worker sleeps and swings at nothing; awake it stands for one on its way, as a delivering one is.
        worker->WakeUp();
        EXPECT_EQ(Swings(worker, 1.5), swings) << node << (full ? " with a full bag" : "");
    }
}

// A tile that gains content can change which tiles a worker serves: the tiles it leaves, and their nodes, are
// no longer its own, and a worker taken from the pool for another hut keeps nothing of the first.
TEST_F(Workers, AWorkerServesOnlyTheTilesOfItsRangeAndForgetsTheNodesOfTheTilesItLeaves) {
    const std::vector<Ref<HomeGroundTile>> first = Ground(101, {0, 0, 30});
    const Ref<Slave> worker = SpawnWorker({0, 0, 30}, first[0]);
    const Ref<SlaveHome> home = worker->Home();
    ASSERT_EQ(home->SlaveGroundTilesTotal().size(), 4u);
    ASSERT_EQ(home->SlaveGroundTilesActive().size(), 3u);
    const auto serves = [&](const Ref<HomeGroundTile>& tile) {
        return std::ranges::find(home->SlaveGroundTilesActive(), tile) != home->SlaveGroundTilesActive().end();
    };
    const auto lists = [&](const Ref<Resource>& node) {
        return std::ranges::find(home->NearbyResources(), node) != home->NearbyResources().end();
    };
    Ref<HomeGroundTile> spare;
    for (const Ref<HomeGroundTile>& tile : home->SlaveGroundTilesTotal()) {
        if (!serves(tile)) spare = tile;
    }
    ASSERT_TRUE(spare);
    std::vector<Ref<Resource>> nodes;
    for (const Ref<HomeGroundTile>& tile : home->SlaveGroundTilesActive()) nodes.push_back(SpawnNode(tile));
    EXPECT_FALSE(lists(SpawnNode(spare)));
    ASSERT_EQ(home->NearbyResources().size(), 3u);

    // A built tile goes before a bare one: the spare tile is served now and one of the others is left.
    spare->SetState(HomeGroundTile::StateType::Built, true);
    std::vector<Ref<HomeGroundTile>> added;
    home->UpdateRange(added, true);
    ASSERT_EQ(home->SlaveGroundTilesActive().size(), 3u);
    EXPECT_TRUE(serves(spare));
    Ref<HomeGroundTile> left;
    for (const Ref<HomeGroundTile>& tile : home->SlaveGroundTilesTotal()) {
        if (!serves(tile)) left = tile;
    }
    ASSERT_TRUE(left);
    // The nodes listed before came up on the tiles themselves, which keep none: they are counted again from the
    // tiles served, not carried over.
    EXPECT_TRUE(home->NearbyResources().empty());
    EXPECT_FALSE(lists(SpawnNode(left)));
    EXPECT_TRUE(lists(SpawnNode(spare)));
    ASSERT_EQ(home->NearbyResources().size(), 1u);

    // Back in the pool and out again for another hut.
    PoolManager::Return(_body, worker);
    const std::vector<Ref<HomeGroundTile>> second = Ground(111, {0, 0, 50});
    const Ref<Slave> again = SpawnWorker({0, 0, 50}, second[0]);
    ASSERT_EQ(again->Home(), home);
    EXPECT_TRUE(home->NearbyResources().empty());
    for (const Ref<HomeGroundTile>& tile : first) EXPECT_FALSE(lists(SpawnNode(tile))) << tile->ElementIndex();
    EXPECT_TRUE(home->NearbyResources().empty());
    EXPECT_TRUE(lists(SpawnNode(home->SlaveGroundTilesActive().front())));
}

// A portion is thrown up and towards the pile, then glides onto its gib point and takes the point's pose; a quicker
// delivery speed shortens both legs of the flight.
TEST_F(Workers, APortionFliesTowardsItsGibPointAndLandsInItsPoseAfterItsThrowAndGlide) {
    for (const float speed : {1.0f, 2.0f}) {
        const DeliverResourcesBehaviour::Flight flight{15, 0.6f / speed, 0.25f / speed};
        const Ref<PickupObject> piece = Place<PickupObject>("PickupObject: {}", {0, 0, 9});
        const Ref<Transform> gib = Place("{name: gib}", {4, 0, 9})->GetTransform();
        const Quaternion pose = Quat::AngleAxis(90, Normalized(gib->Position())) * gib->Rotation();
        gib->SetRotation(pose);
        gib->SetLocalScale({2, 2, 2});
        const Vector3 from = piece->GetTransform()->Position();
        const Vector3 aside = Normalized(ProjectOnPlane(gib->Position() - from, Normalized(from)));
        int landings = 0;
        DeliverResourcesBehaviour::ThrowPiece(piece, from, gib, flight, {piece, [&] { ++landings; }});

        game.Advance(0.1);
        EXPECT_GT(Dot(piece->GetTransform()->Position() - from, aside), 0.45f) << "at speed " << speed;
        game.Advance(flight.throwDuration + flight.glideDuration - 0.2);
        EXPECT_EQ(landings, 0) << "at speed " << speed;
        game.Advance(0.2);
        EXPECT_EQ(landings, 1) << "at speed " << speed;
        EXPECT_LT(Distance(piece->GetTransform()->Position(), gib->Position()), 0.01f);
        EXPECT_LT(Quat::Angle(piece->GetTransform()->Rotation(), pose), 0.5f);
        EXPECT_EQ(piece->GetTransform()->LocalScale(), (Vector3{2, 2, 2}));
    }
}

}  // namespace
