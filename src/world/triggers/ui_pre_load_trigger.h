#pragma once

#include "ui/core/game_screen_type.h"
#include "world/triggers/generic_trigger.h"

/// Loads a screen in advance when the player comes near the place where it opens.
class UIPreLoadTrigger : public GenericTrigger {
public:
    void Describe(Fields& fields) override;

private:
    void Enter(Ref<Pawn> pawn) override;

    GameScreenType gameScreenType{};
};
