/*
 * Follows the player through sequences that take time: death and revival, teleport, rewards and
 * the health bar. The tests start one, advance the game by hand and check the state while it runs
 * and after it ends. The last two tests are plain arithmetic on static functions and need no game.
 */
#include "characters/combat/pawn_combat.h"
#include "characters/combat/pawn_health.h"
#include "characters/labels/pawn_ui.h"
#include "characters/pawn/pawn_state.h"
#include "characters/player/reward_shower.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/records/statistic_save.h"
#include "persistence/save_manager.h"
#include "support/game/character_game.h"

class PlayerSequences : public CharacterGame {
protected:
    /// A point on the ground ahead of the player.
    Ref<Transform> PointAhead(float distance) const {
        const Ref<Transform> body = player->GetTransform();
        const Ref<Transform> point = SceneObject::Create("Point")->GetTransform();
        point->SetPose(body->Position(), body->Rotation());
        // The planet's centre is the origin, so dividing by the radius turns the arc into an
        // angle: 8 on a radius of 40 is 0.2 rad, about 11.5 degrees. A negative distance lies
        // behind the player, and 0 gives the player's own place.
        point->RotateAround(Vec3::ZERO, body->Right(), distance / Magnitude(body->Position()) * Math::RAD_TO_DEG);
        return point;
    }
    float DistanceTo(Ref<Transform> point) const {
        return Distance(player->GetTransform()->Position(), point->Position());
    }
    void Die() {
        player->Kill(AttackType::Debuff);
        game.Advance(1.9);
        EXPECT_FALSE(player->Alive());
        // Revival has to fall between 1.9 and 3.4 s after the kill for both checks to hold.
        game.Advance(1.5);
        EXPECT_TRUE(player->UpdateAvailable());
    }
};

TEST_F(PlayerSequences, ASecondLifeStartsOnTheSpotAndTheNextOneAtTheSpawnPoint) {
    SaveManager::I->Skins()->UnlockCharacter("Phoenix", false, true);
    player->SetCharacter("Phoenix");
    const Ref<Transform> start = PointAhead(0);
    const Ref<Transform> away = PointAhead(8);
    player->MoveTo(away);
    game.Advance(1);

    Die();
    EXPECT_LT(DistanceTo(away), 1);
    Die();
    EXPECT_LT(DistanceTo(start), 1);
    EXPECT_TRUE(player->Health()->IsFullHealth());
    EXPECT_EQ(SaveManager::I->StatSave()->TotalDeaths(), 2);
}

TEST_F(PlayerSequences, ATeleportIgnoresAnotherThatIsAskedForMeanwhile) {
    for (const bool instant : {false, true}) {
        const Ref<Transform> first = PointAhead(6);
        std::string arrivals;
        player->Teleport(first, instant, {player, [&] { arrivals += "first"; }});
        // This one is asked for in the same frame and lies on the other side, so the final
        // position tells which one won. The ignored call gets no callback either.
        player->Teleport(PointAhead(-6), instant, {player, [&] { arrivals += "second"; }});
        game.Advance(0.3);
        EXPECT_EQ(player->State()->Teleporting(), !instant);
        game.Advance(2);
        EXPECT_EQ(arrivals, "first");
        EXPECT_LT(DistanceTo(first), 1);
    }
}

TEST_F(PlayerSequences, ARewardIsGrantedAtOnceAndCallsBackEvenWhenAnEntryCannotLoad) {
    bool ended = false;
    const Action<> end{player, [&] { ended = true; }};
    player->Reward({{ResourceType::Wood, 5}},
                   {.addResources = true, .multiplier = 2, .callback = end, .showText = true});
    EXPECT_EQ(SaveManager::I->Resources()->GetResourceAmount(ResourceType::Wood), 10);
    game.Advance(0.6);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(game.RunUntil([&] { return ended; }, 2));

    ended = false;
    // addResources is left at its default here, and the 10 wood stay 10. Neither the entry that
    // cannot load nor a total of 0 may keep the callback from coming.
    player->Reward({{ResourceType::None, 1}, {ResourceType::Wood, 1}}, {.resourceAmountTotal = 0, .callback = end});
    EXPECT_TRUE(game.RunUntil([&] { return ended; }, 2));
    EXPECT_EQ(SaveManager::I->Resources()->GetResourceAmount(ResourceType::Wood), 10);
    game.TakeErrors();
}

TEST_F(PlayerSequences, TheHealthBarComesWithAHitAndGoesOnceHealed) {
    game.Advance(5);
    EXPECT_FALSE(player->UI()->HealthBarEnabled());
    player->Combat()->Damage(5, AttackType::Melee, nullptr);
    game.Advance(2);
    EXPECT_TRUE(player->UI()->HealthBarEnabled());
    EXPECT_TRUE(game.RunUntil([&] { return !player->UI()->HealthBarEnabled(); }, 10));
    EXPECT_TRUE(player->Health()->IsFullHealth());
}

TEST(RewardShower, SharesAtMostThirtyPiecesOutButGivesEachEntryOne) {
    const struct {
        int amount, total;
        float multiplier;
        int pieces;
    } cases[] = {{1000, 1000, 1, 30}, {3, 4, 1, 3},    {1, 1000, 1, 1}, {5, 5, 0.5f, 2},
                 {7, 7, 0.5f, 4},     {40, 40, 2, 60}, {3, 0, 1, 1}};
    // A total above 30 is scaled down to 30 pieces and the multiplier applies after that, so 40 of
    // 40 doubled gives 60. Halves go to the even number, 2.5 to 2 and 3.5 to 4, and the least is
    // 1, even for a total of 0.
    for (const auto& [amount, total, multiplier, pieces] : cases) {
        EXPECT_EQ(RewardShower::GibCount(amount, total, multiplier), pieces) << amount << " of " << total;
    }
}

TEST(PawnLabel, CountsWholeMultiplesOfThePlanetsDamageInTens) {
    EXPECT_EQ(PawnUI::LevelFor(500, 50), 100);
    // 149 / 50 is 2.98, which is cut to 2 whole multiples and shown as 20. A planet damage of 0
    // gives 0 instead of a division.
    EXPECT_EQ(PawnUI::LevelFor(149, 50), 20);
    EXPECT_EQ(PawnUI::LevelFor(500, 0), 0);
}
