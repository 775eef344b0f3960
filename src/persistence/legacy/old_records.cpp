/*
 * Defines the keys and the migrations of the settings, skin, golden-tool time, resource and level
 * records. The structs at the top describe four of these files as they were before 3.0.0; a record
 * without a version reads its text again through one of them and copies the values over.
 * SaveDataOld drives this: ImportOldestForm comes first, then Migrate, then the stamp and the
 * write. The strings given to Fields are the keys in the files, so a changed string no longer
 * finds the saved value.
 */
#include "persistence/legacy/old_records.h"

#include "engine/data/fields.h"
#include "persistence/legacy/save_manager_old.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "shell/publisher/remotes.h"

namespace {

struct SettingsSaveDataPre_3_0_0 : SaveDataPre_3_0_0 {
    static constexpr SaveFormat FORMAT{"SettingsSaveDataPre_3_0_0", "", "Settings", "3.0.0"};

    SettingsSaveDataPre_3_0_0() : SaveDataPre_3_0_0(FORMAT) {}

    // None of these long keys occurs among the short ones of SettingsSaveDataOld, which lets
    // OfItsForm tell the two forms apart.
    void Describe(Fields& fields) override {
        fields("qualityTierIndex", qualityTierIndex);
        fields("musicVolume", musicVolume);
        fields("soundVolume", soundVolume);
        fields("musicMuted", musicMuted);
        fields("soundMuted", soundMuted);
        fields("hapticsEnabled", hapticsEnabled);
    }

    int qualityTierIndex = 0;
    float musicVolume = 0;
    float soundVolume = 0;
    bool musicMuted = false;
    bool soundMuted = false;
    bool hapticsEnabled = false;
};

struct SkinSaveDataPre_3_0_0 : SaveDataPre_3_0_0 {
    static constexpr SaveFormat FORMAT{"SkinSaveDataPre_3_0_0", "", "SkinSaveData", "3.0.0"};

    SkinSaveDataPre_3_0_0() : SaveDataPre_3_0_0(FORMAT) {}

    void Describe(Fields& fields) override {
        fields("cc", characterCurrent);
        fields("cu", charactersUnlocked);
    }

    std::string characterCurrent = SkinSave::DEFAULT_CHARACTER;
    std::vector<std::string> charactersUnlocked{SkinSave::DEFAULT_CHARACTER};
};

struct ResourcesSaveDataPre_3_0_0 : SaveDataPre_3_0_0 {
    static constexpr SaveFormat FORMAT{"ResourcesSaveDataPre_3_0_0", "", "ResourcesSaveData", "3.0.0"};

    ResourcesSaveDataPre_3_0_0() : SaveDataPre_3_0_0(FORMAT) {}

    void Describe(Fields& fields) override { fields("resources", resources); }

    std::vector<ResourceAmountPre_3_0_0> resources;
};

struct LevelSaveDataPre_3_0_0 : SaveDataPre_3_0_0 {
    static constexpr SaveFormat FORMAT{"LevelSaveDataPre_3_0_0", "Levels", "Level", "3.0.0"};

    /// The files also list each pile's objects, which nothing takes over.
    struct Pickup {
        int levelElementIndex = 0;
        bool completed = false;

        void Describe(Fields& fields) {
            fields("i", levelElementIndex);
            fields("c", completed);
        }
    };

    LevelSaveDataPre_3_0_0() : SaveDataPre_3_0_0(FORMAT) {}

    void Describe(Fields& fields) override {
        fields("ci", chunkIndex);
        fields("cn", chunkName);
        fields("p", pickups);
        fields("ms", mountableSpawners);
    }

    int chunkIndex = 0;
    std::string chunkName;
    std::vector<Pickup> pickups;
    std::vector<Shared<LevelSave::MountableSpawnerSaveData>> mountableSpawners;
};

}  // namespace

// A new record starts from the remote configuration: a music or sound value of exactly 0 mutes,
// and a haptics value other than 0 switches haptics on. Values read from a save come later and
// replace these.
SettingsSaveDataOld::SettingsSaveDataOld()
    : SaveDataOld(FORMAT),
      musicMuted(Remotes::Config().audioMusicEnabled == 0),
      soundMuted(Remotes::Config().audioSoundEnabled == 0),
      hapticsEnabled(Remotes::Config().hapticsEnabled != 0) {}

void SettingsSaveDataOld::Describe(Fields& fields) {
    SaveDataOld::Describe(fields);
    fields("q", qualityTierIndex);
    fields("u", musicVolume);
    fields("o", soundVolume);
    fields("l", language);
    fields("m", musicMuted);
    fields("s", soundMuted);
    fields("h", hapticsEnabled);
}

void SettingsSaveDataOld::ImportOldestForm(std::string_view saveDataText) {
    const auto oldest = SaveManagerOld::LoadSave<SettingsSaveDataPre_3_0_0>(saveDataText, Index());
    if (!oldest) return;
    // The oldest form has no language, so that field keeps its value.
    qualityTierIndex = oldest->qualityTierIndex;
    musicVolume = oldest->musicVolume;
    soundVolume = oldest->soundVolume;
    musicMuted = oldest->musicMuted;
    soundMuted = oldest->soundMuted;
    hapticsEnabled = oldest->hapticsEnabled;
}

void SkinSaveDataOld::Describe(Fields& fields) {
    SaveDataOld::Describe(fields);
    fields("c", characterCurrent);
    fields("u", charactersUnlocked);
}

void SkinSaveDataOld::ImportOldestForm(std::string_view saveDataText) {
    const auto oldest = SaveManagerOld::LoadSave<SkinSaveDataPre_3_0_0>(saveDataText, Index());
    if (!oldest) return;
    characterCurrent = oldest->characterCurrent;
    charactersUnlocked = oldest->charactersUnlocked;
}

void SkinSaveDataOld::Setup(const std::string& subscriptionSkin) {
    // The subscription is checked first, so a player who still has it keeps the skin. If the skin
    // is not in the list either, nothing is changed or written.
    if (SaveManager::I->Game()->VipActivated() || !RemoveFirst(charactersUnlocked, subscriptionSkin)) return;
    // Calling back() on an empty vector is undefined, so the default skin has to go in before the
    // next line.
    if (charactersUnlocked.empty()) charactersUnlocked.push_back(SkinSave::DEFAULT_CHARACTER);
    // The last skin left becomes the current one: if s is the subscription skin in [a, s, b], the
    // choice falls on b.
    characterCurrent = charactersUnlocked.back();
    Save(false, true);
}

void GameTimeSaveDataOld::Describe(Fields& fields) {
    SaveDataOld::Describe(fields);
    fields("g", goldenToolSecondsLeft);
}

void ResourceAmountPre_3_0_0::Describe(Fields& fields) {
    fields("type", type);
    fields("amount", amount);
}

void ResourcesSaveDataOld::ResourceSaveDataPre_3_1_0::Describe(Fields& fields) {
    fields("t", type);
    fields("a", amount);
}

void ResourcesSaveDataOld::Describe(Fields& fields) {
    SaveDataOld::Describe(fields);
    fields("r", olderResources);
    fields("p", resources);
}

void ResourcesSaveDataOld::ImportOldestForm(std::string_view saveDataText) {
    const auto oldest = SaveManagerOld::LoadSave<ResourcesSaveDataPre_3_0_0>(saveDataText, Index());
    if (!oldest) return;
    // Cleared so that the import replaces the list instead of adding to it.
    resources.clear();
    for (const auto& resource : oldest->resources) Append(resource.type, resource.amount);
}

void ResourcesSaveDataOld::Migrate() {
    // 3.1.0: the resources of the older list join the current one.
    if (!SavedBefore("3.1.0")) return;
    // The exchange empties olderResources in the same step, so the write that follows does not
    // store these amounts in both lists. Nothing is summed: 5 of a type in the older list and 3 of
    // it in the current one become two entries, with the older one last.
    for (const auto& resource : std::exchange(olderResources, {})) Append(resource.type, resource.amount);
}

void ResourcesSaveDataOld::Append(ResourceType type, int amount) {
    resources.push_back(MakeShared<ResourceSaveData>(ResourceSaveData{.type = type, .amount = amount}));
}

void LevelSaveDataOld::Describe(Fields& fields) {
    SaveDataOld::Describe(fields);
    fields("u", currentChunkIndex);
    fields("n", currentChunkName);
    fields("p", pickups);
    fields("r", refineries);
    fields("c", constructions);
    fields("s", spawners);
    fields("m", mountables);
    fields("a", mountableSpawners);
    fields("o", movableObjects);
    fields("l", levelResources);
    fields("t", customTiles);
}

void LevelSaveDataOld::ImportOldestForm(std::string_view saveDataText) {
    const auto oldest = SaveManagerOld::LoadSave<LevelSaveDataPre_3_0_0>(saveDataText, Index());
    if (!oldest) return;
    currentChunkIndex = oldest->chunkIndex;
    currentChunkName = oldest->chunkName;
    // Both forms hold spawners of the same type, so the list is copied as it is, while the pickups
    // below have to be rebuilt one by one.
    mountableSpawners = oldest->mountableSpawners;
    pickups.clear();
    for (const auto& pickup : oldest->pickups) {
        pickups.push_back(MakeShared<LevelSave::PickupSaveData>(
            LevelSave::PickupSaveData{pickup.levelElementIndex, pickup.completed}));
    }
}

// The save at the end of a migration comes through this override too, so a migrated level is
// listed as updated. Initialize has set the index by then; level 7 is listed as "7".
void LevelSaveDataOld::Save(bool queue, bool enqueueCloudUpdate) {
    if (enqueueCloudUpdate) ListUpdatedLevel(std::to_string(Index()));
    SaveDataOld::Save(queue, enqueueCloudUpdate);
}
