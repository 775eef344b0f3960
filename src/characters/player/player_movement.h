#pragma once

#include "characters/movement/pawn_movement.h"

/// The player's movement: it calls the shark on a long swim, and tells tiles when they are stepped on.
class PlayerMovement : public PawnMovement {
public:
    void OnUpdate(float deltaTime) override;
    void SetMovementType(MovementType type, bool force = false) override;

    /// Hides the shark and starts its delay anew.
    void ResetShark();

private:
    void SetGroundTile(Ref<GroundTile> newGroundTile) override;
    void ToggleShark(bool active);

    bool _sharkActive = false;
    float _sharkActivationTime = 0;  ///< Game time; 0 out of the water.
};
