/*
 * Defines how the listing asset and its entries are read by field name, and finds an entry by its
 * id.
 */
#include "platform/achievements/achievement_listing.h"

#include <algorithm>

#include "engine/data/fields.h"

namespace Platform {

REGISTER_ASSET(AchievementListing);

void AchievementListing::Entry::Describe(Fields& fields) {
    fields("id", id);
    fields("titleKey", titleKey);
    fields("icon", icon);
}

void AchievementListing::Describe(Fields& fields) {
    fields("achievements", achievements);
}

// Null for an unknown id. The pointer leads into the achievements vector and holds only while that
// is unchanged.
const AchievementListing::Entry* AchievementListing::Find(const std::string& id) const {
    const auto found = std::ranges::find(achievements, id, &Entry::id);
    return found == achievements.end() ? nullptr : &*found;
}

}  // namespace Platform
