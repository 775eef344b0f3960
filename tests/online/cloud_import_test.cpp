/*
 * Feeds lists of cloud entries to RemoteStorageManager::ImportData and compares the outcome with
 * the saves in memory, the files under Levels and the logged errors. The entries are built from
 * the running game's own records, with one member changed where a difference has to show. An
 * unreadable resource record or a failed write must leave the device's saves as they were, while a
 * level that cannot be used is merely skipped. Each test flushes before it imports, so that a
 * pending write is not mistaken for the import's.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/data/data_node.h"
#include "online/remote/remote_storage_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/device/device.h"
#include "support/game/test_game.h"

using Saves::Remote::RemoteStorageManager;
using Saves::Remote::Storages::StorageEntry;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

namespace {

std::string TextOf(SaveBase& record) {
    return WriteJson(record.Snapshot());
}

/// The record's text with one member replaced.
std::string With(SaveBase& record, std::string_view key, DataNode value) {
    DataNode node = record.Snapshot();
    node.Set(key, std::move(value));
    return WriteJson(node);
}

std::filesystem::path Levels() {
    return Platform::Device().DataFolder() / "Levels";
}

}  // namespace

TEST(CloudImport, ARecordThatCannotBeUsedChangesNothingAndTheLogNamesWhy) {
    TestGame game({.remote = R"({"mainMenuActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    SaveManager& hub = *SaveManager::I;
    hub.Resources()->AddResource(ResourceType::Wood, 7, {.save = true, .refresh = true});
    hub.Flush();
    // The empty braces stand for the end iterator, so this counts the folder's entries before the
    // import.
    const auto levelFiles = std::distance(std::filesystem::directory_iterator(Levels()), {});

    struct Case {
        std::string resources;
        const char* cause;
    };
    // The last text closes all of its 200 brackets, so it is well-formed and only its depth rules
    // it out.
    const std::vector<Case> cases{
        {"[1]", "it is no JSON object"},
        {"{\"r\": ", "cannot be read as JSON"},
        {"{\"r\": " + std::string(200, '[') + std::string(200, ']') + "}", "nested too deeply"},
    };
    for (const Case& test : cases) {
        // The entries around the bad one are usable: an import that applied them one by one would
        // leave milestone 9 or a Level2 file behind.
        const std::vector<StorageEntry> entries{{"GameData", With(*hub.Game(), "mi", 9), "saves"},
                                                {"ResourcesData", test.resources, "saves"},
                                                {"Level2", TextOf(*hub.CurrentLevel()), "saves"}};
        EXPECT_EQ(RemoteStorageManager::I->ImportData(entries), RemoteStorageManager::Import::Unusable) << test.cause;
        EXPECT_EQ(hub.Resources()->GetResourceAmount(ResourceType::Wood), 7);
        EXPECT_NE(hub.Game()->MilestoneIndex(), 9);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Levels()), {}), levelFiles);
        EXPECT_FALSE(std::filesystem::exists(Levels() / "Level2.json"));
        // One and the same error has to name both the record and the cause.
        EXPECT_THAT(game.TakeErrors(), Contains(AllOf(HasSubstr("ResourcesData"), HasSubstr(test.cause))));
    }
}

TEST(CloudImport, SkipsLevelsThatCannotBeWrittenAndReplacesTheRest) {
    TestGame game({.remote = R"({"mainMenuActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    SaveManager& hub = *SaveManager::I;
    hub.Flush();
    const std::string level = TextOf(*hub.CurrentLevel());
    // Joined to the Levels folder, "../evil" would climb out of it and end here, in the data
    // folder.
    const std::filesystem::path outside = Platform::Device().DataFolder() / "evil.json";

    // Two entries have bad names and one a version with a part that is no number. Were the last
    // GameData to win, the milestone would be 4 instead of 9.
    const std::vector<StorageEntry> entries{{"GameData", With(*hub.Game(), "mi", 9), "saves"},
                                            {"../evil", level, "saves"},
                                            {"Level-400", level, "saves"},
                                            {"Level3", With(*hub.CurrentLevel(), "savedVersion", "6.x"), "saves"},
                                            {"Level2", level, "saves"},
                                            {"GameData", With(*hub.Game(), "mi", 4), "saves"}};
    EXPECT_EQ(RemoteStorageManager::I->ImportData(entries), RemoteStorageManager::Import::Done);
    // The first of two entries with one key wins.
    EXPECT_EQ(hub.Game()->MilestoneIndex(), 9);
    EXPECT_TRUE(std::filesystem::exists(Levels() / "Level2.json"));
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_FALSE(std::filesystem::exists(Levels() / "Level-400.json"));
    EXPECT_FALSE(std::filesystem::exists(Levels() / "Level3.json"));
    // The level in memory is the cloud's, here a fresh one, so that nothing writes the old one back.
    EXPECT_NE(TextOf(*hub.CurrentLevel()), level);
    const auto errors = game.TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("unusable name")));
    EXPECT_THAT(errors, Contains(HasSubstr("Invalid version, cannot parse!")));
}

TEST(CloudImport, ASetThatCannotBeWrittenLeavesTheDevicesSavesInMemoryToo) {
    TestGame game({.remote = R"({"mainMenuActive": 0})"});
    ASSERT_TRUE(game.RunUntilStarted());
    SaveManager& hub = *SaveManager::I;
    hub.Flush();
    const Shared<LevelSave> current = hub.CurrentLevel();
    // The import carries this value plus 9, so it differs from the device's whatever that is.
    const int milestone = hub.Game()->MilestoneIndex();
    // A folder where the imported level's temporary file would go makes the set fail.
    const std::filesystem::path obstacle = Levels() / "Level3.json.temp";
    std::filesystem::create_directories(obstacle);

    const std::vector<StorageEntry> entries{{"GameData", With(*hub.Game(), "mi", milestone + 9), "saves"},
                                            {"Level3", With(*current, "sq", 77), "saves"}};
    EXPECT_EQ(RemoteStorageManager::I->ImportData(entries), RemoteStorageManager::Import::NotWritten);
    EXPECT_EQ(hub.Game()->MilestoneIndex(), milestone);
    // Compares the objects and not their text: the level in memory must not even be swapped for an
    // equal one.
    EXPECT_EQ(hub.CurrentLevel().Get(), current.Get());

    // Nothing of the set is written later, file by file.
    std::filesystem::remove(obstacle);
    // With the obstacle gone, a Level3 still waiting to be saved could now be written, and this
    // flush would bring it out.
    hub.Flush();
    // (Preparing a set leaves an empty file where a new one goes.)
    const std::filesystem::path imported = Levels() / "Level3.json";
    // The size is asked only when the file exists, as file_size throws for a path that does not.
    EXPECT_TRUE(!std::filesystem::exists(imported) || std::filesystem::file_size(imported) == 0);
    EXPECT_EQ(hub.Game()->MilestoneIndex(), milestone);
    game.TakeErrors();
}
