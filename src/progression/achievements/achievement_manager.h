#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "progression/achievements/achievement_records.h"

namespace Vornack::Achievements {
class IAchievementSystem;
}

namespace Qivra::Achievements {

class AchievementRepository;
namespace Updaters {
class AchievementUpdater;
}
namespace RetroactiveUpdaters {
class AchievementRetroactiveUpdater;
}

/// The game's achievements: it builds the library's system over the achievement save, recomputes values from the
/// saves after every background save, completes those that older saves earned once, and reports completed ones to
/// the platform.
class AchievementManager : public Component {
public:
    static inline Ref<AchievementManager> I;
    /// Whether anything may change a value. It lasts for the whole run, across scene restarts, and is not saved.
    static inline bool UpdateAllowed = true;

    /// Called once by the start-up sequence, after the save cache and before the game's interface.
    void Initialize();

    /// Advances the achievements that list the request's id, while updates are allowed.
    static void Execute(const Vornack::Achievements::UpdateAchievementValueRequest& request);
    /// The remote `achievementsEnabled` is 1. Values change all the same.
    static bool AchievementsEnabled();
    bool HasSystem() const { return static_cast<bool>(_system); }
    /// For commands and for the completed and claimed notifications; only after `Initialize`.
    Vornack::Achievements::IAchievementSystem& System() const;

    /// Absent for an id that no record has.
    Shared<AchievementEntity> Get(const std::string& id) const;
    /// In authored order.
    std::vector<Shared<AchievementEntity>> Entities() const;
    /// Raises a value, never lowers it.
    void Set(const std::string& id, float value);
    /// Of the completed achievements that the remote list shows.
    int GetCompletedAmount() const;
    int GetTotalScore() const;
    /// Once after a start-up that recalculated: the last visible achievement that waits for its claim.
    Shared<AchievementEntity> GetEntityToShowWhenOpened();
    /// Runs the retroactive updaters again, through a restart of the scene.
    void ExecuteAdditiveRetroactiveUpdate();
    // The developer panel's achievement controls.
    void OpenSystemAchievements();
    /// Switching off erases all progress.
    void ToggleUpdateAllowed();
    void CompleteNextAchievement();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Teardown() override;
    /// Every record's reported id must be one that the platform's listing knows.
    void Validate(std::vector<std::string>& problems) override;

    void RunRetroactiveUpdate();
    void RunUpdaters();
    void OnCompleted(Vornack::Achievements::AchievementEntity& entity);
    void OnSaveCompleted();
    bool CloudSignInInProgress() const;
    /// Reports every completed visible achievement to the platform.
    void Store();
    void AllowUpdate();
    void DisallowUpdate();

    Asset<AchievementData> data;
    std::vector<Ref<Updaters::AchievementUpdater>> updaters;
    std::vector<Ref<RetroactiveUpdaters::AchievementRetroactiveUpdater>> retroactiveUpdaters;

    bool _retroactiveUpdatePerformed = false;
    Shared<Vornack::Achievements::IAchievementSystem> _system;
};

/// Advances achievements when content calls `Trigger`, from an event of the level.
class AchievementTrigger : public Component {
public:
    void Trigger();

    void Describe(Fields& fields) override;

private:
    std::vector<Vornack::Achievements::UpdateAchievementValueRequest> requests;
};

}  // namespace Qivra::Achievements
