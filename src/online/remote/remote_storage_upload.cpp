// What goes up to the cloud: the records, the current level and the levels changed since the last upload, and every
// level on the disk when the player keeps the device's saves after a conflict.

#include "online/remote/remote_storage_manager.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/data_node.h"
#include "online/remote/cloud_records.h"
#include "persistence/level_save_ids.h"
#include "persistence/preference_keys.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"

namespace Saves::Remote {

using Storages::Metadata;
using Storages::StorageEntry;

namespace {

std::string TextOf(SaveBase& record) {
    return WriteJson(record.Snapshot());
}

std::string CurrentLevelSaveId() {
    return SaveIdOfLevel(LevelManager::CurrentLevelId());
}

/// Splits "UpdatedLevels" into its references.
std::vector<std::string> UpdatedLevels() {
    // The preference holds the references in one text with ";" between them. An unset preference
    // gives an empty list.
    std::vector<std::string> references;
    for (const std::string_view part : Split(Platform::Preferences().GetString(PreferenceKeys::UPDATED_LEVELS), ';')) {
        // An empty part, as between two separators in "3;;7", names no level and is passed over,
        // so that text gives "3" and "7".
        if (!part.empty()) references.emplace_back(part);
    }
    return references;
}

/// Takes the uploaded references out of "UpdatedLevels"; those listed meanwhile, and those whose level changed again
/// while the upload was under way, stay.
void ForgetUploadedLevels(const std::vector<std::pair<std::string, int>>& uploaded) {
    std::string left;
    // The list is read afresh here, since a level may have been added to it after Save() took its
    // copy.
    for (const std::string& reference : UpdatedLevels()) {
        const auto sent = std::ranges::find(uploaded, reference, &std::pair<std::string, int>::first);
        // A reference leaves the list only when its count still equals the one that Save() noted.
        // Sent at 2 and now at 3, it stays, because the cloud holds the older state.
        if (sent != uploaded.end() && sent->second == LevelChanges(reference)) continue;
        left += (left.empty() ? "" : ";") + reference;
    }
    if (left.empty()) {
        Platform::Preferences().DeleteKey(PreferenceKeys::UPDATED_LEVELS);
    } else {
        Platform::Preferences().SetString(PreferenceKeys::UPDATED_LEVELS, left);
    }
}

}  // namespace

// A record that the save manager does not have at the moment yields no entry, so an upload leaves
// it out instead of sending an empty text.
std::vector<StorageEntry> RemoteStorageManager::RecordEntries() const {
    std::vector<StorageEntry> entries;
    SaveManager& hub = *SaveManager::I;
    for (const CloudRecord& record : CloudRecords()) {
        if (SaveBase* saved = record.record(hub)) {
            entries.emplace_back(record.key, TextOf(*saved), StorageEntry::SavesCollectionKey);
        }
    }
    return entries;
}

// Gathers every entry at once, before any waiting, and hands the finished texts to Upload(). Later
// changes to the saves therefore do not reach an upload that has begun.
void RemoteStorageManager::Save() {
    // One upload runs at a time. A call during another is dropped, not queued; a level that
    // changed meanwhile stays in "UpdatedLevels" for a later call.
    if (!Enabled || AssumedAccountId || _uploading || !SaveManager::I || !SaveManager::I->Game()) return;
    metadata = Metadata::Create(false);
    std::vector<StorageEntry> entries{{"metadata", metadata->ToJson(), StorageEntry::MetadataCollectionKey}};
    std::ranges::move(RecordEntries(), std::back_inserter(entries));
    const std::string current = CurrentLevelSaveId();
    // The current level comes from the save manager's live object, not through LoadLevelSave() as
    // the other levels do.
    if (const Shared<LevelSave>& level = SaveManager::I->CurrentLevel()) {
        entries.emplace_back(current, TextOf(*level), StorageEntry::SavesCollectionKey);
    }

    std::vector<std::pair<std::string, int>> uploaded;
    std::vector<std::string> keys;
    for (const std::string& reference : UpdatedLevels()) {
        // The count is noted before the level is loaded and written out, so that a change from
        // here on makes it differ. References that the checks below pass over are noted too, and
        // so leave the list after a successful upload.
        uploaded.emplace_back(reference, LevelChanges(reference));
        const std::optional<int> index = ParseInt(reference);
        // A reference that reads as a number is an old level index and is turned into its save id;
        // any other is the save id itself.
        const std::string saveId = index ? SaveIdOfOldIndex(*index) : reference;
        // An old index and a save id can name the same level, so the resolved id is compared, not
        // the reference. The current level has been dealt with above.
        if (saveId.empty() || saveId == current || std::ranges::find(keys, saveId) != keys.end()) continue;
        if (!AssetManager::Repositories().levelRepository->GetWithSaveId(saveId)) continue;
        const Shared<LevelSave> level = SaveManager::I->LoadLevelSave(saveId, false);
        if (!level || level->SavedVersion().value_or("").empty()) continue;
        keys.push_back(saveId);
        entries.emplace_back(saveId, TextOf(*level), StorageEntry::SavesCollectionKey);
    }
    // Set before the routine starts, so that another Save() finds it whatever the routine has done
    // by then. Upload() clears it.
    _uploading = true;
    ++_uploadCount;
    StartRoutine(Upload(std::move(entries), std::move(uploaded)));
}

// Both lists are taken by value, since the routine goes on after Save() has returned and its
// locals are gone.
Routine RemoteStorageManager::Upload(std::vector<StorageEntry> entries,
                                     std::vector<std::pair<std::string, int>> uploadedLevels) {
    const auto written = std::make_shared<bool>(false);
    co_yield Storage->Save(std::move(entries), written);
    // Cleared after a failure as well; otherwise one failed write would block every later Save().
    _uploading = false;
    // What did not reach the cloud stays listed for the next upload.
    if (*written) ForgetUploadedLevels(uploadedLevels);
}

// Sends the metadata entry alone, and the result goes into the caller's flag.
Routine RemoteStorageManager::WriteMetadata(std::shared_ptr<bool> written) {
    metadata = Metadata::Create(false);
    co_yield Storage->Save({{"metadata", metadata->ToJson(), StorageEntry::MetadataCollectionKey}}, written);
}

// Writes first and deletes afterwards, so that the cloud's old saves go only once the device's are
// stored there.
Routine RemoteStorageManager::LocalToRemote() {
    co_yield SavesLoaded();
    // Every level on the disk goes up with the records before the cloud's other objects are deleted.
    SaveManager::I->Flush();
    std::vector<StorageEntry> entries = RecordEntries();
    const std::filesystem::path levels = Platform::Device().DataFolder() / LevelSave::FORMAT.fileDirectory;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and the records still go up.
    for (const auto& file : std::filesystem::directory_iterator(levels, error)) {
        if (file.path().extension() != ".json") continue;
        const std::string name = file.path().stem().string();
        // A file named "Level" and a number belongs to an old index and is mapped to its save id.
        // Any other name is taken as the save id.
        const std::optional<int> index =
            name.starts_with("Level") ? ParseInt(std::string_view(name).substr(OLD_LEVEL_PREFIX)) : std::nullopt;
        const std::string saveId = index ? SaveIdOfOldIndex(*index) : name;
        const Shared<LevelSave> level = saveId.empty() ? nullptr : SaveManager::I->LoadLevelSave(saveId, false);
        if (!level || level->SavedVersion().value_or("").empty()) continue;
        // A level can lie on the disk under both its old and its new name; the first one found
        // gives the entry.
        if (std::ranges::any_of(entries, [&](const StorageEntry& entry) { return entry.Key == saveId; })) continue;
        entries.emplace_back(saveId, TextOf(*level), StorageEntry::SavesCollectionKey);
    }
    // Collected before the metadata joins the entries, as the delete below concerns the saves
    // collection only, and before the entries are moved away.
    std::vector<std::string> keep;
    for (const StorageEntry& entry : entries) keep.push_back(entry.Key);
    metadata = Metadata::Create(false);
    entries.emplace(entries.begin(), "metadata", metadata->ToJson(), StorageEntry::MetadataCollectionKey);

    const auto written = std::make_shared<bool>(false);
    co_yield Storage->Save(std::move(entries), written);
    // Leaving here skips the delete, AllowUploads() and the reload.
    if (!*written) {
        Log::Warning("The local saves could not be uploaded, so the cloud's stay as they are");
        co_return;
    }
    const auto deleted = std::make_shared<bool>(false);
    co_yield Storage->Delete(StorageEntry::SavesCollectionKey, deleted, std::move(keep));
    AllowUploads();
    GameManager::I->ReloadGame();
}

}  // namespace Saves::Remote
