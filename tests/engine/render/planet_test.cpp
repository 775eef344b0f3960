/*
 * Builds a planet out of tiles, scatters models over its raised ground, advances the scene
 * offscreen by a second and holds the window's draw and triangle counts to a budget. BuildTiles
 * turns every point of a geosphere into a prism and returns the raised ones, which are the ground
 * that Scatter plants on. One seeded generator runs through both, so the order of the calls
 * decides the layout and with it the counts. The atmosphere and the shader globals are shared
 * state, set before the scene advances and reset at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/content_folders.h"
#include "engine/core/random.h"
#include "engine/render/atmosphere.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/models/model_library.h"
#include "engine/render/models/palette.h"
#include "engine/render/models/shapes.h"
#include "engine/render/quality.h"
#include "engine/render/window.h"
#include "support/test_scene.h"

namespace {

constexpr float RADIUS = 28;
constexpr float TILE_DEPTH = 3;
constexpr int ELEMENTS = 500;

constexpr const char* STAGE = R"(
Horizon: {radius: 27}
children:
  - {name: sea, model: {rock: 55.2, detail: 3, jitter: 0, smooth: true}, MeshRenderer: {material: materials/water, castShadows: false}}
  - {name: sun, rotation: [52, 55, 0], Light: {}}
  - {name: camera, position: [0, 51, -25], rotation: [44, 0, 0], Camera: {fieldOfView: 50, farClip: 65}}
  - {name: figure, model: props/scarecrow, position: [0, 28.4, 0], rotation: [0, 160, 0]}
  - {name: fire, use: effects/fire, position: [-2, 28.4, -1]}
)";

struct Tile {
    Quaternion rotation;
    float height;  ///< Of its top, from the planet's centre.
};

Ref<MeshRenderer> Place(Asset<Mesh> mesh, Vector3 position, Quaternion rotation) {
    Ref<MeshRenderer> renderer = SceneObject::Create("piece")->AddComponent<MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->GetTransform()->SetPose(position, rotation);
    return renderer;
}

/// The middles of the triangles around a point of the sphere, in the tile's own plane.
std::vector<Vector2> Outline(const Shape& sphere, int point, const Tile& tile) {
    std::vector<Vector2> outline;
    for (const std::vector<int>& face : sphere.faces) {
        if (std::ranges::find(face, point) == face.end()) continue;
        // The sum is not divided by three, because the projection below cancels its length.
        Vector3 middle =
            Quat::Inverse(tile.rotation) * (sphere.points[face[0]] + sphere.points[face[1]] + sphere.points[face[2]]);
        // Projects the middle from the planet's centre onto the plane of the tile's top: (0.3, 3,
        // 0.6) at height 28 becomes (2.8, 5.6). A higher tile therefore gets a wider outline.
        outline.push_back(Vector2(middle.x, middle.z) * tile.height / middle.y);
    }
    // The faces come in the order of the mesh, so the corners are sorted by angle to make one ring
    // for the prism.
    std::ranges::sort(outline, {}, [](Vector2 corner) { return std::atan2(corner.y, corner.x); });
    return outline;
}

/// Builds 642 tiles, and answers the grassy ones.
std::vector<Tile> BuildTiles(RandomGenerator& random) {
    std::vector<Tile> meadows;
    Shape sphere = Shapes::Geosphere(1, 3);
    for (int point = 0; point < sphere.points.size(); ++point) {
        Vector3 up = sphere.points[point];
        float land =
            std::cos(up.x * 6 + up.z * 3) + std::cos(up.z * 7 - up.x * 2 + 2) * 0.7f + up.y * 0.2f + up.z * 0.8f;
        // Gives the heights 26.8, 28, 28.4 and 29.2. Straight up, land is 1 - 0.29 + 0.2 = 0.91,
        // so the step is 1 and the height 28.4, where STAGE puts the figure and the fire.
        int step = land < -0.1f ? -3 : land < 0.3f ? 0 : land < 1.3f ? 1 : 3;
        Tile tile{Quat::FromToRotation(Vec3::UP, up), RADIUS + step * 0.4f};

        MeshData data = Shapes::Prism(Outline(sphere, point, tile), TILE_DEPTH, 0.14f).ToMesh();
        Color top = *Palette::Find(step <= 0 ? "sand" : step == 1 ? "grass" : "meadow") * random.Range(0.95f, 1.0f);
        for (std::size_t i = 0; i < data.colors.size(); ++i) {
            // The normals are still in the tile's own space, so y means outwards from the planet
            // wherever the tile will lie.
            data.colors[i] = data.normals[i].y > 0.3f ? top.WithAlpha(1) : *Palette::Find("dirt");
        }
        Place(MakeShared<Mesh>(data), up * (tile.height - TILE_DEPTH / 2), tile.rotation)
            ->SetSharedMaterial(Assets::Get<Material>("materials/ground"));
        if (step > 0) meadows.push_back(tile);
    }
    return meadows;
}

void Scatter(const std::vector<Tile>& tiles, const std::vector<std::string>& models, int count, bool shadows,
             RandomGenerator& random) {
    for (int i = 0; i < count; ++i) {
        // Goes round the tiles in turn, which must not be empty.
        const Tile& tile = tiles[i % tiles.size()];
        // The division is of integers and counts the rounds: with 200 tiles, model 450 is in round
        // 2 and turns by 340 degrees and up to 50 more.
        float turn = i / tiles.size() * 170.0f + random.Range(0.0f, 50.0f);
        Quaternion rotation = tile.rotation * Quat::Euler(0, turn, 0);
        Vector3 position = rotation * Vector3(random.Range(0.9f, 1.4f), tile.height, 0);
        // Keeps shadow casters clear of the figure and the fire. A skipped model is not replaced,
        // so count is an upper limit.
        if (shadows && Distance(position, Vec3::UP * RADIUS) < 5) continue;
        Place(Models::Find(models[random.Next(models.size())]), position, rotation)->SetCastsShadows(shadows);
    }
}

}  // namespace

TEST(Planet, FitsTheDrawingBudget) {
    TestScene scene;
    Window window({.offscreen = true});
    scene.Build(STAGE);
    RandomGenerator random(3);
    std::vector<Tile> meadows = BuildTiles(random);
    Scatter(meadows,
            {"nature/oak", "nature/pine", "nature/apple_tree", "nature/blossom_tree", "nature/boulder", "nature/bush",
             "nature/crystals", "nature/stump", "nature/mushroom", "props/crate"},
            ELEMENTS, true, random);
    // A repeated name weights the draw: three picks in five are tufts on average.
    Scatter(meadows, {"nature/tuft", "nature/tuft", "nature/tuft", "nature/flowers", "nature/pebbles"}, 1000, false,
            random);

    // The fog ends at 65, the camera's farClip in STAGE, so the two should change together.
    Atmosphere::Current() = {
        .fog = true, .fogColor = Color::FromRgb(0xa9d8f5), .fogStartDistance = 36, .fogEndDistance = 65};
    ShaderGlobals().SetFloat("_UseSkybox", 1);
    ShaderGlobals().SetColor("_SkyOverlayColorStart", Color::FromRgb(0xb5e6fa));
    ShaderGlobals().SetColor("_SkyOverlayColorEnd", Color::FromRgb(0x3b4bb5));
    scene.Advance(1s);

    // A failed EXPECT lets the test run on to the resets below.
    EXPECT_TRUE(window.SaveScreenshot(ContentFolders::Generated().parent_path() / "shots/planet.png"));
    EXPECT_LE(window.Stats().draws, 20);
    EXPECT_LE(window.Stats().triangles, 60'000);
    Atmosphere::Current() = {};
    ShaderGlobals().Clear();
}
