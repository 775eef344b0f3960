#pragma once

#include "engine/assets/asset.h"
#include "engine/math/vector.h"

class Sprite;

namespace DailyPuzzle {

/// Lets gathering and kills drop puzzle pieces, with a chance and a cool-down of game time, while the puzzle takes
/// pieces and the player is not idle.
class DailyPuzzleDropController : public Tracked {
public:
    explicit DailyPuzzleDropController(Asset<Sprite> pieceSprite);
    ~DailyPuzzleDropController() override;

    void TryDropPuzzlePiece(Vector3 dropPoint);
    bool DropAvailable() const;
    void DropPuzzlePiece(Vector3 dropPoint);
    void SetOnCooldown();
    /// Re-arms once the cool-down is over.
    void OnUpdate();

    const Asset<Sprite>& PieceSprite() const { return _pieceSprite; }

private:
    int _dropAvailableTime = 0;  ///< Whole seconds of game time.
    bool _dropAvailable = true;
    Asset<Sprite> _pieceSprite;
};

/// Pieces still without a spot; buying or winning one more must leave one for it.
int EmptyPuzzleSpots();

}  // namespace DailyPuzzle
