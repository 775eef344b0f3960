/*
 * Starts whole games on test levels, with remote settings passed in as JSON, and checks what the
 * loaded level makes of them: pickups, portals, building sites, tiles, decorations and the camera.
 * Most cases wait for the game to start, act on the current level, then advance the clock, because
 * many effects show only after some frames. The last case needs no game: it builds a level in a
 * bare scene and sets it up by hand.
 */
#include "world/level/level.h"

#include <gtest/gtest.h>

#include "audio_input/camera/virtual_camera.h"
#include "characters/movement/pawn_movement.h"
#include "characters/player/player.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/pet_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "support/game/test_game.h"
#include "support/test_scene.h"
#include "travel/hub/hub_portal.h"
#include "world/construction/construction.h"
#include "world/decorations/decoratable_level_element.h"
#include "world/decorations/decoration.h"
#include "world/pickups/pickup.h"
#include "world/tiles/ground_tile.h"

namespace {

// The extra text is pasted between the sequence object and the closing brace, so it must be empty
// or begin with a comma to keep the whole valid JSON.
LaunchOptions OnTestLevel(const std::string& moreRemote = {}) {
    return {.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestLevel"]})" + moreRemote + "}"};
}

// Looks the level up at each call, so after a level change it gives the new one; a reference kept
// from before the change must not be used.
Level& CurrentLevel() {
    return *LevelManager::CurrentLevel;
}

}  // namespace

TEST(Level, LoadsDespiteRemotePickupsThatAreNoJson) {
    // The setting itself is a valid JSON string, and only the text inside it fails to parse. The
    // start must survive that and log exactly one error.
    TestGame game(OnTestLevel(R"(, "remotePickups": "{oops")"));
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_EQ(game.TakeErrors().size(), 1);
}

TEST(Level, OfTwoRemoteRecordsForAPileTheFirstHolds) {
    // The pickup records are JSON inside a JSON string, hence the escaped quotes. Pile 10 has two
    // records, with c 5 and then c 1, and the expected amount of 5 comes from the first.
    TestGame game(
        {.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestGather"]},
        "remotePickups": "{\"p\": [)"
                   R"({\"l\": \"TestGather\", \"i\": 10, \"a\": 9, \"c\": 5, \"p\": \"ProductDataResourceRock\"}, )"
                   R"({\"l\": \"TestGather\", \"i\": 10, \"a\": 2, \"c\": 1, \"p\": \"ProductDataResourceRock\"}, )"
                   R"({\"l\": \"Level1\", \"i\": 11, \"a\": 3, \"c\": 3, \"p\": \"ProductDataResourceRock\"}]}"})"});
    ASSERT_TRUE(game.RunUntilStarted());
    EXPECT_EQ(CurrentLevel().GetPickup(10)->RepeatAmount(), 5);
    EXPECT_EQ(CurrentLevel().GetPickup(11)->RepeatAmount(), 1) << "a record of another level changes nothing";
    EXPECT_TRUE(game.TakeErrors().empty());
}

TEST(Level, CallsOneDynamicPortalAndLeavesItWhereItIsWhileThePlayerIsOffTheGround) {
    TestGame game(OnTestLevel());
    ASSERT_TRUE(game.RunUntilStarted());
    Level& level = CurrentLevel();
    const auto portals = [&] { return level.GetComponentsInChildren<HubPortal>(true); };
    level.SpawnDynamicPortal();
    // The second call follows with no time between, and the two together must still leave a single
    // portal.
    level.SpawnDynamicPortal();
    game.Advance(0.5);
    ASSERT_EQ(portals().size(), 1);
    const Vector3 placed = portals().front()->GetTransform()->Position();

    // High in the air, the player has no tile under him.
    const Ref<Player> player = level.GetPlayer();
    // Tripling the position moves the player straight out from the origin, and the two steps that
    // follow let the movement notice that the ground is gone.
    player->GetTransform()->SetPosition(player->GetTransform()->Position() * 3);
    game.Step(2);
    ASSERT_FALSE(player->Movement()->GetGroundTile());
    level.SpawnDynamicPortal();
    game.Advance(0.3);
    EXPECT_EQ(portals().size(), 1);
    EXPECT_EQ(portals().front()->GetTransform()->Position(), placed);
}

TEST(Level, StartsWithoutThePetOrTheMusicWhenTheyDoNotLoad) {
    TestGame game(OnTestLevel());
    ASSERT_TRUE(game.RunUntilStarted());
    SaveManager::I->GetPetSave()->UnlockPet("PetThatIsNotShipped", true);
    // The change is made in the level's data while the level is running, and it takes effect when
    // the same level is loaded again below.
    CurrentLevel().GetLevelPlanetData()->musicDataReference = {"Music/NotShipped.asset"};
    const Ref<GameManager> before = GameManager::I;
    before->ChangeLevel("TestLevel", -1);
    // The old manager's reference turns false once it is destroyed. Without that condition the
    // wait could end at once, since the old game already counts as started.
    ASSERT_TRUE(game.RunUntil([&] { return !before && TestGame::GameStarted(); }));
    EXPECT_FALSE(CurrentLevel().GetPet());
    const std::vector<std::string> errors = game.TakeErrors();
    // Searches all the errors because the pet and the music each log their own, in no order that
    // the test relies on.
    EXPECT_TRUE(
        std::ranges::any_of(errors, [](const auto& error) { return error.find("music") != std::string::npos; }));
    EXPECT_TRUE(std::ranges::any_of(errors, [](const auto& error) { return error.find("Pet") != std::string::npos; }));
}

TEST(Level, LeavesTheMapModeWhenItHasNoMap) {
    TestGame game(OnTestLevel());
    ASSERT_TRUE(game.RunUntilStarted());
    CurrentLevel().SetCameraMode(LevelCameraMode::LevelMap);
    game.Step();
    EXPECT_EQ(CurrentLevel().CameraMode(), LevelCameraMode::Touch);
}

TEST(Level, RemoteOverridesSetTheStagesOfItsSites) {
    // Site 1 gets a stage below zero and must end at stage 0, with its need for rock replaced by
    // 7. Site 2 is put at a stage that asks for planks, and site 10 at one that completes it. Site
    // 11 has no entry of its own but must come out unlocked.
    TestGame game(OnTestLevel(R"(, "planetConstructionRequirements": {"planetConstructionRequirements": [
        {"k": "TestLevel", "d": [
            {"i": 1, "u": -3, "s": ["None,1;Rock,7"]},
            {"i": 2, "u": 2},
            {"i": 10, "u": 5}]}]})"));
    ASSERT_TRUE(game.RunUntilStarted());
    const Level& level = CurrentLevel();
    EXPECT_EQ(level.GetConstruction(1)->CurrentStage(), 0);
    EXPECT_EQ(level.GetConstruction(1)->CurrentResources().at(ResourceType::Rock).totalAmount, 7);
    game.Advance(0.2);
    // Nothing has been delivered, so the line reads 0 out of the overridden 7, with the total in
    // half size.
    EXPECT_EQ(level.GetConstruction(1)->GetComponentInChildren<Text>()->GetText(),
              "0<size=50%>/7</size><sprite=\"RockOverlay\" index=0>");
    EXPECT_TRUE(level.GetConstruction(2)->CurrentResources().contains(ResourceType::Plank));
    EXPECT_TRUE(level.GetConstruction(10)->CompletedInitially());
    EXPECT_TRUE(level.GetConstruction(11)->Unlocked());
    EXPECT_EQ(level.GetTotalConstructionCountTowardsLevelProgress(), 5);
}

TEST(ConstructionUI, PutsANeedWithAnIconOfItsOwnOnTheLineOfWhatFollowsAndBreaksOnlyBetweenRows) {
    TestGame game(OnTestLevel());
    ASSERT_TRUE(game.RunUntilStarted());
    const Ref<Construction> site = CurrentLevel().GetConstruction(5);
    site->Unlock();
    game.Advance(0.2);
    // The first need shows an icon without a count and shares its row with the wood. The one break
    // stands before the brick, with none at the start or the end.
    EXPECT_EQ(site->GetComponentInChildren<Text>()->GetText(),
              "<sprite=\"RockOverlay\" index=0>"
              "0<size=50%>/3</size><sprite=\"WoodOverlay\" index=0><br>"
              "0<size=50%>/4</size><sprite=\"BrickOverlay\" index=0>");
}

TEST(GroundTile, ChangesBackToItsFormerBiomeAndTheLaterChangeWins) {
    TestGame game(OnTestLevel());
    ASSERT_TRUE(game.RunUntilStarted());
    const Ref<GroundTile> tile = CurrentLevel().GroundTiles().at(9);
    const AssetReference own = tile->BiomeReference();
    // The layer of the surface collider tells which biome the tile has really taken on, whatever
    // was last asked for.
    const auto layer = [&] { return Layers::Name(tile->SurfaceMeshCollider()->GetObject()->Layer()); };

    tile->SetBiome({"Biomes/BiomeDataPoison.asset"}, true);
    game.Advance(0.2);
    EXPECT_EQ(layer(), "Poison");
    tile->SetBiome({"Biomes/BiomeDataLava.asset"}, true);
    // No time passes between the two changes, so the tile must settle on the second, its own
    // biome, and not on lava.
    tile->SetBiome(own);
    game.Advance(0.2);
    EXPECT_EQ(layer(), "Land");
}

TEST(DecoratableLevelElement, ShowsTheHighestLookThatThePrestigeHasReached) {
    TestGame game(OnTestLevel());
    ASSERT_TRUE(game.RunUntilStarted());
    game.Advance(0.2);
    const auto place = CurrentLevel().GetComponentInChildren<DecoratableLevelElement>();
    EXPECT_TRUE(place->GetComponentInChildren<Decoration>()->Name().starts_with("MonumentStone"));

    SaveManager::I->Prestige()->SetPrestige(7, 0, 0);
    place->DespawnCurrentDecoration();
    // The second call finds the decoration already despawned and must do no harm; the setup after
    // it then chooses afresh for prestige 7.
    place->DespawnCurrentDecoration();
    place->Setup();
    game.Advance(0.2);
    EXPECT_TRUE(place->GetComponentInChildren<Decoration>()->Name().starts_with("MonumentSilver"));
}

TEST(LevelCameraRig, LeadsWhereThePlayerSteersAndFollowsHimRoundThePlanet) {
    TestGame game({.remote = R"({"mainMenuActive": 0, "levelSequence": {"sequence": ["TestYard"]}})"});
    ASSERT_TRUE(game.RunUntilStarted());
    const Ref<Transform> pivot = CurrentLevel().CameraPivot();
    const Ref<Transform> camera = pivot->GetObject()->Find("gameplayCamera")->GetTransform();
    // Gives the camera time to settle, so that the position taken next is a true rest to measure
    // the lead against.
    game.Advance(5);
    const Vector3 atRest = camera->LocalPosition();
    EXPECT_NEAR(atRest.x, 0, 0.01f);

    // Pointer places are fractions of the screen, so the drag of 0.3 of its height steers alike at
    // any resolution. The pointer is never lifted, which keeps the player walking through the
    // whole loop.
    const Vector2 size(Screen::Width(), Screen::Height());
    InputFeed::PointerDown(0, size * Vector2(0.5f, 0.3f));
    game.Step(2);
    InputFeed::PointerMove(0, size * Vector2(0.5f, 0.6f));
    float lowest = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        const Quaternion before = pivot->Rotation();
        game.Step();
        // Checked at every frame, so a sudden flip of the pivot fails even if it ends up right.
        // The next check keeps its up direction close to the player's direction from the origin.
        ASSERT_LT(Quat::Angle(before, pivot->Rotation()), 2);
        ASSERT_LT(Angle(pivot->Up(), CurrentLevel().PlayerPosition()), 3);
        lowest = std::min(lowest, pivot->Up().y);
    }
    // An up direction with y below -0.9 lies within about 26 degrees of straight down, so the
    // pivot has truly been carried to the underside of the planet.
    EXPECT_LT(lowest, -0.9f);
    EXPECT_GT(camera->LocalPosition().z, atRest.z + 1);
}

TEST(Level, JoinsItsStillSceneryIntoBatchesWhenSetUpAndLeavesTheRestAlone) {
    TestScene scene;
    const Ref<Level> level = scene.Build<Level>(R"({Level: {batchables: [rocks]}, children: [
        {name: rocks, children: [{name: a, model: {box: 1}}, {name: b, position: [0, 2, 0], model: {box: 1}}]},
        {name: loose, children: [{name: c, model: {box: 1}}, {name: d, position: [0, 2, 0], model: {box: 1}}]}]})");
    // Drops whatever was logged while the scene was being built, before the setup under test.
    scene.TakeErrors();
    level->Setup();
    const Ref<SceneObject> root = level->GetObject();
    const Ref<SceneObject> batch = root->Find("Combined Mesh 1");
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->GetTransform()->Parent(), root->GetTransform());
    // The joined mesh now draws this box, so its own renderer must be off or it would be drawn
    // twice.
    EXPECT_FALSE(root->Find("a")->GetComponent<MeshRenderer>()->Enabled());
    EXPECT_TRUE(root->Find("c")->GetComponent<MeshRenderer>()->Enabled()) << "what is not listed stays as it is";
    // Both rocks fit into one batch, and the loose pair must not have made a second.
    EXPECT_FALSE(root->Find("Combined Mesh 2"));
}
