/*
 * Turns the shapes computed by `TiledSphere` into visible ground, either as one object with a
 * `Tile` per shape or as a single mesh on this object. `BuildPlanet` picks the way from
 * `GenerateAsSingleMesh`; both share `TileRotation` and `LocalCorners`, so corners come out in the
 * same order. In the tile way all objects are made first and then linked as neighbours, and those
 * links are what path search and brush walk along. Later calls that regroup tiles, delete them or
 * strip their colliders work on `tiles`, which only the tile way fills.
 */
#include "travel/hexsphere/hexsphere.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "travel/hexsphere/geometry.h"
#include "travel/hexsphere/tile.h"

REGISTER_COMPONENT(Hexsphere);

namespace {

constexpr int BLOCKED_GROUP = 2;

/// The corners in the space of a tile that has this rotation, sorted clockwise.
std::vector<Vector3> LocalCorners(const TileShape& shape, Quaternion rotation) {
    std::vector<Vector3> corners;
    // The mean becomes the origin and the inverse rotation undoes `TileRotation`, so a tile placed
    // at the mean with that rotation has its corners back where the sphere put them.
    for (const Vector3& corner : shape.corners) corners.push_back(Quat::Inverse(rotation) * (corner - shape.Mean()));
    std::ranges::stable_sort(corners, ClockwiseComparer{});
    return corners;
}

Quaternion TileRotation(const TileShape& shape, bool inverted) {
    const Vector3 outwards = Normalized(shape.Mean());
    // The mean doubles as the outward direction, which holds because the shapes lie around the
    // origin. Forward runs to the first corner, so a corner lies on the tile's local z axis.
    return Quat::LookRotation(shape.corners.front() - shape.Mean(), inverted ? -outwards : outwards);
}

void AddFan(MeshData& mesh, int first, int corners) {
    // The corners must already be in order round the face. With `first` 10 and 5 corners this adds
    // (10, 11, 12), (10, 12, 13) and (10, 13, 14).
    for (int k = 2; k < corners; ++k) mesh.triangles.insert(mesh.triangles.end(), {first, first + k - 1, first + k});
}

MeshData FlatTile(std::vector<Vector3> corners) {
    MeshData mesh;
    const int count = static_cast<int>(corners.size());
    // Spreads the corners over a circle of radius 0.5 round the middle of the texture, counting
    // down because the corners are clockwise while the angle grows the other way. For a hexagon
    // the first corner has i = 5, an angle of 390 degrees and the UV (0.93, 0.75); the last has i
    // = 0 and sits at the top, (0.5, 1).
    for (int i = count - 1; i >= 0; --i) {
        const float angle = (2.0f * i / count + 0.5f) * std::numbers::pi_v<float>;
        mesh.uvs.emplace_back(std::cos(angle) * 0.5f + 0.5f, std::sin(angle) * 0.5f + 0.5f);
    }
    mesh.positions = std::move(corners);
    AddFan(mesh, 0, count);
    return mesh;
}

}  // namespace

void Hexsphere::Describe(Fields& fields) {
    fields("GenerateAsSingleMesh", GenerateAsSingleMesh);
    fields("Invert", Invert);
    fields("GenerateTileColliders", GenerateTileColliders);
    fields("TileCount", TileCount);
    fields("detailLevel", detailLevel);
    fields("tileScale", tileScale);
    fields("GroupMaterials_Hex", GroupMaterials_Hex);
    fields("GroupMaterials_Pent", GroupMaterials_Pent);
    fields("GroupMaterials_HexExtruded", GroupMaterials_HexExtruded);
    fields("GroupMaterials_PentExtruded", GroupMaterials_PentExtruded);
    fields("planetScale", planetScale);
    fields("tiles", tiles);
    fields("tilesGenerated", tilesGenerated);
    fields("TileColliderType", colliderType);
    fields.Method("BuildPlanet", &Hexsphere::BuildPlanet);
    fields.Method("generateRandomRegions", &Hexsphere::generateRandomRegions);
    fields.Method("setWorldScale", &Hexsphere::setWorldScale);
    fields.Method("deleteTiles", &Hexsphere::deleteTiles);
    fields.Method("removeTileColliders", &Hexsphere::removeTileColliders);
}

void Hexsphere::BuildPlanet(Ref<Transform> parent) {
    detailLevel = std::clamp(detailLevel, 0, TiledSphere::HIGHEST_DETAIL);
    unitScale = static_cast<float>(detailLevel);
    TiledSphere sphere(detailLevel, static_cast<float>(tileScale));
    vectors = std::move(sphere.vectors);
    indices = std::move(sphere.indices);
    if (GenerateAsSingleMesh) {
        // This way leaves `tiles`, `TileCount` and `tilesGenerated` as they were.
        BuildSingleMesh(sphere.tiles);
    } else {
        BuildTiles(sphere.tiles, parent);
    }
}

void Hexsphere::BuildTiles(const std::vector<TileShape>& shapes, Ref<Transform> parent) {
    tiles.clear();
    for (const TileShape& shape : shapes) tiles.push_back(CreateTile(shape, parent));
    // Neighbours are indices into `shapes`, and `tiles` has the same order. Linking needs a second
    // pass, since a neighbour may have a higher index than the tile itself.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (int neighbour : shapes[i].neighbours) tiles[i]->neighborTiles.push_back(tiles[neighbour]);
    }
    TileCount = static_cast<int>(tiles.size());
    tilesGenerated = true;
}

Ref<Tile> Hexsphere::CreateTile(const TileShape& shape, Ref<Transform> parent) {
    const Ref<SceneObject> object = SceneObject::Create("Tile", parent);
    const Quaternion rotation = TileRotation(shape, Invert);
    object->GetTransform()->SetLocalPosition(shape.Mean());
    object->GetTransform()->SetLocalRotation(rotation);
    // The renderer has to exist before the `Tile` is added, because the tile looks it up, and
    // before `AddCollider`, which reads its mesh.
    object->AddComponent<MeshRenderer>()->SetMesh(MakeShared<Mesh>(FlatTile(LocalCorners(shape, rotation))));

    const Ref<Tile> tile = object->AddComponent<Tile>();
    tile->isHexagon = shape.corners.size() == 6;
    if (GenerateTileColliders) AddCollider(*object);
    tile->IsInverted = Invert;
    tile->parentPlanet = this;
    tile->Initialize();
    // Comes last because the choice of material depends on `isHexagon` and `parentPlanet`, both
    // set above.
    tile->SetGroupID(0);
    return tile;
}

void Hexsphere::AddCollider(SceneObject& tile) const {
    const Asset<Mesh> mesh = tile.GetComponent<MeshRenderer>()->GetMesh();
    switch (colliderType) {
        case TileColliderType::Mesh: return tile.AddComponent<MeshCollider>()->SetMesh(mesh);
        case TileColliderType::Sphere:
            // The half size along z, the axis on which the first corner lies.
            return tile.AddComponent<SphereCollider>()->SetRadius(mesh->GetBounds().extents.z);
        // Extents are half sizes, hence the doubling.
        case TileColliderType::Box: return tile.AddComponent<BoxCollider>()->SetSize(mesh->GetBounds().extents * 2.0f);
    }
}

void Hexsphere::BuildSingleMesh(const std::vector<TileShape>& shapes) {
    Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer) {
        renderer = GetObject()->AddComponent<MeshRenderer>();
        // Only a newly added renderer gets this material; one that was already there keeps its
        // own. `at` throws if the list is empty.
        renderer->SetSharedMaterial(GroupMaterials_Hex.at(0));
    }
    MeshData mesh;
    for (const TileShape& shape : shapes) GenerateTileSubMesh(shape, mesh);
    renderer->SetMesh(MakeShared<Mesh>(std::move(mesh)));
}

void Hexsphere::GenerateTileSubMesh(const TileShape& shape, MeshData& mesh) const {
    const Quaternion rotation = TileRotation(shape, Invert);
    // Must run before the corners are appended, as the current vertex count is the index of this
    // tile's first corner. After a pentagon, the next tile starts at 5.
    AddFan(mesh, static_cast<int>(mesh.positions.size()), static_cast<int>(shape.corners.size()));
    for (const Vector3& corner : LocalCorners(shape, rotation)) {
        mesh.positions.push_back(shape.Mean() + rotation * corner);
        // All corners of a tile share one normal, so its face is shaded flat.
        mesh.normals.push_back(shape.Mean());
    }
}

void Hexsphere::generateRandomRegions() {
    for (const Ref<Tile>& tile : tiles) {
        tile->SetGroupID(Random::Range(0, static_cast<int>(GroupMaterials_Hex.size())));
        // Written for both outcomes, so a tile blocked by an earlier call opens again when it
        // draws another group.
        tile->navigable = tile->GroupID != BLOCKED_GROUP;
    }
}

void Hexsphere::setWorldScale(float scale) {
    GetTransform()->SetLocalScale(Vector3(scale));
    // Tiles multiply their heights by this copy, so a scale set directly on the transform would
    // put raised faces in the wrong place.
    planetScale = scale;
}

void Hexsphere::deleteTiles() {
    // The list is emptied before the first object is destroyed, so `tiles` never holds a destroyed
    // tile during the loop.
    for (const Ref<Tile>& tile : std::exchange(tiles, {})) {
        if (tile) DestroyNow(tile->GetObject());
    }
    indices.clear();
    vectors.clear();
    tilesGenerated = false;
    TileCount = 0;
}

void Hexsphere::removeTileColliders() {
    // The tiles stay, but a raycast no longer finds them, so `NavigationDemo` cannot hover or
    // press them.
    for (const Ref<Tile>& tile : tiles) DestroyNow(tile->GetComponent<Collider>());
}

const std::vector<Asset<Material>>& Hexsphere::GroupMaterials(bool hexagon, bool extruded) const {
    if (hexagon) return extruded ? GroupMaterials_HexExtruded : GroupMaterials_Hex;
    return extruded ? GroupMaterials_PentExtruded : GroupMaterials_Pent;
}
