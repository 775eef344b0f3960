/*
 * Declares the settings, skin, golden-tool time, resource and level records in their last formats
 * before 4.0. SaveManagerOld::LoadSave makes such a record with its defaults, reads the keys that
 * Describe names and then calls Initialize to migrate it. The private overrides are steps of that
 * process and are reached through SaveDataOld. The values are public, so other code can take them
 * over directly.
 */
#pragma once

#include <string>
#include <vector>

#include "persistence/legacy/save_data_old.h"
#include "persistence/records/level_save.h"
#include "persistence/records/resource_save_data.h"
#include "persistence/records/skin_save.h"

/// The settings, format 3.0.0.
class SettingsSaveDataOld : public SaveDataOld {
public:
    // The version is what a loaded record is compared with and then stamped with. The form from
    // before 3.0.0 has the same file name, so both are read from one file.
    static constexpr SaveFormat FORMAT{"SettingsSaveDataOld", "", "Settings", "3.0.0"};

    SettingsSaveDataOld();
    void Describe(Fields& fields) override;

    int qualityTierIndex = -1;
    float musicVolume = 1;
    float soundVolume = 1;
    int language = -1;
    // The constructor sets this flag and the two below from the remote configuration, so these
    // defaults do not take effect.
    bool musicMuted = false;
    bool soundMuted = false;
    bool hapticsEnabled = true;

private:
    void ImportOldestForm(std::string_view saveDataText) override;
};

/// The skins, format 3.0.1.
class SkinSaveDataOld : public SaveDataOld {
public:
    static constexpr SaveFormat FORMAT{"SkinSaveDataOld", "", "SkinSaveData", "3.0.1"};

    SkinSaveDataOld() : SaveDataOld(FORMAT) {}
    void Describe(Fields& fields) override;
    /// Takes the subscription skin from a player whose subscription has ended.
    void Setup(const std::string& subscriptionSkin);

    std::string characterCurrent = SkinSave::DEFAULT_CHARACTER;
    // Starts with the default skin, so the current character of a new record is in its list.
    std::vector<std::string> charactersUnlocked{SkinSave::DEFAULT_CHARACTER};

private:
    void ImportOldestForm(std::string_view saveDataText) override;
};

/// The golden-tool time, format 3.1.0.
class GameTimeSaveDataOld : public SaveDataOld {
public:
    // ImportOldestForm is not overridden here, so a text without a version only leads to a stamp
    // and a new write.
    static constexpr SaveFormat FORMAT{"GameTimeSaveDataOld", "", "GameTimeSaveData", "3.1.0"};

    GameTimeSaveDataOld() : SaveDataOld(FORMAT) {}
    void Describe(Fields& fields) override;

    float goldenToolSecondsLeft = 0;

private:
    // Keeps WriteSave from raising OnGameSaved for this record.
    bool AnnouncesWrites() const override { return false; }
};

/// A resource amount as the files before 3.0.0 held it.
struct ResourceAmountPre_3_0_0 {
    // The oldest item record and the oldest resource record both hold their amounts in this form.
    ResourceType type{};
    int amount = 0;

    void Describe(Fields& fields);
};

/// The resources, format 3.1.0.
class ResourcesSaveDataOld : public SaveDataOld {
public:
    static constexpr SaveFormat FORMAT{"ResourcesSaveDataOld", "", "ResourcesSaveData", "3.1.0"};

    // Holds the same values as ResourceAmountPre_3_0_0 but under the keys t and a, hence a type of
    // its own.
    struct ResourceSaveDataPre_3_1_0 {
        ResourceType type{};
        int amount = 0;

        void Describe(Fields& fields);
    };

    ResourcesSaveDataOld() : SaveDataOld(FORMAT) {}
    void Describe(Fields& fields) override;

    // Filled from files before 3.1.0; Migrate moves its entries into the list below.
    std::vector<ResourceSaveDataPre_3_1_0> olderResources;
    std::vector<Shared<ResourceSaveData>> resources;

private:
    void ImportOldestForm(std::string_view saveDataText) override;
    void Migrate() override;
    void Append(ResourceType type, int amount);
};

/// One level, format 3.0.0, in a file named by the level's index.
class LevelSaveDataOld : public SaveDataOld {
public:
    static constexpr SaveFormat FORMAT{"LevelSaveDataOld", "Levels", "Level", "3.0.0"};

    LevelSaveDataOld() : SaveDataOld(FORMAT) {}
    void Save(bool queue, bool enqueueCloudUpdate) override;
    void Describe(Fields& fields) override;

    int currentChunkIndex = 0;
    std::string currentChunkName;
    std::vector<Shared<LevelSave::PickupSaveData>> pickups;
    std::vector<Shared<LevelSave::RefinerySaveData>> refineries;
    std::vector<Shared<LevelSave::ConstructionSaveData>> constructions;
    std::vector<Shared<LevelSave::SpawnerSaveData>> spawners;
    std::vector<Shared<LevelSave::MountableSaveData>> mountables;
    std::vector<Shared<LevelSave::MountableSpawnerSaveData>> mountableSpawners;
    std::vector<Shared<LevelSave::MovableObjectSaveData>> movableObjects;
    std::vector<Shared<LevelSave::LevelResourceSaveData>> levelResources;
    std::vector<Shared<LevelSave::CustomTileSaveData>> customTiles;

private:
    void ImportOldestForm(std::string_view saveDataText) override;
};
