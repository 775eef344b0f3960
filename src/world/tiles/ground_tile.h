#pragma once

#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "engine/math/quaternion.h"
#include "engine/scene/layers.h"
#include "foundation/processes/process_handle.h"
#include "foundation/utilities/optional.h"
#include "world/level/level_element.h"
#include "world/level/level_surface_type.h"

class BiomeData;
class BiomeDataAssetReferenceLink;
class Construction;
class Material;
class Mesh;
class MeshCollider;
class MeshRenderer;
class PathNode;
class Planet;

ENUM(GroundTileType, Hexagon, Pentagon);

/// One piece of a planet's ground, with its origin at the middle of its bottom. With a connected site it is built by
/// the player: it shows a marker while the site is open and grows when that is paid.
class GroundTile : public LevelElement {
public:
    static constexpr float NEIGHBOUR_TILE_HEXAGON_RANGE_SQR = 25;
    static constexpr float NEIGHBOUR_TILE_PENTAGON_RANGE_SQR = 16;

    int ExecutionOrder() const override { return -1; }
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;

    GroundTileType Type() const { return type; }
    /// Absent until it has loaded.
    const Asset<BiomeData>& GetBiomeData() const { return _biomeData; }
    const AssetReference& BiomeReference() const { return _biomeDataReference; }
    Ref<Transform> Pivot() const { return pivot; }
    Ref<Transform> Content() const { return content; }
    Ref<Transform> PawnSpawnPoint() const { return pawnSpawnPoint; }
    const Optional<Ref<Construction>>& GetConstruction() const { return connectedConstruction; }
    Ref<MeshRenderer> SurfaceMeshRenderer() const { return surfaceMeshRenderer; }
    Ref<MeshCollider> SurfaceMeshCollider() const { return surfaceMeshCollider; }
    const std::vector<Ref<GroundTile>>& NeighbourGroundTiles() const { return neighbourGroundTiles; }

    /// Gives the surface the biome's layer, and with `visual` its material. Unless forced, the current biome is not
    /// loaded again. Of two changes under way, the later wins.
    void SetBiome(const AssetReference& assetReference, bool visual = true, bool force = false, Action<> callback = {});
    void SetBiome(const Asset<BiomeDataAssetReferenceLink>& loader);
    void SetSurfaceType(LevelSurfaceType surfaceType) { _sphericalSurface = surfaceType == LevelSurfaceType::Sphere; }
    void SetSurfaceMesh(const Asset<Mesh>& mesh);
    virtual void SetSurfaceMaterial(const Asset<Material>& material);
    void ToggleCollider(bool enable, bool isTrigger);
    void SetCurrentLayer();
    void SetLayer(LayerMask layerMask);

    /// The player's movement calls these.
    virtual void OnPlayerEnterTile() {}
    virtual void OnPlayerExitTile() {}

    /// After the surface has risen: lifts the bodies that it swallowed and destroys the mounts.
    virtual void UpdateSurface();
    /// Stands an object on the middle of the surface.
    void CalculateObjectPositionOnTile(Ref<Transform> objectTransform) const;
    void BuildAnimation();
    void ToggleUnlockedPivot(bool toggle, bool animate);

    // The walking graph.
    const std::vector<int>& PathNodeIndexes() const { return _pathNodeIndexes; }
    void AddPathNode(int index);
    void ClearPathNodes() { _pathNodeIndexes.clear(); }
    /// Switches off the nodes on which an obstacle stands, and the others on.
    virtual void UpdatePathNodes();
    /// What the tile's nodes are placed in, and its pose when it was last stored.
    Ref<Transform> PathfindingParent() const { return content ? content : GetTransform(); }
    Vector3 PathfindingParentPosition() const { return _pathfindingParentPosition; }
    Quaternion PathfindingParentRotation() const { return _pathfindingParentRotation; }
    void StorePathfindingPose();
    Ref<GroundTile> GetClosestNeighbour(Vector3 point, bool mustHavePathNodes) const;
    /// A tile without an available node asks its neighbours. Null when there is none.
    const PathNode* GetClosestPathNode(Vector3 point, std::span<const PathNode> pathNodes) const;
    /// The nearest with a free line of sight, else the nearest.
    const PathNode* GetClosestVisiblePathNode(Vector3 point, std::span<const PathNode> pathNodes) const;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

protected:
    void OnDeactivated() override;

private:
    void ApplyBiome(const Asset<BiomeData>& biome, bool visual);
    void ListenToConstruction();
    void OnConstructionInitialized();
    void OnConstructionUnlock();
    void OnStageComplete();
    void OnConstructionComplete();
    void AnalyticConstructionComplete();
    Vector3 Up() const;
    std::vector<const PathNode*> AvailableNodesNear(Vector3 point, std::span<const PathNode> pathNodes) const;

    GroundTileType type = GroundTileType::Hexagon;
    AssetReference _biomeDataReference;
    Ref<Transform> pivot;          ///< Grows out of the ground when the tile is built.
    Ref<Transform> unlockedPivot;  ///< The marker; may be absent.
    Ref<Transform> content;
    Ref<Transform> pawnSpawnPoint;
    Optional<Ref<Construction>> connectedConstruction;
    Ref<MeshRenderer> surfaceMeshRenderer;
    Ref<MeshCollider> surfaceMeshCollider;
    std::vector<Ref<GroundTile>> neighbourGroundTiles;

    Asset<BiomeData> _biomeData;
    std::vector<int> _pathNodeIndexes;
    bool _sphericalSurface = true;
    LayerMask _currentLayerMask;
    Vector3 _pathfindingParentPosition;
    Quaternion _pathfindingParentRotation;
    ProcessHandle _buildAnimationProcess{"GroundTile/Build Animation"};
    ProcessHandle _unlockedPivotAnimationProcess{"GroundTile/Unlocked Pivot Animation"};
};
