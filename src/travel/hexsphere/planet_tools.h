#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

class Tile;

/// The settings of a brush for the tiles of a `Hexsphere`, and the stroke that they give.
class PlanetTools : public Component {
public:
    NESTED_ENUM(ToolMode, PaintHeight, PaintNavWeight, PaintGroupID, PaintObject, PaintMaterial, Select);
    NESTED_ENUM(HeightPaintMode, Add, Set);
    NESTED_ENUM(ObjectPaintMode, Add, Remove);
    NESTED_ENUM(NavCostPaintMode, Add, Subtract, Set);

    /// Applies the brush to a tile and to those within `SelectRadius` of it.
    void Paint(Ref<Tile> centre);
    void Describe(Fields& fields) override;

    ToolMode Mode = ToolMode::Select;
    float SelectRadius = 0.1f;
    float ExtrudeHeight = 0;
    HeightPaintMode HeightMode = HeightPaintMode::Add;
    int SelectedGroup = 0;
    ObjectPaintMode ObjectMode = ObjectPaintMode::Add;
    std::vector<Template<SceneObject>> ObjectList;
    int SelectedObjectIndex = 0;
    float ObjectScale = 1;
    int SelectedPathCost = 0;
    NavCostPaintMode NavCostMode = NavCostPaintMode::Add;

private:
    void PaintTile(Tile& tile);
    void PaintObject(Tile& tile);
    int PaintedCost(int cost) const;
};
