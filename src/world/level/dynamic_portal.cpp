/*
 * Keeps one portal for its level: the first call loads and sets it up, and later calls move the
 * same object to the player's tile. Despawn only scales it to zero, so `_portal` stays set and
 * needs no second load. Spawning and despawning share one animation process.
 */
#include "world/level/dynamic_portal.h"

#include "characters/movement/pawn_movement.h"
#include "characters/player/player.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/pools/pool_manager.h"
#include "ui/transitions/transitions.h"
#include "world/level/level.h"
#include "world/tiles/ground_tile.h"

namespace {

constexpr float SCALE_DURATION = 0.15f;

}  // namespace

void DynamicPortal::Spawn() {
    if (_portal) return SetDynamicPortalPositions();
    // Further calls while the template is still loading end here, so that no second portal is
    // made.
    if (std::exchange(_loading, true)) return;
    AssetManager::LoadTemplate<LevelElement>("DynamicPortal", {this, &DynamicPortal::OnLoaded}, true);
}

void DynamicPortal::OnLoaded(Template<LevelElement> portalTemplate) {
    // Cleared before the null check, so that a later call can try again after a failed load.
    _loading = false;
    if (!portalTemplate) return;
    _portal = PoolManager::Spawn(portalTemplate);
    _portal->GetTransform()->SetParent(_level.GetTransform());
    SetDynamicPortalPositions();
    _portal->Initialize(&_level);
    _portal.As<ISetup>()->Setup();
}

void DynamicPortal::SetDynamicPortalPositions() {
    const Player& player = *_level.GetPlayer();
    const Ref<GroundTile> tile = player.Movement()->GetGroundTile();
    // Without a tile under the player, or on the tile that the portal was last placed on, nothing
    // moves and no animation starts.
    if (!tile || tile == _portalTile) return;
    _portalTile = tile;
    // The player's pose is the starting point that the tile then adjusts.
    _portal->GetTransform()->SetPose(player.GetRigidbody()->Position(), player.GetRigidbody()->Rotation());
    tile->CalculateObjectPositionOnTile(_portal->GetTransform());
    Scale(Vec3::ZERO, Vec3::ONE);
}

void DynamicPortal::Despawn() {
    if (_portal) Scale(Vec3::ONE, Vec3::ZERO);
}

void DynamicPortal::Scale(Vector3 from, Vector3 to) {
    _dynamicPortalAnimationProcess.Run(
        TransitionLocalScale(_portal->GetTransform(), SCALE_DURATION, from, to, Curves::smooth).GetTransition());
}

void DynamicPortal::SavePosition() const {
    // Until a portal has been loaded there is no place to save, and the previous return point
    // stays.
    if (!_portal) return;
    GameSave& game = *SaveManager::I->Game();
    game.ReturnPointValue() = {true, _level.Id(), _portal->GetTransform()->Position(),
                               _portal->GetTransform()->Rotation()};
    game.Save(true);
}
