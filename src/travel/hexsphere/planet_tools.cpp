/*
 * Applies the current brush to a connected patch of tiles. `Paint` gathers the patch and
 * `PaintTile` changes each tile according to `Mode`, with helpers for placed objects and path
 * costs.
 */
#include "travel/hexsphere/planet_tools.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "travel/hexsphere/hexsphere.h"
#include "travel/hexsphere/tile.h"

REGISTER_COMPONENT(PlanetTools);

void PlanetTools::Describe(Fields& fields) {
    fields("Mode", Mode);
    fields("SelectRadius", SelectRadius);
    fields("ExtrudeHeight", ExtrudeHeight);
    fields("HeightMode", HeightMode);
    fields("SelectedGroup", SelectedGroup);
    fields("ObjectMode", ObjectMode);
    fields("ObjectList", ObjectList);
    fields("SelectedObjectIndex", SelectedObjectIndex);
    fields("ObjectScale", ObjectScale);
    fields("SelectedPathCost", SelectedPathCost);
    fields("NavCostMode", NavCostMode);
}

void PlanetTools::Paint(Ref<Tile> centre) {
    // Kept as a value, and the whole patch is gathered before the first change, because painting
    // heights moves the face centres that the distance test uses.
    const Vector3 middle = centre->FaceCenter();
    const auto covered = [&](const Tile& tile) { return Distance(tile.FaceCenter(), middle) <= SelectRadius; };
    // The centre is painted even with a radius of 0. Other tiles must be within the radius and
    // linked to the centre through tiles that are too.
    for (const Ref<Tile>& tile : ReachableTiles(centre, covered)) PaintTile(*tile);
}

void PlanetTools::PaintTile(Tile& tile) {
    switch (Mode) {
        case ToolMode::PaintHeight:
            return HeightMode == HeightPaintMode::Add ? tile.Extrude(ExtrudeHeight)
                                                      : tile.SetExtrusionHeight(ExtrudeHeight);
        case ToolMode::PaintNavWeight: tile.pathCost = PaintedCost(tile.pathCost); return;
        case ToolMode::PaintGroupID: return tile.SetGroupID(SelectedGroup);
        case ToolMode::PaintObject: return PaintObject(tile);
        case ToolMode::PaintMaterial:
            // Takes the flat list even for a raised tile, and `at` throws for a group outside it.
            // `GroupID` stays as it is, so the next `SetGroupID` can replace this material.
            return tile.SetMaterial(tile.parentPlanet->GroupMaterials(tile.isHexagon, false).at(SelectedGroup));
        case ToolMode::Select: return tile.SetHighlight(true);
    }
}

void PlanetTools::PaintObject(Tile& tile) {
    // Removes only the newest object of each tile in the patch.
    if (ObjectMode == ObjectPaintMode::Remove) return tile.DeleteLastPlacedObject();
    const Ref<SceneObject> object = Instantiate(ObjectList.at(SelectedObjectIndex));
    object->GetTransform()->SetLocalScale(Vector3(ObjectScale));
    tile.placeObject(object);
}

int PlanetTools::PaintedCost(int cost) const {
    if (NavCostMode == NavCostPaintMode::Set) return SelectedPathCost;
    // Add and Subtract stop at 0: a cost of 3 less 5 gives 0, not -2. The path search never
    // reopens a finished tile, so it depends on costs that are not negative.
    return std::max(0, NavCostMode == NavCostPaintMode::Add ? cost + SelectedPathCost : cost - SelectedPathCost);
}
