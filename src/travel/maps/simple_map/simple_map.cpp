/*
 * Keeps the flat map of a level in step with the game: its tiles, the player marker, the camera
 * and the tooltips. Initialize settles whether the map is active, then sets up the tiles, the
 * camera and the secrets in that order. The map screen calls the refresh and location methods when
 * it opens and supplies the covers that tooltips have to avoid. Showing a tooltip hides the
 * previous one, fills and positions the new one, and starts PlaceBubble, which chooses a side of
 * the tile a frame later.
 */
#include "travel/maps/simple_map/simple_map.h"

#include <algorithm>

#include "audio_input/camera/camera_manager.h"
#include "characters/movement/pawn_movement.h"
#include "characters/player/player.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_inspector.h"
#include "foundation/utilities/math_ext.h"
#include "foundation/utilities/transform_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "travel/maps/data/level_map_camera_data.h"
#include "travel/maps/data/map_legend_data.h"
#include "travel/maps/map_activation.h"
#include "travel/maps/secrets/simple_map_secret_manager.h"
#include "travel/maps/simple_map/simple_map_camera.h"
#include "travel/maps/simple_map/simple_map_tile.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "world/construction/construction.h"
#include "world/level/level.h"
#include "world/tiles/ground_tile.h"

namespace UI::SimpleMap {

REGISTER_COMPONENT(SimpleMap);

namespace {

const std::string TUTORIAL_BREADCRUMB = "SimpleMap.Tutorial";

std::string SpriteTag(const std::string& name) {
    return Format("<sprite=\"{0}\" index=0>", name);
}

/// Mirrors a piece of a bubble top to bottom in its parent. A piece that is `turned` is rotated half round its pivot
/// instead of having the pivot mirrored, which lands it on the same place, upside down.
void Mirror(RectTransform& rect, bool turned) {
    const auto mirrored = [](Vector2 point) { return Vector2(point.x, 1 - point.y); };
    rect.SetAnchorMin(mirrored(rect.AnchorMin()));
    rect.SetAnchorMax(mirrored(rect.AnchorMax()));
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -rect.AnchoredPosition().y});
    if (turned) {
        rect.SetLocalEulerAngles({0, 0, rect.LocalEulerAngles().z + 180});
    } else {
        rect.SetPivot(mirrored(rect.Pivot()));
    }
}

/// Puts a tooltip's bubble below its tile, or back above it, with its tail pointing at the tile.
void HangBubble(const Ref<Transform>& bubble, bool below) {
    const Ref<RectTransform> rect = bubble.As<RectTransform>();
    // The pivot itself records the side, so no flag is needed: above 0.5 the bubble hangs down
    // from its pivot and is below. If it is already on the wanted side nothing is mirrored, as a
    // second pass would flip it back. This needs a pivot that is not exactly at 0.5.
    if (!rect || (rect->Pivot().y > 0.5f) == below) return;
    Mirror(*rect, false);
    if (const Ref<SceneObject> tail = bubble->GetObject()->Find("tail")) {
        // The tail is turned as well as moved, so that it points up at the tile from a bubble that
        // hangs below it.
        if (const Ref<RectTransform> tailRect = tail->GetTransform().As<RectTransform>()) Mirror(*tailRect, true);
    }
}

}  // namespace

void SimpleMap::Describe(Fields& fields) {
    fields("mapPlayerTransform", mapPlayerTransform);
    fields("cameraSettings", cameraSettings);
    fields("mapTiles", mapTiles);
    fields("tooltipTransform", tooltipTransform);
    fields("tooltipContent", tooltipContent);
    fields("resourceLabels", resourceLabels);
    fields("traderTooltipTransform", traderTooltipTransform);
    fields("traderTooltipContent", traderTooltipContent);
    fields("traderResourceLabel", traderResourceLabel);
    fields("legendData", legendData);
    fields.Optional("curve", curve);
    fields.Optional("lineRenderer", lineRenderer);
    fields("secret", secret);
    fields.Inspect("LevelMapActive", _levelMapActive);
}

bool SimpleMap::ForceActivateMapAllowed() {
    // A stored activation time of 1 or more means that the map is already active, so Initialize
    // does not overwrite that time on a later start.
    if (SaveManager::I->Game()->LevelMapActive() >= 1) return false;
    const auto& remote = Remotes::Config();
    return ActivationConstructionBuilt(remote.mapActivationLevelKey, remote.mapActivationElementIndex, true);
}

void SimpleMap::Initialize(Ref<Level> level) {
    _level = level;
    GameSave& save = *SaveManager::I->Game();
    if (ForceActivateMapAllowed()) {
        ShowHudMapButton();
        save.SetLevelMapActive(GameManager::I->ServerEpochTime());
        save.Save(true);
    }
    // Read after the forced activation above, so a map that was activated just now counts as
    // active, and set before the tiles are given this map.
    _levelMapActive = save.LevelMapActive() > 0;
    for (const Ref<SimpleMapTile>& tile : mapTiles) tile->Initialize(level, this);
    if (!save.LevelMapTutorial()) BreadcrumbManager::I->Increment(TUTORIAL_BREADCRUMB);

    const Ref<SceneObject> rig = SceneObject::Create("LevelMapCamera", GetTransform());
    _mapCamera = rig->AddComponent<SimpleMapCamera>();
    // The camera starts disabled; SimpleMapScreen enables it on opening and disables it again on
    // closing.
    _mapCamera->SetEnabled(false);
    _mapCamera->Initialize(CameraManager::I->DefaultCameras().simpleMap, this, cameraSettings);

    // Comes after the tile loop, because the secret manager at once asks the tiles for their
    // resource kind and whether they are completed.
    secret->Initialize(mapTiles);
    EventManager::Events.OnActivateLevelMap.Add(this, &SimpleMap::ActivateLevelMap);
}

void SimpleMap::Teardown() {
    // PlaceBubble may still be waiting for its next frame, and it uses members of this map when it
    // resumes.
    _bubbleProcess.Kill();
    EventManager::Events.OnActivateLevelMap.Remove(this, &SimpleMap::ActivateLevelMap);
    Component::Teardown();
}

void SimpleMap::ActivateLevelMap() {
    GameSave& save = *SaveManager::I->Game();
    // Stores the time of this activation whatever was there before; the flag below updates the
    // running map without reading the save again.
    save.SetLevelMapActive(GameManager::I->ServerEpochTime());
    save.Save(true);
    _levelMapActive = true;
}

void SimpleMap::RefreshTiles() {
    for (const Ref<SimpleMapTile>& tile : mapTiles) tile->RefreshLook();
}

// Finds the map tile for the ground the player stands on. Ground that belongs to a site matches by
// element index, passing over Additional tiles; ground without a site matches the AlwaysUnlocked
// tile that has no construction. Returns null without a player, ground or match.
Ref<SimpleMapTile> SimpleMap::PlayerTile() const {
    const Ref<Player> player = _level ? _level->GetPlayer() : nullptr;
    if (!player) return nullptr;
    const Ref<GroundTile> ground = player->Movement()->GetGroundTile();
    if (!ground) return nullptr;
    // The tiles of an area hang under the tile of the site that opens it.
    Ref<Construction> site = ground->GetConstruction().Enabled() ? ground->GetConstruction().Value() : nullptr;
    if (!site) site = TransformExt::FindUpOfType<Construction>(ground->GetTransform());
    for (const Ref<SimpleMapTile>& tile : mapTiles) {
        if (site ? tile->ElementIndex() == site->ElementIndex() && tile->TileType() != SimpleMapTileType::Additional
                 : tile->TileType() == SimpleMapTileType::AlwaysUnlocked && !tile->GetConstruction()) {
            return tile;
        }
    }
    return nullptr;
}

void SimpleMap::UpdatePlayerLocation() {
    // Without a matching tile the marker stays where it was last put.
    if (const Ref<SimpleMapTile> tile = PlayerTile()) {
        mapPlayerTransform->SetPosition(tile->GetTransform()->Position() + PlayerOffsetOnTile);
    }
}

void SimpleMap::UpdateCameraLocation() {
    Vector3 target = mapPlayerTransform->LocalPosition();
    // The camera keeps its own depth, so the marker supplies only x and y before the framing
    // offset is added.
    target.z = _mapCamera->GetTransform()->Position().z;
    _mapCamera->SetTargetPosition(target + _mapCamera->FramingOffset(CameraOffsetFromPlayer), true);
}

void SimpleMap::MoveCameraToPlayer() {
    // Goes to the marker and not to the player directly, so it relies on the last
    // UpdatePlayerLocation call.
    _mapCamera->FocusOnTarget(mapPlayerTransform->LocalPosition());
}

void SimpleMap::ShowResourceTooltip(Ref<SimpleMapTile> tile) {
    HideTooltip();
    // The zoom share is added to the base scale, so the bubble grows as the percentage rises: a
    // base of 1 at a zoom of 0.25 gives 1.25.
    tooltipContent->SetLocalScale(Vector3(DefaultTooltipScaleByZoomAmount + _mapCamera->GetZoomPercentage()));
    tooltipTransform->SetActive(true);
    const std::vector<ResourceInfo> entries = tile->GetRequirements();
    for (std::size_t i = 0; i < resourceLabels.size(); ++i) {
        // The labels are a fixed set. With three labels and two requirements the third is hidden;
        // with five requirements only the first three are shown.
        const bool shown = i < entries.size();
        resourceLabels[i]->SetActive(shown);
        if (shown) LoadTooltipLabel(resourceLabels[i], entries[i]);
    }
    tooltipTransform->SetLocalPosition(tile->GetTransform()->LocalPosition());
    _bubbleProcess.Run(PlaceBubble(tooltipContent));
}

void SimpleMap::LoadTooltipLabel(Ref<Text> label, ResourceInfo entry) {
    // Loads in two steps, since the sprite asset's name is known only from the resource data. The
    // text is set after the sprite asset has arrived, because its tag refers to that asset by
    // name. If the data is missing the label keeps its old text.
    AssetManager::Assets().LoadResourceData(
        EnumName(entry.resourceType),
        {this, [label, entry](Asset<ResourceData> data) {
             if (!data) return;
             const std::string name = data->spriteAsset;
             AssetManager::LoadSpriteAsset(
                 "SpriteAssets/LevelResources/" + name + ".asset",
                 {label, [label, name, entry](Asset<SpriteAsset>) {
                      label->SetText(SpriteTag(name) + MathExt::FormatNumber(entry.amount, RoundingType::Down));
                  }});
         }});
}

void SimpleMap::ShowTraderTooltip(Ref<SimpleMapTile> tile) {
    HideTooltip();
    // The value is taken without a check, so this may be called only for a tile that has trader
    // requirements.
    const TraderRequirements& trade = tile->GetTraderRequirements().Value();
    traderTooltipContent->SetLocalScale(Vector3(DefaultTooltipScaleByZoomAmount + _mapCamera->GetZoomPercentage()));
    // Reads as what is given, an arrow and what is received, for example 10 of one resource for 2
    // of another. The two resource strings are inserted as they are, while the arrow's name is
    // wrapped into a tag here.
    traderResourceLabel->SetText(trade.RequirementSpriteAsset + Format("{0} ", trade.RequirementAmount) +
                                 SpriteTag("ArrowMap") + " " + trade.ProductsSpriteAsset +
                                 Format("{0}", trade.ProductAmount));
    traderTooltipTransform->SetLocalPosition(tile->GetTransform()->LocalPosition());
    traderTooltipTransform->SetActive(true);
    _bubbleProcess.Run(PlaceBubble(traderTooltipContent));
}

Routine SimpleMap::PlaceBubble(Ref<Transform> bubble) {
    // Each placement begins above the tile, so a flip left over from an earlier tooltip does not
    // affect the measurement.
    HangBubble(bubble, false);
    // The bubble takes its size from its labels in the next layout.
    co_yield Wait::NextFrame();
    // The bubble may have been destroyed during the frame that was waited.
    if (!bubble) co_return;
    const auto area = UiInspector::ScreenRect(bubble->GetObject());
    if (!area) co_return;
    const auto covered = [&](const Ref<RectTransform>& cover) {
        // A cover that is missing or inactive hides nothing and is skipped. With no covers set the
        // bubble stays above its tile.
        const auto rect = cover && cover->GetObject()->ActiveInHierarchy() ? UiInspector::ScreenRect(cover->GetObject())
                                                                           : std::nullopt;
        return rect && area->Overlaps(*rect);
    };
    if (std::ranges::any_of(_covers, covered)) HangBubble(bubble, true);
}

void SimpleMap::HideTooltip() {
    // Both kinds are hidden together, and both show methods call this first, so the two tooltips
    // are not visible at the same time.
    tooltipTransform->SetActive(false);
    traderTooltipTransform->SetActive(false);
}

}  // namespace UI::SimpleMap
