#pragma once

#include <vector>

#include "progression/achievements/library/achievement_entity.h"

namespace Vornack::Achievements {

class IAchievementSystem;

namespace Commands {

/// Advances every achievement that lists the request's id, once for each time it lists it.
class UpdateAchievementValueCommand {
public:
    UpdateAchievementValueCommand(IAchievementSystem& system, UpdateAchievementValueRequest request)
        : _system(system), _request(std::move(request)) {}

    void Execute() const;
    /// In repository order.
    std::vector<Shared<AchievementAction>> GetActions() const;

private:
    IAchievementSystem& _system;
    UpdateAchievementValueRequest _request;
};

}  // namespace Commands
}  // namespace Vornack::Achievements
