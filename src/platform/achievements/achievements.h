#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/date_time.h"

namespace Platform {

/// One achievement as the platform keeps it for the signed-in account.
struct PlatformAchievement {
    std::string id;
    double percentCompleted = 0;       ///< 0 to 100.
    std::optional<DateTime> unlocked;  ///< UTC; none until it reached 100.
};

/// The platform's achievements of the signed-in account. Answers come on the main thread, in a later frame.
class AchievementService {
public:
    virtual ~AchievementService() = default;

    /// Whether an account is signed in.
    virtual bool IsConnected() const = 0;
    /// Raises the progress of an achievement, 0 to 100; fails while signed out or for an id the platform does not list.
    virtual void ReportProgress(const std::string& id, double percent, Action<bool> onReported) = 0;
    /// The signed-in account's achievements; none while signed out.
    virtual void LoadAchievements(Action<std::vector<PlatformAchievement>> onLoaded) = 0;
    /// The platform's own view of every achievement.
    virtual void ShowAchievements() = 0;
};

AchievementService& Achievements();

}  // namespace Platform
