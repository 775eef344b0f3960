/*
 * Checks the prestige rules from the experience curve up to rewards, skills and the collect popup
 * in a running game. The save is the shared state: it holds experience, claim flags and skill
 * counts, and tests change it through AddPrestige, AddSkill or by writing the flags, then look at
 * what the reward table and the player make of it. Some tests load the shipped track, while others
 * call UseTrack first to install a small one with round numbers. Several lookups answer through
 * callbacks, after which the tests let game time pass before they read the answer.
 */
#include <gtest/gtest.h>

#include "characters/attributes/pawn_attributes.h"
#include "characters/equipment/tool_data.h"
#include "characters/player/player.h"
#include "engine/data/json.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/prestige/player_prestige.h"
#include "progression/prestige/prestige.h"
#include "progression/prestige/prestige_decrease_tracker.h"
#include "progression/prestige/prestige_rewards_data.h"
#include "progression/prestige/prestige_skill_repository.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_manager.h"
#include "shell/repositories/repository_collection.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "world/level/level.h"

using Data::PrestigeRewards::PrestigeRewardsData;

TEST(PrestigeBands, FollowTheLevelCurveWithItsMixedPrecision) {
    // Each entry is the cost of one level, not a total. The running sums 30, 70, 130, 200 and 290
    // are where levels 1 to 5 begin, and other tests below rely on them.
    const int expected[] = {30,  40,  60,  70,  90,  120, 150, 200, 240, 300, 360, 430, 500, 580, 650,
                            710, 770, 810, 860, 890, 920, 940, 950, 970, 980, 980, 990, 990, 1000};
    for (int level = 0; level < static_cast<int>(std::size(expected)); ++level) {
        EXPECT_EQ(Prestige::GetPrestigeLevelExperience(level), expected[level]) << level;
    }
    // Level 60 lies far past the last entry, level 28, and the cost stays at the same 1000.
    EXPECT_EQ(Prestige::GetPrestigeLevelExperience(60), 1000);
}

namespace {

/// Three levels: the first with its reward only, the second at 30 and the third with intermediates at 60 and 80
/// and its level reward, a skill, at 100.
constexpr char TRACK[] = R"({"prestigeRewards": [
  {"lr": {"pe": 0, "il": true, "fr": {"rt": 3, "a": 5}}},
  {"bp": 1, "ir": [{"pe": 10, "fr": {"rt": 7, "a": 5}, "pr": {"rt": 7, "a": 10}}], "lr": {"pe": 30, "il": true, "fr": {"rt": 9, "a": 2}}},
  {"bp": 1, "ir": [{"pe": 60, "fr": {"rt": 4, "k": "Strong"}, "pr": {"rt": 3, "a": 1}},
                   {"pe": 80, "fr": {"rt": 4, "k": "Strong"}, "pr": {"rt": 3, "a": 1}}],
   "lr": {"pe": 100, "il": true, "fr": {"rt": 4, "k": "Strong"}}}]})";

class PrestigeGame : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.RunUntilStarted());
        save = SaveManager::I->Prestige();
    }

    /// The test track in place of the shipped one.
    Asset<PrestigeRewardsData> UseTrack() {
        // The track has to travel as a string inside another JSON object, so its quotes are
        // escaped and its line breaks, which a JSON string may not contain, are dropped: {"pe": 0}
        // becomes {\"pe\": 0}. Backslashes are not escaped, so TRACK must not contain any.
        std::string escaped;
        for (const char c : std::string_view(TRACK)) {
            if (c == '"') escaped += '\\';
            if (c != '\n') escaped += c;
        }
        auto parsed = Json::Read<PrestigeRewardsData>("{\"rewardJSON\": \"" + escaped + "\"}");
        EXPECT_TRUE(parsed) << parsed.error;
        auto table = MakeShared<PrestigeRewardsData>(std::move(*parsed));
        // The rewards are parsed before the table is installed, and Initialize runs once it stands
        // in Assets(). Tests call UseTrack before they index the claim flags by level of this
        // track.
        table->ParseRewardsJSON();
        AssetManager::Assets().prestigeRewardsData = table;
        table->Initialize();
        return table;
    }

    // A key that was never granted and one with a count of 0 both give 0. Several grants of one
    // skill share a single entry, so the count is read instead of the number of entries.
    int SkillCount(const std::string& key) const {
        for (const auto& skill : save->PrestigeSkills()) {
            if (skill->key == key) return skill->count;
        }
        return 0;
    }

    // Strong is listed twice on purpose: the second record, Health with 99, has to lose against
    // the first. Strong's 10 is a percentage, shown as 10% and applied as 0.1, while Tough's 2.5
    // is a plain amount.
    TestGame game{{.remote = R"({"mainMenuActive": 0,
        "prestigeSkillsRewards": "[{\"k\":\"Strong\",\"mt\":0,\"mid\":\"Damage\",\"vt\":1,\"v\":10},{\"k\":\"Tough\",\"mt\":0,\"mid\":\"Health\",\"vt\":0,\"v\":2.5},{\"k\":\"Strong\",\"mt\":0,\"mid\":\"Health\",\"vt\":0,\"v\":99}]"})"}};
    Shared<PrestigeSave> save;
};

}  // namespace

TEST_F(PrestigeGame, LevelsOneToFiveBeginAtTheirBands) {
    // The pairs sit on the edges of the bands, such as 29 and 30, 69 and 70, 199 and 200, so a
    // limit that is off by one fails.
    for (const auto& [total, level] :
         {std::pair{29, 0}, {30, 1}, {69, 1}, {70, 2}, {130, 3}, {199, 3}, {200, 4}, {290, 5}}) {
        // AddPrestige takes a difference, so the target total is turned into one: from 29 to 30
        // adds 1.
        save->AddPrestige(total - save->PrestigeExperience(), false);
        EXPECT_EQ(save->PrestigeLevel(), level) << total;
    }
    // From 290 this would lead to -710; the total stops at 0 and the level follows it down.
    save->AddPrestige(-1000, false);
    EXPECT_EQ(save->PrestigeExperience(), 0) << "experience never falls below 0";
    EXPECT_EQ(save->PrestigeLevel(), 0);
    game.TakeErrors();
}

TEST_F(PrestigeGame, RoomsFollowTheLevelButTheDynamicPortalStaysOpen) {
    // Moves by whole bands until the level fits. Going up it adds the cost of the current level, 0
    // to 30 to 70; going down it subtracts the cost of the level below, so 70 at level 2 loses 40
    // and lands on 30 at level 1. Each step changes the level, so both loops end.
    const auto reach = [this](int level) {
        while (save->PrestigeLevel() < level)
            save->AddPrestige(Prestige::GetPrestigeLevelExperience(save->PrestigeLevel()), false);
        while (save->PrestigeLevel() > level)
            save->AddPrestige(-Prestige::GetPrestigeLevelExperience(save->PrestigeLevel() - 1), false);
    };
    // The order of the visits matters: level 2 is seen first on the way up, with the portal
    // closed, and again after level 20, with the portal open. Only the history differs between the
    // two.
    reach(2);
    EXPECT_TRUE(Prestige::PlayerHubUnlocked());
    EXPECT_FALSE(Prestige::HubRefineriesUnlocked());
    EXPECT_FALSE(Prestige::DynamicPortalUnlocked());
    reach(3);
    EXPECT_TRUE(Prestige::HubRefineriesUnlocked());
    EXPECT_FALSE(Prestige::HubArmoryUnlocked());
    EXPECT_TRUE(Prestige::DynamicPortalUnlocked());
    reach(4);
    EXPECT_TRUE(Prestige::HubArmoryUnlocked());
    EXPECT_FALSE(Prestige::HubStableUnlocked());
    // The stable is merely bracketed, closed at 4 and open at 20; the exact level is not pinned
    // here.
    reach(20);
    EXPECT_TRUE(Prestige::HubStableUnlocked());
    reach(2);
    EXPECT_FALSE(Prestige::HubRefineriesUnlocked()) << "a room closes again below its level";
    EXPECT_TRUE(Prestige::DynamicPortalUnlocked()) << "the highest level reached keeps the portal open";
    game.TakeErrors();
}

TEST_F(PrestigeGame, TheShippedTrackHasItsBandsAndFiveRewardsAfterTheFirstLevel) {
    bool loaded = false;
    AssetManager::Assets().LoadPrestigeRewards(Action<>::Unowned([&loaded] { loaded = true; }));
    ASSERT_TRUE(game.RunUntil([&loaded] { return loaded; }, 5));
    const auto& table = AssetManager::Assets().prestigeRewardsData;
    // Fatal, because the loop below indexes the first six levels.
    ASSERT_GE(table->LevelCount(), 21);
    // These are the running sums of the level costs 30, 40, 60, 70 and 90. The track data repeats
    // what the curve computes, so a change to one has to be made in the other too.
    const int begins[] = {0, 30, 70, 130, 200, 290};
    for (int level = 0; level < static_cast<int>(std::size(begins)); ++level) {
        EXPECT_EQ(table->PrestigeRewards()[level].LevelReward().PrestigeExpRequired(), begins[level]) << level;
    }
    EXPECT_TRUE(table->PrestigeRewards()[0].IntermediateRewards().empty());
    for (int level = 1; level < table->LevelCount(); ++level) {
        EXPECT_EQ(table->PrestigeRewards()[level].IntermediateRewards().size(), 5u) << level;
    }
    // The save keeps one claim entry per level of the track, which lets both be indexed by the
    // same level.
    EXPECT_EQ(save->PrestigeRewardProgression().size(), static_cast<std::size_t>(table->LevelCount()));
    // The three results fit the first level reward that is not below the amount: 0 gives level 0,
    // 31 gives level 2 at 70. An amount beyond the track gives LevelCount, one past the last valid
    // index, so a caller has to check it before indexing.
    EXPECT_EQ(table->CalculateIndex(0), 0);
    EXPECT_EQ(table->CalculateIndex(31), 2);
    EXPECT_EQ(table->CalculateIndex(1'000'000), table->LevelCount());
    game.TakeErrors();
}

TEST_F(PrestigeGame, AFallWithdrawsWhatItNoLongerCoversAndStopsAtTheFirstRewardStillCovered) {
    const auto table = UseTrack();
    // Not called again below: its part comes from being alive while AddPrestige lowers the
    // experience, so it is created before the falls.
    PrestigeDecreaseTracker tracker;
    // A reference into the save, so the checks after each fall see the flags as the withdrawal
    // left them.
    auto& claims = save->PrestigeRewardProgression();
    for (auto& level : claims) {
        level.rewardClaimed = true;
        std::fill(level.freeIntermediateClaimed.begin(), level.freeIntermediateClaimed.end(), true);
        std::fill(level.paidIntermediateClaimed.begin(), level.paidIntermediateClaimed.end(), true);
    }
    // Levels 1 and 2 were claimed: the free tile, the two skills of level 2 and its skill level reward.
    const Ref<Player> player = LevelManager::CurrentLevel->GetPlayer();
    const auto applied = [&player] { return player->Prestige()->Attributes().size(); };
    // Writing the flags grants nothing by itself, so the player still has no skills here. The two
    // skills the test needs are handed out through GiveReward.
    ASSERT_EQ(applied(), 0u);
    // Both rewards give Strong, one from the level reward at 100 and one from the intermediate
    // reward at 80, which makes the count 2.
    table->PrestigeRewards()[2].LevelReward().FreeReward().GiveReward();
    table->PrestigeRewards()[2].IntermediateRewards()[1].FreeReward().GiveReward();
    ASSERT_EQ(SkillCount("Strong"), 2);
    EXPECT_EQ(applied(), 2u) << "the player wears both claimed skills";
    save->AddPrestige(100, false);

    save->AddPrestige(-30, false);  // 70: level 2's reward at 100 and its 80 are no longer covered, its 60 is.
    EXPECT_FALSE(claims[2].rewardClaimed) << "a skill is taken back";
    EXPECT_EQ(SkillCount("Strong"), 1);
    EXPECT_EQ(applied(), 1u) << "the player loses the skill taken back and keeps the one still covered";
    // Index 1 is the reward at 80. It stays claimed at 70 experience because the walk meets the
    // covered reward at 60 first and leaves the level there.
    EXPECT_TRUE(claims[2].freeIntermediateClaimed[1]) << "the walk left level 2 at the reward still covered";
    EXPECT_TRUE(claims[1].rewardClaimed) << "level 1's reward at 30 is covered, and ends the walk";
    EXPECT_TRUE(claims[1].freeIntermediateClaimed[0]);

    save->AddPrestige(-50, false);  // 20: level 1's tile at 30 cannot be withdrawn; its speed-ups at 10 are covered.
    EXPECT_TRUE(claims[1].rewardClaimed) << "a tile stays claimed";
    game.TakeErrors();
}

TEST_F(PrestigeGame, RefinerySpeedIsTheSumOfTheClaimedSpeedRewardsAndNeverFallsBelowZero) {
    const auto table = UseTrack();
    auto& claims = save->PrestigeRewardProgression();
    claims[1].freeIntermediateClaimed[0] = true;
    claims[1].paidIntermediateClaimed[0] = true;
    // A value that cannot come from the claims: 5 from the free and 10 from the paid reward make
    // 15. Getting 15 shows that the sum replaces the old value and is not added to it.
    save->SetRefinerySpeedUpgrade(99);
    table->RecalculateRefineryUpgrades();
    EXPECT_EQ(save->RefinerySpeedUpgrade(), 15);

    // Withdrawing the paid 10 from 3 would give -7; the result is held at 0, and the withdrawal
    // still reports success.
    save->SetRefinerySpeedUpgrade(3);
    EXPECT_TRUE(table->PrestigeRewards()[1].IntermediateRewards()[0].WithdrawPaidReward());
    EXPECT_EQ(save->RefinerySpeedUpgrade(), 0);
    game.TakeErrors();
}

TEST_F(PrestigeGame, SkillsKeepTheirShownValueAndStackOnThePlayerPerCount) {
    auto& repository = *AssetManager::Repositories().prestigeSkill;
    // Comes first so that the list holds what was recorded since the start. The whole list is
    // compared, so a second, unexpected error would fail here too.
    EXPECT_EQ(game.TakeErrors(), std::vector<std::string>{"Duplicate remote found: Strong"});
    EXPECT_EQ(repository.Remotes().at("Strong").mid, "Damage") << "the first record of a key stays";

    Shared<PrestigeSkillEntity> strong, tough;
    repository.Get("Strong",
                   Action<Shared<PrestigeSkillEntity>>::Unowned([&](Shared<PrestigeSkillEntity> e) { strong = e; }));
    repository.Get("Tough",
                   Action<Shared<PrestigeSkillEntity>>::Unowned([&](Shared<PrestigeSkillEntity> e) { tough = e; }));
    // No game time passes after the two requests, so both entities have to be delivered within Get
    // itself.
    ASSERT_TRUE(strong && tough);
    // The same record is seen in two scales: 0.1 is the factor for calculation and 10 the number
    // for display. The attribute modifier carries the 10, not the 0.1.
    EXPECT_FLOAT_EQ(strong->Value(), 0.1f);
    EXPECT_FLOAT_EQ(strong->FormattedValue(), 10);
    EXPECT_FLOAT_EQ(strong->AttributeModifier()->valueRange.min, 10);
    std::string amount;
    repository.GetAmount(
        "Tough", Action<std::string, Asset<Sprite>>::Unowned([&](std::string text, Asset<Sprite>) { amount = text; }));
    game.Advance(0.2);
    EXPECT_EQ(amount, "+2.5");
    // A Skill reward of the track describes the skill by the same shown value.
    for (const auto& [key, expected] : {std::pair{"Tough", "+2.5"}, std::pair{"Strong", "+10%"}}) {
        PrestigeReward reward;
        reward.SetupFromRemotes({.rt = static_cast<int>(PrestigeRewardType::Skill), .k = key});
        std::string description;
        reward.GetDescription(Action<std::string>::Unowned([&](std::string text) { description = text; }));
        game.Advance(0.2);
        EXPECT_EQ(description, expected) << key;
    }

    const Ref<Player> player = LevelManager::CurrentLevel->GetPlayer();
    const auto applied = [&] { return player->Prestige()->Skills().size(); };
    // Taken before the skill is added, to show that removal restores exactly this value.
    const int health = player->Attributes()->Health().Value();
    save->AddSkill("Tough", false);
    EXPECT_GT(player->Attributes()->Health().Value(), health) << "a skill changes the player's attributes";
    save->RemoveSkill("Tough", false);
    EXPECT_EQ(player->Attributes()->Health().Value(), health);
    // The save counts repeated grants of a key, but the player holds one skill per count: three
    // grants give three, and one removal leaves two.
    for (int i = 0; i < 3; ++i) save->AddSkill("Strong", false);
    EXPECT_EQ(applied(), 3u);
    save->RemoveSkill("Strong", false);
    EXPECT_EQ(applied(), 2u);

    // A change of character renews the holder, which applies the saved skills once.
    player->SetCharacter("Phoenix", false, true);
    game.Advance(1);
    player->SetCharacter("Stickman", false, true);
    game.Advance(1);
    save->AddSkill("Tough", false);
    EXPECT_EQ(applied(), 3u);
    EXPECT_EQ(player->Prestige()->Attributes().size(), 3u);
    game.TakeErrors();
}

TEST_F(PrestigeGame, TheCollectPopupShowsThePieceGrantedAndNotTheNextUpgrade) {
    bool loaded = false;
    AssetManager::Assets().LoadPrestigeRewards(Action<>::Unowned([&loaded] { loaded = true; }));
    ASSERT_TRUE(game.RunUntil([&loaded] { return loaded; }, 5));
    const auto& table = AssetManager::Assets().prestigeRewardsData;
    // The piece is looked up after the table has loaded and is empty until then.
    ASSERT_TRUE(game.RunUntil([&table] { return static_cast<bool>(table->ToolUpgrade()); }, 5));
    // A copy and not a reference, because claiming makes the table point to another piece.
    const Asset<ToolData> granted = table->ToolUpgrade();

    PrestigeReward reward;
    reward.SetupFromRemotes({.rt = static_cast<int>(PrestigeRewardType::ToolUpgrade)});
    bool shown = false;
    reward.ClaimReward(Action<>::Unowned([&shown] { shown = true; }));
    ASSERT_TRUE(game.RunUntil([&shown] { return shown; }, 5));
    // Makes the caption check meaningful: by now the table names a different piece, so a popup
    // that asked the table after the grant would describe that one.
    EXPECT_NE(table->ToolUpgrade(), granted) << "the grant moved the lookups on to the next piece";
    const auto caption = GameUI::I->popPopUpManager->GetObject()->Find("PrestigeCollectPopUp/fit/panel/caption");
    ASSERT_TRUE(caption);
    EXPECT_NE(caption->GetComponent<Text>()->GetText().find(EnumName(granted->type)), std::string::npos)
        << caption->GetComponent<Text>()->GetText();
    game.TakeErrors();
}

TEST_F(PrestigeGame, AnEmptyRewardClearsTheTitleAndPictureOfItsViewAndGivesNoAmount) {
    const PrestigeReward empty;
    // The optionals tell a callback that never ran from one that ran with an empty value. The
    // title must arrive as an empty string, so that a view drops the text it showed before.
    std::optional<std::string> title, description;
    std::optional<Asset<Sprite>> sprite, offerSprite;
    bool amountCalled = false;
    empty.GetRewardTitle(Action<std::string>::Unowned([&](std::string text) { title = text; }));
    empty.GetRewardDescription(Action<std::string>::Unowned([&](std::string text) { description = text; }));
    empty.SetSprite(Action<Asset<Sprite>>::Unowned([&](Asset<Sprite> picture) { sprite = picture; }));
    empty.SetOfferSprite(Action<Asset<Sprite>>::Unowned([&](Asset<Sprite> picture) { offerSprite = picture; }));
    empty.SetAmountString(
        Action<std::string, Asset<Sprite>>::Unowned([&](std::string, Asset<Sprite>) { amountCalled = true; }));
    // Also gives an amount callback time to arrive, so that amountCalled staying false means
    // something.
    game.Advance(0.2);
    EXPECT_EQ(title, std::optional<std::string>(""));
    EXPECT_EQ(description, std::optional<std::string>(Localize("rewardClaimed")));
    ASSERT_TRUE(sprite && offerSprite) << "the views are told there is no picture";
    // The outer optional is filled and the picture inside is empty: the view is told to show none,
    // which differs from not being told at all.
    EXPECT_FALSE(*sprite);
    EXPECT_FALSE(*offerSprite);
    EXPECT_FALSE(amountCalled);
    game.TakeErrors();
}

TEST_F(PrestigeGame, AResourceRewardIsTitledByItsResourceAndNotByTheNameOfItsKind) {
    for (const auto& [product, title] :
         {std::pair{"ProductDataResourceWood", "wood"}, std::pair{"ProductDataResourceCoinZoriRedesign", "coin"}}) {
        PrestigeReward reward;
        // The amount of 10 is set but must not appear, since the title is compared as a whole.
        reward.SetupFromRemotes({.rt = static_cast<int>(PrestigeRewardType::Resource), .k = product, .a = 10});
        std::string shown;
        reward.GetRewardTitle(Action<std::string>::Unowned([&](std::string text) { shown = text; }));
        game.Advance(0.2);
        // The expected text goes through Localize as well, so the check does not depend on the
        // language in use.
        EXPECT_EQ(shown, Localize(title)) << product;
    }
    game.TakeErrors();
}
