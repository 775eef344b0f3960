/*
 * Describes the list of names and answers a name with its position in it.
 */
#include "shell/analytics/milestone_manager.h"

#include "engine/data/fields.h"

REGISTER_COMPONENT(MilestoneManager);

void MilestoneManager::Describe(Fields& fields) {
    fields("trackersName", trackersName);
}

int MilestoneManager::CheckMilestoneExist(std::string_view name) const {
    // The match is exact, and a repeated name yields its first position.
    const auto found = std::ranges::find(trackersName, name);
    return found == trackersName.end() ? -1 : static_cast<int>(found - trackersName.begin());
}
