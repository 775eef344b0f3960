/*
 * Checks the life of a resource node: what hits pay, which tools it accepts, how it wears down,
 * regrows, loads from its save record and sways in view of the camera. The fixture fixes the
 * numbers of the wood data and the player's damage, so that payouts can be worked out by hand.
 * Tests place oaks by save index, hit them through Chop and read the stock, the visible parts or
 * the raised events. The wood data is shared by all the oaks, so a test that changes it affects
 * nodes placed before as well as after.
 */
#include "world/resources/resource.h"

#include <cstring>

#include "characters/attributes/pawn_attributes.h"
#include "characters/effects/effect_records.h"
#include "characters/effects/pawn_effects.h"
#include "engine/data/data_node.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/date_ext.h"
#include "persistence/records/level_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/local_services.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/repositories/tool_repository.h"
#include "support/game/world_game.h"
#include "ui/widgets/info_popup.h"
#include "world/conditions/resources_gathered_event.h"
#include "world/pickups/pickup_object.h"
#include "world/planet/planet.h"
#include "world/resources/resource_guide.h"
#include "world/resources/resource_ui.h"

namespace {

class ResourceNode : public WorldGame {
protected:
    void SetUp() override {
        WorldGame::SetUp();
        using Pawns::Attributes::AttributeModifierType;
        // The modifier adds whatever the player lacks to reach a damage of 3. Against a health of
        // 10 a node then takes four hits, of 3, 3, 3 and 1.
        const auto missing = static_cast<float>(3 - player->Attributes()->Damage().Value());
        player->Attributes()->Add(
            "test", Pawns::Attributes::AttributeModifier{AttributeModifierType::Damage, {}, RangeF(missing)});
        axe->type = ToolType::Axe;
        wood = Assets::Find<ResourceData>("LevelResources/ResourceDataWood.asset");
        // The copy must be taken before the changes below, since TearDown writes it back over the
        // shared asset.
        authored = *wood;
        wood->health = RangeF(10);
        wood->regenerationRate = RangeF(10);
        wood->resourcesPerDamage = RangeF(0.5f);
    }

    /// The loaded content outlives a game, so that what a test changes in it is put back for the next.
    void TearDown() override { *wood = *authored; }

    // The index picks the save record, so two oaks in one test need different ones to be
    // independent.
    Ref<Resource> Oak(int index = 1) {
        return Place<Resource>(fmt::format("{{use: elements/resources/oak, with: {{index: {}}}}}", index));
    }
    static int Stock() { return SaveManager::I->Resources()->GetResourceAmount(ResourceType::Wood); }
    /// What each of so many hits pays.
    std::vector<int> Chop(Ref<Resource> node, int hits) {
        // Each entry is the change in stock over a single hit, so a hit that pays nothing shows up
        // as 0.
        std::vector<int> paid;
        for (int hit = 0; hit < hits; ++hit) {
            const int before = Stock();
            node->Gather(player, axe, false);
            paid.push_back(Stock() - before);
        }
        return paid;
    }
    // Writes a used or damaged state before the node is placed. The end time is counted from now,
    // so a negative number of seconds means that regrowing is already over.
    static void Store(int index, float health, double secondsLeft) {
        SaveManager::I->CurrentLevel()->GetLevelResourceSaveData(index, health);
        SaveManager::I->CurrentLevel()->SetLevelResourceSaveData(index, 10, DateTimeExt::LocalSeconds() + secondsLeft,
                                                                 health, true);
    }
    static bool Shows(Ref<Resource> node, std::string_view part) { return node->GetObject()->Find(part)->IsActive(); }

    // Tests change the type and the golden flag of this tool between hits; the next test gets a
    // new one.
    Shared<Resource::ToolEntity> axe = MakeShared<Resource::ToolEntity>();
    Asset<ResourceData> wood;
    std::optional<ResourceData> authored;
};

TEST_F(ResourceNode, CarriesFractionsPaysAtLeastOneAtTheEndAndNothingAfterIt) {
    const Ref<Resource> oak = Oak();
    int gathered = 0;
    oak->OnGathered().Add(oak, [&] { ++gathered; });
    // At 0.5 per damage, a hit of 3 is worth 1.5: it pays 1 and carries 0.5, the next pays 2, the
    // third 1 again. The last takes the remaining 1 health, worth 0.5, which with the carried half
    // makes 1. The fifth hits a used-up node.
    EXPECT_EQ(Chop(oak, 5), (std::vector{1, 2, 1, 1, 0}));
    oak->DamageByPet(player, 1);
    EXPECT_EQ(Stock(), 5);
    EXPECT_EQ(gathered, 1);

    // Now the whole node is worth only 10 * 0.05 = 0.5, so nothing reaches a full piece, and the
    // last hit still pays the minimum of one.
    wood->resourcesPerDamage = RangeF(0.05f);
    EXPECT_EQ(Chop(Oak(2), 4), (std::vector{0, 0, 0, 1}));
}

TEST_F(ResourceNode, APetsShareIsReportedWithTheHoldingBeforeIt) {
    SaveManager::I->Resources()->AddResource(ResourceType::Wood, 7, {});
    Oak()->DamageByPet(player, 4);
    const int paid = Stock() - 7;
    // Without a payment the report looked up below would prove nothing.
    ASSERT_GE(paid, 1);
    const Parsed<DataNode> report = ParseJson(game.Services().analytics.Last("resource_movement"));
    // The report nests its details as JSON text inside the field, so they are matched as a
    // substring. The total is 7, the stock before the pet's share was added.
    EXPECT_THAT(
        (*report)["text1"].Text(),
        testing::HasSubstr(fmt::format(R"("amount":{},"totalAmount":7,"source":"GameplayScreen_PetFarming")", paid)));
}

TEST_F(ResourceNode, ThrowsAtMostFivePiecesButLabelsTheWholeAmount) {
    axe->isGolden = true;  // All ten health in one hit, with the carried drop doubled.
    int index = 0;
    // Ten health at 0.15 is 1.5, doubled 3; rounding before doubling would give 2. At 0.6 it is 6,
    // doubled 12, of which five pieces fly while the label says +12.
    for (const auto& [perDamage, pieces, label] : {std::tuple{0.15f, 3, "+3"}, {0.6f, 5, "+12"}}) {
        wood->resourcesPerDamage = RangeF(perDamage);
        const std::vector<Ref<PickupObject>> before = Scenes::FindComponents<PickupObject>();
        Oak(++index)->Gather(player, axe, false);
        game.Advance(0.2);

        std::vector<Ref<PickupObject>> flying = Scenes::FindComponents<PickupObject>();
        // Pieces that were in the scene before the hit are taken out, so only those thrown by this
        // one are counted.
        std::erase_if(flying, [&](const auto& piece) { return std::ranges::find(before, piece) != before.end(); });
        EXPECT_EQ(std::ssize(flying), pieces) << label;
        const auto labels = Scenes::FindComponents<InfoPopup>();
        EXPECT_TRUE(std::ranges::any_of(labels, [&](const Ref<InfoPopup>& popup) {
            return popup->GetComponentInChildren<Text>()->PlainText() == label;
        })) << label;
        game.Advance(1.5);
    }
}

TEST_F(ResourceNode, RefusesWrongAndWeakToolsButNotAGoldenOne) {
    wood->requiredToolLevel = 1;
    const Ref<Resource> oak = Oak();
    int upgradesNeeded = 0;
    EventManager::Events.OnToolUpgradeNeeded.Add(oak, [&] { ++upgradesNeeded; });
    Chop(oak, 1);
    axe->type = ToolType::Pickaxe;
    Chop(oak, 1);
    game.Advance(0.2);
    // Neither hit takes any health, and the two raise a single request for an upgrade between
    // them: the wrong kind of tool is refused in another way than the weak one.
    EXPECT_EQ(oak->HealthCurrent(), 10);
    EXPECT_EQ(upgradesNeeded, 1);

    axe->type = ToolType::Axe;
    axe->isGolden = true;
    // The required level is still 1, but the golden axe takes all ten health at once: 10 * 0.5 =
    // 5, doubled to 10.
    EXPECT_EQ(Chop(oak, 1), std::vector{10});
    EXPECT_TRUE(oak->UsedUp());
}

TEST_F(ResourceNode, RoundsASmallGatherBonusUpToOne) {
    player->Effects()->Add(Assets::Find<EffectRecords::EffectRecord>("EffectRecords/GatherIncreaseWood.asset"));
    game.Advance(0.2);
    // Without the effect these two hits pay 1 and 2. A bonus worth less than a whole piece still
    // adds one to each.
    EXPECT_EQ(Chop(Oak(), 2), (std::vector{2, 3}));
}

TEST_F(ResourceNode, WearsDownByStagesAndRegrowsFromTheFirstHitEvenWhileSwitchedOff) {
    const Ref<Resource> oak = Oak();
    Chop(oak, 1);
    EXPECT_TRUE(Shows(oak, "stage1"));
    EXPECT_FALSE(Shows(oak, "stage0"));
    // These six seconds tell the two possible starting points apart. Regrowing takes 10 from the
    // first hit: 6 + 3.5 = 9.5 is too early and 11.5 is enough, while counted from the last hit
    // only 5.5 would have passed.
    game.Advance(6);
    Chop(oak, 3);
    EXPECT_TRUE(Shows(oak, "stump"));
    // The node is off for the rest of the test, so its recovery cannot depend on its being active.
    oak->SetActive(false);
    game.Advance(3.5);
    EXPECT_TRUE(oak->UsedUp());
    game.Advance(2);
    EXPECT_EQ(oak->HealthCurrent(), 10);
    EXPECT_TRUE(Shows(oak, "stage0"));
    EXPECT_FALSE(Shows(oak, "stump"));
}

TEST_F(ResourceNode, LoadsByItsSavedEndTime) {
    Store(1, 0, 4.5);
    Store(2, 0, -1);
    Store(3, 0, -1);
    const Ref<Resource> waiting = Oak(1);
    const Ref<Text> label = waiting->GetComponentInChildren<Text>(true);
    EXPECT_TRUE(waiting->UsedUp());
    // A little under 4.5 seconds are left, and the label rounds down to whole seconds.
    EXPECT_EQ(label->PlainText(), "0:04");
    EXPECT_EQ(Oak(2)->HealthCurrent(), 10);
    // The rate is changed before the third oak is placed, as that is when it decides. Its end time
    // has passed just like that of the second, yet it stays used up.
    wood->regenerationRate = RangeF(0);
    EXPECT_TRUE(Oak(3)->UsedUp()) << "a kind that does not regrow";

    // The largest unit sets the form: 90 seconds are 1:30, 3725 are one hour, two minutes and five
    // seconds, and 26 hours are cut down to whole days.
    for (const auto& [seconds, text] : {std::pair{90.0f, "1:30"}, {3725.0f, "1:02:05"}, {26 * 3600.0f, "1 day"}}) {
        waiting->GetComponentInChildren<ResourceUI>()->UpdateTimer(seconds);
        EXPECT_EQ(label->PlainText(), text);
    }
}

TEST_F(ResourceNode, ANodeThatHasNotLoadedDoesNotCountAsGathered) {
    Store(1, 0, 9);
    const Ref<SceneObject> grove = Place(R"(
        ResourcesGatheredEvent:
          resources: [a, b]
          gatherEvents: [{gatherPercent: 0.5, onGatherChanged: [half.SetActive(true)]}]
          resourcesGatheredEvent: [all.SetActive(true)]
        children:
          - {name: a, use: elements/resources/oak, with: {index: 1, onGathered: [parent.CheckAllGathered]}}
          - {name: b, use: elements/resources/oak, with: {index: 2, onGathered: [parent.CheckAllGathered]}}
          - {name: half, active: false}
          - {name: all, active: false}
    )");
    // Node a loads used up, which is one of two and reaches the share of 0.5. If b counted before
    // it had loaded, the event for all would have been raised here too.
    EXPECT_TRUE(grove->Find("half")->IsActive());
    EXPECT_FALSE(grove->Find("all")->IsActive());
    // Four hits use up b, 3 + 3 + 3 + 1 = 10, and its own event then completes the set.
    Chop(grove->Find("b")->GetComponent<Resource>(), 4);
    EXPECT_TRUE(grove->Find("all")->IsActive());
}

TEST_F(ResourceNode, TheGuideHidesWithoutASourceButStaysOnAFixedPoint) {
    const Ref<ResourceGuide> guide = player->GetResourceGuide();
    guide->Activate(player->SkinTransform(), wood);
    EXPECT_TRUE(guide->Active());
    // The guide is active straight after the call even with no wood in the level; it hides only
    // when it has looked for a source and found none.
    game.Advance(0.3);
    EXPECT_FALSE(guide->Active());

    guide->SetTargetPosition(player->GetTransform()->TransformPoint({1, 0, 0}));
    // The point is set first and the resource is left empty, so there is no source to search for.
    // The guide then stays and faces the point one unit to the player's right.
    guide->Activate(player->SkinTransform(), Asset<ResourceData>());
    game.Advance(0.3);
    EXPECT_TRUE(guide->Active());
    EXPECT_GT(Dot(guide->GetTransform()->Forward(), player->GetTransform()->Right()), 0.99f);
}

// Only what the camera can see needs to move; a node on the far side of the planet keeps time, and sways in step with
// the others as soon as it comes into view.
TEST_F(ResourceNode, SwaysWhereTheCameraSeesItAndInStepWithTheRest) {
    const Ref<Resource> seen = Oak(1);
    const Ref<Resource> hidden = Oak(2);
    const auto sway = [](Ref<Resource> node) {
        return node->GetObject()->Find("content")->GetTransform()->LocalRotation();
    };
    const Vector3 centre = LevelManager::CurrentLevel->GetPlanet()->GetTransform()->Position();
    const Ref<Transform> far = hidden->GetTransform();
    const Vector3 nearPosition = far->Position();
    const Quaternion nearRotation = far->Rotation();
    // Mirrors the node through the centre of the planet and turns it by half a circle, so that it
    // stands upright on the far side.
    far->SetPose(centre - (nearPosition - centre), Quat::AngleAxis(180, far->Right()) * nearRotation);

    game.Advance(1.3f);
    EXPECT_GT(Quat::Angle(sway(seen), Quaternion{1, 0, 0, 0}), 0.5f);
    // Compared exactly, not within a tolerance: out of view the content must not have been turned
    // at all.
    EXPECT_EQ(sway(hidden), (Quaternion{1, 0, 0, 0}));

    far->SetPose(nearPosition, nearRotation);
    game.Advance(0.5f);
    // The sway follows a common clock. Had the hidden node gone on from where it stopped, it would
    // lag 1.3 seconds behind.
    EXPECT_LT(Quat::Angle(sway(seen), sway(hidden)), 0.01f);
}

// With the camera held still, what it saw of a node is kept; it holds only while the node, its layer and the camera
// stay as they were, and a node put back on a layer that the camera draws sways again. Each content turns from its own
// turn: one tilted otherwise keeps its tilt.
TEST_F(ResourceNode, KeepsWhatAStillCameraSawOnlyWhileTheNodeAndItsLayerStay) {
    const Ref<Resource> moved = Oak(1);
    const Ref<Resource> relayered = Oak(2);
    const Ref<Resource> tilted = Oak(3);
    const auto content = [](Ref<Resource> node) { return node->GetObject()->Find("content")->GetTransform(); };
    // Set before any time has passed, so that this is the turn the sway starts from.
    content(tilted)->SetLocalEulerAngles({10, 20, 0});
    const auto sways = [&](Ref<Resource> node) {
        const Quaternion before = content(node)->LocalRotation();
        game.Advance(0.1f);
        const Quaternion after = content(node)->LocalRotation();
        return std::memcmp(&after, &before, sizeof after) != 0;  // By the bits: `!=` allows for rounding.
    };
    // Long enough for the camera to come to rest behind the player.
    game.Advance(12);
    for (const Ref<Resource>& node : {moved, relayered, tilted}) EXPECT_TRUE(sways(node)) << node->Name();
    const Vector3 tilt = content(tilted)->LocalEulerAngles();
    EXPECT_NEAR(tilt.x, 10, 0.01f);
    EXPECT_NEAR(tilt.y, 20, 0.01f);
    // The sway turns about z alone. That leaves x and y at 10 and 20, and the z angle by itself
    // equals the whole turn of an untilted node at the same moment.
    EXPECT_NEAR(Quat::Angle(Quat::Euler({0, 0, tilt.z}), content(moved)->LocalRotation()), 0, 0.01f);

    const Vector3 centre = LevelManager::CurrentLevel->GetPlanet()->GetTransform()->Position();
    const Ref<Transform> far = moved->GetTransform();
    // The camera and the layer stay the same here; only the node's own pose can tell that what was
    // seen no longer holds.
    far->SetPose(centre - (far->Position() - centre), Quat::AngleAxis(180, far->Right()) * far->Rotation());
    // The reverse case: the node stays in place, but on a layer that the camera does not draw.
    relayered->GetObject()->SetLayer(Layers::Index("UIPreview"));
    // One out of sight is looked at again every fifteen frames.
    game.Advance(1);
    EXPECT_FALSE(sways(moved));
    EXPECT_FALSE(sways(relayered));
    EXPECT_TRUE(sways(tilted));
    // Put back, it sways again from its next look on, within the fifteen frames.
    relayered->GetObject()->SetLayer(tilted->GetObject()->Layer());
    game.Advance(0.25f);
    EXPECT_TRUE(sways(relayered));

    // Cameras that no longer draw its layer do not see it.
    for (Camera* camera : Camera::Active()) camera->cullingMask = LayerMask::Only(Layers::Index("UIPreview"));
    game.Advance(1);
    EXPECT_FALSE(sways(tilted));
}

}  // namespace
