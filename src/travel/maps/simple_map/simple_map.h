#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "shell/config/resource_info.h"

class Level;
class LineRenderer;
class RectTransform;
class Text;
namespace Data::LevelMap {
class LevelMapCameraData;
class MapLegendData;
}  // namespace Data::LevelMap

namespace UI::SimpleMap {

class SimpleMapCamera;
class SimpleMapSecretManager;
class SimpleMapTile;

/// The flat map of the current planet: a tile per area, the player's marker, two tooltips and a camera that pans over
/// them. The level makes it after its elements have initialised, when the remote `simpleMapEnabled` is 1.
class SimpleMap : public Component {
public:
    static constexpr float DefaultTooltipScaleByZoomAmount = 1;
    static constexpr Vector3 PlayerOffsetOnTile{0, 0.1f, 0};
    static constexpr Vector3 CameraOffsetFromPlayer{0, -1, 0};

    void Initialize(Ref<Level> level);
    /// Whether a save that lacks the activation should be activated now.
    static bool ForceActivateMapAllowed();
    void ActivateLevelMap();
    void RefreshTiles();
    void UpdatePlayerLocation();
    void UpdateCameraLocation();
    void MoveCameraToPlayer();
    void ShowResourceTooltip(Ref<SimpleMapTile> tile);
    void ShowTraderTooltip(Ref<SimpleMapTile> tile);
    void HideTooltip();
    /// The panels of the screen that lie over the map, which a tooltip must not open under.
    void SetCovers(std::vector<Ref<RectTransform>> covers) { _covers = std::move(covers); }

    const Asset<Data::LevelMap::LevelMapCameraData>& CameraSettings() const { return cameraSettings; }
    const Asset<Data::LevelMap::MapLegendData>& LegendData() const { return legendData; }
    Ref<SimpleMapSecretManager> SecretManager() const { return secret; }
    Ref<Level> LevelInstance() const { return _level; }
    Ref<SimpleMapCamera> MapCamera() const { return _mapCamera; }
    bool LevelMapActive() const { return _levelMapActive; }
    const std::vector<Ref<SimpleMapTile>>& MapTiles() const { return mapTiles; }
    Ref<Transform> MapPlayerTransform() const { return mapPlayerTransform; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    /// The tile of the area that the player stands in, or none.
    Ref<SimpleMapTile> PlayerTile() const;
    void LoadTooltipLabel(Ref<Text> label, ResourceInfo entry);
    /// Shows the bubble above its tile, or below it when above it would lie under a cover.
    Routine PlaceBubble(Ref<Transform> bubble);

    Ref<Transform> mapPlayerTransform;
    Asset<Data::LevelMap::LevelMapCameraData> cameraSettings;
    std::vector<Ref<SimpleMapTile>> mapTiles;
    Ref<Transform> tooltipTransform;
    Ref<Transform> tooltipContent;
    std::vector<Ref<Text>> resourceLabels;
    Ref<Transform> traderTooltipTransform;
    Ref<Transform> traderTooltipContent;
    Ref<Text> traderResourceLabel;
    Asset<Data::LevelMap::MapLegendData> legendData;
    Curve curve;
    Ref<LineRenderer> lineRenderer;
    Ref<SimpleMapSecretManager> secret;

    Ref<Level> _level;
    Ref<SimpleMapCamera> _mapCamera;
    std::vector<Ref<RectTransform>> _covers;
    ProcessManagement::ProcessHandle _bubbleProcess{"SimpleMap/PlaceBubble"};
    bool _levelMapActive = false;
};

}  // namespace UI::SimpleMap
