/*
 * Checks path search on a bare PathGraph and on a whole level whose Pathfinding is built from
 * tiles. The fixture builds a corridor of three tiles, generates its nodes and then their links,
 * and the tests ask that graph for paths, queued answers, closest nodes and its text form. The
 * text is read back into separately built levels and compared with what they give out again. Tests
 * that block nodes or destroy a tile change only their own level, since gtest makes a new fixture
 * for each test.
 */
#include "world/pathfinding/pathfinding.h"

#include <gtest/gtest.h>

#include "engine/data/fields.h"
#include "engine/scene/layers.h"
#include "foundation/processes/process_manager.h"
#include "support/test_scene.h"
#include "world/level/level.h"
#include "world/pathfinding/path_graph.h"
#include "world/tiles/ground_tile.h"

namespace {

/// Nodes one unit apart along x, each linked to the next.
PathGraph Line(int length) {
    // The graph is given this pointer before the lists are filled; it sees the links added in the
    // loop because both share one vector.
    auto neighbours = std::make_shared<std::vector<std::vector<int>>>(length);
    PathGraph graph{{}, std::vector<bool>(length, true), neighbours};
    for (int node = 0; node < length; ++node) {
        graph.positions.emplace_back(node, 0, 0);
        if (node > 0) (*neighbours)[node].push_back(node - 1);
        if (node + 1 < length) (*neighbours)[node].push_back(node + 1);
    }
    return graph;
}

/// Three square tiles in a row along x, with a wall across most of the middle one.
constexpr const char* CORRIDOR = R"(
use: elements/level/flat_level
with: {planetData: Levels/LevelPlanetDataTestCellar.asset}
Level: {groundTiles: [west, middle, east]}
children:
  - {name: west, use: elements/level/tile, position: [-6, 0, 0], GroundTile: {neighbourGroundTiles: [middle]},
     set: {surface: {model: {box: [6, 1, 6]}}}}
  - {name: middle, use: elements/level/tile, GroundTile: {neighbourGroundTiles: [west, east]},
     set: {surface: {model: {box: [6, 1, 6]}}}}
  - {name: east, use: elements/level/tile, position: [6, 0, 0], GroundTile: {neighbourGroundTiles: [middle]},
     set: {surface: {model: {box: [6, 1, 6]}}}}
  - {name: wall, layer: Obstacle, position: [0, 1, -1], BoxCollider: {size: [2.4, 2, 4]}}
)";

class WalkingGraph : public testing::Test {
protected:
    WalkingGraph() {
        scene.Add<ProcessManagement::ProcessManager>();
        // Nodes come first, since the second call links nodes that must already exist. Only the
        // Land layer is passed, while the wall is on Obstacle.
        level->GenerateNodes(LayerMask::Of({"Land"}));
        level->GenerateNodeNeighbours();
    }

    const PathNode* NodeAt(float x, float z) { return paths.GetClosestNode(Vector3(x, 0.5f, z)); }

    // The order of these members matters: the level is built in the scene, and the reference is
    // taken from the level.
    TestScene scene;
    Ref<Level> level = scene.Build<Level>(CORRIDOR);
    Pathfinding& paths = level->GetPathfinding();
};

}  // namespace

TEST(PathGraph, GoesAsFarAsItCanAndGivesUpOnLongWays) {
    PathGraph graph = Line(1200);
    EXPECT_EQ(graph.Search(3, 3).size(), 1);
    EXPECT_EQ(graph.Search(0, 999).size(), 1000);
    // A way of 1000 points is returned in full; one of 1001 is given up and answered with just its
    // two ends, so neighbouring points of a result need not be linked nodes.
    EXPECT_EQ(graph.Search(0, 1000), (std::vector<Vector3>{{0, 0, 0}, {1000, 0, 0}}));

    graph.available[6] = false;
    // Node 6 cuts the line, so the way from 2 towards 10 ends at 5, the last node it can reach.
    EXPECT_EQ(graph.Search(2, 10).back(), Vector3(5, 0, 0));
}

TEST_F(WalkingGraph, LeadsRoundAnObstacleAndSurvivesBeingStored) {
    // The wall spans x from -1.2 to 1.2 and z from -3 to 1. The straight line at z = -2 runs into
    // it, so the way has to use the gap beyond z = 1.
    const Pathfinding::Path path = paths.GetPath(NodeAt(-6, -2), NodeAt(6, -2));
    EXPECT_GT(path.back().x, 5);
    for (const Vector3& point : path) EXPECT_TRUE(std::abs(point.x) > 1.2f || point.z > 1) << point.x << " " << point.z;

    const auto copy = scene.Build<Level>(CORRIDOR);
    DataNode stored = DataNode::Map({{"pathNodes", paths.StoredGraph()}});
    Reader reader;
    ReadData(copy->GetPathfinding(), stored, reader);
    // The tile poses are stored after the text is read and before the graph is initialized from
    // it.
    for (const Ref<GroundTile>& tile : copy->GroundTiles()) tile->StorePathfindingPose();
    copy->GetPathfinding().Initialize(copy, false);
    EXPECT_EQ(copy->GetPathfinding().StoredGraph(), paths.StoredGraph());
    EXPECT_LT(Distance(copy->GetPathfinding().PathNodes().back().Positon(), paths.PathNodes().back().Positon()), 0.01f);
}

TEST_F(WalkingGraph, AnswersRequestsInOrderAndSkipsThoseOfTheDead) {
    std::string answers;
    const auto ask = [&](Ref<SceneObject> owner, const PathNode* end) {
        // The name is copied into the callback, so that writing the answer does not need the owner
        // any more. An empty path is written as a dash.
        paths.FindPath(NodeAt(-6, 0), end, {owner, [&, name = owner->Name()](Pathfinding::Path path) {
                                                answers += path.empty() ? "-" : name;
                                            }});
    };
    const Ref<SceneObject> doomed = SceneObject::Create("X");
    ask(SceneObject::Create("A"), NodeAt(6, 0));
    ask(doomed, NodeAt(6, 0));
    ask(SceneObject::Create("B"), nullptr);
    ask(SceneObject::Create("C"), NodeAt(-3, 0));
    // All four requests are made before a frame runs, so X dies while its own is waiting. B has no
    // end node but is still answered, with an empty path, which gives "A-C".
    DestroyNow(doomed);
    // The limit on frames turns a search that never ends into a failed comparison instead of a
    // hanging test.
    for (int frame = 0; frame < 100'000 && paths.Searching(); ++frame) scene.Step();
    EXPECT_EQ(answers, "A-C");
}

TEST_F(WalkingGraph, ATileWithoutFreeNodesAsksItsNeighbourEveryTime) {
    const auto block = [&](int tile) {
        for (int index : level->GroundTiles()[tile]->PathNodeIndexes())
            paths.PathNodes()[index].ToggleAvailability(false);
    };
    block(0);
    // The second query must give the same as the first: falling back on the neighbour may not
    // depend on state that the first query used up.
    for (int query = 0; query < 2; ++query) {
        ASSERT_TRUE(NodeAt(-6, 0));
        EXPECT_EQ(NodeAt(-6, 0)->GetGroundTile()->Name(), "middle");
    }
    block(1);
    // The east tile still has free nodes, but it is no direct neighbour of the west one, so the
    // lookup ends with null.
    EXPECT_FALSE(NodeAt(-6, 0));
}

TEST_F(WalkingGraph, IsRenumberedWhenATileHasGone) {
    DestroyNow(level->GroundTiles()[0]->GetObject());
    EXPECT_FALSE(paths.ValidateNodes().empty());
    for (const PathNode& node : paths.PathNodes()) {
        // A node's index must be its place in the list, because links are stored as indexes. One
        // left over from before the tile went would lead to a node elsewhere, which the distance
        // check catches.
        EXPECT_EQ(&paths.PathNodes()[node.Index()], &node);
        for (int next : node.NeighbourNodeIndexes())
            EXPECT_LE(Distance(paths.PathNodes()[next].Positon(), node.Positon()), 2);
    }
    EXPECT_GT(paths.GetPath(NodeAt(-2, -2), NodeAt(6, -2)).back().x, 5);
}

TEST_F(WalkingGraph, AStoredGraphIsReadForItsOwnTextAndTiles) {
    const auto load = [&](const Ref<Level>& into, const std::string& text) {
        Reader reader;
        ReadData(into->GetPathfinding(), DataNode::Map({{"pathNodes", text}}), reader);
        into->GetPathfinding().Initialize(into, true);
        return into->GetPathfinding().PathNodes();
    };
    const std::string stored = paths.StoredGraph();
    const auto copy = scene.Build<Level>(CORRIDOR);
    // Reading the same text into the same level a second time must neither add nodes nor lose
    // them.
    for (int entry = 0; entry < 2; ++entry) {
        ASSERT_EQ(load(copy, stored).size(), paths.PathNodes().size());
        EXPECT_EQ(copy->GetPathfinding().StoredGraph(), stored);
    }

    // The same text names tiles that a level of one tile does not have.
    std::string oneTile = CORRIDOR;
    // The 20 characters replaced are the list in the Level entry, the first match in the text.
    oneTile.replace(oneTile.find("[west, middle, east]"), 20, "[west]");
    EXPECT_TRUE(load(scene.Build<Level>(oneTile), stored).empty());
    EXPECT_EQ(scene.TakeErrors().size(), 1);

    // Another text, the first node moved by a metre along x, and the first again.
    std::string moved = stored;
    // The first number after a space is the x of the first node, in thousandths: 2500 would become
    // 3500.
    const std::size_t x = moved.find(' ') + 1;
    const std::size_t xEnd = moved.find(' ', x);
    moved.replace(x, xEnd - x, std::to_string(std::stoi(moved.substr(x, xEnd - x)) + 1000));
    // Both texts go into the level that already holds a graph, so a result kept from the text
    // before would show up here.
    for (const std::string& text : {moved, stored}) {
        EXPECT_EQ(load(copy, text).size(), paths.PathNodes().size());
        EXPECT_EQ(copy->GetPathfinding().StoredGraph(), text);
    }
}
