/*
 * Builds a small game around the save hub: equipment assets, a catalogue of levels and the
 * managers the hub works with. The constructor prepares these once per test; Start then creates a
 * hub as often as needed over the same folder, so each one loads what the last one left. Helpers
 * encipher and decipher files with the test's own settings, so that tests can plant or inspect
 * saves without going through the hub.
 */
#include "persistence/saved_game.h"

#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "engine/assets/content.h"
#include "engine/data/fields.h"
#include "foundation/processes/process_manager.h"
#include "persistence/records/item_configurations.h"
#include "persistence/store/save_file_store.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/levels/level_record.h"
#include "shell/publisher/remotes.h"

namespace {

// Returns the live field, so assigning to the result changes the object. The name has to exist and
// T has to match the field's type, as the pointer is dereferenced unchecked.
template <typename T>
T& FieldOf(RecordView record, std::string_view name) {
    return *FindField(record, name).value().As<T>();
}

// Registers levels 0 to 11, twelve items per type. Axe at level 3 becomes
// "Axes/ToolDataAxe3.asset".
template <typename Item, typename Kind>
void AddItems(Kind type, const std::string& folder, const std::string& stem) {
    for (int level = 0; level <= 11; ++level) {
        const auto item = MakeShared<Item>();
        item->SetName(Format("{0}{1}{2}", stem, type, level));
        item->type = type;
        item->level = level;
        item->refineryType = RefineryOf(type);
        Assets::Add(Format("{0}/{1}.asset", folder, item->Name()), item);
    }
}

// The catalogue shares the returned planet, so a caller can still set its type or dungeon after it
// was added.
Asset<LevelPlanetData> AddLevel(AssetData& catalogue, const std::string& id) {
    const auto level = MakeShared<LevelRecord>();
    level->id = level->saveID = id;
    level->sceneID = "Bare";
    FieldOf<std::vector<Asset<LevelRecord>>>(catalogue, "levelRecords").push_back(level);
    const auto planet = MakeShared<LevelPlanetData>();
    planet->levelRecord = level;
    FieldOf<std::vector<Asset<LevelPlanetData>>>(catalogue, "planetDataCollection").push_back(planet);
    return planet;
}

Asset<AssetData> MakeCatalogue() {
    const auto catalogue = MakeShared<AssetData>();
    // The scene record has to carry the same address as this text, and its key the sceneID that
    // AddLevel gives each level.
    Content::AddText("tests/bare_level", "{name: Bare}");
    const auto bare = MakeShared<SceneRecord>();
    bare->sceneKey = "Bare";
    bare->sceneReference.address = "tests/bare_level";
    FieldOf<std::vector<Asset<SceneRecord>>>(*catalogue, "sceneRecords").push_back(bare);

    const auto dungeon = AddLevel(*catalogue, "Dungeon1");
    dungeon->type = PlanetType::Dungeon;
    AddLevel(*catalogue, "Level1")->connectedDungeon = {dungeon};
    AddLevel(*catalogue, "Level2");
    return catalogue;
}

// Folder and cipher have to be those the hub writes with, or Stored couldn't read its files.
SaveFileStore StoreOf(const TestServices& services) {
    return {services.Path(), Cipher(services.settings.cipherKey, services.settings.cipherVector)};
}

}  // namespace

SavedGame::SavedGame() {
    for (const ToolType type : {ToolType::Axe, ToolType::Pickaxe, ToolType::Sword})
        AddItems<ToolData>(type, Format("{0}s", type), "ToolData");
    for (const ArmorType type : {ArmorType::Chestplate, ArmorType::Helmet})
        AddItems<ArmorData>(type, "Armors", "ArmorData");
    SetRemote(R"({"levelSequence": {"sequence": ["Level1", "Level2"]}})");

    scene.Add<ProcessManagement::ProcessManager>();
    const auto game = scene.Add<GameManager>();
    game->SetEnabled(false);
    FieldOf<std::int64_t>(*game, "serverEpochTime") = SERVER_TIME;
    const auto levels = scene.Add<LevelManager>();

    const auto assets = scene.Add<AssetManager>();
    FieldOf<Asset<AssetData>>(*assets, "assetData") = MakeCatalogue();
    FieldOf<std::vector<int>>(*assets, "planetIndexes") = {0, 1};
    // Old level file names rest on these indexes: Level_0.json for Level1, Level_1.json for
    // Level2.
    FieldOf<std::vector<LevelIndexes>>(*assets, "levelIndexes") = {{"Level1", 0}, {"Level2", 1}};
    // The sequence is checked against the catalogue.
    levels->Initialize();
    assets->Initialize();
}

void SavedGame::Start(const std::string& levelId) {
    // Waiting lets a running write finish before its hub is destroyed. It doesn't write changes
    // made since the last check, so a test that wants them kept calls Flush first.
    if (hub) {
        hub->WaitForFiles();
        DestroyNow(hub->GetObject());
    }
    EventManager::Initialize();
    hub = scene.Add<SaveManager>();
    hub->LoadMainSaves();
    hub->LoadLevelSaves(*LevelManager::I->GetLevelData(levelId), nullptr);
}

void SavedGame::Enter(const std::string& levelId) {
    hub->StartRoutine(LevelManager::I->LoadLevel(LevelManager::I->GetLevelData(levelId), {}));
    scene.Step(10);
    // A failed assertion leaves only this function; the calling test carries on.
    ASSERT_EQ(LevelManager::CurrentLevelId(), levelId);
}

void SavedGame::SetRemote(const std::string& json) {
    services.publisher.Override(json);
    Remotes::RefreshConfig();
}

std::string SavedGame::Enciphered(std::string_view json) const {
    return StoreOf(services).AESEncryption(json);
}

// The path is relative to the test's folder, and the file has to exist and parse.
DataNode SavedGame::Stored(const std::string& file) const {
    return *ParseJson(StoreOf(services).ReadText(services.Path() / file).value());
}

// Taking the errors empties the list, so each call covers those since the last. Count and order
// have to match, but only the beginnings are compared, as paths may follow.
void SavedGame::ExpectErrors(const std::vector<std::string>& beginnings) {
    const std::vector<std::string> errors = scene.TakeErrors();
    ASSERT_EQ(errors.size(), beginnings.size()) << Join("\n", errors);
    for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_TRUE(errors[i].starts_with(beginnings[i])) << errors[i];
}

// The listener is tied to the current hub, so call this after Start. The count is shared because
// listener and test both hold it.
std::shared_ptr<int> SavedGame::Count(SceneEvent<>& event) const {
    auto count = std::make_shared<int>();
    event.Add(hub, [count] { ++*count; });
    return count;
}
