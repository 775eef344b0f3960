/*
 * Boxes the player's character in screen pixels, as the world camera sees it. `OnScreen` builds on
 * `Current`, and both look up the level, player and camera afresh, keeping nothing between calls.
 * A missing one gives no value.
 */
#include "ui/world/player_view.h"

#include <algorithm>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "engine/render/camera.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"

namespace {

Ref<Camera> WorldCamera() {
    if (!CameraManager::I || !CameraManager::I->WorldCamera()) return nullptr;
    return CameraManager::I->WorldCamera()->GetCamera();
}

}  // namespace

std::optional<PlayerView::Sight> PlayerView::Current() {
    const Ref<Level> level = LevelManager::CurrentLevel;
    const Ref<Player> player = level ? level->GetPlayer() : nullptr;
    const Ref<Camera> camera = WorldCamera();
    if (!player || !player->GetObject()->ActiveInHierarchy() || !camera) return std::nullopt;
    // Without a skin this is the point `OnScreen` takes for the feet, so its rectangle has zero
    // size, which `HudClearance` ignores.
    const Vector3 middle = (player->SkinSet() ? player->Skin()->CenterPoint() : player->GetTransform())->Position();
    return Sight{camera->GetTransform()->Position(), middle};
}

std::optional<Rect> PlayerView::OnScreen() {
    const std::optional<Sight> sight = Current();
    if (!sight) return std::nullopt;
    const Ref<Camera> camera = WorldCamera();
    // Needs no null checks: `Current` has just found both level and player.
    const Ref<Player> player = LevelManager::CurrentLevel->GetPlayer();
    // The feet and as far again above the middle: the body from toe to head.
    const Vector3 feet = player->GetTransform()->Position();
    const Vector3 head = sight->middle + (sight->middle - feet);
    const Vector3 low = camera->WorldToScreenPoint(feet);
    const Vector3 high = camera->WorldToScreenPoint(head);
    // An end level with the camera or behind it has no usable screen position.
    if (low.z <= 0 || high.z <= 0) return std::nullopt;
    const float height = std::abs(high.y - low.y);
    // Feet at (300, 100) and head at (300, 300) give height 200, width 120 and a rectangle
    // starting at (240, 100).
    const float width = height * 0.6f;
    const float middleX = (low.x + high.x) / 2;
    return Rect{middleX - width / 2, std::min(low.y, high.y), width, height};
}
