/*
 * Times the shark from the moment the player starts swimming and passes tile changes on to the
 * tiles. `SetMovementType` sets the deadline, and `OnUpdate` compares it with game time to show or
 * hide the shark.
 */
#include "characters/player/player_movement.h"
#include "foundation/utilities/developer_hook.h"

#include "characters/pawn/pawn.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "travel/shark/shark.h"
#include "world/level/level.h"
#include "world/tiles/ground_tile.h"

REGISTER_COMPONENT(PlayerMovement, PawnMovement);

void PlayerMovement::SetMovementType(MovementType type, bool force) {
    // Repeating the current type must not restart the delay; a forced call does.
    if (type == GetMovementType() && !force) return;
    const bool swimming = type == MovementType::Swimming;
    _sharkActivationTime = swimming ? Time::Now() + _pawn->GetLevel()->SharkActivationDelay() : 0;
    PawnMovement::SetMovementType(type, force);
}

void PlayerMovement::OnUpdate(float deltaTime) {
    const Level& level = *_pawn->GetLevel();
    if (DeveloperSwitches::godModeEnabled || !level.SharkEnabled() || !level.GetShark()) return;

    if (_sharkActivationTime == 0) {
        if (_sharkActive) ToggleShark(false);
    } else if (!_sharkActive && Time::Now() > _sharkActivationTime) {
        if (level.InstantShark()) return level.GetShark()->Attack();
        ToggleShark(true);
    }
}

void PlayerMovement::ResetShark() {
    ToggleShark(false);
    _sharkActivationTime = Time::Now() + _pawn->GetLevel()->SharkActivationDelay();
}

void PlayerMovement::ToggleShark(bool active) {
    _sharkActive = active;
    if (const Ref<Shark> shark = _pawn->GetLevel()->GetShark()) shark->Toggle(active, {.animate = true});
}

void PlayerMovement::SetGroundTile(Ref<GroundTile> newGroundTile) {
    const Ref<GroundTile> oldTile = GetGroundTile();
    if (newGroundTile == oldTile) return;
    // The old tile is left before the new one is entered, and the base class hears of the change
    // last.
    if (oldTile) oldTile->OnPlayerExitTile();
    if (newGroundTile) newGroundTile->OnPlayerEnterTile();
    PawnMovement::SetGroundTile(newGroundTile);
}
