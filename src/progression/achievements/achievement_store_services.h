#pragma once

#include <string>
#include <vector>

#include "engine/core/action.h"
#include "platform/achievements/achievements.h"

namespace Qivra::Achievements {

/// The gateway between the game's achievements and the platform's.
class AchievementStoreServices {
public:
    /// An account is signed in to the platform.
    static bool IsConnected();
    /// Reports the achievement as complete under its platform id. True only when the platform answered with
    /// success inside the call; a later answer reaches only the callback.
    static bool UnlockAchievement(const std::string& achievementId, Action<bool> callback);
    /// The same with a progress of 0 to 100.
    static bool SetAchievementProgress(const std::string& achievementId, double progress, Action<bool> callback);
    /// What the platform answered inside the call; empty while signed out.
    static std::vector<Platform::PlatformAchievement> GetCompletedAchievements();
    static void ShowAchievements();
};

}  // namespace Qivra::Achievements
