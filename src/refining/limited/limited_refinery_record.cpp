/*
 * Reads a refinery record's fields and builds the text ids by which refineries placed in levels
 * are told apart.
 */
#include "refining/limited/limited_refinery_record.h"

#include "engine/data/fields.h"
#include "refining/items/recipe.h"
#include "refining/limited/limited_refinery_levels.h"

namespace Qivra::World::LimitedRefineries {

REGISTER_ASSET(LimitedRefineryRecord);

void LimitedRefineryRecord::Describe(Fields& fields) {
    fields("recipeCatalog", recipeCatalog);
    fields("levelCatalog", levelCatalog);
    fields("offerRewardedAdId", offerRewardedAdId);
}

std::string LimitedRefineryId::ToString() const {
    const std::string text = EntityId::ToString();
    // The prefix keeps a timed refinery's text apart from a plain one with the same record and
    // instance.
    return _timed ? "Timed" + text : text;
}

}  // namespace Qivra::World::LimitedRefineries

// Level "12" and element 3 give "Level_12/Element_3".
std::string Qivra::World::PlacedInstanceId(const std::string& levelId, int elementIndex) {
    return "Level_" + levelId + "/Element_" + std::to_string(elementIndex);
}
