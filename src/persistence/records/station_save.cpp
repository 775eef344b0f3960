/*
 * Stores the crafting stations as a nested tree: the record holds stations, a station its
 * workspaces, and a workspace its timer and items. The nested objects use full names as keys, the
 * record itself a single letter.
 */
#include "persistence/records/station_save.h"

#include "engine/data/fields.h"

void Qivra::Storage::Objects::ItemContainerStorageObject::Describe(Fields& fields) {
    fields("itemId", itemId);
    fields("amount", amount);
}

void Qivra::Storage::Objects::StationWorkspaceStorageObject::Describe(Fields& fields) {
    fields("timerId", timerId);
    fields("content", content);
}

void Qivra::Storage::Objects::StationEntityStorageObject::Describe(Fields& fields) {
    fields("id", id);
    fields("state", state);
    fields("workspaces", workspaces);
}

void StationSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("s", _stations);
}
