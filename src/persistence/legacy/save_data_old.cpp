/*
 * Takes a record of an old format through its migration and tells whether a text belongs to a form
 * from before 3.0.0. Initialize sets the index first, because the migration ends in a Save that
 * picks the file by it. A record already at its format's version is not written.
 */
#include "persistence/legacy/save_data_old.h"

#include <algorithm>
#include <vector>

#include "engine/data/data_node.h"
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
    // Has to come before the stamp, since SavedBefore compares the version that the file had.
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

namespace {

/// The keys of a record, in the order that it lists them.
class KeyList final : public Fields {
public:
    std::vector<std::string_view> keys;

private:
    void Visit(const Field& field) override { keys.push_back(field.name); }
};

}  // namespace

bool SaveDataPre_3_0_0::OfItsForm(std::string_view json) {
    KeyList own;
    Describe(own);
    // Forms that describe the base fields share these two keys, so they prove nothing. One match
    // among the others is enough.
    std::erase_if(own.keys, [](std::string_view key) { return key == "savedVersion" || key == "cloudUpdateEnqueued"; });
    const Parsed<DataNode> text = ParseJson(json);
    return text && std::ranges::any_of(own.keys, [&](std::string_view key) { return text->Has(key); });
}
