/*
 * Follows hits through a character's skin, combat and health to what they cause: rounding, stuns,
 * healing, thresholds, death and the numbers shown on screen. Most tests spawn a pawn of the test
 * kind with 100 health, strike it or the player, and compare the exact health left. Others check
 * the life cycle, where a death listener may take the same pooled object into a new life, and the
 * conditions that change a hit, such as protectors, god mode or a remote boss record.
 */
#include "characters/combat/pawn_combat.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "characters/actions/pawn_actions.h"
#include "characters/attributes/pawn_attributes.h"
#include "characters/combat/pawn_health.h"
#include "characters/combat/pawn_protect_controller.h"
#include "characters/labels/pawn_ui.h"
#include "characters/pawn/pawn_state.h"
#include "engine/render/camera.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_inspector.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_data.h"
#include "support/debug_switches_guard.h"
#include "support/game/character_game.h"
#include "ui/widgets/info_popup.h"

using Combat = CharacterGame;

TEST_F(Combat, RoundsDamageToEvenStunsAndRegeneratesEveryFrameAfterAQuietSpell) {
    const Ref<Pawn> pawn = SpawnPawn();
    // Halves go to the even number: 2.5 takes 2 and 3.5 takes 4, so 100 falls to 98 and then 94. A
    // hit of 0.4 rounds to nothing, and a negative one must not heal.
    for (const auto& [damage, left] : {std::pair{2.5f, 98}, {3.5f, 94}, {0.4f, 94}, {-5.0f, 94}, {44.0f, 50}}) {
        pawn->Skin()->Damage(damage, AttackType::Melee, player);
        EXPECT_EQ(pawn->Health()->HealthCurrent(), left) << damage;
    }
    pawn->Actions()->ExecuteAction(PawnActions::State::UsingTool);
    EXPECT_EQ(pawn->Actions()->CurrentState(), PawnActions::State::Stunned);

    // By now the stun has run out but the quiet spell has not, so the health must still be
    // untouched; healing has to start within the next 0.2 seconds.
    game.Advance(0.9);
    EXPECT_EQ(pawn->Actions()->CurrentState(), PawnActions::State::Idle);
    EXPECT_EQ(pawn->Health()->HealthCurrent(), 50);
    ASSERT_TRUE(game.RunUntil([&] { return pawn->Health()->HealthCurrent() > 50; }, 0.2));
    game.Step(4);
    // The first healing frame and the four after it bring 50 to 60, on average 2 a frame.
    EXPECT_EQ(pawn->Health()->HealthCurrent(), 60);
    // Adding the largest int to 60 would overflow in a plain sum; the result must stop at the
    // maximum of 100.
    pawn->Health()->AddHealth(std::numeric_limits<int>::max());
    EXPECT_EQ(pawn->Health()->HealthCurrent(), 100);
}

TEST_F(Combat, AKindWhoseRecordDoesNotLoadLivesOnTheDefaults) {
    // A copy, so that the new name, under which no record is found, does not reach the shared test
    // kind.
    const auto kind = MakeShared<Data::Pawns::PawnData>(*TestKind());
    kind->SetName("Nowhere");
    const Ref<Pawn> pawn = SpawnPawn(kind);
    // The load failure has to be logged, yet the pawn still finishes its setup with a default
    // health of 10, and a hit of 4 leaves 6.
    EXPECT_EQ(game.TakeErrors().back(), "Failed to load Pawn's Record!");
    ASSERT_TRUE(pawn->Initialized());
    EXPECT_EQ(pawn->Health()->HealthCurrent(), 10);
    pawn->Combat()->Damage(4, AttackType::Melee, player);
    EXPECT_EQ(pawn->Health()->HealthCurrent(), 6);
}

TEST_F(Combat, FollowsANewMaximumOnlyAtFullHealth) {
    const Ref<Pawn> pawn = SpawnPawn();
    const Pawns::Attributes::AttributeModifier armor{Pawns::Attributes::AttributeModifierType::Health, {}, RangeF(20)};
    // Added at full health, so the current value rises with the maximum from 100 to 120.
    pawn->Attributes()->Add("first", armor);
    EXPECT_EQ(pawn->Health()->HealthCurrent(), 120);
    pawn->Combat()->Damage(1, AttackType::Debuff, nullptr);
    // The pawn now stands at 119 of 120. The second bonus of 20 would make 140, but the maximum
    // stays at 120 because the pawn is no longer at full health.
    pawn->Attributes()->Add("second", armor);
    EXPECT_EQ(pawn->Health()->HealthFull(), 120);
    EXPECT_FALSE(pawn->Combat()->Active()) << "a debuff opens no combat";
}

TEST_F(Combat, AThresholdThatKillsFiresOnceAndTheDeadDieNoMore) {
    const Ref<Pawn> pawn = SpawnPawn();
    int fired = 0;
    std::vector<HealthEvent> events(2);
    events[0].healthPercent = 0.75f;
    events[0].onHealthChanged.Add(pawn, [&] { fired += 1; });
    events[1].healthPercent = 0.5f;
    events[1].onHealthChanged.Add(pawn, [&] {
        // Multiplying makes the order visible: first 1, then 10. The reverse order would end at 1,
        // and a first threshold fired again after the kill would give 11.
        fired *= 10;
        pawn->Kill(AttackType::None);
    });
    pawn->Health()->SetHealthEvents(events);
    // One hit from 100 to 40 crosses both thresholds, 75 and 50, and the second one kills from
    // inside its own callback.
    pawn->Combat()->Damage(60, AttackType::Melee, nullptr);
    EXPECT_EQ(fired, 10);
    EXPECT_FALSE(pawn->Alive());
    EXPECT_FALSE(pawn->SkinSet());

    int deaths = 0;
    player->Kill(AttackType::None);
    // Added only after the first death, so the counter sees nothing but the second Kill, which
    // must raise no event.
    player->OnDeathEvent.Add(player, [&] { ++deaths; });
    player->Kill(AttackType::None);
    EXPECT_EQ(deaths, 0);
}

TEST_F(Combat, AThresholdLeftOutOfTheDataFiresAtTheFirstHit) {
    const Ref<Pawn> pawn = SpawnPawn();
    int fired = 0;
    std::vector<HealthEvent> events(1);
    // healthPercent keeps its default here, and a loss of one point must already set the event
    // off. Once fired it leaves the list, so it cannot fire again.
    events[0].onHealthChanged.Add(pawn, [&] { ++fired; });
    pawn->Health()->SetHealthEvents(events);
    pawn->Combat()->Damage(1, AttackType::Melee, nullptr);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(pawn->Health()->HealthEvents().empty());
}

TEST_F(Combat, ACharacterHandedOutAgainInsideItsDeathBeginsACleanLife) {
    const Ref<Pawn> pawn = SpawnPawn();
    int staleDespawns = 0;
    pawn->OnDespawn.Add(pawn, [&] { ++staleDespawns; });
    Ref<Pawn> reborn;
    // Spawns in the middle of the death call. The pool gives back the very pawn that is dying, so
    // the rest of that call then runs on an object already in its new life.
    pawn->OnDeathEvent.Add(pawn, [&] { reborn = SpawnPawn(); });
    pawn->Combat()->Kill(AttackType::Melee, player);

    ASSERT_EQ(reborn, pawn);
    EXPECT_TRUE(pawn->UpdateAvailable());
    EXPECT_EQ(pawn->Actions()->CurrentState(), PawnActions::State::Idle) << "the fatal blow must not stun it";
    // Raised by hand to show that the listener from the former life is gone.
    pawn->OnDespawn.Raise();
    EXPECT_EQ(staleDespawns, 0);
    // Had the old death listener survived, it would spawn the pawn again at once and leave it
    // active.
    pawn->Kill(AttackType::None);
    EXPECT_FALSE(pawn->IsActive()) << "the new life's death listener was kept";
}

TEST_F(Combat, AProtecteeIsInvincibleUntilItsLastProtectorDiesOrItIsPooled) {
    const auto controller = SceneObject::Create("controller")->AddComponent<Pawns::PawnProtectController>();
    const Ref<Pawn> first = SpawnPawn(), second = SpawnPawn(), ward = SpawnPawn(), pooled = SpawnPawn();
    controller->AddProtector(first);
    controller->AddProtector(second);
    controller->AddProtectee(ward);
    controller->AddProtectee(pooled);
    ASSERT_TRUE(pooled->State()->Invincible());
    controller->RemoveProtectee(pooled);
    // Leaving the controller and going back to the pool must take the protection off, or the next
    // user of this body would start out invincible.
    pooled->OnReturn();
    EXPECT_FALSE(pooled->State()->Invincible());

    for (const Ref<Pawn>& protector : {first, second}) {
        // Tried before each protector falls, so the ward is struck once with both alive and once
        // with only the second. Only after the loop may a kill succeed.
        ward->Kill(AttackType::Melee);
        EXPECT_TRUE(ward->Health()->IsFullHealth());
        protector->Kill(AttackType::Melee);
    }
    ward->Kill(AttackType::Melee);
    EXPECT_FALSE(ward->Alive());
}

TEST_F(Combat, ABossFightStopsThePlayersRegeneration) {
    EventManager::Events.OnBossFightStarted.Raise();
    player->Combat()->Damage(5, AttackType::Melee, nullptr);
    // Six seconds without a hit are no use while the boss fight lasts; after its end one second is
    // enough to win back the 5 points.
    game.Advance(6);
    EXPECT_FALSE(player->Health()->IsFullHealth());
    EventManager::Events.OnBossFightEnded.Raise(true);
    game.Advance(1);
    EXPECT_TRUE(player->Health()->IsFullHealth());
}

TEST_F(Combat, DamageNumbersOfQuickHitsAllShowOneAndAQuarterUnderTheBadgeAndNeverRiseIntoIt) {
    const Ref<Pawn> attacker = SpawnPawn();
    const Ref<Transform> billboard = player->Billboard();
    ASSERT_TRUE(billboard);
    // Heights over the badge's middle, along its up: where each shown number was placed, and where its text is now.
    const auto along = [&](const Ref<Transform>& shown) {
        return Dot(shown->Position() - billboard->Position(), billboard->Up());
    };
    const auto placed = [&] {
        std::vector<float> found;
        for (const Ref<InfoPopup>& popup : billboard->GetObject()->GetComponentsInChildren<InfoPopup>())
            found.push_back(along(popup->GetTransform()));
        return found;
    };
    const auto heights = [&] {
        std::vector<float> found;
        // The badge has texts of its own, so only those inside a popup count as damage numbers.
        for (const Ref<Text>& text : billboard->GetObject()->GetComponentsInChildren<Text>())
            if (text->GetTransform()->GetComponentInParents<InfoPopup>()) found.push_back(along(text->GetTransform()));
        return found;
    };
    // The hits come one frame apart, so all three numbers are on show together. Each must sit at
    // the same height rather than being stacked.
    for (int hit = 0; hit < 3; ++hit) {
        player->Combat()->Damage(1, AttackType::Melee, attacker);
        game.Step();
    }
    const std::vector<float> shown = placed();
    ASSERT_EQ(shown.size(), 3u);
    for (size_t number = 0; number < shown.size(); ++number) EXPECT_NEAR(shown[number], -1.25f, 0.001f) << number;

    // A number rises a little, never into the badge, whose bar reaches 0.17 below its middle.
    float highest = -1.25f;
    // Samples every frame of the numbers' life, not just the end, since a brief rise into the
    // badge would count too. After 90 frames they must all be gone.
    for (int frame = 0; frame < 90; ++frame, game.Step())
        for (const float height : heights()) highest = std::max(highest, height);
    EXPECT_GT(highest, -1.25f) << "the numbers rise";
    EXPECT_LT(highest, -0.5f);
    EXPECT_TRUE(heights().empty());
}

TEST_F(Combat, ADamageNumberStaysWhereTheHitPlacedItThoughTheBadgeOfACharacterInFrontCoversIt) {
    const Ref<Camera> camera = CameraManager::I->WorldCamera()->GetCamera();
    const Ref<Transform> billboard = player->Billboard();
    ASSERT_TRUE(camera && billboard);
    const auto number = [&]() -> Ref<Text> {
        for (const Ref<Text>& text : billboard->GetObject()->GetComponentsInChildren<Text>())
            if (text->GetTransform()->GetComponentInParents<InfoPopup>()) return text;
        return nullptr;
    };
    const auto centre = [&] { return UiInspector::ScreenRect(number()->GetObject()).value().Center(); };
    player->Combat()->Damage(1, AttackType::Melee, nullptr);
    game.Step();
    ASSERT_TRUE(number());
    // The number's place on the screen with nobody in front, which the crossing badge has to cover
    // later on.
    const Vector2 alone = centre();
    const Vector2 authored = number()->GetRectTransform()->AnchoredPosition();

    // Another character stands between the camera and the player where its badge covers the number: on the ground
    // under the point of the line of sight that lies as high as its badge.
    const Ref<Pawn> front = SpawnPawn();
    const Ref<Transform> body = front->GetTransform();
    // Distance from the origin serves as height above the planet's middle, so the ground is a
    // sphere of this radius and the badge moves on a slightly larger one.
    const float ground = Magnitude(player->GetTransform()->Position());
    const float badgeHeight = ground + Distance(front->Skin()->BillboardPoint()->Position(), body->Position());
    const Vector3 eye = camera->GetTransform()->Position();
    const Vector3 sight = number()->GetTransform()->Position() - eye;
    // |eye + t sight| = badgeHeight, the root between the camera and the number.
    const float a = Dot(sight, sight);
    const float b = 2 * Dot(eye, sight);
    const float c = Dot(eye, eye) - badgeHeight * badgeHeight;
    // The smaller root is where the line from the camera first meets the badge's sphere. With t =
    // 0 at the camera and t = 1 at the number, the asserts below require a point between the two.
    const float t = (-b - std::sqrt(b * b - 4 * a * c)) / (2 * a);
    ASSERT_GT(t, 0);
    ASSERT_LT(t, 1);
    // Keeps the direction from the planet's middle and resets the length to the ground radius,
    // which sets the pawn on the ground straight below that point.
    body->SetPosition(Normalized(eye + sight * t) * ground);
    front->UI()->ToggleHealthBar(true, {.force = true});
    game.Step(3);
    // The badge: the character's health bar and its level over it.
    const auto shown = [&](std::string_view part) {
        // Missing and hidden parts both give no rectangle, so the assert below fails instead of
        // measuring something that is not drawn.
        const Ref<SceneObject> found = front->UI()->GetObject()->Find(part);
        return found && found->ActiveInHierarchy() ? UiInspector::ScreenRect(found) : std::nullopt;
    };
    const std::optional<Rect> bar = shown("canvas/healthBar");
    const std::optional<Rect> level = shown("canvas/levelUI");
    ASSERT_TRUE(bar && level);
    const Rect badge = Rect::FromMinMax(ComponentMin(bar->Min(), level->Min()), ComponentMax(bar->Max(), level->Max()));
    // Without this overlap the checks that follow would pass without testing anything.
    ASSERT_TRUE(badge.Contains(alone)) << "the badge lies where the number is";

    // The number keeps its place under its own badge, 1.25 units down, and its text where the label puts it.
    const Ref<InfoPopup> popup = number()->GetTransform()->GetComponentInParents<InfoPopup>();
    EXPECT_NEAR(Dot(popup->GetTransform()->Position() - billboard->Position(), billboard->Up()), -1.25f, 0.001f);
    EXPECT_EQ(number()->GetRectTransform()->AnchoredPosition(), authored);
    EXPECT_TRUE(badge.Contains(centre()));
    // Only x is compared with the earlier place, as the number rises while it is shown.
    EXPECT_NEAR(centre().x, alone.x, 2);
}

TEST_F(Combat, TheDevelopersGodModeHoldsThePlayerAtTheLargestHealthAndShowsNoNumber) {
    const DebugSwitchesGuard guard;
    const Ref<Pawn> attacker = SpawnPawn();
    DebugPanelSwitches::godModeEnabled = true;
    player->Combat()->Damage(30, AttackType::Melee, attacker);
    game.Step();
    // Neither the hit of 30 nor a maximum of 100 may show through: current and full health both
    // read the largest int.
    EXPECT_EQ(player->Health()->HealthCurrent(), std::numeric_limits<int>::max());
    EXPECT_EQ(player->Health()->HealthFull(), std::numeric_limits<int>::max());
    EXPECT_TRUE(player->Alive());
    EXPECT_FALSE(player->Billboard()->GetObject()->GetComponentInChildren<InfoPopup>()) << "no damage number";

    // The creature's own damage numbers still show.
    attacker->Combat()->Damage(5, AttackType::Melee, player);
    game.Step();
    // God mode belongs to the player alone, so the pawn still loses its 5 points.
    EXPECT_EQ(attacker->Health()->HealthCurrent(), 95);
}

namespace {

/// The test kind, authored as no boss, is one by its remote record.
class RemoteBoss : public CharacterGame {
protected:
    // A fragment of the remote settings, not a whole object: the comma at its end joins it to the
    // members that come after it. The record finds its kind by the name "TestPawn".
    RemoteBoss() : CharacterGame(R"("remotePawnsData": [{"n": "TestPawn", "b": 1}], )") {}
};

}  // namespace

TEST_F(RemoteBoss, PetsDealLessToAKindThatItsRemoteRecordMakesABoss) {
    const Ref<Pawn> boss = SpawnPawn();
    boss->Skin()->DamageByPet(10, AttackType::Melee, nullptr);
    // 10 / 2 = 5 points from the pet, then the full 10 from an ordinary hit, which makes 95 and
    // then 85.
    EXPECT_EQ(boss->Health()->HealthCurrent(), 95) << "divided by the remote reduction of 2";
    boss->Skin()->Damage(10, AttackType::Melee, nullptr);
    EXPECT_EQ(boss->Health()->HealthCurrent(), 85) << "other hits count whole";

    const int health = player->Health()->HealthCurrent();
    // The player is no boss, so the same pet hit takes all 10 points from it.
    player->Skin()->DamageByPet(10, AttackType::Melee, nullptr);
    EXPECT_EQ(player->Health()->HealthCurrent(), health - 10);
}
