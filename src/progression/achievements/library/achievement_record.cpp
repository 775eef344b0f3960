/*
 * Registers the library's achievement record as a base asset and describes its four fields, to
 * which the game's record adds its own.
 */
#include "progression/achievements/library/achievement_record.h"

#include "engine/data/fields.h"

namespace Vornack::Achievements {

REGISTER_BASE_ASSET(AchievementRecord);

void AchievementRecord::Describe(Fields& fields) {
    fields("Id", id);
    fields("DisplayNameKey", displayNameKey);
    fields("MaxValue", maxValue);
    fields("UpdateValueRequestIds", updateValueRequestIds);
}

}  // namespace Vornack::Achievements
