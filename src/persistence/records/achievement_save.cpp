/*
 * Maps the achievement record and its entries to their short stored keys; a changed key would no
 * longer match existing files.
 */
#include "persistence/records/achievement_save.h"

#include "engine/data/fields.h"

void Vornack::Achievements::Storage::AchievementSaveRecord::Describe(Fields& fields) {
    fields("i", id);
    fields("v", value);
    fields("c", completed);
    fields("a", completedAt);
    fields("d", claimed);
}

void AchievementSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("r", _records);
    fields("u", _retroactiveUpdatePerformed);
}
