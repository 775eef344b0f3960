/*
 * Drives a player on the test planet through simulated touches and game time, then reads position,
 * speed, movement type, effects and health. Ground level lies 28 units from the planet's centre,
 * which is the origin, so a normalized position doubles as the up direction. The tests settle the
 * player or let it accelerate before measuring, because movement and ground contact develop over
 * frames.
 */
#include "characters/attributes/pawn_attributes.h"
#include "characters/combat/pawn_health.h"
#include "characters/effects/pawn_effects.h"
#include "characters/movement/pawn_movement.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/debug_switches_guard.h"
#include "support/game/world_game.h"
#include "world/tiles/ground_tile.h"

class Walking : public WorldGame {
protected:
    // Presses at 40% of the screen and drags 80 pixels along the direction. The step between the
    // two lets one frame see the press before the drag. The stick stays held until a PointerUp,
    // and a unit vector such as {0.6, 0.8} pushes as far as {0, 1}.
    void PushStick(Vector2 direction) {
        InputFeed::PointerDown(0, Screen::Size() * 0.4f);
        game.Step();
        InputFeed::PointerMove(0, Screen::Size() * 0.4f + direction * 80.0f);
    }
    Vector3 Position() const { return player->GetTransform()->Position(); }
    float Speed() const { return Magnitude(player->Movement()->LocalVelocity()); }
    // Changes the layer of the tile the player stands on, so the player needs ground beneath it
    // first.
    void TurnGroundInto(const char* layer) {
        player->Movement()->GetGroundTile()->SurfaceMeshCollider()->GetObject()->SetLayer(Layers::Index(layer));
    }
};

TEST_F(Walking, HoldingTheStickLapsThePlanetUprightAndAwayFromTheCamera) {
    game.Advance(1);
    const Vector3 start = Position();
    PushStick({0, 1});
    game.Advance(0.5);

    bool swam = false;
    // Runs after each frame of the lap and returns true on a failed expectation, which ends the
    // run early instead of repeating the failure.
    const auto walk = [&] {
        const Ref<Transform> skin = player->SkinTransform();
        const Vector3 up = Normalized(Position());
        const Vector3 away = Normalized(ProjectOnPlane(Position() - Camera::Main()->GetTransform()->Position(), up));
        EXPECT_GT(Dot(skin->Up(), up), 0.99f);
        EXPECT_GT(Dot(skin->Forward(), away), 0.98f);
        swam |= player->Movement()->GetMovementType() == MovementType::Swimming;
        return HasFailure();
    };
    // The far side has to come first: after half a second the player is still within 12 units of
    // its start, so the second wait alone would end at once. A lap is about 2π * 28 = 176 units,
    // some 22 seconds at speed 8.
    ASSERT_TRUE(game.RunUntil([&] { return walk() || Dot(Normalized(Position()), Normalized(start)) < -0.9f; }, 40));
    ASSERT_TRUE(game.RunUntil([&] { return walk() || Distance(Position(), start) < 12; }, 40)) << Position().y;
    EXPECT_TRUE(swam);
    EXPECT_EQ(player->Movement()->GetMovementType(), MovementType::Grounded);

    InputFeed::PointerUp(0, {});
    game.Step(4);
    EXPECT_GT(Speed(), 1) << "it coasts";
    game.Advance(1);
    EXPECT_LT(Speed(), 0.01f);
}

TEST_F(Walking, TheSkinGlidesEvenlyOverSeams) {
    game.Advance(1);
    PushStick({0.6f, 0.8f});
    game.Advance(0.5);
    for (int frame = 0; frame < 60; ++frame) {
        const Vector3 before = player->SkinTransform()->Position();
        game.Step();
        const Vector3 stride = player->SkinTransform()->Position() - before;
        // At 60 frames a second, speed 8 is a stride of about 0.133 a frame.
        EXPECT_NEAR(Magnitude(stride) * 60, 8, 0.5f) << frame;
        // The part of the stride along the up direction shows a hop or a dip at a seam.
        EXPECT_NEAR(Dot(stride, Normalized(before)), 0, 0.025f) << frame;
    }
}

TEST_F(Walking, ASpeedBonusRaisesTheCap) {
    player->Attributes()->Add("boots", {Pawns::Attributes::AttributeModifierType::MovementIncreaseOnGround,
                                        Core::ValueType::Percentage, RangeF(50)});
    PushStick({0, 1});
    game.Advance(0.8);
    // The usual cap of 8 raised by 50% is 12.
    EXPECT_NEAR(Speed(), 12, 0.1f);
}

TEST_F(Walking, LavaBurnsWaterQuenchesAndDeathGroundKills) {
    game.Advance(0.5);
    TurnGroundInto("Lava");
    game.Advance(0.3);
    EXPECT_EQ(player->Movement()->GetMovementType(), MovementType::Lava);
    // One record after 0.3 seconds on lava: the burn does not pile up frame by frame.
    EXPECT_EQ(player->Effects()->Get<EffectRecords::DebuffEffectRecord>().size(), 1u);
    EXPECT_FALSE(player->Health()->IsFullHealth());

    TurnGroundInto("Water");
    game.Step(3);
    EXPECT_EQ(player->Movement()->GetMovementType(), MovementType::Swimming);
    EXPECT_FALSE(player->Effects()->Has<EffectRecords::DebuffEffectRecord>());

    TurnGroundInto("Death");
    game.Step(2);
    EXPECT_FALSE(player->Alive());
}

TEST_F(Walking, APlankThatLetsAKindThroughIsNoGroundForItButCarriesTheOthers) {
    const char* plank = R"(
name: Plank
layer: Land
BoxCollider: {size: [3, 0.6, 3], center: [0, 0.3, 0]}
PawnMoveCollisionIgnore: {pawnIgnoreFilter: [Neutral]})";
    Build(plank, {0, 0, -6});
    Build(plank, {0, 0, 0});
    const Ref<Pawn> pawn = SpawnPawn();
    game.Advance(0.5);
    for (int frame = 0; frame < 30; ++frame) {
        game.Step();
        ASSERT_TRUE(pawn->Movement()->Grounded()) << frame;
        EXPECT_NEAR(Magnitude(pawn->GetTransform()->Position()), 28, 0.05f) << frame;
        // The box is 0.6 high around a centre at 0.3, so its top is 0.6 above the ground, at 28.6.
        // The spawned pawn stays at 28.
        EXPECT_NEAR(Magnitude(Position()), 28.6f, 0.05f) << frame;
    }
}

TEST_F(Walking, ABodyInsideThePlanetIsPutBackOnTop) {
    // Half the position is a point about 14 units from the centre, deep below the surface.
    player->GetTransform()->SetPosition(Position() * 0.5f);
    game.Advance(1.5);
    EXPECT_TRUE(player->Movement()->Grounded());
    EXPECT_NEAR(Magnitude(Position()), 28, 0.2f);
}

TEST_F(Walking, APlayerWithoutASkinFallsBackToItsOwnWhenTheCharacterIsLocked) {
    int callbacks = 0;
    const Action<> count(player, [&] { ++callbacks; });
    player->SetCharacter("Nobody", false, false, nullptr, count);
    game.Advance(0.2);
    EXPECT_EQ(callbacks, 0);

    // With its skin returned the player wears none, and the request that went unanswered above now
    // reaches its callback.
    PoolManager::Return(player->Skin()->SkinTemplate(), player->Skin());
    player->SetCharacter("Nobody", false, false, nullptr, count);
    game.Advance(0.2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(player->UpdateAvailable());
}

TEST_F(Walking, TheDevelopersSpeedFactorScalesThePlayersCapDownToItsFloor) {
    // Without the factor the cap holds the player at 8.
    const DebugSwitchesGuard guard;
    DebugPanelSwitches::SetPlayerSpeedMultiplier(2);
    PushStick({0, 1});
    game.Advance(1.5);
    EXPECT_GT(Speed(), 8.6f);
    DebugPanelSwitches::SetPlayerSpeedMultiplier(-1);
    game.Advance(1);
    // A tenth of 8 is 0.8. The lower bound below shows that a negative factor still lets the
    // player walk.
    EXPECT_LT(Speed(), 0.81f) << "the factor stops at 0.1";
    EXPECT_GT(Speed(), 0.1f);
}
