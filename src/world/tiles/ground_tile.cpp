/*
 * Manages a tile's biome, its surface and the steps by which a connected site brings it into
 * being. SetBiome loads the data, and ApplyBiome passes it on to the collider's layer and the
 * renderer's material. The site's events drive the building: initialisation hides an unfinished
 * pivot, unlocking shows the marker, a finished stage starts the growth, and the end of the growth
 * completes the site. OnConstructionComplete then deals with whatever stands where the ground now
 * is. A pivot scale of exactly zero is the shared sign that the tile has not grown yet.
 */
#include "world/tiles/ground_tile.h"

#include <bit>
#include "characters/mounts/mountable.h"
#include "characters/mounts/mountable_skin.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/utilities/collection_ext.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/assets/asset_reference_link.h"
#include "shell/config/curve_data.h"
#include "shell/events/event_manager.h"
#include "travel/environment/biome_data.h"
#include "ui/transitions/transitions.h"
#include "world/construction/construction.h"
#include "world/level/level.h"

REGISTER_COMPONENT(GroundTile);

namespace {

// Shared by the pivot and the marker, so that one has shrunk by the time the other has grown.
constexpr float BUILD_DURATION = 0.5f;
/// A little smaller than the ground that takes its place.
constexpr Vector3 MARKER_SCALE{0.99f, 0.99f, 0.99f};
// Serves both as the margin that keeps the upward cast off the tile's edges and as the distance
// below which a body counts as already on top.
constexpr float LIFT_TOLERANCE = 0.1f;

Routine Grow(Ref<Transform> part, Vector3 from, Vector3 to, Action<> onComplete = {}) {
    return TransitionLocalScale(part, BUILD_DURATION, from, to, AssetManager::Curves().groundTileBuild, onComplete)
        .GetTransition();
}

}  // namespace

void GroundTile::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("type", type);
    fields("biomeDataReference", _biomeDataReference);
    fields("pivot", pivot);
    fields.Optional("unlockedPivot", unlockedPivot);
    fields.Optional("content", content);
    fields.Optional("pawnSpawnPoint", pawnSpawnPoint);
    fields("connectedConstruction", connectedConstruction);
    fields("surfaceMeshRenderer", surfaceMeshRenderer);
    fields("surfaceMeshCollider", surfaceMeshCollider);
    fields("neighbourGroundTiles", neighbourGroundTiles);
    fields.Method("SetBiome",
                  static_cast<void (GroundTile::*)(const Asset<BiomeDataAssetReferenceLink>&)>(&GroundTile::SetBiome));
}

// Neighbours must list each other, since searches walk from tile to tile through these lists. If A
// lists B but B does not list A, A reports B; a tile that lists itself is reported too.
void GroundTile::Validate(std::vector<std::string>& problems) {
    for (const Ref<GroundTile>& neighbour : neighbourGroundTiles) {
        if (neighbour == this || !CollectionExt::Contains(neighbour->neighbourGroundTiles, this)) {
            problems.push_back(fmt::format("{} is not a mutual neighbour", neighbour->Name()));
        }
    }
}

void GroundTile::Initialize(Ref<Level> level, Action<> onInitialized) {
    StorePathfindingPose();
    SetSurfaceType(level->GetLevelSurfaceType());
    // Forced, because the reference is already the current one and SetBiome would otherwise return
    // without loading anything.
    SetBiome(_biomeDataReference, true, true);
    // The handlers are attached before the base initialisation.
    if (connectedConstruction.Enabled()) ListenToConstruction();
    LevelElement::Initialize(level, onInitialized);
    EventManager::Events.OnSurfaceTypeChanged.Add(this, &GroundTile::SetSurfaceType);
}

void GroundTile::OnDeactivated() {
    // Both animations write to transforms of this tile, so they end before it goes inactive.
    _buildAnimationProcess.Kill();
    _unlockedPivotAnimationProcess.Kill();
    LevelElement::OnDeactivated();
}

void GroundTile::SetBiome(const AssetReference& assetReference, bool visual, bool force, Action<> callback) {
    // The callback runs even when there is nothing to load, so a caller may wait for it in either
    // case.
    if (!assetReference || (assetReference == _biomeDataReference && !force)) return callback();
    _biomeDataReference = assetReference;
    AssetManager::LoadAsset<BiomeData>(assetReference,
                                       {this,
                                        [=, this](Asset<BiomeData> biome) {
                                            // The reference is compared again on arrival. If A is
                                            // requested and then B, a late A finds B stored and is
                                            // not applied, but its callback still runs.
                                            if (assetReference == _biomeDataReference)
                                                Guarded(Name(), [&] { ApplyBiome(biome, visual); });
                                            callback();
                                        }},
                                       true);
}

void GroundTile::SetBiome(const Asset<BiomeDataAssetReferenceLink>& loader) {
    SetBiome(loader->assetReference);
}

void GroundTile::ApplyBiome(const Asset<BiomeData>& biome, bool visual) {
    _biomeData = biome;
    // SetCurrentLayer reads the stored biome, so the assignment above has to come first.
    SetCurrentLayer();
    if (visual) SetSurfaceMaterial(biome->surfacePrimaryMaterial);
}

// Renderer and collider get the same mesh, so that what is seen and what is walked on agree.
void GroundTile::SetSurfaceMesh(const Asset<Mesh>& mesh) {
    surfaceMeshRenderer->SetMesh(mesh);
    surfaceMeshCollider->SetMesh(mesh);
}

void GroundTile::SetSurfaceMaterial(const Asset<Material>& material) {
    // The previous material stays in place when none is given.
    if (!material) return Log::Error("Tried to set a null material on {}. Please report this.", Name());
    surfaceMeshRenderer->SetSharedMaterial(material);
}

void GroundTile::ToggleCollider(bool enable, bool isTrigger) {
    surfaceMeshCollider->SetEnabled(enable);
    surfaceMeshCollider->SetIsTrigger(isTrigger);
}

// Needs a loaded biome, since it reads the layer straight from it.
void GroundTile::SetCurrentLayer() {
    SetLayer(_biomeData->surfaceLayer);
}

// Turns a mask into a layer index by its highest set bit: a mask of 32 has a bit width of 6, which
// gives layer 5. An empty mask would give -1 and is ignored. The exchange stores the new mask and
// at the same time shows whether it differs from the old one.
void GroundTile::SetLayer(LayerMask layerMask) {
    if (layerMask.bits == 0 || std::exchange(_currentLayerMask, layerMask) == layerMask) return;
    surfaceMeshCollider->GetObject()->SetLayer(std::bit_width(layerMask.bits) - 1);
}

// On a sphere, up points away from the world origin, which therefore has to be the planet's
// centre.
Vector3 GroundTile::Up() const {
    return _sphericalSurface ? Normalized(GetTransform()->Position()) : Vec3::UP;
}

// Sweeps a sphere from the bottom of the tile upwards to find what the ground has covered. With
// extents of 2, 0.5 and 1.8 the radius is 1.7, the height 1 and the length of the sweep 2.7.
void GroundTile::UpdateSurface() {
    StorePathfindingPose();
    const Vector3 extents = surfaceMeshCollider->GetMesh()->GetBounds().extents;
    const float radius = std::min(extents.x, extents.z) - LIFT_TOLERANCE;
    const float height = 2 * extents.y;
    const Vector3 up = Up();
    const Vector3 bottom = GetTransform()->Position();

    for (const RaycastHit& hit : Physics::SphereCastAll(Ray(bottom, up), radius, height + radius)) {
        if (!hit.collider) continue;
        // A skin may be hit instead of the mount itself, so it is asked for its mount first.
        const Ref<MountableSkin> mountSkin = hit.collider->GetComponentInParents<MountableSkin>();
        if (const Ref<Mountable> mount =
                mountSkin ? mountSkin->GetMountable() : hit.collider->GetComponentInParents<Mountable>()) {
            mount->Destroy();
            continue;
        }
        const Ref<Rigidbody> body = hit.collider->GetComponent<Rigidbody>();
        if (!body) continue;
        const Vector3 toTop = bottom + up * height - body->Position();
        // Bodies within the tolerance of the top's middle, or above the top, stay where they are.
        // A body at the tile's origin under a height of 1 has a distance of 1 and is moved up by 1
        // along its own up direction.
        if (Magnitude(toTop) <= LIFT_TOLERANCE || Dot(toTop, up) < 0) continue;
        const Vector3 lifted = body->Position() + body->GetTransform()->Up() * Magnitude(toTop);
        // Position is written to both body and transform, so that neither keeps the old place.
        body->SetPosition(lifted);
        body->GetTransform()->SetPosition(lifted);
    }
}

void GroundTile::CalculateObjectPositionOnTile(Ref<Transform> objectTransform) const {
    const Transform& surface = *surfaceMeshRenderer->GetTransform();
    // The mesh bounds are unscaled, hence the factor. An extent of 0.5 with a scale of 2 gives a
    // thickness of 2; with the surface at a local height of 0.1, the object stands 2.1 above the
    // tile's origin.
    const float thickness = 2 * surfaceMeshRenderer->GetMesh()->GetBounds().extents.y * surface.LocalScale().y;
    objectTransform->SetPose(GetTransform()->Position() + Up() * (surface.LocalPosition().y + thickness),
                             surface.Rotation());
}

// Growth comes first and completion second: the site is told to complete, and opened for
// interaction, only when the pivot has its full size. A tile without an enabled site just grows.
void GroundTile::BuildAnimation() {
    pivot->SetActive(true);
    _buildAnimationProcess.Run(Grow(pivot, Vec3::ZERO, Vec3::ONE),
                               {this, [this] {
                                    // A surface that changed while the pivot grew took the walking graph's pose from
                                    // the shrunken tile, which left its nodes sunk below the ground.
                                    StorePathfindingPose();
                                    if (!connectedConstruction.Enabled()) return;
                                    connectedConstruction.Value()->CompleteConstruction();
                                    connectedConstruction.Value()->SetInteractionAvailable(true);
                                }});
}

void GroundTile::ToggleUnlockedPivot(bool toggle, bool animate) {
    if (!unlockedPivot) return;
    if (!animate) {
        // A running animation would go on writing the scale and undo the value set here.
        _unlockedPivotAnimationProcess.Kill();
        unlockedPivot->SetLocalScale(toggle ? MARKER_SCALE : Vec3::ZERO);
        unlockedPivot->SetActive(toggle);
    } else if (toggle) {
        // Switched on before it grows, or the growth would not be seen.
        unlockedPivot->SetActive(true);
        _unlockedPivotAnimationProcess.Run(Grow(unlockedPivot, Vec3::ZERO, MARKER_SCALE));
    } else {
        // The marker is switched off only at the end of the shrinking, so that it stays visible
        // until then.
        const Action<> switchOff(this, [this] { unlockedPivot->SetActive(false); });
        _unlockedPivotAnimationProcess.Run(Grow(unlockedPivot, MARKER_SCALE, Vec3::ZERO, switchOff));
    }
}

void GroundTile::ListenToConstruction() {
    Construction& site = *connectedConstruction.Value();
    site.OnCompletedAnalytic.Add(this, &GroundTile::AnalyticConstructionComplete);
    site.OnInitialized.Add(this, &GroundTile::OnConstructionInitialized);
    site.onUnlock.Add(this, &GroundTile::OnConstructionUnlock);
    site.OnStageComplete.Add(this, &GroundTile::OnStageComplete);
    site.onComplete.action.Add(this, &GroundTile::OnConstructionComplete);
}

// Brings the tile in line with the state of its site. Locked: neither marker nor ground. Unlocked:
// only the marker. Completed: no marker, and the pivot keeps its scale and activity.
void GroundTile::OnConstructionInitialized() {
    const Construction& site = *connectedConstruction.Value();
    ToggleUnlockedPivot(site.Unlocked() && !site.Completed(), false);
    if (site.Completed()) return;
    pivot->SetActive(false);
    pivot->SetLocalScale(Vec3::ZERO);
}

void GroundTile::OnConstructionUnlock() {
    // A finished site would otherwise get its marker back on top of the ground.
    if (connectedConstruction.Value()->Completed()) return;
    ToggleUnlockedPivot(true, true);
    Analytics::AnalyticsTracker::TrackChunkUnlocked(Name());
}

void GroundTile::OnStageComplete() {
    BuildAnimation();
    ToggleUnlockedPivot(false, true);
}

void GroundTile::OnConstructionComplete() {
    // The game ended between the last payment and the end of the growth.
    if (connectedConstruction.Value()->Completed() && pivot->LocalScale() == Vec3::ZERO) {
        // Sets at once what the animation would have reached. The pivot must have its full size
        // before UpdateSurface below, which stores the walking graph's pose.
        pivot->SetLocalScale(Vec3::ONE);
        pivot->SetActive(true);
        ToggleUnlockedPivot(false, false);
    }
    EventManager::Events.OnTileUnlocked.Raise();
    UpdateSurface();
}

void GroundTile::AnalyticConstructionComplete() {
    SaveManager::I->CurrentLevel()->AddNewCompletedTile();
    SaveManager::I->CurrentLevel()->HexCompleted();
    Analytics::AnalyticsTracker::TrackChunkCompleted();
}
