/*
 * Plays the tile pass on a finished first planet, from switching on through collecting rewards to
 * buying tracks and flying the collected resources across the screen. The fixture builds all sites
 * and raises the tile event, after which the manager counts the completed tiles. Claims are then
 * made through the manager and checked in the pass, resource, skin and pet saves. Derived fixtures
 * change the remote text, which can replace the authored reward tables and product ids.
 */
#include <gtest/gtest.h>

#include "characters/pets/pet.h"
#include "engine/ui/rect_transform.h"
#include "persistence/records/level_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/records/tile_pass_save.h"
#include "persistence/save_manager.h"
#include "progression/tile_pass/tile_pass_collect_pop_ups.h"
#include "progression/tile_pass/tile_pass_manager.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "world/level/level.h"

using Qivra::TilePass::TilePassManager;

namespace {

/// Zori with the pass switched on, its orchard and every other site built.
class TilePassRun : public testing::Test {
protected:
    // Derived fixtures replace this text entirely and so repeat both switches; without
    // tilePassActive the pass would not be switched on for them.
    explicit TilePassRun(std::string remote = R"({"mainMenuActive": 0, "tilePassActive": 1})")
        : game{{.remote = std::move(remote)}} {}

    // The order matters: the pass must be seen inactive before the sites are built, and the game
    // needs time to finish them before the event is raised.
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilStarted());
        ASSERT_FALSE(Manager().Active()) << "the orchard is not built on a new game";
        LevelManager::CurrentLevel->CompleteAllConstructions();
        game.Advance(2);
        // As each tile that finishes growing does.
        EventManager::Events.OnTileUnlocked.Raise();
    }

    /// The game scene's, which a restart renews.
    static TilePassManager& Manager() { return *Qivra::TilePass::TilePassManager::I; }

    TestGame game;
};

}  // namespace

TEST_F(TilePassRun, BuildingTheOrchardSwitchesItOnAndOneClaimCollectsEveryFreeRewardThatIsDue) {
    ASSERT_TRUE(Manager().Active());
    const int tiles = Manager().CompletedTiles();
    // The free steps lie at 2, 3, 5, 6 and 8 tiles, so 8 completed tiles make all five due at
    // once.
    ASSERT_EQ(tiles, 8) << "Zori's ground tiles";
    EXPECT_EQ(Manager().CurrentLevelRewards().Rewards.size(), 5u);
    EXPECT_TRUE(Manager().RewardAvailable());
    TilePassSave& save = *SaveManager::I->GetTilePassSave();
    ResourceSave& resources = *SaveManager::I->Resources();
    const int coins = resources.GetResourceAmount(ResourceType::Coin);
    const int tokens = resources.GetResourceAmount(ResourceType::Token);
    // Counts how often the event is raised: one call that collects five rewards should announce
    // itself once, not five times.
    int collected = 0;
    Manager().OnCollectedRewards.Add(&Manager(), [&collected] { ++collected; });

    Manager().CollectRewards();
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(Manager().RewardAvailable());
    // Claims are stored under the level id and the tile count of the step, not its position in the
    // table.
    for (int step : {2, 3, 5, 6, 8}) EXPECT_TRUE(save.FreeClaimed("Level1", step)) << step;
    EXPECT_FALSE(save.PremiumClaimed("Level1", 2)) << "the premium track is not bought";
    EXPECT_TRUE(SaveManager::I->Skins()->CharacterUnlocked("Dreamer")) << "the last step's skin";
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Coin), coins + 100);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Token), tokens + 5);

    Manager().CollectRewards();
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Coin), coins + 100) << "a claimed reward is not paid again";

    // Buying the premium track makes the premium rewards of the steps reached claimable.
    EXPECT_TRUE(Manager().RecordPurchase("oravine.tilepass.premium.zori"));
    EXPECT_TRUE(save.HasPremium("Level1"));
    // The tracks share the same five steps, and each step carries its own base, premium and
    // legendary reward. Buying a track therefore adds no rows.
    EXPECT_EQ(Manager().CurrentLevelRewards().Rewards.size(), 5u);
    EXPECT_TRUE(Manager().RewardAvailable());
    Manager().CollectRewards();
    EXPECT_TRUE(save.PremiumClaimed("Level1", 3));
    // The free track paid 100 coins and the premium track adds 300. Steps reached before the
    // purchase are paid too, so buying late loses nothing.
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Coin), coins + 400);
}

TEST_F(TilePassRun, TheStoreRecordsATrackOfAnotherPlanetByItsProductId) {
    TilePassSave& save = *SaveManager::I->GetTilePassSave();
    // The player is on Level1, yet the id belongs to Level2's table. The lookup has to search
    // beyond the current level, and it must mark the legendary track without the premium one.
    EXPECT_TRUE(Manager().RecordPurchase("oravine.tilepass.legendary.kessa"));
    EXPECT_TRUE(save.HasLegendary("Level2"));
    EXPECT_FALSE(save.HasPremium("Level2"));
    EXPECT_FALSE(save.HasLegendary("Level1"));
    // An id that belongs to no track returns false, which tells the caller that the purchase was
    // not for the pass.
    EXPECT_FALSE(Manager().RecordPurchase("oravine.tickets.small"));
}

namespace {

class BrokenTilePassRemote : public TilePassRun {
protected:
    // The outer text is valid JSON, so the switches still take effect; just the string inside
    // tilePassRewardOverrides fails to parse.
    BrokenTilePassRemote()
        : TilePassRun(R"({"mainMenuActive": 0, "tilePassActive": 1, "tilePassRewardOverrides": "not json"})") {}
};

}  // namespace

TEST_F(BrokenTilePassRemote, IsLoggedAndTheAuthoredTablesStand) {
    ASSERT_TRUE(Manager().Active());
    const auto errors = game.TakeErrors();
    // Counts matching messages instead of all errors, so unrelated ones do not disturb the result,
    // while a repeated report of the same text would.
    EXPECT_EQ(std::ranges::count_if(
                  errors,
                  [](const std::string& text) { return text.find("Remote text can't be read") != std::string::npos; }),
              1);
    EXPECT_EQ(Manager().CurrentLevelRewards().Rewards.size(), 5u);
    EXPECT_EQ(Manager().CurrentLevelRewards().PremiumIAPKey, "oravine.tilepass.premium.zori");
}

namespace {

class RemoteTilePass : public TilePassRun {
protected:
    // The override is JSON inside a JSON string. The raw literals keep the backslashes for the
    // outer parser to remove, and the compiler joins the four pieces into one text.
    RemoteTilePass()
        : TilePassRun(
              R"({"mainMenuActive": 0, "tilePassActive": 1, "tilePassRewardOverrides": "[{\"LevelId\": \"Level1\", )"
              R"(\"PremiumIapKey\": \"remote.premium\", \"LegendaryIapKey\": \"remote.legendary\", \"TileRewards\": )"
              R"([{\"TileAmount\": 1, \"BaseReward\": {\"Resource\": -1, \"Amount\": 3}, )"
              R"(\"PremiumReward\": {\"PetId\": \"PetSprout\"}, \"LegendaryReward\": {}}]}]"})") {}
};

}  // namespace

TEST_F(RemoteTilePass, ReplacesTheProductIdsAndStepsAndKeepsABrokenRewardAsNone) {
    using Qivra::TilePass::TilePassRewardType;
    ASSERT_TRUE(Manager().Active());
    const auto& table = Manager().CurrentLevelRewards();
    EXPECT_EQ(table.PremiumIAPKey, "remote.premium");
    // The single remote step takes the place of all five authored ones; the two tables are not
    // merged.
    ASSERT_EQ(table.Rewards.size(), 1u);
    // A resource of -1 is read as tickets, so this base reward becomes 3 tickets.
    EXPECT_EQ(table.Rewards[0].baseReward.rewardType, TilePassRewardType::Ticket);
    EXPECT_EQ(table.Rewards[0].baseReward.amount, 3);
    EXPECT_EQ(table.Rewards[0].premiumReward.rewardType, TilePassRewardType::Pet);
    // The empty object names no reward. It becomes None and is logged, while the base and premium
    // rewards of the same step are kept.
    EXPECT_EQ(table.Rewards[0].legendaryReward.rewardType, TilePassRewardType::None);
    const auto errors = game.TakeErrors();
    EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& text) {
        return text.find("Legendary Reward: 1 is broken") != std::string::npos;
    }));
    // The replaced id has to work for purchases as well as for display, and it still leads to
    // Level1.
    EXPECT_TRUE(Manager().RecordPurchase("remote.legendary"));
    EXPECT_TRUE(SaveManager::I->GetTilePassSave()->HasLegendary("Level1"));
}

TEST_F(TilePassRun, AnOwnedSkinOnTheFreeTrackIsPaidAsTokens) {
    // The skin has to be owned before collecting, because the claim decides then whether to unlock
    // it or pay tokens.
    SaveManager::I->Skins()->UnlockCharacter("Dreamer", false, false);
    ResourceSave& resources = *SaveManager::I->Resources();
    const int tokens = resources.GetResourceAmount(ResourceType::Token);
    Manager().CollectRewards();
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Token), tokens + 5 + 5)
        << "the track's own 5 tokens and 5 for the skin the player has";
}

TEST_F(TilePassRun, ALegendaryPetTakesThePlaceOfThePetThatFollowsThePlayer) {
    PetSave& pets = *SaveManager::I->GetPetSave();
    Level& level = *LevelManager::CurrentLevel;
    // Puts a different pet beside the player first, so the reward has one to replace.
    pets.UnlockPet("PetCloudy", true);
    level.UpdatePet();
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(level.GetPet()); }));

    ASSERT_TRUE(Manager().RecordPurchase("oravine.tilepass.legendary.zori"));
    Manager().CollectRewards();
    // Gives the level time to swap the pets before they are counted.
    game.Advance(0.5);
    EXPECT_EQ(pets.CurrentPetId(), "PetSprout");
    // The search includes inactive objects, so an old pet that was merely hidden would make the
    // count 2.
    EXPECT_EQ(level.GetComponentsInChildren<Pets::Pet>(true).size(), 1u);
}

TEST_F(TilePassRun, TheCollectPopupFliesItsResourcesFromWhereItStandsOnTheScreen) {
    using namespace Qivra::TilePass;
    // The rewards go straight to the popup, with no claim behind them. The ticket entry has no
    // resource type, as its reward type already says what is paid.
    const std::vector<TilePassReward> rewards{{TilePassRewardType::Resource, nullptr, nullptr, ResourceType::Coin, 40},
                                              {TilePassRewardType::Ticket, nullptr, nullptr, ResourceType::None, 3}};
    // The action runs later, when the popup's turn comes, so it captures its own copy of the
    // rewards.
    GameUI::I->popPopUpManager->AddPopUpToSequence(
        PopUpType::TilePassCollectPopUp, 0.1f,
        Action<Ref<PopUp>>::Unowned([rewards](Ref<PopUp> popUp) { popUp.As<TilePassCollectPopUp>()->Setup(rewards); }));
    ASSERT_TRUE(game.RunUntil(
        [] {
            const auto popUp = GameUI::I->popPopUpManager->Find(PopUpType::TilePassCollectPopUp);
            if (popUp && popUp->Opened()) return true;
            // What the finished planet announces comes first.
            for (const auto& [type, other] : GameUI::I->popPopUpManager->PopUps()) {
                // The condition changes the state it waits on: closing whatever is open lets the
                // sequence move on to the collect popup.
                if (other->Opened()) other->Close();
            }
            return false;
        },
        10));
    game.Advance(0.5f);
    const auto popUp = GameUI::I->popPopUpManager->Find(PopUpType::TilePassCollectPopUp);
    // Read before Close(), while the popup still stands in place, and converted to canvas
    // coordinates so that it can be compared with the particles' local positions.
    const Vector2 from = GameUI::I->InterfaceToCanvas(popUp->GetTransform()->Position());
    popUp->Close();
    // A short step: long enough for the particles to launch, but too short for them to travel far
    // from their start.
    game.Advance(0.02f);
    const Ref<Transform> holder = GameUI::I->GetObject()->Find("particleHolder")->GetTransform();
    int launched = 0;
    for (int i = 0; i < holder->ChildCount(); ++i) {
        const auto particle = holder->Child(i);
        // Inactive children of the holder are not in flight, and their positions say nothing about
        // the launch.
        if (!particle->GetObject()->IsActive()) continue;
        ++launched;
        // Each drifts a little from where it starts before it flies to the counter.
        const Vector3 at = particle->LocalPosition();
        EXPECT_LT(Magnitude(Vector2{at.x, at.y} - from), 60.0f);
    }
    // Without this, a popup that launched nothing would pass, since the loop would have checked no
    // particle.
    EXPECT_GT(launched, 0);
}
