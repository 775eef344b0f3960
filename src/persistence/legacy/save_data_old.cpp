#include "persistence/legacy/save_data_old.h"

#include "engine/data/fields.h"
#include "persistence/legacy/save_manager_old.h"
#include "persistence/save_version.h"

void SaveDataOld::Describe(Fields& fields) {
    fields("savedVersion", _savedVersion);
    fields("cloudUpdateEnqueued", _cloudUpdateEnqueued);
}

void SaveDataOld::Initialize(int index, std::string_view saveDataText) {
    _index = index;
    CheckBackwardsCompatibility(saveDataText);
}

void SaveDataOld::CheckBackwardsCompatibility(std::string_view saveDataText) {
    if (_savedVersion == _format.version) return;
    if (!_savedVersion) ImportOldestForm(saveDataText);
    Migrate();
    _savedVersion = _format.version;
    Save(false, true);
}

void SaveDataOld::Save(bool queue, bool enqueueCloudUpdate) {
    _cloudUpdateEnqueued |= enqueueCloudUpdate;
    SaveManagerOld::WriteSave(*this, _index, queue, AnnouncesWrites());
}

bool SaveDataOld::SavedBefore(std::string_view version) const {
    return StoredBefore(_savedVersion, version);
}
