#pragma once

#include <map>

#include "shell/config/resource_type.h"
#include "shell/repositories/challenge_repository.h"

/// What a won or rushed challenge pays: its rewards times the boost bought before the run.
struct ChallengePayment {
    int prestige = 0;
    std::map<ResourceType, int> resources;
};

/// Pays a challenge's rewards into the saves and marks them, and in the same frame clears the payment that its save
/// has due, so that a quit keeps both or neither. `refresh` tells the resource panels.
ChallengePayment PayChallengeRewards(const Data::Repositories::ChallengesRepository::ChallengeEntity& entity,
                                     int boostIndex, bool refresh);

/// Pays the rewards of the runs won or skipped whose reward screen a quit cut off before it paid them.
void PayDueChallengeRewards();
