/*
 * Finds the actions that match the request's id, through the repository and then each entity's own
 * actions, and calls them with the request.
 */
#include "progression/achievements/library/update_achievement_value_command.h"

#include "progression/achievements/library/achievement_system.h"

namespace Vornack::Achievements::Commands {

std::vector<Shared<AchievementAction>> UpdateAchievementValueCommand::GetActions() const {
    std::vector<Shared<AchievementAction>> actions;
    for (const auto& entity : _system.Repository().GetEntitiesWithActions(_request)) {
        for (const auto& action : entity->Actions()) {
            if (action->Id() == _request.id) actions.push_back(action);
        }
    }
    return actions;
}

void UpdateAchievementValueCommand::Execute() const {
    // The list is complete and holds shared handles before the first call, so a call cannot
    // disturb the search.
    for (const auto& action : GetActions()) action->Call(_request);
}

}  // namespace Vornack::Achievements::Commands
