#pragma once

#include <string>
#include <vector>

#include "persistence/save_base.h"

namespace Qivra::Storage::Objects {

/// An amount of one item.
struct ItemContainerStorageObject {
    std::string itemId;
    int amount = 0;

    void Describe(Fields& fields);
};

/// One slot of a station.
struct StationWorkspaceStorageObject {
    std::string timerId;  ///< A timer of the main record; empty for an empty slot.
    std::vector<ItemContainerStorageObject> content;

    void Describe(Fields& fields);
};

/// The stored state of a crafting station.
struct StationEntityStorageObject {
    std::string id;
    int state = 0;  ///< `StationState` flags.
    std::vector<StationWorkspaceStorageObject> workspaces;

    void Describe(Fields& fields);
};

}  // namespace Qivra::Storage::Objects

/// The crafting stations. Their repository replaces an object and marks the record.
class StationSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"StationSave", "", "Stations", "1.0.0"};

    StationSave() : SaveBase(FORMAT) {}

    void Describe(Fields& fields) override;

    /// "s"
    std::vector<Qivra::Storage::Objects::StationEntityStorageObject>& Stations() { return _stations; }

private:
    std::vector<Qivra::Storage::Objects::StationEntityStorageObject> _stations;
};
