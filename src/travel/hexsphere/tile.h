#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class Hexsphere;
class Material;
class MeshRenderer;
struct MeshData;

/// One face of a `Hexsphere`: flat at first, a prism once it has been raised.
class Tile : public Component {
public:
    static inline Action<Ref<Tile>> OnTileClickedAction;

    void Initialize();
    int getID() const { return id; }

    /// Also takes the group's material, when the planet has one.
    void SetGroupID(int groupId);
    void SetColor(Color color);
    void SetMaterial(Asset<Material> material);
    void SetHighlight(bool on);

    Vector3 center() const;
    /// The middle of the top face.
    Vector3 FaceCenter() const;
    /// Latitude and longitude in degrees.
    Vector2 GetCoordinates() const;
    /// The tiles of this tile's group that can be reached without leaving it.
    std::vector<Ref<Tile>> GetConnectedGroup();

    void placeObject(Ref<SceneObject> object);
    void DeleteLastPlacedObject();
    void DeletePlacedObjects();

    void SetExtrusionHeight(float height) { Extrude(height - ExtrudedHeight); }
    void Extrude(float heightDelta);

    void SaveMeshData();
    void RestoreMesh();
    void RestoreCollision();

    void OnPointerEnter();
    void OnPointerExit();
    void OnPointerDown() { OnTileClickedAction(this); }

    void Describe(Fields& fields) override;

    Ref<Hexsphere> parentPlanet;
    std::vector<Ref<Tile>> neighborTiles;
    bool navigable = true;
    int pathCost = 1;  ///< Of entering the tile.
    int GroupID = 0;
    Ref<MeshRenderer> tileRenderer;
    float ExtrudedHeight = 0;
    bool isHexagon = false;
    bool IsInverted = false;
    std::vector<Ref<SceneObject>> PlacedObjects;

private:
    static inline int ID = 0;

    void OnCreated() override;
    int CornerCount() const { return isHexagon ? 6 : 5; }
    MeshData MakePrism(std::vector<Vector3> corners) const;
    Vector3 MovedRadially(Vector3 vertex, float heightDelta) const;

    int id = 0;
    bool hasBeenExtruded = false;
    Asset<Material> TileMaterial;
    Color HilightColor{0.2f, 0.2f, 0.2f, 0.5f};
    std::vector<Vector3> Vertices;
    std::vector<Vector2> UVs;
    std::vector<int> Triangles;
};

/// The tiles reached from `start` through the neighbours that pass the test, depth first.
std::vector<Ref<Tile>> ReachableTiles(Ref<Tile> start, const std::function<bool(const Tile&)>& passes);
