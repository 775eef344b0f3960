/*
 * Checks how levels are found, ordered, overridden and loaded, using a small catalogue with levels
 * such as A, B, D and H. Remote JSON goes in through Start or SetRemote and takes effect when it
 * is next read, by LevelManager::Initialize or by building a LevelRepository. The tests then
 * compare the answers with the logged errors, since bad remote data must leave usable levels
 * behind and say so. Taking the errors also empties the list, so each check sees what was logged
 * since the last one.
 */
#include "debug/debug_manager.h"
#include "persistence/records/game_save.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_planet_data.h"
#include "shell/repositories/level_repository.h"
#include "shell_fixture.h"

namespace {

using LevelsTest = ShellTest;
using Data::Repositories::Level::LevelRepository;
using testing::AllOf;
using testing::StartsWith;

// Writes a stage as one text, type and amount together with a space after each entry: Wood 10 and
// Rock 5 become "Wood10 Rock5 ". A stage without entries gives an empty text.
std::string Spell(const ResourceCollection& stage) {
    std::string text;
    for (const ResourceInfo& resource : stage.resources)
        text += Format("{0}{1} ", resource.resourceType, resource.amount);
    return text;
}

TEST_F(LevelsTest, AnswersWhereALevelStandsInTheSequence) {
    Start();
    const LevelManager& levels = *LevelManager::I;
    GameSave& game = *SaveManager::I->Game();
    EXPECT_EQ(levels.GetPreviousLevelId("A"), "");
    EXPECT_EQ(levels.GetPreviousLevelId("B"), "A");
    // D is not in the sequence, which consists of A and B, yet it has B as its predecessor.
    EXPECT_EQ(levels.GetPreviousLevelId("D"), "B");
    // Index 2 is one past the end and -1 lies before the start; both give an empty id instead of
    // failing.
    EXPECT_EQ(levels.GetManualLevelId(2), "");
    EXPECT_EQ(levels.GetManualLevelId(-1), "");

    // Writes straight into the save's list, so that B is unlocked while no current level has been
    // chosen.
    game.UnlockedLevelSaveIds() = {"saveB"};
    EXPECT_EQ(levels.GetLastUnlockedLevelId(), "");
    // This lookup changes the save, so the order of the checks matters. An empty id falls back to
    // level A and stores saveA as the current save, after which B is found as the last unlocked
    // level; before it the answer was empty.
    EXPECT_EQ(levels.GetLevelData("")->Name(), "ManualLevel_A");
    EXPECT_EQ(game.CurrentLevelSaveId(), "saveA");
    EXPECT_EQ(levels.GetLastUnlockedLevelId(), "B");
    EXPECT_EQ(levels.GetLevelData("H")->Type(), LevelType::Home);
}

TEST_F(LevelsTest, RemoteStagesSkipBadEntriesAndKeepTheirPlaces) {
    Start(R"({"planetConstructionRequirements": {"planetConstructionRequirements": [
                {"k": "A", "d": [{"i": 7, "u": 1, "s": ["Wood,10;Rock,5;", "Cheddar,3;Wood", "Wood,abc"]}]}]},
              "remoteDisabledGangs": {"remoteDisabledGangs": [{"k": "A", "g": "2;x;5"}]}})");
    const auto level = LevelManager::I->GetLevelData("A");
    const ConstructionOverrides& site = level->GetConstructionOverrides().at(0);
    EXPECT_EQ(site.elementID, 7);
    EXPECT_EQ(site.initiallyUnlockedStage, 1);
    ASSERT_EQ(site.stageRequirements.size(), 3);
    EXPECT_EQ(Spell(site.stageRequirements[0]), "Wood10 Rock5 ");
    // Neither entry is usable: the first names an unknown type and the second has no amount. The
    // stage stays in the list empty, because removing it would shift the later stages to the wrong
    // index.
    EXPECT_EQ(Spell(site.stageRequirements[1]), "");
    // An amount that is no number becomes 0, but the entry itself is kept.
    EXPECT_EQ(Spell(site.stageRequirements[2]), "Wood0 ");
    // One error for each faulty entry: Cheddar, the Wood without an amount, and abc. The semicolon
    // at the end of the first stage is no fault.
    EXPECT_EQ(scene.TakeErrors().size(), 3);
    // The x between the numbers is passed over, and 2 and 5 still become gangs.
    EXPECT_THAT(level->DisabledGangs(), ElementsAre(Data::Pawns::Gang::Troll, Data::Pawns::Gang::Shroom));
    EXPECT_THAT(LevelManager::I->GetLevelData("B")->GetConstructionOverrides(), IsEmpty());
}

TEST_F(LevelsTest, TheDeveloperProfileWinsOverTheRemoteTextsAndTheLevelAskedFor) {
    Start();
    // The profile has to be in the scene before Initialize runs again, because the first read took
    // place without it.
    scene.Build(R"(DebugManager: {debugProfile: {levelRecord: test/recordD, manualLevelJSON: '{"sequence": ["H"]}'}})");
    LevelManager::I->Initialize();
    EXPECT_EQ(LevelManager::I->GetFirstLevelId(), "H");
    // The profile's record answers even though A was asked for by name.
    EXPECT_EQ(LevelManager::I->GetLevelData("A")->Name(), "DebugLevel_D");
}

// Start-up reads the level texts twice; a bad one is said once, and a bad sequence gives way to the built-in one whole.
TEST_F(LevelsTest, ABadLevelTextIsLoggedOnceAndABadSequenceGivesWayToTheBuiltInOne) {
    Start(R"({"levelSequence": {"sequence": ["B", "A"]}})");
    const std::vector<std::string> builtIn{"Level1", "Level2", "Level3", "Level4"};
    const std::string cantBeUsed = "Level sequence can't be used, the built-in one takes its place: ";
    // A remote value may be an object or a text that holds JSON, so faults are tried in both
    // forms. They range from valid JSON without a usable list, through unknown and empty ids, to a
    // wrong type and a text that breaks off in the middle.
    for (const auto& [sequence, fault] : {std::pair{R"("{}")", "it names no level"},
                                          {R"("")", "it names no level"},
                                          {R"({"sequence": []})", "it names no level"},
                                          {R"({"sequence": "A"})", "it names no level"},
                                          {R"({"sequence": ["A", "Nowhere"]})", "there is no level Nowhere"},
                                          {R"({"sequence": ["A", ""]})", "there is no level "},
                                          {"12", "expected"},
                                          {R"([1, "a"])", "expected"},
                                          {R"("{\"sequence\": [")", "parse error"}}) {
        SCOPED_TRACE(sequence);
        // Doubled braces come out of Format as single ones, so the result is an object whose
        // levelSequence is the case's raw JSON.
        SetRemote(Format(R"({{"levelSequence": {0}}})", sequence));
        LevelManager::I->Initialize();
        LevelManager::I->Initialize();
        EXPECT_EQ(LevelManager::I->GetLevelSequence().sequence, builtIn);
        EXPECT_THAT(scene.TakeErrors(), ElementsAre(AllOf(StartsWith(cantBeUsed), HasSubstr(fault))));
    }

    SetRemote(R"({"levelSequence": {"sequence": ["B", "D"]},
                  "planetConstructionRequirements": "[{\"k\": \"A\"}]", "remoteDisabledGangs": 7})");
    // The sequence is good this time and stays in use, although the two texts beside it are bad.
    // Each of those is logged once over both reads.
    for (int read = 0; read < 2; ++read) LevelManager::I->Initialize();
    EXPECT_EQ(LevelManager::I->GetFirstLevelId(), "B");
    EXPECT_THAT(scene.TakeErrors(),
                ElementsAre(HasSubstr("Remote text can't be read"), HasSubstr("Remote text can't be read")));

    // A text that comes back after a good one is said again.
    SetRemote(R"({"levelSequence": "{}", "planetConstructionRequirements": "{}", "remoteDisabledGangs": "{}"})");
    LevelManager::I->Initialize();
    SetRemote(R"({"levelSequence": 7, "remoteDisabledGangs": 7})");
    LevelManager::I->Initialize();
    // The empty sequence of the first read gives one error, and the two sevens of the second give
    // two more. The gang text was already reported as 7 above, but a readable text came in
    // between, so it counts as new.
    EXPECT_EQ(scene.TakeErrors().size(), 3);
}

TEST_F(LevelsTest, RemoteDungeonsReplaceTheAuthoredOnes) {
    Start(R"({"levelPlanetDataOverrides": {"d": [{"l": "A", "cl": []}, {"l": "B", "cl": ["Nowhere", "D"]}]}})");
    // The unknown dungeon costs one error and is left out, while D in the same list still gets B
    // as its parent.
    EXPECT_EQ(AssetManager::Assets().GetParentLevelId("D"), "B");
    EXPECT_THAT(scene.TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(LevelsTest, AnOverrideMovesALevelToAnotherSaveAndScene) {
    Start(R"({"levelOverrides": [{"id": "A", "s": "fresh", "sc": "sceneB"}, {"id": "Z", "s": "z", "sc": "sceneB"}]})");
    const LevelRepository& levels = *AssetManager::Repositories().levelRepository;
    EXPECT_EQ(levels.GetWithSaveId("fresh"), levels.Get("A"));
    EXPECT_EQ(levels.Get("A")->sceneRecord->sceneKey, "sceneB");
    // The lookup by save id follows the override, so the old id no longer leads to the level.
    EXPECT_FALSE(levels.GetWithSaveId("saveA"));
}

TEST_F(LevelsTest, AnUnsafeOrIncompleteOverrideIsIgnored) {
    Start();
    // Each case breaks one rule: the save id is missing, the scene is missing or unknown, the save
    // id is a path or contains a separator, or it already belongs to level B.
    for (const std::string rest : {R"("sc": "sceneB")", R"("s": "x")", R"("s": "x", "sc": "none")",
                                   R"("s": "..", "sc": "sceneB")", R"("s": "../SaveData", "sc": "sceneB")",
                                   R"("s": "a\\b", "sc": "sceneB")", R"("s": "saveB", "sc": "sceneB")"}) {
        SCOPED_TRACE(rest);
        SetRemote(R"({"levelOverrides": [{"id": "A", )" + rest + "}]}");
        // A new repository is built for each text, because overrides are applied during
        // construction.
        const LevelRepository levels(AssetManager::Assets());
        // An override counts as a whole. Its valid half must not be applied when the other half is
        // refused, so both fields keep their authored values.
        EXPECT_EQ(levels.Get("A")->saveId, "saveA");
        EXPECT_EQ(levels.Get("A")->sceneRecord->sceneKey, "sceneA");
        EXPECT_EQ(levels.GetWithSaveId("saveB")->id, "B");
        EXPECT_THAT(scene.TakeErrors(), ElementsAre(HasSubstr("Level override A is ignored")));
    }

    SetRemote(R"({"levelOverrides": [{"id": "A", "s": "..", "sc": "sceneB"}, {"id": "B", "s": "x", "sc": "none"}]})");
    const LevelRepository levels(AssetManager::Assets());
    EXPECT_EQ(levels.Get("B")->saveId, "saveB");
    // Two bad overrides share one line, which names the first and gives the total.
    EXPECT_THAT(scene.TakeErrors(), ElementsAre(AllOf(StartsWith("Level override A is ignored"),
                                                      HasSubstr("2 records in all were skipped"))));
}

TEST_F(LevelsTest, ALevelWhoseSceneDoesNotLoadEndsWithoutAnAnswer) {
    Start();
    // Points the scene at content that does not exist, before the load begins.
    AssetManager::Assets().FindSceneRecord("sceneB")->sceneReference.address = "test/none";
    bool answered = false;
    const RoutineToken load = LevelManager::I->StartRoutine(LevelManager::I->LoadLevel(
        LevelManager::I->GetLevelData("B"), Action<Ref<Level>>::Unowned([&] { answered = true; })));
    scene.Step(10);
    scene.TakeErrors();
    // The routine has to end by itself. Its callback is not called, so a caller that waits for the
    // level must also watch whether the routine still runs.
    EXPECT_FALSE(load.Running());
    EXPECT_FALSE(answered);
}

TEST_F(LevelsTest, TheCatalogueFindsGoodsByKindAndKey) {
    Start();
    const AssetData& catalogue = AssetManager::Assets();
    EXPECT_EQ(catalogue.GetRarity(ResourceType::Plank), RarityType::Uncommon);
    EXPECT_EQ(catalogue.GetRarity(ResourceType::Steel), RarityType::Rare);
    EXPECT_EQ(catalogue.GetProductDataResourceType("ProductDataResourceBrick"), ResourceType::Brick);
    EXPECT_EQ(catalogue.GetResourceUIData(ResourceType::Wood).value().spriteAsset, "Wood");
    EXPECT_FALSE(catalogue.GetResourceUIData(ResourceType::None));
    // The key alone decides the folder. Pickaxe1 must not be taken for an axe, and the event goods
    // must not land in the folders of the ordinary ones.
    for (const auto& [key, folder] : {std::pair{"Axe1", "Axes"},
                                      {"Pickaxe1", "Pickaxes"},
                                      {"EventChestpiece", "EventArmors"},
                                      {"EventCoin", "EventLevelResources"},
                                      {"Wood", "LevelResources"}}) {
        EXPECT_EQ(AssetData::GetType(key), folder);
    }
}

}  // namespace
