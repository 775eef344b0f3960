#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class Material;
class Tile;
struct MeshData;
struct TileShape;

ENUM(TileColliderType, Mesh, Sphere, Box);

/// An authoring tool that builds a planet's surface of hexagons and twelve pentagons.
class Hexsphere : public Component {
public:
    static inline float unitScale = 0;  ///< The detail level of the last build.

    /// Earlier tile objects stay; `deleteTiles` removes them.
    void BuildPlanet(Ref<Transform> parent);
    /// Gives every tile a random group; those of group 2 cannot be walked.
    void generateRandomRegions();
    void setWorldScale(float scale);
    void deleteTiles();
    void removeTileColliders();

    const std::vector<Asset<Material>>& GroupMaterials(bool hexagon, bool extruded) const;

    void Describe(Fields& fields) override;

    bool GenerateAsSingleMesh = false;
    bool Invert = false;  ///< The tiles face inwards.
    bool GenerateTileColliders = true;
    int TileCount = 0;
    int detailLevel = 0;
    int tileScale = 1;  ///< The radius on which the tile centres lie.
    std::vector<Asset<Material>> GroupMaterials_Hex;
    std::vector<Asset<Material>> GroupMaterials_Pent;
    std::vector<Asset<Material>> GroupMaterials_HexExtruded;
    std::vector<Asset<Material>> GroupMaterials_PentExtruded;
    float planetScale = 1;
    std::vector<Vector3> vectors;
    std::vector<int> indices;
    std::vector<Ref<Tile>> tiles;
    bool tilesGenerated = false;
    TileColliderType colliderType = TileColliderType::Mesh;

private:
    void BuildTiles(const std::vector<TileShape>& shapes, Ref<Transform> parent);
    void BuildSingleMesh(const std::vector<TileShape>& shapes);
    Ref<Tile> CreateTile(const TileShape& shape, Ref<Transform> parent);
    void GenerateTileSubMesh(const TileShape& shape, MeshData& mesh) const;
    void AddCollider(SceneObject& tile) const;
};
