/*
 * Plays challenges from start to payout inside the test game. One fixture restarts the game into a
 * challenge level and records the progress and completion events; the other loads a challenge's
 * configuration and opens the reward screen with it. The list tests press the buttons of the cards
 * instead, to skip or to boost. The saves are what joins these parts: the boost is kept there,
 * taken up by the level or the rush and then reset, while the reward screen is told the boost
 * directly.
 */
#include <gtest/gtest.h>

#include "characters/combat/pawn_combat.h"
#include "characters/combat/pawn_health.h"
#include "characters/player/player.h"
#include "engine/assets/content_folders.h"
#include "engine/core/cipher.h"
#include "engine/core/temporary_folder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "persistence/records/challenge_save.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/statistic_save.h"
#include "persistence/save_manager.h"
#include "persistence/store/save_file_store.h"
#include "platform/settings.h"
#include "progression/challenges/challenge_card.h"
#include "progression/challenges/challenge_level.h"
#include "progression/challenges/challenge_reward_screen.h"
#include "progression/challenges/reward_card.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "shell/repositories/repository_collection.h"
#include "support/game/test_game.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"

namespace {

/// The game, restarted into a challenge as the challenge list starts one.
class ChallengeRun : public testing::Test {
protected:
    // Gives null when the game does not start or the level does not come up, so callers must check
    // the result before using it.
    Ref<ChallengeLevel> Start(const std::string& challengeId, const std::string& levelId) {
        if (!game.RunUntilStarted()) return nullptr;
        // Set before the restart, so that the level finds a boost of 2 in the save when it starts.
        SaveManager::I->Challenges()->GetChallenge(challengeId)->rewardBoost = 2;
        const auto data = MakeShared<LevelData>();
        data->Initialize(levelId, LevelType::Challenge, {}, "", false);
        ChallengeSave::SetCurrentChallengeData(challengeId);
        // The override and the current challenge must be in place before RestartScene, because the
        // new scene takes its level from them.
        GameManager::SetLevelOverride(data);
        GameManager::I->RestartScene();
        // Waits for the level to be initialized and not just present, since the tests ask it for
        // counts and the player at once.
        if (!game.RunUntil([] { return ChallengeLevel::Current() && ChallengeLevel::Current()->Initialized(); }))
            return nullptr;
        const Ref<ChallengeLevel> level = ChallengeLevel::Current();
        // The listeners join after initialization, so a progress event raised earlier would not be
        // in the list. They are tied to the level, not to the fixture.
        EventManager::Events.OnChallengeProgress.Add(level, [this](float progress) { raised.push_back(progress); });
        EventManager::Events.OnChallengeCompleted.Add(level, [this] { ++completions; });
        return level;
    }

    // Looks the record up anew on each call, so tests see its present state and not a copy from
    // before a kill.
    static const ChallengeSave::ChallengeSaveData& Saved(const std::string& challengeId) {
        return *SaveManager::I->Challenges()->GetChallenge(challengeId);
    }

    TestGame game{{.remote = R"({"mainMenuActive": 0})"}};
    std::vector<float> raised;
    int completions = 0;
};

/// The started game, with a challenge's configuration at hand for the reward screen.
class ChallengeRewards : public testing::Test {
protected:
    using Entity = Data::Repositories::ChallengesRepository::ChallengeEntity;

    /// As the repository answers it; none when the game did not start or the answer did not come.
    Shared<const Entity> Load(const std::string& challengeId) {
        if (!game.RunUntilStarted()) return nullptr;
        Shared<const Entity> loaded;
        // The answer may come later than the call, so the game is run until the callback has
        // filled the pointer or the limit is reached.
        AssetManager::Repositories().challenge->Get(
            challengeId, Action<Shared<const Entity>>::Unowned([&](Shared<const Entity> entity) { loaded = entity; }));
        game.RunUntil([&] { return static_cast<bool>(loaded); }, 5);
        return loaded;
    }

    TestGame game{{.remote = R"({"mainMenuActive": 0})"}};
};

}  // namespace

TEST_F(ChallengeRun, ItsLastBossEndsItAtOnceAndLaterKillsOnlyReportProgress) {
    const Ref<ChallengeLevel> level = Start("EmberGauntlet", "ChallengeEmber");  // six enemies, one of them a boss
    ASSERT_TRUE(level);
    EXPECT_EQ(level->RewardBoost(), 2);
    level->EnemyKilled(false);
    // One of six is dead, so five remain and the bar stands at 1 - 5/6, about 0.17.
    EXPECT_EQ(raised, (std::vector<float>{1 - 5.f / 6}));
    EXPECT_FALSE(level->Completed());

    // The only boss falls while four ordinary enemies still live, and that is enough to win.
    level->EnemyKilled(true);
    EXPECT_TRUE(level->Completed());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(raised.back(), 1) << "completion reports the whole bar";
    EXPECT_EQ(Saved("EmberGauntlet").progress, 1);
    EXPECT_EQ(Saved("EmberGauntlet").rewardBoost, 0) << "the save spends the boost";
    EXPECT_EQ(level->RewardBoost(), 2) << "the level keeps it for the reward screen";
    EXPECT_EQ(SaveManager::I->StatSave()->TotalChallengesCompleted(), 1);

    level->EnemyKilled(false);
    // Three of the six are dead by now: two ordinary enemies and the boss. So the bar goes back
    // from the full 1 to 3/6.
    EXPECT_FLOAT_EQ(raised.back(), 0.5f) << "a kill after the boss still moves the bar";
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Saved("EmberGauntlet").progress, 1) << "but completes nothing again";
}

TEST_F(ChallengeRun, WithoutBossesEveryKillCountsTheSameAndNothingCountsAfterTheLast) {
    const Ref<ChallengeLevel> level = Start("MeadowSkirmish", "ChallengeMeadow");  // six enemies, no boss
    ASSERT_TRUE(level);
    level->EnemyKilled(true);
    EXPECT_FALSE(level->Completed()) << "with no bosses to count a boss is one enemy more";
    // With the boss killed before the loop these five make six kills, the whole level.
    for (int kill = 0; kill < 5; ++kill) level->EnemyKilled(false);
    EXPECT_TRUE(level->Completed());
    const std::size_t reported = raised.size();
    // A seventh kill for six enemies. The number of reports must stay the same, so progress is not
    // raised again at 1.
    level->EnemyKilled(false);
    EXPECT_EQ(raised.size(), reported) << "a kill after the last enemy changes nothing";
    EXPECT_EQ(Saved("MeadowSkirmish").progress, 1);
    EXPECT_FLOAT_EQ(level->Progress(), 1);
}

TEST_F(ChallengeRun, GatheringIsKeptByKindForTheRewards) {
    const Ref<ChallengeLevel> level = Start("MeadowSkirmish", "ChallengeMeadow");
    ASSERT_TRUE(level);
    // Two gatherings of wood add up to 2 + 3 = 5 under one key, while rock keeps its own entry.
    EventManager::Events.OnChallengeGather.Raise({ResourceType::Wood, 2});
    EventManager::Events.OnChallengeGather.Raise({ResourceType::Wood, 3});
    EventManager::Events.OnChallengeGather.Raise({ResourceType::Rock, 1});
    EXPECT_EQ(level->CollectedResources(),
              (std::map<ResourceType, int>{{ResourceType::Wood, 5}, {ResourceType::Rock, 1}}));
}

TEST_F(ChallengeRun, ARevivedPlayerOutlastsItsFirstHitsWhileInvincible) {
    const Ref<ChallengeLevel> level = Start("MeadowSkirmish", "ChallengeMeadow");
    ASSERT_TRUE(level);
    const Ref<Player> player = level->GetPlayer();
    // The revival takes effect later than the call, so the test waits for the invincible state
    // before it strikes.
    player->Respawn(0);
    ASSERT_TRUE(game.RunUntil([&] { return player->GodMode(); }, 1));
    // The player stands up with a single point of health, which makes the next hits a real trial:
    // either 30 would kill.
    EXPECT_EQ(player->Health()->HealthCurrent(), 1);

    player->Combat()->Damage(30, AttackType::Melee, nullptr);
    player->Combat()->Damage(30, AttackType::Debuff, nullptr);
    EXPECT_TRUE(player->Alive());
    EXPECT_EQ(player->Health()->HealthCurrent(), 1);

    // Full health arrives by the end of the invincible time. Only then is a hit of 5 expected to
    // take something away, which shows that the protection does not linger.
    ASSERT_TRUE(game.RunUntil([&] { return !player->GodMode(); }, 5));
    EXPECT_TRUE(player->Health()->IsFullHealth());
    player->Combat()->Damage(5, AttackType::Melee, nullptr);
    EXPECT_FALSE(player->Health()->IsFullHealth());
}

TEST_F(ChallengeRewards, TheRunsBoostMultipliesEveryRewardAndTheLuckyBoostDoublesOneCard) {
    const Shared<const Entity> loaded = Load("MeadowSkirmish");
    ASSERT_TRUE(loaded);

    // A prestige reward and five kinds make six cards: two rows of five, the last four of them empty places.
    Entity entity = *loaded;
    const std::vector<ResourceType> kinds{ResourceType::Wood, ResourceType::Rock, ResourceType::Plank,
                                          ResourceType::Brick, ResourceType::Iron};
    // Works on a copy because the loaded entity is const and shared. The rewards are replaced by
    // known amounts, so the sums below do not depend on the configuration.
    entity.rewards = {{.prestige = true, .amount = 2}};
    for (const ResourceType kind : kinds) entity.rewards.push_back({.amount = 10, .resource = kind});
    // Prestige is at index 0 and wood at 1, so rock is at 2. Its different amount tells it apart
    // from the other kinds.
    entity.rewards[2].amount = 3;  // rock
    // The value a won run leaves in the save.
    SaveManager::I->Challenges()->GetChallenge("MeadowSkirmish")->progress = 1;
    ResourceSave& resources = *SaveManager::I->Resources();
    std::map<ResourceType, int> before;
    // Noted before the screen is set up, since the setup itself pays the rewards.
    for (const ResourceType kind : kinds) before[kind] = resources.GetResourceAmount(kind);

    GameUI::I->OpenScreen(
        GameScreenType::ChallengeRewards, {.onTopOfCurrent = true, .animate = false}, {}, Action<>::Unowned([&] {
            // Setup runs in the callback of the opening, where the screen can be found. The 3 is
            // the number of boosts, not their factor.
            GameUI::I->FindScreen<ChallengeRewardScreen>(GameScreenType::ChallengeRewards)->Setup(entity, 3);
        }));
    ASSERT_TRUE(game.RunUntil([] { return GameUI::I->CurrentScreenIs(GameScreenType::ChallengeRewards); }, 5));
    const auto screen = GameUI::I->FindScreen<ChallengeRewardScreen>(GameScreenType::ChallengeRewards);
    EXPECT_EQ(screen->VisibleCards(), 10);
    // 1.5 x 2 x 5 = 15, so 2 prestige become 30, 10 wood become 150 and 3 rock become 45.
    EXPECT_EQ(screen->PrestigeReward(), 30) << "three boosts multiply by 1.5, 2 and 5";
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Wood), before[ResourceType::Wood] + 150);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Rock), before[ResourceType::Rock] + 45);

    std::map<ResourceType, int> paid;
    // A second snapshot, taken after the first payment, so that the differences below come from
    // the lucky boost alone.
    for (const ResourceType kind : kinds) paid[kind] = resources.GetResourceAmount(kind);
    // The boost is paid with a ticket, and exactly one is handed over so that the balance must end
    // at zero.
    SaveManager::I->Game()->AddTickets(1, true);
    screen->BoostButton();
    ASSERT_TRUE(game.RunUntil([&] { return screen->BoostFinished(); }, 5));
    EXPECT_EQ(SaveManager::I->Game()->RewardTickets(), 0) << "the lucky boost costs a ticket";
    int doubled = 0;
    for (const ResourceType kind : kinds) {
        const int extra = resources.GetResourceAmount(kind) - paid[kind];
        if (extra == 0) continue;
        ++doubled;
        // If wood wins, for example, it gains a further 150, the same as its first payment.
        EXPECT_EQ(extra, paid[kind] - before[kind]) << "the winner's amount comes once more";
    }
    // None of the five kinds may have changed, as the prestige card can win too; hence at most one
    // and not exactly one.
    EXPECT_LE(doubled, 1) << "one card wins, the prestige card perhaps";

    // Leaving flies the first cards' kinds into the header: wood and rock count up there, and a counter that the run
    // had shown before does not stand beside them.
    const Ref<ResourcePanel> panel = RewardCard::GetResourcePanel();
    ASSERT_TRUE(panel);
    // Places the stale counter that leaving must remove.
    panel->SetResource(ResourceType::Coin, 5, false);
    screen->Exit();
    game.Advance(0.5f);
    EXPECT_EQ(panel->MaxResources(), 2);
}

// The screen keeps its cards from one opening to the next, as a rush from the list after a run does.
TEST_F(ChallengeRewards, AnEmptyPlaceShowsTheEmptyCardAfterARewardStoodThere) {
    const Shared<const Entity> loaded = Load("MeadowSkirmish");
    ASSERT_TRUE(loaded);
    SaveManager::I->Challenges()->GetChallenge("MeadowSkirmish")->progress = 1;

    // Fetched on each use, because the screen is looked up while opening as well as afterwards.
    const auto screen = [] { return GameUI::I->FindScreen<ChallengeRewardScreen>(GameScreenType::ChallengeRewards); };
    // Answers whether the screen became current. Its boost of 0 leaves the amounts as they are.
    const auto open = [&](const Entity& entity) {
        GameUI::I->OpenScreen(GameScreenType::ChallengeRewards, {.onTopOfCurrent = true, .animate = false}, {},
                              Action<>::Unowned([&] { screen()->Setup(entity, 0); }));
        return game.RunUntil([] { return GameUI::I->CurrentScreenIs(GameScreenType::ChallengeRewards); }, 5);
    };
    const auto background = [](const Ref<RewardCard>& card) {
        return card->GetObject()->Find("pivot/background")->GetComponent<Image>()->GetSprite();
    };

    Entity five = *loaded;
    five.rewards.clear();
    // Given from the rarest kind to the commonest, all with the same amount, to fill the five
    // places of one row.
    for (const ResourceType kind :
         {ResourceType::Iron, ResourceType::Brick, ResourceType::Plank, ResourceType::Rock, ResourceType::Wood})
        five.rewards.push_back({.amount = 10, .resource = kind});
    ASSERT_TRUE(open(five));
    game.Advance(3);
    const auto cards = screen()->GetObject()->GetComponentsInChildren<RewardCard>(true);
    // Index 5 is read next, so there must be at least one card beyond the five in use.
    ASSERT_GE(cards.size(), 6u);
    const Asset<Sprite> empty = background(cards[5]);  // beyond the row, as authored
    // The reference has to differ from a filled card; otherwise the comparison at the end would
    // hold even if nothing were reset.
    ASSERT_NE(background(cards[0]), empty) << "the rarest reward stands first in its own colour";
    // Closing leaves the cards in existence, so the list taken above still refers to the same ones
    // at the second opening.
    GameUI::I->CloseCurrentScreen(false);
    game.Advance(1);

    Entity one = *loaded;
    one.rewards = {{.amount = 10, .resource = ResourceType::Wood}};
    ASSERT_TRUE(open(one));
    game.Advance(3);
    // Place 0 holds the wood. Places 1 to 4 held rewards in the first opening, so both their kind
    // and their background must have been put back.
    for (int position = 1; position < 5; ++position) {
        EXPECT_EQ(cards[position]->GetResourceType(), ResourceType::None);
        EXPECT_EQ(background(cards[position]), empty) << "place " << position;
    }
}

TEST(ChallengeList, AVipRushCountsAWinWithoutPlayingAndSpendsASkip) {
    TestGame game{{.remote = R"({"mainMenuActive": 0})"}};
    ASSERT_TRUE(game.RunUntilStarted());
    SaveManager::I->Game()->SetVipActivated(true);
    const auto save = SaveManager::I->Challenges()->GetChallenge("MeadowSkirmish");
    // One boost stands for a factor of 1.5, which the last check of this test relies on.
    save->rewardBoost = 1;
    GameUI::I->OpenScreen(GameScreenType::Challenges);
    ASSERT_TRUE(game.RunUntil([] { return GameUI::I->CurrentScreenIs(GameScreenType::Challenges); }, 5));
    const auto screen = GameUI::I->FindScreen(GameScreenType::Challenges);
    const auto cards = screen->GetObject()->GetComponentsInChildren<ChallengeCard>(true);
    ASSERT_EQ(cards.size(), 2u);
    // The screen being current does not mean that its cards are up yet, so the first one is
    // awaited before its button is pressed.
    ASSERT_TRUE(game.RunUntil([&] { return cards[0]->ActiveInHierarchy(); }, 5));

    cards[0]->SkipButton();
    // The win is entered in the save right away, before the reward screen has opened.
    EXPECT_EQ(save->progress, 1);
    EXPECT_EQ(save->rewardBoost, 0) << "the rush spends the boost";
    EXPECT_GT(save->startAvailableTime, 0) << "and starts the cooldown, as a start does";
    EXPECT_EQ(SaveManager::I->Challenges()->SkipsAvailable(), 1);
    EXPECT_EQ(SaveManager::I->StatSave()->TotalChallengesCompleted(), 0) << "a rush is no win of the statistic";
    ASSERT_TRUE(game.RunUntil([] { return GameUI::I->CurrentScreenIs(GameScreenType::ChallengeRewards); }, 5));
    const auto rewards = GameUI::I->FindScreen<ChallengeRewardScreen>(GameScreenType::ChallengeRewards);
    // 20 x 1.5 = 30. The save already says 0 at this point, so the boost must have been read
    // before it was reset and passed on to the screen.
    EXPECT_EQ(rewards->PrestigeReward(), 30) << "the kept boost of 1.5 pays the record's 20 prestige";
}

// A file with no skip left and no time to regrow one: the card must not leave a blank countdown under its button.
TEST(ChallengeList, NoSkipLeftAndNoneRegrowingHidesTheSkipCountdown) {
    // Declared first so that it is destroyed last: the game below keeps its data in this folder.
    const TemporaryFolder data;
    // The settings are loaded for their cipher values, so that the file written here is encrypted
    // as the game expects to read it.
    const auto settings = Platform::BuildSettings::Load(ContentFolders::Project() / "settings.yaml", data.Path());
    const SaveFileStore store{data.Path().string(), Cipher(settings.cipherKey, settings.cipherVector)};
    // Must be written before the game is created, which loads its saves from this folder as it
    // starts.
    data.Write("ChallengeSaveData.json", store.AESEncryption(R"({"savedVersion":"1.0.0","s":0,"t":0})"));
    TestGame game{{.dataFolder = data.Path(), .remote = R"({"mainMenuActive": 0})"}};
    ASSERT_TRUE(game.RunUntilStarted());
    SaveManager::I->Game()->SetVipActivated(true);
    GameUI::I->OpenScreen(GameScreenType::Challenges);
    ASSERT_TRUE(game.RunUntil([] { return GameUI::I->CurrentScreenIs(GameScreenType::Challenges); }, 5));
    const auto cards =
        GameUI::I->FindScreen(GameScreenType::Challenges)->GetObject()->GetComponentsInChildren<ChallengeCard>(true);
    ASSERT_FALSE(cards.empty());
    ASSERT_TRUE(game.RunUntil([&] { return cards[0]->ActiveInHierarchy(); }, 5));
    // Makes sure that the prepared file was taken up; with a skip in hand the two checks below
    // would say nothing about the countdown.
    ASSERT_EQ(SaveManager::I->Challenges()->SkipsAvailable(), 0);
    // The button stays although no skip is left. Just the description that would hold the
    // countdown goes away.
    EXPECT_TRUE(cards[0]->GetObject()->Find("buttons/skip/skipButton")->ActiveInHierarchy());
    EXPECT_FALSE(cards[0]->GetObject()->Find("buttons/skip/skipDescription")->ActiveInHierarchy());
}

TEST(ChallengeList, ThreeBoostsCostOneThreeAndTenTicketsAndMultiplyTheCardsByFifteen) {
    TestGame game{{.remote = R"({"mainMenuActive": 0})"}};
    ASSERT_TRUE(game.RunUntilStarted());
    // 1 + 3 + 10 = 14, exactly the price of three boosts.
    SaveManager::I->Game()->AddTickets(14, true);
    GameUI::I->OpenScreen(GameScreenType::Challenges);
    ASSERT_TRUE(game.RunUntil([] { return GameUI::I->CurrentScreenIs(GameScreenType::Challenges); }, 5));
    const auto cards =
        GameUI::I->FindScreen(GameScreenType::Challenges)->GetObject()->GetComponentsInChildren<ChallengeCard>(true);
    ASSERT_FALSE(cards.empty());
    const Ref<ChallengeCard> card = cards[0];
    ASSERT_TRUE(game.RunUntil([&] { return card->ActiveInHierarchy(); }, 5));
    // The record is found through the id of the card, so the test does not depend on which
    // challenge comes first in the list.
    const auto save = SaveManager::I->Challenges()->GetChallenge(card->ChallengeId());

    // The balance after each press: 14 - 1 = 13, 13 - 3 = 10 and 10 - 10 = 0.
    for (const int ticketsLeft : {13, 10, 0}) {
        card->BoostButton();
        EXPECT_EQ(SaveManager::I->Game()->RewardTickets(), ticketsLeft);
    }
    EXPECT_EQ(save->rewardBoost, 3);
    card->BoostButton();
    EXPECT_EQ(save->rewardBoost, 3) << "three boosts at most";
    EXPECT_EQ(SaveManager::I->Game()->RewardTickets(), 0);

    // Gives the reward widgets time to take up the new amounts before they are read.
    game.Advance(1);
    std::vector<int> amounts;
    for (const Ref<RewardCard>& widget : card->GetObject()->GetComponentsInChildren<RewardCard>(true)) {
        // Widgets that are not loaded or stand at zero are left out, so the list holds the real
        // rewards in the order of their cards.
        if (widget->Loaded() && widget->Amount() > 0) amounts.push_back(widget->Amount());
    }
    EXPECT_EQ(amounts, (std::vector<int>{300, 180, 600})) << "prestige first, then by rarity: 20, 12 and 40, each x15";
}
