/*
 * Maps a remote refinery table's short keys onto the tier fields; requirements and the ad product
 * are nested amounts that go through TierResource's own keys.
 */
#include "refining/refineries/refinery_tier_data.h"

#include "engine/data/fields.h"

void TierResource::Describe(Fields& fields) {
    fields("k", key);
    fields("c", count);
}

void RefineryTierData::Describe(Fields& fields) {
    fields("pk", productKey);
    fields("c", count);
    fields("r", requirements);
    fields("ad", adProduct);
    fields("ssm", missingResourceMultiplierForAd);
    fields("a", refineDuration);
    fields("ac", availableIfConstructionCompleted);
    fields("ci", constructionIndex);
}
