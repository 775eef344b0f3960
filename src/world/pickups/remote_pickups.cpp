/*
 * Binds the pile settings to the one-letter keys of the remote text, which must match that text
 * exactly.
 */
#include "world/pickups/remote_pickups.h"

#include "engine/data/fields.h"

void ResourcePickupData::Describe(Fields& fields) {
    fields("l", levelKey);
    fields("i", pickupIndex);
    fields("a", amount);
    fields("r", repeat);
    fields("c", repeatCount);
    fields("t", timer);
    fields("p", productKey);
}

void RemotePickups::Describe(Fields& fields) {
    fields("p", pickups);
}
