/*
 * Maps limited refineries to named fields; the key strings are part of the stored format, so
 * changing one would cut it off from data already saved.
 */
#include "persistence/records/limited_refinery_save.h"

#include "engine/data/fields.h"

void Qivra::Storage::Objects::LimitedRefineryEntityStorageObject::Describe(Fields& fields) {
    fields("id", id);
    fields("inputAmount", inputAmount);
    fields("outputAmount", outputAmount);
    fields("outputAt", outputAt);
    fields("levelIndex", levelIndex);
    fields("timerStartedAt", timerStartedAt);
    fields("state", state);
    fields("offerUnlocked", offerUnlocked);
}

void LimitedRefinerySave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    fields("lr", _limitedRefineries);
}
