/*
 * Registers the two tuning assets and hands their fields to the visitor under the members' own
 * names, so a member added to either class needs a line here to be described.
 */
#include "travel/kraken/kraken_data.h"

#include "engine/data/fields.h"

REGISTER_ASSET(KrakenData);
REGISTER_ASSET(KrakenLegData);

void KrakenData::Describe(Fields& fields) {
    fields("gang", gang);
    fields("legRotationDuration", legRotationDuration);
    fields("activationDelay", activationDelay);
    fields("straightAttackStartDelay", straightAttackStartDelay);
    fields("straightAttackEndDelay", straightAttackEndDelay);
}

void KrakenLegData::Describe(Fields& fields) {
    fields("health", health);
    fields("damage", damage);
    fields("knockbackUp", knockbackUp);
    fields("knockbackBack", knockbackBack);
}
