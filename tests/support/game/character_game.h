#pragma once

#include <gtest/gtest.h>

#include "characters/config/pawn_data.h"
#include "characters/player/player.h"
#include "characters/skin/pawn_skin.h"
#include "shell/levels/level_manager.h"
#include "support/game/test_game.h"
#include "world/level/level.h"

/// The game on the empty test planet, with the player ready and further characters on demand.
class CharacterGame : public testing::Test {
protected:
    void SetUp() override;

    /// A bare character of the kind `Pawns/TestPawn.asset` (100 health, a creature's label), from its pool, a few steps
    /// from the player. It goes back to the pool when it dies. `kind` stands in for that kind's configuration.
    Ref<Pawn> SpawnPawn(Asset<Data::Pawns::PawnData> kind = nullptr);

    const Asset<Data::Pawns::PawnData>& TestKind() const { return _kind; }

    /// `moreRemote`: further members of the remote configuration's object, each followed by a comma.
    explicit CharacterGame(const std::string& moreRemote = "")
        : game({.remote = "{" + moreRemote + R"("mainMenuActive": 0, "levelSequence": {"sequence": ["TestYard"]}})"}) {}

    TestGame game;
    Ref<Player> player;

private:
    Template<Pawn> _body;
    Template<PawnSkin> _skin;
    Asset<Data::Pawns::PawnData> _kind;
};
