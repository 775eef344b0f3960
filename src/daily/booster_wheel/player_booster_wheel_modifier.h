#pragma once

#include "engine/core/ref.h"
#include "engine/core/tracked.h"

class Player;

/// Puts the booster wheel's current card on the player and takes it off again when its time is over.
class PlayerBoosterWheelModifier : public Tracked {
public:
    /// Listens for a card's start and end, then restores the saved card.
    void Initialize(Ref<Player> player);
    /// The saved card: taken off once its time has passed, else put on.
    void CheckStateOnLoad();
    /// Puts the saved card's bonus on once, whatever it held before, and heals fully.
    void ApplyBonus();
    /// Takes the saved card's bonus off and forgets the card. Golden tools and the skin stay named.
    void RemoveBonus();
    void Destoy();

private:
    Ref<Player> _player;
};
