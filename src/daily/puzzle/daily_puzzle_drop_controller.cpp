/*
 * Answers the puzzle-piece drop event: a try has to pass the availability check and a random roll
 * before the piece is announced and shown. A successful try then starts a cool-down, which ends in
 * OnUpdate, so that has to be called regularly. The save is read here but not written; the
 * gathered piece is passed on as an event.
 */
#include "daily/puzzle/daily_puzzle_drop_controller.h"

#include <cmath>

#include "audio_input/camera/camera_manager.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "daily/puzzle/daily_puzzle_manager.h"
#include "daily/puzzle/daily_puzzle_progress.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "persistence/records/daily_puzzle_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/rewards/particle_settings.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

namespace DailyPuzzle {

namespace {

constexpr char PIECE_TEXT_SPRITE[] = "SpriteAssets/UI/PuzzlePiece.asset";

int GameSeconds() {
    return static_cast<int>(std::trunc(Time::Now()));
}

}  // namespace

// Pieces the player already holds are not subtracted, so the result has to be compared with
// PuzzleElements().
int EmptyPuzzleSpots() {
    return std::ssize(DailyPuzzleProgressTracker::GetEmptyPuzzlePieceIndexes());
}

DailyPuzzleDropController::DailyPuzzleDropController(Asset<Sprite> pieceSprite) : _pieceSprite(std::move(pieceSprite)) {
    EventManager::Events.OnTryDropPuzzlePiece.Add(this, &DailyPuzzleDropController::TryDropPuzzlePiece);
}

// Undoes the subscription of the constructor, so the event does not call into a destroyed
// controller.
DailyPuzzleDropController::~DailyPuzzleDropController() {
    EventManager::Events.OnTryDropPuzzlePiece.RemoveOwner(this);
}

// An idle player refuses the drop, but a missing level or player does not; DropPuzzlePiece copes
// with both.
bool DailyPuzzleDropController::DropAvailable() const {
    const auto manager = DailyPuzzleManager::I;
    if (!manager || !manager->PuzzleEventActive()) return false;
    const DailyPuzzleSave& save = *SaveManager::I->GetDailyPuzzleSave();
    if (save.Completed() >= 1) return false;
    // With 3 empty spots and 3 pieces held, a fourth piece would have no spot left.
    if (save.PuzzleElements() >= EmptyPuzzleSpots()) return false;
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (level && level->GetPlayer() && level->GetPlayer()->IsAFK()) return false;
    return _dropAvailable;
}

void DailyPuzzleDropController::TryDropPuzzlePiece(Vector3 dropPoint) {
    if (!DropAvailable()) return;
    // With a chance of 0.25 a roll of 0.2 drops a piece and 0.3 does not. A failed roll starts no
    // cool-down, so the next event may roll again.
    if (Random::Value() > Remotes::Config().puzzleDropChance) return;
    DropPuzzlePiece(dropPoint);
    SetOnCooldown();
}

void DailyPuzzleDropController::DropPuzzlePiece(Vector3 dropPoint) {
    // Raised before the early return below, so the piece is announced even when there is no player
    // or UI to show it.
    EventManager::Events.OnPuzzlePieceGathered.Raise();
    const Ref<Level> level = LevelManager::CurrentLevel;
    const Ref<Player> player = level ? level->GetPlayer() : nullptr;
    if (!player || !player->Skin() || !GameUI::I) return;

    const auto hud = GameUI::I->GetGameplayScreen<GameplayScreen>();
    const Ref<SceneObject> button = hud ? hud->DailyPuzzleButton() : nullptr;
    if (button && button->ActiveInHierarchy()) {
        ResourceFlySettings settings;
        settings.rewardAmount = 1;
        settings.startWorldPosition = dropPoint;
        settings.particleSettings = ParticleSettings(RectOf(button), _pieceSprite, 0.4f, 0.4f, 0.25f, 30, 6, 0);
        // The breadcrumb waits for the piece to land. The manager is looked up at that moment,
        // since it may be gone by then.
        settings.onComplete = Action<>::Unowned([] {
            if (BreadcrumbManager::I) BreadcrumbManager::I->Increment(DailyPuzzleManager::PuzzlePieceBreadcrumb);
        });
        GameUI::I->ResourceFly(settings, true);
    } else {
        BreadcrumbManager::I->Increment(DailyPuzzleManager::PuzzlePieceBreadcrumb);
    }

    const Ref<Transform> center = player->Skin()->CenterPoint();
    // Copied now because the popup may come after a load, when the player may have moved or the
    // level changed; hence also the fresh level lookup in the callback.
    const Vector3 at = center ? center->Position() : player->GetTransform()->Position();
    AssetManager::LoadSpriteAsset(PIECE_TEXT_SPRITE, {this, [at](Asset<SpriteAsset>) {
                                                          const Ref<Level> current = LevelManager::CurrentLevel;
                                                          if (!current) return;
                                                          current->SpawnWorldPopup(
                                                              "+1" + Labels::SpriteTag("PuzzlePiece"), at,
                                                              {.rotation = CameraManager::I->WorldCameraRotation()});
                                                      }});
}

void DailyPuzzleDropController::SetOnCooldown() {
    _dropAvailable = false;
    // Starting at 12.9 with a cool-down of 30 gives 12 + 30 = 42, so the drop is re-armed 29.1
    // seconds later.
    _dropAvailableTime = GameSeconds() + Remotes::Config().puzzleDropCooldown;
}

void DailyPuzzleDropController::OnUpdate() {
    if (!_dropAvailable && Time::Now() >= _dropAvailableTime) _dropAvailable = true;
}

}  // namespace DailyPuzzle
