/*
 * Tests the sphere of hexagon tiles: its shape, raised tiles, walking on it and generating a
 * planet from a seed. `BuildSphere` makes the object from YAML and then builds the tiles by hand,
 * since the detail has to be set before `BuildPlanet`. The path tests also hand the tiles to the
 * `NavigationManager` before they ask it for a way.
 */
#include "travel/hexsphere/hexsphere.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_scene.h"
#include "travel/hexsphere/mobile_unit.h"
#include "travel/hexsphere/navigation_manager.h"
#include "travel/hexsphere/planet_generator.h"
#include "travel/hexsphere/tile.h"

namespace {

Ref<Hexsphere> BuildSphere(TestScene& scene, int detail) {
    const auto sphere = scene.Build<Hexsphere>(R"(
Hexsphere: {tileScale: 10, GroupMaterials_Hex: [materials/default], GroupMaterials_HexExtruded: [materials/ground]}
NavigationManager: {pathRenderer: null}
children: [{name: walker, MobileUnit: {parentPlanet: parent, moveSpeed: 5}}])");
    sphere->detailLevel = detail;
    sphere->BuildPlanet(sphere->GetTransform());
    return sphere;
}

// Skips the pentagons, whose five corners would upset the vertex counts of a raised tile. Needs a
// sphere that has a hexagon, so not the coarsest one, which is twelve pentagons.
Ref<Tile> FirstHexagon(const Hexsphere& sphere) {
    return *std::ranges::find_if(sphere.tiles, [](const Ref<Tile>& tile) { return tile->isHexagon; });
}

TEST(Hexsphere, HasTwelvePentagonsAndOutwardFacesAtEveryDetail) {
    TestScene scene;
    // The counts follow 10 * 4^n + 2: 12 for n = 0, 42 for 1 and 642 for 3. A detail of -1 gives
    // the same as 0.
    for (const auto [detail, count] : {std::pair(-1, 12), {1, 42}, {3, 642}}) {
        const auto sphere = BuildSphere(scene, detail);
        ASSERT_EQ(sphere->TileCount, count);
        EXPECT_EQ(std::ranges::count_if(sphere->tiles, [](const auto& tile) { return !tile->isHexagon; }), 12);
        for (const Ref<Tile>& tile : sphere->tiles) {
            EXPECT_EQ(tile->neighborTiles.size(), tile->isHexagon ? 6 : 5);
            // Measured in the tile's own space, where up is away from the sphere.
            EXPECT_GT(tile->tileRenderer->GetMesh()->Data().normals[0].y, 0.9f);
        }
    }
}

TEST(Hexsphere, RaisingATileMakesAPrismWhoseFootStays) {
    TestScene scene;
    const Ref<Tile> tile = FirstHexagon(*BuildSphere(scene, 1));
    tile->Extrude(2);
    // A copy, because the tile is raised again below and the new vertices are compared with these.
    const MeshData first = tile->tileRenderer->GetMesh()->Data();
    // Six corners on top and four for each of the six sides make 30. The top takes 4 triangles and
    // the sides 2 each, 16 in all.
    EXPECT_EQ(first.positions.size(), 30);
    EXPECT_EQ(first.triangles.size(), 16 * 3);
    EXPECT_EQ(tile->tileRenderer->SharedMaterial()->Name(), "ground");

    tile->SetExtrusionHeight(3);
    const auto& second = tile->tileRenderer->GetMesh()->Vertices();
    // Vertex 0 is on the top and moves by the 1 between the heights 2 and 3; vertex 6 is at the
    // foot and must not move at all.
    EXPECT_NEAR(Distance(second[0], first.positions[0]), 1, 1e-3);
    EXPECT_EQ(second[6], first.positions[6]);
}

TEST(Hexsphere, AUnitWalksAPathRoundBlockedTiles) {
    TestScene scene;
    const auto sphere = BuildSphere(scene, 1);
    const auto navigation = sphere->GetComponent<NavigationManager>();
    navigation->setWorldTiles(sphere->tiles);
    const Ref<Tile> start = sphere->tiles.front();
    const Ref<Tile> end = sphere->tiles.back();
    // With the whole ring round the start closed there is no way out, and the search has to answer
    // with nothing.
    for (const Ref<Tile>& tile : start->neighborTiles) tile->navigable = false;
    EXPECT_FALSE(navigation->findPath(start, end));

    start->neighborTiles[2]->navigable = true;
    const auto path = navigation->findPath(start, end).value();
    // The path begins with the start itself, so its second tile must be the one gap in the ring.
    EXPECT_EQ(path[1], start->neighborTiles[2]);
    const auto walker = sphere->GetComponentInChildren<MobileUnit>();
    // The walker is put on the first tile of the path before it sets off.
    walker->GetTransform()->SetPosition(start->FaceCenter());
    walker->moveOnPath(path);
    scene.Advance(3s);
    EXPECT_FALSE(walker->moving);
    EXPECT_LT(Distance(walker->GetTransform()->Position(), end->FaceCenter()), 1e-3);
}

TEST(PlanetGenerator, TheSameSeedGivesTheSamePlanet) {
    TestScene scene;
    const auto generator = scene.Build<PlanetGenerator>("{Hexsphere: , PlanetGenerator: {tileHolder: self}}");
    const auto heights = [&](int seed) {
        generator->GeneratePlanet(seed);
        scene.Step();
        std::vector<float> all;
        for (const Ref<Tile>& tile : generator->GetComponentsInChildren<Tile>()) all.push_back(tile->ExtrudedHeight);
        return all;
    };
    // Another seed is generated in between, so the last comparison also shows that nothing of the
    // previous planet leaks into the next.
    const std::vector<float> first = heights(95);
    EXPECT_EQ(first.size(), 642);
    EXPECT_NE(heights(96), first);
    EXPECT_EQ(heights(95), first);
}

}  // namespace
