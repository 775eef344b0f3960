/*
 * Checks what a pawn can see and when it has reached a position, with points placed relative to
 * its own skin and body.
 */
#include "characters/pawn/pawn.h"

#include "support/game/character_game.h"

using Sight = CharacterGame;

TEST_F(Sight, TheKindsFieldOfViewSpreadsHalfEachWayInTheSkinsPlaneAndReachIgnoresHeight) {
    const Ref<Pawn> pawn = SpawnPawn();
    const Ref<Transform> skin = pawn->SkinTransform();
    const Vector3 eye = skin->Position();
    const auto towards = [&](float degrees, float height) {
        return eye + Quat::AngleAxis(degrees, skin->Up()) * skin->Forward() * 3.0f + skin->Up() * height;
    };
    // The test kind sees 120 degrees.
    for (const auto& [degrees, height, seen] :
         {std::tuple{59.0f, 0.0f, true}, {-59.0f, 5.0f, true}, {61.0f, 0.0f, false}, {-61.0f, -5.0f, false}}) {
        // An angle of 0 falls back on the kind's own 120 degrees, 60 to each side, so 59 is seen
        // and 61 is not, whatever the height.
        EXPECT_EQ(pawn->CanSee(towards(degrees, height), 0), seen) << degrees << " " << height;
    }
    EXPECT_TRUE(pawn->CanSee(towards(80, 0), 170)) << "an angle of its own";

    const Ref<Transform> body = pawn->GetTransform();
    EXPECT_TRUE(pawn->PositionReached(body->Position() + body->Up() * 4.0f, 1e-6f));
    EXPECT_FALSE(pawn->PositionReached(body->Position() + body->Forward() * 0.5f, 0.2f));
}
