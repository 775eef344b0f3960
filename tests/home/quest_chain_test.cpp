/*
 * Checks the chain of home quests and what each kind of quest counts. The collection lists its
 * quests in the order of its asset until a remote sequence is parsed, which can reorder, repeat or
 * leave out quests. An event of the game is handed to a quest's Validate, which answers with the
 * amount to count, or with nothing when the event is not its own. Some of the quests are small
 * ones registered as text by the fixture, the others come from the game's content.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "home/items/home_decoration_data.h"
#include "home/items/home_resource_data.h"
#include "home/quests/home_quest_collection_data.h"
#include "home/quests/home_quest_data.h"
#include "persistence/records/home_save.h"
#include "persistence/saved_game.h"

namespace {

// The tutorial entries of the collection all point to QuestA; these tests look only at the main
// list and at single quests.
class HomeQuests : public SavedGame {
protected:
    HomeQuests() {
        Start();
        Content::AddText("tests/home_quests", R"(
address: Tests/QuestA.asset
asset: HomeQuestDataBuildTile
---
address: Tests/QuestB.asset
asset: HomeQuestDataBuildItem
homeItemDataKey: Well
homeItemDirectory: Tests
---
address: Tests/Well.asset
asset: HomeDecorationData
title: ""
sprite: glyphs/leaf
---
address: Tests/Quests.asset
asset: HomeQuestCollectionData
homeQuestDatas: [Tests/QuestA.asset, Tests/QuestB.asset]
tutorialBuildTwoTilesQuestData: Tests/QuestA.asset
tutorialBuildTwoTreesQuestData: Tests/QuestA.asset
tutorialUpgradeTwoTreesQuestData: Tests/QuestA.asset
tutorialBuildLumberWorkerTileQuestData: Tests/QuestA.asset
tutorialBuildLumberWorkerQuestData: Tests/QuestA.asset
)");
        quests = Assets::Find<HomeQuestCollectionData>("Tests/Quests.asset");
    }

    // Joins the quest names with commas, so that one comparison covers order, repeats and
    // omissions.
    std::string Chain() const {
        std::string names;
        for (const auto& quest : quests->HomeQuestDatas()) names += (names.empty() ? "" : ",") + quest->Name();
        return names;
    }

    Asset<HomeQuestCollectionData> quests;
};

TEST_F(HomeQuests, TheRemoteOrderKeepsTheQuestsItNamesInItsOrderAndNamesTheOthersOnce) {
    EXPECT_EQ(Chain(), "QuestA,QuestB");
    // A blank sequence keeps the asset's order, and empty entries between semicolons are skipped.
    // Names are compared exactly as written: " QuestA" with its space and "questb" in lower case
    // match nothing, which leaves QuestB alone.
    for (const auto& [sequence, chain] : {std::pair{"", "QuestA,QuestB"},
                                          {"  ", "QuestA,QuestB"},
                                          {"QuestB;;QuestA", "QuestB,QuestA"},
                                          {"QuestB;QuestB", "QuestB,QuestB"},
                                          {" QuestA;questb;QuestB;", "QuestB"}}) {
        SetRemote(fmt::format(R"({{"homeQuestSequence": "{}"}})", sequence));
        // The new remote value reaches the chain through this call, so it has to come after
        // SetRemote.
        quests->ParseRemotes();
        EXPECT_EQ(Chain(), chain) << sequence;
    }
    // Both unknown names share one warning, and the space before QuestA is kept in it.
    EXPECT_EQ(scene.TakeWarnings(),
              std::vector<std::string>{"The remote homeQuestSequence names quests that the collection lacks: "
                                       " QuestA, questb"});
}

TEST_F(HomeQuests, EachKindCountsOnlyTheEditsOfItsOwnItemAndAmount) {
    const auto buildWell = Assets::Find<HomeQuestData>("Tests/QuestB.asset");
    // Held as the base type, the form in which an item is passed to Validate.
    const Asset<HomeItemData> well = Assets::Find<HomeDecorationData>("Tests/Well.asset");
    EXPECT_EQ(buildWell->Validate(well), 1);
    EXPECT_EQ(buildWell->Validate(HomeQuestEventData{}), std::nullopt);

    const auto collect = Assets::Find<HomeQuestData>("HomeQuests/CollectWood.asset");
    // A collecting quest counts the amount gathered, 25 here, where the building and upgrading
    // quests count 1 for an edit.
    EXPECT_EQ(collect->Validate(ResourceInfo(ResourceType::Wood, 25)), 25);
    EXPECT_EQ(collect->Validate(ResourceInfo(ResourceType::Rock, 25)), std::nullopt);

    const auto upgradeOak = Assets::Find<HomeQuestData>("HomeQuests/UpgradeOakTrees.asset");
    const Asset<HomeItemData> oak = Assets::Find<HomeResourceData>("LevelResources/HomeResourceDataWoodOakTree.asset");
    EXPECT_EQ(upgradeOak->Validate(oak), 1);
    EXPECT_EQ(upgradeOak->Validate(well), std::nullopt);

    // The tile quest names no item, so an event that carries nothing is enough for it.
    const auto buildTile = Assets::Find<HomeQuestData>("Tests/QuestA.asset");
    EXPECT_EQ(buildTile->Validate(HomeQuestEventData{}), 1);
}

// The worker and refinery kinds of a line differ only in their title, and each still counts its own item.
TEST_F(HomeQuests, EachLineKindHasItsOwnTitle) {
    const std::pair<const char*, const char*> kinds[] = {
        {"HomeQuests/UpgradeLumberjackTool.asset", "Upgrade tool"},
        {"HomeQuests/UpgradeLumberjackRange.asset", "Upgrade range"},
        {"HomeQuests/UpgradeLumberjackStorage.asset", "Upgrade storage"},
        {"HomeQuests/UpgradeSawmillProduction.asset", "Upgrade speed"},
        {"HomeQuests/UpgradeSawmillConversion.asset", "Upgrade output"},
    };
    // The well belongs to none of these lines, so each quest must turn it down.
    const Asset<HomeItemData> well = Assets::Find<HomeDecorationData>("Tests/Well.asset");
    for (const auto& [address, title] : kinds) {
        const auto quest = Assets::Find<HomeQuestData>(address);
        ASSERT_TRUE(quest) << address;
        EXPECT_EQ(quest->Title(), title) << address;
        EXPECT_EQ(quest->Validate(well), std::nullopt) << address;
    }
}

// The quest waits for Level2. Once an amount is saved under its name, the same level gives
// nothing, so finishing it again cannot count twice.
TEST_F(HomeQuests, ACompletePlanetQuestCountsItsOwnLevelOnlyWhileItHasCountedNothing) {
    const auto kessa = Assets::Find<HomeQuestData>("HomeQuests/CompleteKessa.asset");
    EXPECT_EQ(kessa->Validate(std::string("Level1")), std::nullopt);
    EXPECT_EQ(kessa->Validate(std::string("Level2")), 1);
    hub->Home()->AddQuestAmount(kessa->Name(), 1);
    EXPECT_EQ(kessa->Validate(std::string("Level2")), std::nullopt);
}

}  // namespace
