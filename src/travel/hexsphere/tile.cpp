/*
 * Gives a tile its material, height, placed objects and pointer reactions. A tile starts as a flat
 * face; the first `Extrude` swaps that for a prism from `MakePrism`, and later calls only move the
 * prism's top, so both must agree on the vertex layout. The transform stays at the base
 * throughout, and `FaceCenter` adds the height for whatever has to stand on top. `ReachableTiles`
 * is the shared walk over neighbour links behind connected groups, brush patches and the reach
 * test of the path search.
 */
#include "travel/hexsphere/tile.h"

#include <algorithm>
#include <unordered_set>

#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "travel/hexsphere/geometry.h"
#include "travel/hexsphere/hexsphere.h"
#include "travel/hexsphere/pointer.h"

REGISTER_COMPONENT_MADE_BY(Tile, Hexsphere);

namespace {

// One UV for each top corner, in the sorted order that `MakePrism` gives the corners.
const std::vector<Vector2> PENTAGON_TOP_UVS{
    {0.389f, 0.97f}, {0.611f, 0.97f}, {0.68f, 0.758f}, {0.5f, 0.627f}, {0.32f, 0.758f}};
const std::vector<Vector2> HEXAGON_TOP_UVS{{0.293f, 0.798f}, {0.397f, 0.977f}, {0.604f, 0.977f},
                                           {0.707f, 0.798f}, {0.604f, 0.619f}, {0.397f, 0.619f}};
// The sides use the texture from 0 up to this height, just below the lowest top UV of 0.619, so
// the two areas do not overlap.
constexpr float SIDE_UV_HEIGHT = 0.6f;
/// Each side of a prism has two vertices at the bottom, then two at the top.
constexpr int VERTICES_PER_SIDE = 4;

}  // namespace

void Tile::Describe(Fields& fields) {
    fields.Optional("parentPlanet", parentPlanet);
    fields("neighborTiles", neighborTiles);
    fields("navigable", navigable);
    fields("pathCost", pathCost);
    fields("GroupID", GroupID);
    fields("id", id);
    fields("tileRenderer", tileRenderer);
    fields("ExtrudedHeight", ExtrudedHeight);
    fields("isHexagon", isHexagon);
    fields("IsInverted", IsInverted);
    fields("PlacedObjects", PlacedObjects);
    fields("hasBeenExtruded", hasBeenExtruded);
    fields.Optional("TileMaterial", TileMaterial);
    fields("HilightColor", HilightColor);
    fields("Vertices", Vertices);
    fields("UVs", UVs);
    fields("Triangles", Triangles);
}

void Tile::OnCreated() {
    tileRenderer = GetComponent<MeshRenderer>();
}

void Tile::Initialize() {
    tileRenderer = GetComponent<MeshRenderer>();
    // Every call takes a new number, so calling this again would change the tile's id.
    id = ID++;
}

void Tile::SetGroupID(int groupId) {
    GroupID = groupId;
    const auto& materials = parentPlanet->GroupMaterials(isHexagon, hasBeenExtruded);
    // A group without a material is still stored, and the tile keeps its look. With one material,
    // group 2 changes only `GroupID`.
    if (groupId >= 0 && groupId < materials.size()) SetMaterial(materials[groupId]);
}

void Tile::SetColor(Color color) {
    // The material may be shared by many tiles, so a copy is tinted. `TileMaterial` still holds
    // the untinted one.
    const Asset<Material> tinted = tileRenderer->SharedMaterial()->Clone();
    tinted->SetMainColor(color);
    tileRenderer->SetSharedMaterial(tinted);
}

void Tile::SetMaterial(Asset<Material> material) {
    TileMaterial = material;
    tileRenderer->SetSharedMaterial(material);
}

void Tile::SetHighlight(bool on) {
    // Going back to the plain material first keeps repeated highlights from adding up. It also
    // drops a colour set through `SetColor`.
    tileRenderer->SetSharedMaterial(TileMaterial);
    if (on) SetColor(TileMaterial->MainColor() + HilightColor);
}

Vector3 Tile::center() const {
    return tileRenderer->GetBounds().center;
}

Vector3 Tile::FaceCenter() const {
    const Vector3 offset = GetTransform()->Up() * ExtrudedHeight * parentPlanet->planetScale;
    // The up axis of an inverted tile points inwards while extrusion goes outwards, so the offset
    // is turned round. A height of 3 at a planet scale of 2 lies 6 units out.
    return GetTransform()->Position() + (IsInverted ? -offset : offset);
}

Vector2 Tile::GetCoordinates() const {
    if (!parentPlanet) return {};
    const Ref<Transform> planet = parentPlanet->GetTransform();
    const Vector3 direction = GetTransform()->Position() - planet->Position();
    // Latitude, then longitude, in degrees. An angle of 0 to the planet's up axis gives 90 at the
    // pole, 90 gives 0 at the equator and 180 gives -90. Longitude is 0 along the planet's forward
    // axis.
    return {90 - Angle(direction, planet->Up()),
            SignedAngle(ProjectOnPlane(direction, planet->Up()), planet->Forward(), planet->Up())};
}

std::vector<Ref<Tile>> Tile::GetConnectedGroup() {
    return ReachableTiles(this, [this](const Tile& tile) { return tile.GroupID == GroupID; });
}

void Tile::placeObject(Ref<SceneObject> object) {
    object->GetTransform()->SetPosition(FaceCenter());
    object->GetTransform()->SetUp(GetTransform()->Up());
    object->GetTransform()->SetParent(GetTransform());
    // The list is what the delete methods work from, newest last.
    PlacedObjects.push_back(object);
}

void Tile::DeleteLastPlacedObject() {
    if (PlacedObjects.empty()) return;
    DestroyNow(PlacedObjects.back());
    PlacedObjects.pop_back();
}

void Tile::DeletePlacedObjects() {
    for (const Ref<SceneObject>& object : std::exchange(PlacedObjects, {})) DestroyNow(object);
}

void Tile::Extrude(float heightDelta) {
    ExtrudedHeight += heightDelta;
    const Asset<Mesh> mesh = tileRenderer->GetMesh();
    // `hasBeenExtruded` must still have its old value here, as it tells a flat face from a
    // finished prism.
    MeshData prism = hasBeenExtruded ? mesh->Data() : MakePrism(mesh->Vertices());
    const int corners = CornerCount();
    for (int i = 0; i < prism.positions.size(); ++i) {
        // The first vertices are the top face; after them each side has two at the bottom and two
        // at the top. For a hexagon, vertex 7 gives (7 - 6) % 4 = 1 and stays, while vertex 8
        // gives 2 and moves.
        const bool onTop = i < corners || (i - corners) % VERTICES_PER_SIDE >= 2;
        if (onTop) prism.positions[i] = MovedRadially(prism.positions[i], heightDelta);
    }
    prism.RecalculateNormals();
    mesh->SetData(std::move(prism));
    RestoreCollision();
    // Only the first extrusion sets the group again, now with the flag on, so that the material
    // comes from the extruded list. Later ones leave the material alone.
    if (!std::exchange(hasBeenExtruded, true)) SetGroupID(GroupID);
}

/// A prism of no height yet.
MeshData Tile::MakePrism(std::vector<Vector3> corners) const {
    std::ranges::stable_sort(corners, ClockwiseComparer{GetTransform()->InverseTransformPoint(center())});
    const int count = CornerCount();
    MeshData prism{.positions = corners, .uvs = isHexagon ? HEXAGON_TOP_UVS : PENTAGON_TOP_UVS};
    for (int k = 2; k < count; ++k) prism.triangles.insert(prism.triangles.end(), {0, k - 1, k});
    for (int k = 0; k < count; ++k) {
        // Sides have their own copies of the corners, because their UVs and normals differ from
        // those of the top. A hexagon has 6 + 4 * 6 = 30 vertices, and side 2 starts at 14.
        const int first = count + VERTICES_PER_SIDE * k;
        // The remainder joins the last side to the first corner.
        const Vector3 next = corners[(k + 1) % count];
        // The sides share the texture's width from right to left. For a hexagon, side 0 runs from
        // 1 to 5/6 and side 5 from 1/6 to 0.
        const float left = static_cast<float>(count - k) / count;
        const float right = static_cast<float>(count - k - 1) / count;
        prism.positions.insert(prism.positions.end(), {corners[k], next, corners[k], next});
        prism.uvs.insert(prism.uvs.end(), {{left, 0}, {right, 0}, {left, SIDE_UV_HEIGHT}, {right, SIDE_UV_HEIGHT}});
        prism.triangles.insert(prism.triangles.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    }
    return prism;
}

Vector3 Tile::MovedRadially(Vector3 vertex, float heightDelta) const {
    const Vector3 world = GetTransform()->TransformPoint(vertex);
    // Each vertex follows its own ray from the planet's centre, so the top widens as it rises, and
    // neighbours raised to the same height still meet at their corners.
    const Vector3 outwards = Normalized(world - parentPlanet->GetTransform()->Position());
    return GetTransform()->InverseTransformPoint(world + outwards * heightDelta * parentPlanet->planetScale);
}

void Tile::SaveMeshData() {
    const MeshData& mesh = tileRenderer->GetMesh()->Data();
    Vertices = mesh.positions;
    Triangles = mesh.triangles;
    UVs = mesh.uvs;
}

void Tile::RestoreMesh() {
    // An existing mesh is left alone; the saved arrays serve only when there is none.
    if (!tileRenderer->GetMesh()) {
        tileRenderer->SetMesh(MakeShared<Mesh>(MeshData{.positions = Vertices, .uvs = UVs, .triangles = Triangles}));
    }
    RestoreCollision();
}

void Tile::RestoreCollision() {
    // Box and sphere colliders are not found here and keep the size they were made with.
    if (const auto collider = GetComponent<MeshCollider>()) collider->SetMesh(tileRenderer->GetMesh());
}

void Tile::OnPointerEnter() {
    if (Pointer::instance) Pointer::instance->setPointer(PointerStatus::TILE, FaceCenter(), GetTransform()->Up());
}

void Tile::OnPointerExit() {
    if (Pointer::instance) Pointer::instance->unsetPointer();
}

std::vector<Ref<Tile>> ReachableTiles(Ref<Tile> start, const std::function<bool(const Tile&)>& passes) {
    std::vector<Ref<Tile>> reached;
    std::unordered_set<Ref<Tile>> visited;
    for (std::vector<Ref<Tile>> open{start}; !open.empty();) {
        const Ref<Tile> tile = open.back();
        open.pop_back();
        // A tile can be pushed once by each neighbour before its turn comes. Skipping the repeats
        // keeps the result free of duplicates and ends the walk, since neighbour links run in
        // circles.
        if (!visited.insert(tile).second) continue;
        reached.push_back(tile);
        for (const Ref<Tile>& neighbour : tile->neighborTiles) {
            // Only neighbours are tested, so the start is in the result even if it would fail. A
            // tile that fails is not walked through either.
            if (passes(*neighbour)) open.push_back(neighbour);
        }
    }
    return reached;
}
