/*
 * Carries the life cycle that records share: bind to the manager and file, migrate to the current
 * version, then mark changes so that the manager knows there is something to write.
 */
#include "persistence/save_base.h"

#include "engine/data/fields.h"
#include "persistence/save_manager.h"
#include "persistence/save_version.h"

void SaveBase::Describe(Fields& fields) {
    fields("savedVersion", _savedVersion);
    fields("cloudUpdateEnqueued", _cloudUpdateEnqueued);
}

void SaveBase::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    _saveManager = &manager;
    _fileInfo = fileInfo;
    CheckBackwardsCompatibility(data);
}

void SaveBase::Save(bool enqueueCloudUpdate) {
    // Combined with or, so a later Save(false) does not drop a cloud update already requested.
    _cloudUpdateEnqueued |= enqueueCloudUpdate;
    _saveReady = true;
    if (_saveManager) _saveManager->SetSaveReady();
}

DataNode SaveBase::Snapshot() {
    return WriteRecord(*this);
}

void SaveBase::Snapshot(DataTape& tape) {
    tape.Clear();
    TapeRecord(*this, tape);
}

void SaveBase::CheckBackwardsCompatibility(std::string_view data) {
    if (_savedVersion == _format.version) return;
    // Must come before the stamp, because the migration steps compare the stored version.
    Migrate(data);
    _savedVersion = _format.version;
    Save(true);
}

bool SaveBase::SavedBefore(std::string_view version) const {
    return StoredBefore(_savedVersion, version);
}

bool SaveBase::HasLegacyFormat() const {
    return IsLegacyVersion(_savedVersion);
}

SaveManager& SaveBase::Hub() const {
    return *_saveManager;
}
