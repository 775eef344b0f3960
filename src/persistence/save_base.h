#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/data/described.h"
#include "persistence/save_file_info.h"

class DataNode;
class DataTape;
class SaveManager;

/// What a record class says about its file.
struct SaveFormat {
    std::string_view className;
    std::string_view fileDirectory;  ///< Below the data folder; empty for the data folder itself.
    std::string_view fileName;
    std::string_view version;
};

/// A piece of persistent state with a file of its own. Change it, then mark it with `Save(true)`.
class SaveBase : public Described {
public:
    /// Binds the record to its hub and file and brings it to the current format. `data` is the text of a cloud or
    /// debug save that it was parsed from, else empty. Throws when the stored data cannot be used.
    virtual void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data);

    /// Marks the record; the hub writes it at its next check.
    virtual void Save(bool enqueueCloudUpdate);

    /// A deep copy of what goes to the disk.
    DataNode Snapshot();
    /// The same copy laid down on a tape, which is cleared first.
    void Snapshot(DataTape& tape);
    void Describe(Fields& fields) override;

    const SaveFormat& GetFormat() const { return _format; }
    /// Empty for a fresh record; absent for one whose text had no version.
    const std::optional<std::string>& SavedVersion() const { return _savedVersion; }
    void SetSavedVersion(std::string version) { _savedVersion = std::move(version); }
    bool CloudUpdateEnqueued() const { return _cloudUpdateEnqueued; }
    void CloudUpdate() { _cloudUpdateEnqueued = false; }
    /// Whether the record changed since its last snapshot.
    bool SaveReady() const { return _saveReady; }
    void SetSaveReady(bool ready) { _saveReady = ready; }
    const SaveFileInfo& FileInfo() const { return _fileInfo; }
    void SetFileInfo(SaveFileInfo fileInfo) { _fileInfo = std::move(fileInfo); }

protected:
    explicit SaveBase(const SaveFormat& format) : _format(format) {}

    /// Unless the record is at the current version: migrates it, stamps it and marks it.
    virtual void CheckBackwardsCompatibility(std::string_view data);
    /// The steps from older formats, oldest first.
    virtual void Migrate(std::string_view /*data*/) {}

    /// Whether the migration step for this version applies. None does to a fresh or unversioned record.
    bool SavedBefore(std::string_view version) const;
    /// Whether the text was one of the record classes in `legacy/`.
    bool HasLegacyFormat() const;

    void SaveIf(bool save) {
        if (save) Save(true);
    }

    /// The entry of a key in a `KeyedList`; making a missing one marks the record.
    template <typename List>
    auto GetOrCreate(List& list, const typename List::Key& key) {
        if (auto entry = list.Find(key)) return entry;
        auto entry = list.FindOrAdd(key);
        Save(true);
        return entry;
    }

    SaveManager& Hub() const;

private:
    const SaveFormat& _format;
    std::optional<std::string> _savedVersion;
    bool _cloudUpdateEnqueued = false;

    Ref<SaveManager> _saveManager;
    bool _saveReady = false;
    SaveFileInfo _fileInfo;
};
