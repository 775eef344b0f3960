/*
 * Checks how a chain of objectives is read from remote JSON, and how a running game counts,
 * completes and displays its objectives. The first test works on plain data; the ObjectiveChain
 * tests start a TestGame whose remote settings carry a four-step chain, then drive the
 * ObjectiveManager directly. Counts are read back from the save under the index of an objective,
 * so manager and save have to agree on that index. Completing an objective does not make the next
 * one current at once, so tests that go on along the chain wait with RunUntil before they act
 * again.
 */
#include <gtest/gtest.h>

#include "audio_input/controls/controls_manager.h"
#include "characters/npc/npc_data.h"
#include "characters/player/player.h"
#include "engine/scene/transform.h"
#include "persistence/records/objective_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "progression/objectives/objective_data.h"
#include "progression/objectives/objective_manager.h"
#include "progression/objectives/objective_panel.h"
#include "progression/objectives/remote_objective_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/levels/level_manager.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/previews/preview_object.h"
#include "ui/previews/template_preview.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "world/level/level.h"
#include "world/resources/resource_guide.h"

using Objectives::RemoteObjectiveData::ObjectiveImportData;
using Requirement = ObjectiveData::RequirementType;

TEST(RemoteObjectives, ReplaceTheChainKeepingOrderDroppingIndexZeroAndCountingAtLeastOne) {
    const auto remote = Objectives::RemoteObjectiveData::Read(
        R"({"d": [{"lk": "Level1", "X": [{"q": 4, "w": 5, "e": 2, "y": "Level1", "f": 3, "uc": 1, "uci": [7, 8]},
                                         {"q": 0, "w": 3, "i": 9},
                                         {"q": 2, "w": 3, "i": 6, "u": "Pawns/Grunt.asset", "o": 2, "a": 25}]}]})");
    // Fatal, because the next lines index d[0].
    ASSERT_EQ(remote.d.size(), 1u);
    PlanetObjectiveData chain;
    chain.Import(remote.d[0].X);
    // Three records go in and two come out: the one with q 0 is dropped although it carries a
    // count of 9. The others keep the order of the list, 4 before 2, and are not sorted by index.
    ASSERT_EQ(chain.ObjectiveData().size(), 2u);
    const ObjectiveData& gather = chain.ObjectiveData()[0];
    EXPECT_EQ(gather.objectiveIndex, 4);
    EXPECT_EQ(gather.requirementType, Requirement::Gather);
    EXPECT_EQ(gather.requirementResourceType, ResourceType::Rock);
    EXPECT_EQ(gather.requirementAmount, 1) << "an absent count stands for 1";
    EXPECT_TRUE(gather.forceCamera);
    EXPECT_TRUE(gather.unlockConstruction);
    EXPECT_EQ(gather.unlockConstructionIndexes, (std::vector<int>{7, 8}));
    const ObjectiveData& kill = chain.ObjectiveData()[1];
    EXPECT_EQ(kill.requirementAmount, 6);
    EXPECT_EQ(kill.rewardType, ObjectiveData::RewardType::Ticket);
    // The last objective is the one at the end of the list: 2 here, although 4 is the greatest
    // index.
    EXPECT_EQ(chain.GetLastObjectiveIndex(), 2);

    chain.Import({});
    EXPECT_EQ(chain.ObjectiveData().size(), 2u) << "an empty remote list keeps the chain";
}

namespace {

class ObjectiveChain : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests use manager
        // without checking it again.
        ASSERT_TRUE(game.RunUntilStarted());
        manager = ObjectiveManager::I;
        ASSERT_TRUE(manager);
    }

    // Changes when the chain has moved on, not yet when an objective is completed, which makes it
    // the condition to wait for.
    int Current() const { return manager->CurrentObjectiveData().objectiveIndex; }
    // Reads the count saved under the current index, so after a move it answers for the new
    // objective. A test that asks about another objective passes that index itself.
    int Counted() const { return SaveManager::I->Objectives()->GetObjectiveAmount(Current()); }
    // Goes through the saved resources and does not tell the manager, so a count that rises shows
    // that the manager noticed the gain by itself. A negative amount spends wood.
    void AddWood(int amount) const {
        SaveManager::I->Resources()->AddResource(ResourceType::Wood, amount, {.refresh = true});
    }

    // Gather 10 wood, then defeat 2 grunts, then gather 1 rock, then a site that nothing completes here.
    TestGame game{{.remote = R"({"mainMenuActive": 0, "objectivesAutoClaim": 1, "objectiveProgression":
        "{\"d\":[{\"lk\":\"Level1\",\"X\":[{\"q\":1,\"w\":5,\"e\":1,\"i\":10,\"y\":\"Level1\",\"o\":2,\"a\":1},{\"q\":2,\"w\":3,\"u\":\"Pawns/Grunt.asset\",\"i\":2,\"y\":\"Level1\",\"o\":2,\"a\":1},{\"q\":3,\"w\":5,\"e\":2,\"y\":\"Level1\",\"o\":2,\"a\":1},{\"q\":4,\"w\":0,\"r\":639,\"y\":\"Level1\",\"o\":2,\"a\":1}]}]}"})"}};
    // Declared after game and therefore destroyed before it, so the reference does not outlive the
    // game it points into.
    Ref<ObjectiveManager> manager;
};

}  // namespace

// Held wood runs 5, 2, 4, 7 while the count runs 5, 5, 7, 10. The objective asks for 10, so it
// completes with 7 in hand: the count adds up gains and is not the stock.
TEST_F(ObjectiveChain, GatheringCountsTheHeldAmountAndEveryGainButNoSpending) {
    ASSERT_EQ(Current(), 1);
    AddWood(5);
    EXPECT_EQ(Counted(), 5);
    AddWood(-3);
    EXPECT_EQ(Counted(), 5) << "spending does not reduce the count";
    AddWood(2);
    EXPECT_EQ(Counted(), 7) << "the gain from 2 to 4 counts";
    AddWood(3);
    // No claim is requested here; with objectivesAutoClaim set, reaching the amount starts it
    // within the same call.
    EXPECT_TRUE(manager->ClaimRunning());
    ASSERT_TRUE(game.RunUntil([this] { return Current() == 2; }, 5));
}

TEST_F(ObjectiveChain, KillsCountOnlyTheRequiredKindAndOnlyWhileTheObjectiveIsCurrent) {
    manager->EnemyKilled("Grunt");
    // Asked by index 2, since Counted() would answer for objective 1, which is still current.
    EXPECT_EQ(SaveManager::I->Objectives()->GetObjectiveAmount(2), 0) << "not current yet";
    manager->CompleteCurrentObjective();
    ASSERT_TRUE(game.RunUntil([this] { return Current() == 2; }, 5));
    manager->EnemyKilled("Boar");
    EXPECT_EQ(Counted(), 0);
    manager->EnemyKilled("Grunt");
    EXPECT_EQ(Counted(), 1);
    manager->EnemyKilled("Grunt");
    EXPECT_TRUE(manager->ClaimRunning());
    // Falls between the end of the objective and the move to the next one, the moment when a
    // further kill could push the count to 3.
    manager->EnemyKilled("Grunt");
    EXPECT_EQ(SaveManager::I->Objectives()->GetObjectiveAmount(2), 2) << "kills during the claim are not counted";
}

TEST_F(ObjectiveChain, TheGuideArrowOfOneObjectiveLeavesTheTrackingOfTheNextFree) {
    // Three presses give on, off, on. An even number would leave the flag clear, and the camera
    // check further down would then prove nothing about a leftover.
    manager->ToggleTracking();
    manager->ToggleTracking();
    manager->ToggleTracking();  // A tap that brings the guide arrow sets the tracking flag; it is now set.
    manager->CompleteCurrentObjective();
    ASSERT_TRUE(game.RunUntil([this] { return Current() == 2; }, 5));
    manager->CompleteCurrentObjective();
    ASSERT_TRUE(game.RunUntil([this] { return Current() == 3; }, 5));
    manager->CompleteCurrentObjective();
    ASSERT_TRUE(game.RunUntil([this] { return Current() == 4; }, 5));

    // Tracking the beach site turns the camera, which a flag left over would refuse: 1.5 s toward the site, then
    // 0.7 s back toward the player.
    const auto level = LevelManager::CurrentLevel;
    const Vector3 playerUp = level->GetPlayer()->GetTransform()->Up();
    // Evaluated anew at each call, as the override changes while the camera moves. The dot product
    // of two unit directions is the cosine of their angle: 0.99 is about 8 degrees and 0.999 about
    // 2.6.
    const auto lookingUp = [&level] { return level->CustomCameraOverride() * Vec3::UP; };
    manager->ToggleTracking();
    // The checks stand on both sides of each limit: 1.4 s and 1.6 s around the turn at 1.5 s, then
    // 2.1 s and 2.3 s around the end at 2.2 s.
    game.Advance(1.4);
    EXPECT_EQ(level->CameraMode(), LevelCameraMode::ObjectiveTransition);
    EXPECT_LT(Dot(lookingUp(), playerUp), 0.99f) << "the camera still looks at the site";
    EXPECT_FALSE(ControlsManager::I->Enabled()) << "the controls are off while the camera moves";
    game.Advance(0.2);
    EXPECT_GT(Dot(lookingUp(), playerUp), 0.999f) << "after 1.5 s the camera turns back toward the player";
    game.Advance(0.5);
    EXPECT_EQ(level->CameraMode(), LevelCameraMode::ObjectiveTransition);
    EXPECT_FALSE(ControlsManager::I->Enabled());
    game.Advance(0.2);
    EXPECT_EQ(level->CameraMode(), LevelCameraMode::Touch) << "the camera comes back after 1.5 + 0.7 s";
    EXPECT_TRUE(ControlsManager::I->Enabled());
    game.TakeErrors();
}

TEST_F(ObjectiveChain, EveryPressOfTheTrackButtonFlipsTheGuideArrowAlsoAfterItHidByItself) {
    const auto guide = LevelManager::CurrentLevel->GetPlayer()->GetResourceGuide();
    ASSERT_TRUE(guide);
    manager->ToggleTracking();
    // Bringing the arrow takes some time and is waited for, while taking it away is expected at
    // once.
    ASSERT_TRUE(game.RunUntil([&] { return guide->Active(); }, 2)) << "the first press brings the arrow";
    manager->ToggleTracking();
    EXPECT_FALSE(guide->Active());
    manager->ToggleTracking();
    ASSERT_TRUE(game.RunUntil([&] { return guide->Active(); }, 2));
    // The arrow has led the player there and hides by itself: the next press is the one that takes it away.
    guide->Deactivate();
    // The guide was hidden without the manager, whose own state still says on. This press
    // therefore turns tracking off; a toggle based on the visible arrow would bring it back.
    manager->ToggleTracking();
    // An arrow needs a moment to appear, so a check right after the press would pass even if one
    // were on its way.
    game.Step(10);
    EXPECT_FALSE(guide->Active());
    manager->ToggleTracking();
    EXPECT_TRUE(game.RunUntil([&] { return guide->Active(); }, 2));
}

TEST_F(ObjectiveChain, AKillObjectiveShowsTheEnemyAtItsKindsSmallPreviewPose) {
    manager->CompleteCurrentObjective();
    ASSERT_TRUE(game.RunUntil([this] { return Current() == 2; }, 5));
    Asset<NPCData> grunt;
    AssetManager::LoadAsset<NPCData>(
        "Pawns/Grunt.asset", Action<Asset<NPCData>>::Unowned([&grunt](Asset<NPCData> loaded) { grunt = loaded; }),
        true);
    const auto panel = GameUI::I->GetGameplayScreen<GameplayScreen>()->GetObjectivePanel();
    const auto preview = panel->GetObject()->GetComponentInChildren<Qivra::UI::Elements::TemplatePreview>(true);
    ASSERT_TRUE(preview);
    // The asset and the preview model arrive independently, and both are dereferenced below.
    ASSERT_TRUE(game.RunUntil([&] { return grunt && preview->CurrentPreviewObject(); }, 5));
    const Transform& model = *preview->CurrentPreviewObject()->GetTransform();
    const Orientation& pose = grunt->previewOrientationSmall;
    // Local values are compared, so the place of the preview within the panel does not matter.
    EXPECT_TRUE(model.LocalPosition() == pose.Offset());
    EXPECT_TRUE(model.LocalRotation() == pose.Rotation());
    EXPECT_TRUE(model.LocalScale() == pose.Scale());
}
