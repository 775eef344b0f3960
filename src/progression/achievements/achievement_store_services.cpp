/*
 * Forwards achievement calls to the platform and turns its callback answers into return values.
 * Unlocking is a progress report of 100, so it passes the same checks as any other report. A
 * return value covers only an answer that arrives before the call ends.
 */
#include "progression/achievements/achievement_store_services.h"

#include <memory>

#include "progression/achievements/achievement_manager.h"

namespace Qivra::Achievements {

bool AchievementStoreServices::IsConnected() {
    return Platform::Achievements().IsConnected();
}

bool AchievementStoreServices::UnlockAchievement(const std::string& achievementId, Action<bool> callback) {
    return SetAchievementProgress(achievementId, 100, std::move(callback));
}

bool AchievementStoreServices::SetAchievementProgress(const std::string& achievementId, double progress,
                                                      Action<bool> callback) {
    if (!IsConnected()) return false;
    // The platform id sits in the record, so the entity must be found first. This early return,
    // like the one for a missing connection, leaves the callback uncalled.
    const auto entity = AchievementManager::I ? AchievementManager::I->Get(achievementId) : nullptr;
    if (!entity) return false;
    // Shared with the lambda, as an answer may come after this function has returned, when a
    // reference to a local would dangle.
    const auto succeeded = std::make_shared<bool>(false);
    Platform::Achievements().ReportProgress(entity->GameRecord().GooglePlayGamesId(), progress,
                                            Action<bool>::Unowned([callback, succeeded](bool success) {
                                                callback(success);
                                                *succeeded = success;
                                            }));
    return *succeeded;
}

std::vector<Platform::PlatformAchievement> AchievementStoreServices::GetCompletedAchievements() {
    if (!IsConnected()) return {};
    const auto loaded = std::make_shared<std::vector<Platform::PlatformAchievement>>();
    Platform::Achievements().LoadAchievements(Action<std::vector<Platform::PlatformAchievement>>::Unowned(
        [loaded](std::vector<Platform::PlatformAchievement> achievements) { *loaded = std::move(achievements); }));
    // Returns a copy; a list that arrives later fills only the shared vector.
    return *loaded;
}

void AchievementStoreServices::ShowAchievements() {
    Platform::Achievements().ShowAchievements();
}

}  // namespace Qivra::Achievements
