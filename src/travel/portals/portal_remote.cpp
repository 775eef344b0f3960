/*
 * Binds the short keys of the remote redirect text to a list of override records.
 */
#include "travel/portals/portal_remote.h"

#include "engine/data/fields.h"

void PortalOverrideData::Describe(Fields& fields) {
    fields("k", levelKey);
    fields("i", portalIndex);
    fields("ok", overrideLevelKey);
    fields("si", spawnIndex);
}

void PortalRemote::Describe(Fields& fields) {
    fields("d", data);
}
