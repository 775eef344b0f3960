/*
 * Puts save files of older versions in place, starts the game on them and checks what it makes of
 * them. Most cases are rows of one table, run by a parameterised test that compares the saved file
 * with the expected keys. The other tests cover what a row cannot show: effects on other records,
 * a second start, a file that changes its name, a device short of storage, and the conversion of
 * item keys by itself. Old files have to be written before the start, since that is when they are
 * loaded.
 */
#include "persistence/records/game_save.h"
#include "persistence/records/item_save.h"
#include "persistence/records/pet_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/saved_game.h"

namespace {

/// An old file, and what some of its keys hold once the game has started and saved.
struct OldFile {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    // Without the extension, which the test appends.
    const char* file;
    const char* before;
    // Needs only the keys that matter, as others in the saved file go unchecked. Lists must be
    // given at full length, with {} for an element whose content does not matter.
    const char* after;
};

// Several rows pin down what happens when two old entries become the same one. In
// ItemsUnderBothKeys, Axe2 turns into ToolDataAxe1, which is already listed, and one entry
// remains. In HomeOf5_1 the amounts add up, 2 + 1 = 3, while ObjectivesOfTwoVariants ends with 6
// and not 7. The Settings rows differ in dJ: the file of version 2 lacks it and gets true, while a
// stored false is kept.
const OldFile OLD_FILES[] = {
    {"MainOf3", "SaveData", R"({"savedVersion":"3.0.3","u":2,"a":1,"i":40,"ve":5,"de":7,"w":1,"rp":{"l":1}})",
     R"({"savedVersion":"6.3.5","un":["Level1","Level2"],"an":"Level2","i2":40,"na":true,"de":-1,"lv":"v0.0.0","rp":{"l":"Level2"},"u":0,"i":0})"},
    {"MainWithFirstLevelVariants", "SaveData",
     R"({"savedVersion":"6.3.2","un":["Level1Cutscene","Level1"],"bn":"Level1ZoriRedesign","i":40})",
     R"({"un":["Level1","Level1"],"bn":"Level1","i2":0})"},
    {"ResourcesOf4", "ResourcesSaveData",
     R"({"savedVersion":"4.5.0","r":[{"t":1,"a":7},{"t":105,"a2":40},{"t":2}],"sc":[{"k":"Mining","a":3}]})",
     R"({"savedVersion":"6.1.0","r":[{"a2":7,"o":1},{"a2":0},{"o":0}],"sc":[{"a":3}]})"},
    {"ResourcesOf3_1", "ResourcesSaveData", R"({"savedVersion":"3.1.0","p":[{"t":1,"a":7}]})",
     R"({"r":[{"t":1,"a2":7}]})"},
    {"ResourcesOf3_0", "ResourcesSaveData", R"({"savedVersion":"3.0.0","r":[{"t":2,"a":9}]})",
     R"({"r":[{"t":2,"a2":9}]})"},
    {"ResourcesOf2", "ResourcesSaveData", R"({"saveVersion":"2.0.0","resources":[{"type":2,"amount":9}]})",
     R"({"r":[{"t":2,"a2":9}]})"},
    {"ItemsOf3", "ItemSaveData",
     R"({"savedVersion":"3.0.1","t":[{"k":"Axe12","t":1}],"y":[{"k":"Axe12","t":1}],"s":[{"k":"Helmet2","t":2}]})",
     R"({"savedVersion":"5.0.1","y":[{"k":"ToolDataAxe11"}],"s":[{"k":"ArmorDataHelmet1"}]})"},
    {"ItemsUnderBothKeys", "ItemSaveData",
     R"({"savedVersion":"4.2.0","t":[{"k":"Axe2","t":1},{"k":"ToolDataAxe1","t":1}]})",
     R"({"t":[{"k":"ToolDataAxe1"}]})"},
    {"ItemsWithTheMagePickaxe", "ItemSaveData",
     R"({"savedVersion":"5.0.0","t":[{"k":"PickaxeMage","t":2},{"k":"ToolDataPickaxe2","t":2}],"y":[{"k":"PickaxeMage","t":2}]})",
     R"({"t":[{"k":"ToolDataPickaxe2"}],"y":[{"k":"ToolDataPickaxe2"}]})"},
    {"SkinsOf2", "SkinSaveData", R"({"saveVersion":"2.0.0","cc":"Knight","cu":["Stickman","Knight"]})",
     R"({"c":"Knight","u":["Stickman","Knight"]})"},
    {"SkinsOf4", "SkinSaveData", R"({"savedVersion":"4.0.1","c":"Snow Queen","u":["Snow Queen"],"f":["Snow Queen"]})",
     R"({"c":"SnowQueen","u":["SnowQueen"],"f":["SnowQueen"]})"},
    {"SettingsOf2", "Settings", R"({"qualityTierIndex":2,"musicVolume":0.5,"soundMuted":true})",
     R"({"savedVersion":"4.1.0","q":2,"u":0.5,"s":true,"dJ":true})"},
    {"SettingsWithoutVersion", "Settings", R"({"q":2,"u":0.5,"h":true,"dJ":false})",
     R"({"savedVersion":"4.1.0","q":2,"u":0.5,"h":true,"dJ":false})"},
    {"SkinsWithoutVersion", "SkinSaveData", R"({"c":"Knight","u":["Stickman","Knight"]})",
     R"({"c":"Knight","u":["Stickman","Knight"]})"},
    {"TimeOf3", "GameTimeSaveData", R"({"savedVersion":"3.1.0","g":12.5})", R"({"savedVersion":"4.0.0","g":12.5})"},
    {"PetsWithoutVersion", "PetSaveData", R"({"c":"PetCloudy","a":[{"id":"PetCloudy"},{"id":"PetFox"}],"b":{"c":1}})",
     R"({"c":"","a":[{"id":"PetFox"}],"b":{"c":0}})"},
    {"HomeOf4", "HomeSaveData",
     R"({"savedVersion":"4.0.0","a":true,"n":"Mine","i":["HomeSlaveElf","HomeDecorationDataXmasIglu"],"s":["HomeSlaveElf"]})",
     R"({"a":false,"n":"Home","i":["HomeDecorationDataXmasIglu"],"s":[]})"},
    {"HomeOf5_1", "HomeSaveData",
     R"({"savedVersion":"5.1.0","i":["LevelResources/Oak"],"r":["LevelResources/Oak"],"f":[{"k":"LevelResources/Oak","a":2},{"k":"Oak","a":1}]})",
     R"({"i":[],"r":[],"f":[{"k":"Oak","a":3}]})"},
    {"ObjectivesByIndex", "ObjectiveSaveData", R"({"a":[{"p":1,"a":4}]})", R"({"a":[{"k":"Level2","a":4}]})"},
    {"ObjectivesOfTwoVariants", "ObjectiveSaveData",
     R"({"savedVersion":"2.0.0","a":[{"k":"Level1","a":1},{"k":"Level1Cutscene","a":6}]})",
     R"({"a":[{"k":"Level1","a":6}]})"},
    {"PrestigeOf4", "PrestigeSaveData", R"({"savedVersion":"4.0.0","pl":3,"pp":[1]})", R"({"pl":0,"pp":[]})"},
    {"QuestsOf4", "QuestSaveData", R"({"savedVersion":"4.0.0","e":5,"q":[{"n":"Old"}],"hp":[{"k":"Tree"}]})",
     R"({"savedVersion":"5.0.0","e":-1,"q":[{"n":""},{},{}],"hp":[]})"},
    {"SeasonOf1", "SeasonEventData", R"({"savedVersion":"1.0.0","me":99,"r":5})", R"({"me":-1,"r":5})"},
};

/// A map must hold the keys expected; a list must have the length expected.
void ExpectToHold(const DataNode& found, const DataNode& expected, const std::string& path) {
    // Comparing the JSON text also tells types apart: the number 1 does not match the string "1".
    if (expected.IsScalar()) EXPECT_EQ(WriteJson(found), WriteJson(expected)) << path;
    // A wrong length leaves this call only, so the loop below never indexes past the end and the
    // caller goes on with its other keys.
    ASSERT_EQ(found.Items().size(), expected.Items().size()) << path;
    for (std::size_t i = 0; i < expected.Items().size(); ++i)
        ExpectToHold(found[i], expected[i], Format("{0}.{1}", path, i));
    // The path grows with each step, so a failure reads like HomeSaveData.json.f.0.a.
    for (const auto& [key, value] : expected.Entries()) ExpectToHold(found[key], value, path + "." + key);
}

class Migration : public SavedGame {
protected:
    void StartAndSave() {
        Start();
        // Time passes before the flush, so that changes made after loading reach the file too.
        // Reading it without the flush could show an earlier state.
        scene.Advance(4s);
        hub->Flush();
    }
};

class MigrationOfFile : public Migration, public testing::WithParamInterface<OldFile> {};

TEST_P(MigrationOfFile, EndsInTodaysFormat) {
    const std::string file = GetParam().file + std::string(".json");
    Store(file, GetParam().before);
    StartAndSave();
    ExpectToHold(Stored(file), *ParseJson(GetParam().after), file);
}

INSTANTIATE_TEST_SUITE_P(Old, MigrationOfFile, testing::ValuesIn(OLD_FILES),
                         [](const auto& test) { return test.param.name; });

TEST_F(Migration, APlainItemFileOfTheOldestFormHandsOverItsResourcesOnce) {
    services.Write("ItemSaveData.json", R"({"saveVersion":"2.0.0","resources":[{"type":1,"amount":30}],
        "unlockedTools":[{"key":"Axe12","type":1}],"equippedTools":[{"key":"Axe12","type":1}]})");
    // The second start loads what the first one saved. If the resources were handed over again,
    // the wood would be 60 instead of 30.
    for (int start = 0; start < 2; ++start) {
        StartAndSave();
        EXPECT_EQ(hub->Resources()->GetResourceAmount(ResourceType::Wood), 30);
        EXPECT_TRUE(hub->Items()->IsToolEquipped("ToolDataAxe11"));
        // The old number 12 stays as the refinery's tier, while the item key counts from 0 and
        // ends in 11.
        EXPECT_EQ(hub->Game()->GetRefineryTierSaveData(RefineryType::Axe)->tierCurrent, 12);
    }
}

TEST_F(Migration, AnOldLevelFileMovesToTheLevelsOwnName) {
    services.Write("Levels/Level_0.json",
                   R"({"saveVersion":"2.0.0","ci":4,"p":[{"i":7,"c":true,"o":[{"a":1}]}],"ms":[{"i":2,"m":[1]}]})");
    StartAndSave();
    ExpectToHold(Stored("Levels/Level1.json"),
                 *ParseJson(R"({"savedVersion":"6.1.0","p":[{"i":7,"c":true}],"a":[{"m":[1]}]})"), "Level1");
    // The old file stays beside the new one. Its version moves from 2.0.0 to 3.0.0 only, while the
    // file under the level's own name carries 6.1.0.
    EXPECT_EQ(Stored("Levels/Level_0.json")["savedVersion"].Text(), "3.0.0");
}

TEST_F(Migration, OnAFullDeviceImportsWithoutRewritingTheOldFile) {
    services.device.SimulateFreeStorage(49);
    Store("ResourcesSaveData.json", R"({"savedVersion":"3.0.0","r":[{"t":1,"a":9}]})");
    // Only the start runs, with no flush. The amount must be available in memory although the file
    // keeps its old version, which is how the test sees that it was not rewritten.
    Start();
    EXPECT_EQ(hub->Resources()->GetResourceAmount(ResourceType::Wood), 9);
    EXPECT_EQ(Stored("ResourcesSaveData.json")["savedVersion"].Text(), "3.0.0");
}

// The PetsWithoutVersion row shows PetCloudy being taken out of an old pet file. Here no pet file
// is stored, and the pass, whose first entry has "l" set, unlocks that pet without equipping it.
TEST_F(Migration, TheFirstLegendaryTilePassGetsItsPetBack) {
    Store("TilePass.json",
          R"({"savedVersion":"1.0.0","ip":[{"l":true},{}],"p":[{"ld":"Level1","tp":[{"l":true},{}]},{}]})");
    Start();
    EXPECT_TRUE(hub->GetPetSave()->IsPetUnlocked("PetCloudy"));
    EXPECT_FALSE(hub->GetPetSave()->IsPetEquipped());
}

TEST(ItemKeys, OfOlderVersionsBecomeTodays) {
    // Plain numbers drop by one, so Axe1 becomes 0. Axe25 would then be 24, which belongs to
    // AxeTop, and it comes back unchanged. Swords make room for the Excaliburs: Excalibur is 8 and
    // Excalibur3 is 8 + 2 = 10, so Sword9 lands on 16 and not on 8. A key already in today's form,
    // such as ToolDataAxe30, is left alone, but the prefix alone does not decide that:
    // ArmorDataHelmetTier3IAlien is still converted.
    const std::pair<const char*, const char*> cases[] = {{"Axe1", "ToolDataAxe0"},
                                                         {"AxeTop", "ToolDataAxe24"},
                                                         {"AxeTier7I", "ToolDataAxe57"},
                                                         {"Excalibur", "ToolDataSword8"},
                                                         {"Excalibur3", "ToolDataSword10"},
                                                         {"Sword9", "ToolDataSword16"},
                                                         {"ChestpieceTier5A", "ArmorDataChestplate33"},
                                                         {"ArmorDataHelmetTier3IAlien", "ArmorDataHelmet24"},
                                                         {"Axe25", "Axe25"},
                                                         {"ToolDataAxe30", "ToolDataAxe30"}};
    for (const auto& [oldKey, newKey] : cases) EXPECT_EQ(GetValidItemKey(oldKey), newKey);
}

}  // namespace
