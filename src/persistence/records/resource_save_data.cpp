/*
 * Stores one resource entry under short keys, with the older amount kept beside the current one.
 */
#include "persistence/records/resource_save_data.h"

#include "engine/data/fields.h"

void ResourceSaveData::Describe(Fields& fields) {
    fields("t", type);
    fields("a", oldAmount);
    fields("a2", amount);
    fields("c", total);
    fields("o", obtained);
}
