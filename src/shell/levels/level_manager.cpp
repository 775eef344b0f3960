/*
 * Turns the remote level tables into an order of play and level definitions, and loads the scene
 * of a chosen level. Initialize fills the tables first; GetLevelData then combines them with the
 * type of the planet into a LevelData, and LoadLevel takes that through the scene load to a level
 * that is set up. The queries about the current level are static and read the one claimed
 * instance, so they answer empty before it exists. The level repository links the order of play to
 * the save, as it maps a level id to its save id.
 */
#include "shell/levels/level_manager.h"
#include "foundation/utilities/developer_hook.h"

#include "engine/scene/scenes.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_planet_data.h"
#include "shell/levels/level_record.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/remote_table.h"
#include "world/level/level.h"

REGISTER_COMPONENT(LevelManager);

namespace {

Shared<LevelEntity> EntityOf(const std::string& levelId) {
    return AssetManager::Repositories().levelRepository->Get(levelId);
}

// Default, dungeon and hub planets, and ids without a planet, all count as Manual.
LevelType LevelTypeOf(const std::string& levelId) {
    const auto planet = AssetManager::Assets().GetLevelPlanetData(levelId);
    if (planet && planet->type == PlanetType::Home) return LevelType::Home;
    if (planet && planet->type == PlanetType::Challenge) return LevelType::Challenge;
    return LevelType::Manual;
}

bool IsLevelId(const std::string& id) {
    // Before the asset manager exists no id passes, so a parsed sequence is refused and the
    // built-in one serves until Initialize runs again.
    if (!AssetManager::I) return false;
    return std::ranges::any_of(AssetManager::Assets().levelRecords,
                               [&id](const Asset<LevelRecord>& record) { return record && record->id == id; });
}

/// The sequence of a text that names levels of the catalogue and nothing else, or why the text is none.
Parsed<LevelSequence> UsableSequence(const std::string& text) {
    Parsed<LevelSequence> read = Data::Repositories::ParseRemoteObject<LevelSequence>(text);
    if (!read) return read;
    if (read->sequence.empty()) return {std::nullopt, "it names no level"};
    const auto unknown = std::ranges::find_if_not(read->sequence, IsLevelId);
    if (unknown != read->sequence.end()) return {std::nullopt, "there is no level " + *unknown};
    return read;
}

/// The sequence that the game is built with, for a remote one that cannot be used.
const LevelSequence& BuiltInSequence() {
    // Parsed once, on first use, from a default-constructed config and not from Remotes::Config().
    // The call to value() throws if that text does not parse.
    static const LevelSequence sequence =
        Data::Repositories::ParseRemoteObject<LevelSequence>(RemoteGameConfig().levelSequence).value.value();
    return sequence;
}

// An id without an entity leaves the save untouched. For any other id the save manager must
// already exist.
void BeginWith(const std::string& levelId) {
    const auto entity = EntityOf(levelId);
    if (!entity) return;
    GameSave& game = *SaveManager::I->Game();
    game.SetLevel(levelId);
    game.UnlockLevel(entity->saveId);
}

}  // namespace

void LevelManager::OnCreated() {
    if (ClaimInstance(I)) GetObject()->KeepAcrossScenes();
}

void LevelManager::Teardown() {
    // A duplicate that did not claim the instance must not reset the statics that the live one
    // still uses.
    if (I != this) return;
    SpawnPointIndex = -1;
    ReturnToDynamicPoint = false;
    PreviousLevelData = nullptr;
}

void LevelManager::Initialize() {
    const RemoteGameConfig& remote = Remotes::Config();

    ReadLevelSequence(DeveloperHook::Tools().TableText(DeveloperTable::ManualLevels, remote.levelSequence));

    const auto planets = ReadRemote<PlanetData>(
        "planetConstructionRequirements", DeveloperHook::Tools().TableText(DeveloperTable::ConstructionRequirements,
                                                                           remote.planetConstructionRequirements));
    // An unreadable text yields an empty record, so the table from an earlier call stays in place
    // and is not emptied.
    if (planets.planetConstructionRequirements) _remoteLevelConstructionsData = *planets.planetConstructionRequirements;

    const auto gangs = ReadRemote<DisabledGangData>(
        "remoteDisabledGangs",
        DeveloperHook::Tools().TableText(DeveloperTable::DisabledEnemyGangs, remote.remoteDisabledGangs));
    if (gangs.remoteDisabledGangs) _remoteDisabledGangsData = *gangs.remoteDisabledGangs;
}

void LevelManager::ReadLevelSequence(const std::string& text) {
    // Without a level to start on the game cannot start, so one bad value must not leave it without.
    Parsed<LevelSequence> read = UsableSequence(text);
    if (_faults.IsNew("levelSequence", text, !read)) {
        Log::Error("Level sequence can't be used, the built-in one takes its place: {}", read.error);
    }
    _levelSequence = read ? std::move(*read) : BuiltInSequence();
}

template <class Record>
Record LevelManager::ReadRemote(std::string_view key, const std::string& text) {
    Parsed<Record> read = Data::Repositories::ParseRemoteObject<Record>(text);
    if (_faults.IsNew(key, text, !read)) Data::Repositories::LogUnreadableRemote(read.error);
    return read ? std::move(*read) : Record{};
}

Shared<LevelData> LevelManager::GetLevelData(std::string levelId) const {
    const std::optional<std::string> forced = DeveloperHook::Tools().ForcedLevelId();
    // A forced level wins over a given id as well as an empty one, and leaves the save's current
    // level alone. It is typed Debug but still takes the remote tables of its own id.
    if (forced) {
        levelId = *forced;
    } else if (levelId.empty()) {
        levelId = GetFirstLevelId();
        BeginWith(levelId);
    }

    const auto data = MakeShared<LevelData>();
    data->Initialize(levelId, forced ? LevelType::Debug : LevelTypeOf(levelId),
                     GetConstructionStagesRemoteData(levelId), GetLevelGangRemote(levelId), true);
    return data;
}

std::optional<LevelInfo> LevelManager::GetDebugLevel(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return LevelInfo{text, text, text};
}

// The coroutine spans several yields, and the by-value levelData keeps the definition alive
// throughout. The callback comes last, after Setup, and is also skipped when the level fails to
// initialise.
Routine LevelManager::LoadLevel(Shared<LevelData> levelData, Action<Ref<Level>> callback) {
    AssetManager::UpdatePreviousLevelAssets();

    const auto entity = EntityOf(levelData->Id());
    if (!entity || !entity->sceneRecord) co_return;
    const Shared<SceneLoad> load = Scenes::Load(entity->sceneRecord->sceneReference.address, Scenes::Mode::Additive);
    co_yield load->Completion();
    if (load->Failed()) co_return;

    CurrentLevel = load->scene->FindComponent<Level>();
    if (!CurrentLevel) co_return;
    // Set before Initialize, so that CurrentLevelData and the queries built on it can already
    // answer while the level initialises. Both stay set if that step fails.
    _levelScene = load->scene;
    _currentLevelData = levelData;
    co_yield CurrentLevel->Initialize(levelData);
    if (!CurrentLevel->Initialized()) co_return;
    co_yield CurrentLevel->LoadLevelAssets();
    AssetManager::UnloadUnusedAssets();
    CurrentLevel->Setup();
    callback(CurrentLevel);
}

Shared<LevelData> LevelManager::CurrentLevelData() {
    return I && I->_levelScene ? I->_currentLevelData : nullptr;
}

Asset<LevelPlanetData> LevelManager::CurrentPlanetData() {
    const auto data = CurrentLevelData();
    return data ? AssetManager::Assets().GetLevelPlanetData(data->Id()) : nullptr;
}

std::string LevelManager::CurrentLevelId() {
    const auto data = CurrentLevelData();
    return data ? data->Id() : "";
}

std::string LevelManager::SceneToStartOn() {
    if (!AssetManager::I || !SaveManager::I) return "";
    const auto& levels = *AssetManager::Repositories().levelRepository;
    // The override is looked up by its level id, the save's level by its save id, which is the one
    // the save hands out.
    const auto entity = GameManager::LevelOverride ? levels.Get(GameManager::LevelOverride->Id())
                                                   : levels.GetWithSaveId(SaveManager::I->Game()->CurrentLevelSaveId());
    return entity && entity->sceneRecord ? entity->sceneRecord->sceneReference.address : "";
}

std::string LevelManager::GetFirstLevelId() const {
    return _levelSequence.sequence.empty() ? "" : _levelSequence.sequence.front();
}

// An empty sequence is logged and, like an index outside 0 to size - 1, gives the empty text.
std::string LevelManager::GetManualLevelId(int index) const {
    const auto& ids = _levelSequence.sequence;
    if (ids.empty()) Log::Error("Manual Level data is null");
    return index >= 0 && index < std::ssize(ids) ? ids[index] : "";
}

std::string LevelManager::GetNextLevelId() const {
    const auto& ids = _levelSequence.sequence;
    // With A, B, C: at B the answer is C, and at C it stays C. Without a current level the id is
    // empty and not found, so the last unlocked level is returned.
    const auto current = std::ranges::find(ids, CurrentLevelId());
    if (current == ids.end()) return GetLastUnlockedLevelId();
    return current + 1 == ids.end() ? *current : *(current + 1);
}

std::string LevelManager::GetPreviousLevelId(const std::string& key) const {
    const auto& ids = _levelSequence.sequence;
    const auto found = std::ranges::find(ids, key);
    // With A, B, C: A gives the empty text, C gives B, and an unknown key gives C because found is
    // then the end. In an empty sequence begin equals end, so nothing is dereferenced.
    return found == ids.begin() ? "" : *(found - 1);
}

std::string LevelManager::GetLastUnlockedLevelId() const {
    return GetLastUnlockedLevelId(*SaveManager::I->Game());
}

std::string LevelManager::GetLastUnlockedLevelId(const GameSave& gameSave) const {
    std::string last;
    for (const std::string& id : _levelSequence.sequence) {
        const auto entity = EntityOf(id);
        // The first locked or unknown level ends the walk: with A and C unlocked but not B, the
        // answer is A. If the first level is locked, the answer is empty.
        if (!entity || !gameSave.LevelUnlocked(entity->saveId)) break;
        last = id;
    }
    return last;
}

bool LevelManager::PartOfLevelSequence(const std::string& levelId) const {
    return std::ranges::count(_levelSequence.sequence, levelId) > 0;
}

std::vector<ConstructionStagesRemoteData> LevelManager::GetConstructionStagesRemoteData(
    const std::string& planetKey) const {
    const auto found = std::ranges::find(_remoteLevelConstructionsData, planetKey, &LevelConstructionsRemoteData::key);
    // A level missing from the table gets no overrides. Of two entries with the same key the first
    // counts.
    if (found == _remoteLevelConstructionsData.end()) return {};
    return found->constructionsRemoteData;
}

std::string LevelManager::GetLevelGangRemote(const std::string& planetKey) const {
    const auto found = std::ranges::find(_remoteDisabledGangsData, planetKey, &RemoteDisabledGangs::key);
    return found == _remoteDisabledGangsData.end() ? "" : found->disabledGangs;
}
