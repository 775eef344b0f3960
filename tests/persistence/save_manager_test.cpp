/*
 * Drives the save hub through the SavedGame fixture: a test starts it, changes a record, lets the
 * scene's clock or Flush write it, then reads the deciphered files or loads them again. Calling
 * Start a second time stands for a restart of the game, as it replaces the hub but keeps the
 * folder. Loads and writes that fail are logged as errors, which the scene collects until a test
 * takes them.
 */
#include "persistence/preference_keys.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_loading.h"
#include "persistence/saved_game.h"
#include "shell/events/event_manager.h"

namespace fs = std::filesystem;

namespace {

using SaveHub = SavedGame;

void AddWood(int amount) {
    SaveManager::I->Resources()->AddResource(ResourceType::Wood, amount, {.save = true});
}
int Wood() {
    return SaveManager::I->Resources()->GetResourceAmount(ResourceType::Wood);
}

TEST_F(SaveHub, WritesEveryRecordAfterTheFirstStartAndThenOnlyWhatIsMarked) {
    Start();
    scene.Advance(4s);
    ASSERT_EQ(hub->Records().size(), 21u);
    for (SaveBase* record : hub->Records()) {
        EXPECT_EQ(Stored(record->FileInfo().path)["savedVersion"].Text(), record->GetFormat().version);
        // A first write has no earlier file to keep, so the backup is there but empty. Were it
        // absent, file_size would throw.
        EXPECT_EQ(fs::file_size(record->FileInfo().BackupPath()), 0u);
        EXPECT_FALSE(fs::exists(record->FileInfo().TemporaryPath()));
    }

    // Counting begins after the first save, so four idle seconds leave 0 and the single write
    // after AddWood makes 1.
    const auto completed = Count(EventManager::Events.OnSaveCompleted);
    scene.Advance(4s);
    EXPECT_EQ(*completed, 0);
    AddWood(7);
    scene.AdvancePaused(4s);
    EXPECT_EQ(*completed, 1);
    for (SaveBase* record : hub->Records()) {
        const std::string_view name = record->GetFormat().className;
        // A backup gets content only when a record is written a second time, so its size tells
        // which records this save wrote. TimeSave goes along although only wood was marked.
        EXPECT_EQ(fs::file_size(record->FileInfo().BackupPath()) > 0, name == "ResourceSave" || name == "TimeSave")
            << name;
    }
    Start();
    EXPECT_EQ(Wood(), 7);
    EXPECT_TRUE(scene.TakeWarnings().empty());
}

TEST_F(SaveHub, WritesTheRecordAsItWasAtTheCheckAndFlushesWhatCameAfter) {
    Start();
    AddWood(1);
    // The first check captures 1 wood and starts writing. The second wood arrives while that write
    // runs, so the file still gets 1, and the later change stays pending until Flush writes 2.
    hub->CheckSave();
    AddWood(1);
    hub->CheckSave();
    ASSERT_TRUE(hub->Saving());
    hub->WaitForFiles();
    EXPECT_EQ(Stored("ResourcesSaveData.json")["r"][0]["a2"].Int(), 1);

    hub->Flush();
    EXPECT_FALSE(hub->Saving());
    EXPECT_EQ(Stored("ResourcesSaveData.json")["r"][0]["a2"].Int(), 2);
}

TEST_F(SaveHub, ReportsAFullDeviceAndTriesAFailedWriteAgain) {
    Start();
    AddWood(7);
    // Writing a file below this path creates a folder with the temporary file's name, so the save
    // can't open its temporary file. parent_path() is that folder, which is removed later to clear
    // the way.
    const fs::path obstacle = services.Write("ResourcesSaveData.json.temp/in the way", "").parent_path();
    services.device.SimulateFreeStorage(1);
    const auto full = Count(EventManager::Events.OnOutOfSpace);
    const auto saved = Count(EventManager::Events.OnGameSaved);
    hub->Flush();
    ExpectErrors({"Couldn't write temporary save file in"});
    EXPECT_EQ(*full, 1);
    EXPECT_EQ(*saved, 0);

    fs::remove_all(obstacle);
    // Nothing marks the record again here: the failed write has to leave it pending, so that the
    // timed check retries it.
    scene.Advance(4s);
    EXPECT_EQ(*saved, 1);
    EXPECT_EQ(Stored("ResourcesSaveData.json")["r"][0]["a2"].Int(), 7);
}

TEST_F(SaveHub, FallsBackToTheBackupOfABadFile) {
    // The second Flush writes 7 and moves the earlier 3 into the backup. Reading 3 below therefore
    // proves that the backup was loaded.
    Start();
    AddWood(3);
    hub->Flush();
    AddWood(4);
    hub->Flush();

    const std::string good = Enciphered(R"({"savedVersion":"6.1.0","r":[{"t":1,"a2":7}]})");
    const std::string unreadable = "Couldn't load save file of ResourceSave!";
    // The cases fail at different depths: damaged bytes, a top that is no map, text or null where
    // entries belong, the same resource type twice, and a letter in the version. Each has to
    // reject the whole file, not load a part of it.
    const std::pair<std::string, std::string> cases[] = {
        {"garbage", unreadable},
        {good.substr(0, 32), unreadable},
        // No bytes are no cipher text either: an emptied file is as damaged as a cut one.
        {"", unreadable},
        {Enciphered("[1]"), unreadable},
        {Enciphered(R"({"savedVersion":"6.1.0","r":"wood"})"), unreadable},
        {Enciphered(R"({"savedVersion":"6.1.0","r":[null]})"), unreadable},
        {Enciphered(R"({"savedVersion":"6.1.0","r":[{"t":1},{"t":1}]})"), unreadable},
        {Enciphered(R"({"savedVersion":"4.x.0"})"), unreadable},
    };
    for (const auto& [bytes, error] : cases) {
        services.Write("ResourcesSaveData.json", bytes);
        Start();
        ExpectErrors({error});
        EXPECT_EQ(scene.TakeWarnings(), std::vector<std::string>{"Integrity of the data has been compromised."});
        EXPECT_EQ(Wood(), 3);
    }

    // The main file still holds the last bad case, so both loads fail, in this order, and the
    // record starts empty.
    services.Write("ResourcesSaveData.json.bac", "garbage");
    Start();
    ExpectErrors({unreadable, "Couldn't load backup save file of ResourceSave!"});
    EXPECT_EQ(Wood(), 0);
}

TEST_F(SaveHub, StartsWhateverAnyFieldOfAnyFileHolds) {
    Start();
    std::vector<std::pair<std::string, DataNode>> files;
    for (SaveBase* record : hub->Records()) files.emplace_back(record->FileInfo().path, record->Snapshot());

    for (const char* value : {"2147483647", "-2147483648", "1e300", "\"text\"", "null", "[]", "[{}]", "[[1]]", "{}"}) {
        // The pair is copied, so each value goes into the fields as first saved, not into what the
        // previous value left.
        for (auto [path, content] : files) {
            // Where the value is of the field's own type it is taken; elsewhere the file is unreadable.
            const DataNode odd = *ParseJson(value);
            // Numbers and lists replace only fields of their own kind, so that the file stays
            // readable enough for the odd value to be used: 1e300 replaces a 12 but leaves a list
            // alone. Text, null and {} replace every field except the version.
            const bool fitsSomeField = odd.IsNumber() || odd.IsList();
            for (auto& [key, field] : content.Entries()) {
                if (key != "savedVersion" &&
                    (!fitsSomeField || (field.IsNumber() && odd.IsNumber()) || (field.IsList() && odd.IsList())))
                    field = odd;
            }
            Store(path, WriteJson(content));
        }
        ASSERT_NO_THROW(Start()) << value;
        EXPECT_EQ(hub->Records().size(), 21u) << value;
        hub->Flush();
        scene.TakeErrors();
    }
}

TEST_F(SaveHub, WritesEachFileAsTheTextOfItsRecord) {
    Start();
    AddWood(3);
    hub->Home()->SetPlanetName("Añil \"星\" \\ 🌍");
    scene.Advance(4s);
    hub->Flush();
    for (SaveBase* record : hub->Records()) {
        EXPECT_EQ(hub->Files().ReadText(record->FileInfo().path), WriteJson(record->Snapshot()))
            << record->GetFormat().className;
    }
}

TEST_F(SaveHub, KeepsTextOutsideAscii) {
    Start();
    hub->Home()->SetPlanetName("Añil 星 🌍");
    hub->Flush();
    const std::string text = hub->Files().ReadText(hub->Home()->FileInfo().path).value();
    // The text stays ASCII through JSON escapes; 🌍 needs two of them, D83C and DF0D. The parameter
    // is unsigned because a signed char above 127 would be negative and pass the test.
    EXPECT_TRUE(std::ranges::all_of(text, [](unsigned char c) { return c < 128; }));
    Start();
    EXPECT_EQ(hub->Home()->PlanetName(), "Añil 星 🌍");
    EXPECT_TRUE(scene.TakeWarnings().empty());
}

TEST_F(SaveHub, ImportsRecordsAndLevelsButNoneOutsideTheLevelsFolder) {
    Start();
    const Ref<GameSave> replaced = hub->Game().Get();
    hub->OverrideGameSave(ParseSaveData<GameSave>(*hub, R"({"savedVersion":"6.3.5","i2":12})"));
    EXPECT_FALSE(replaced);

    const char* level = R"({"savedVersion":"6.1.0","ot":9})";
    hub->QueueWrite(*ParseLevelSaveData(*hub, level, "Level1"));
    // The explicit length keeps the zero byte inside the last name; without it the string would
    // end there and be a plain "a".
    for (const std::string& name :
         {std::string(), std::string("../SaveData"), std::string("a/b"), std::string("a\0b", 3)}) {
        EXPECT_FALSE(ParseLevelSaveData(*hub, level, name));
        ExpectErrors({"Skipped a level save"});
    }
    hub->Flush();
    Start();
    EXPECT_EQ(hub->Game()->RewardTickets(), 12);
    EXPECT_EQ(hub->CurrentLevel()->OpennedTiles(), 9);
}

TEST_F(SaveHub, WritesAQueuedRecordAsItIsWhenItWasMarkedAfterward) {
    Start();
    hub->Flush();
    // The queued write and the later mark end in one result: the file has the tile added after
    // queueing, and nothing remains to be saved.
    hub->QueueWrite(*hub->CurrentLevel());
    hub->CurrentLevel()->AddNewCompletedTile();
    hub->Flush();
    EXPECT_EQ(Stored("Levels/Level1.json")["ot"].Int(), 1);
    EXPECT_FALSE(hub->SaveReady());
}

TEST_F(SaveHub, GivesTheFirstLevelTheProgressOfItsVariant) {
    Store("Levels/Level1CutsceneAlt1.json", R"({"savedVersion":"6.1.0","ot":5})");
    Start();
    hub->Flush();
    EXPECT_EQ(Stored("Levels/Level1.json")["ot"].Int(), 5);
    EXPECT_TRUE(fs::exists(services.Path() / "Levels/Level1CutsceneAlt1.json"));
}

TEST_F(SaveHub, AdoptsALevelFileNamedByItsOldIndexUnlessItIsOfTheOtherFirstLevel) {
    // Level2 has index 1 in the fixture, so its first save goes to Level_1.json. The next start
    // adopts that file and writes its progress as Level2.json.
    Start("Level2");
    hub->CurrentLevel()->AddNewCompletedTile();
    hub->Flush();
    EXPECT_EQ(Stored("Levels/Level_1.json")["ot"].Int(), 1);
    Start("Level2");
    hub->Flush();
    EXPECT_EQ(Stored("Levels/Level2.json")["ot"].Int(), 1);

    // Index 0 belongs to Level1, but the entry in "c" assigns this file to the other first level,
    // so its 5 tiles must not appear.
    Store("Levels/Level_0.json", R"({"savedVersion":"6.1.0","ot":5,"c":[{"i":2425}]})");
    Start();
    EXPECT_EQ(hub->CurrentLevel()->OpennedTiles(), 0);
    EXPECT_EQ(hub->CurrentLevel()->FileInfo().fileName, "Level1");
}

TEST_F(SaveHub, NeverMarksALevelThatIsNotSaved) {
    Start();
    services.preferences.DeleteKey(PreferenceKeys::UPDATED_LEVELS);
    LevelSave challenge;
    challenge.Initialize(*hub, FileInfoOf<LevelSave>(*hub, SaveFileInfo::UNSAVED_INDEX), {});
    challenge.HexCompleted();
    EXPECT_FALSE(challenge.SaveReady());

    // The repeated Level1 must not be listed twice, and the unsaved challenge must not be listed
    // at all.
    for (const char* name : {"Level1", "Level2", "Level1"}) hub->OverrideCurrentLevelSave(name);
    EXPECT_EQ(services.preferences.GetString(PreferenceKeys::UPDATED_LEVELS), "Level1;Level2");
}

}  // namespace
