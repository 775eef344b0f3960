#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "daily/activities/daily_activity_repository.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "progression/grand_prize/grand_reward.h"

namespace Qivra::Data::Quests {
class GrandPrizeRewardCollection;
class GrandPrizeRewardPoolData;
}  // namespace Qivra::Data::Quests
namespace Qivra::QuestSystem {
class PrizeChestController;
}
namespace Qivra::DailyActivities {
class DailyActivityProgressTracker;
}

namespace DailyActivities {

using Data::Repositories::DailyActivitiesRepository::DailyActivityEntity;
using Data::Repositories::DailyActivitiesRepository::DailyActivityStampCardEntity;
using Data::Repositories::DailyActivitiesRepository::DailyActivityType;

/// Loads a stamp card and its activities. An activity that fails to load, or a second one of a type, is left out.
/// One build at a time: a new one replaces the pending card and callback.
class DailyActivityBuilder : public Tracked {
public:
    using OnBuilt = Action<Shared<DailyActivityStampCardEntity>>;

    void BuildStampCard(const std::string& id, OnBuilt onComplete);

private:
    Routine BuildActivities();

    Shared<DailyActivityStampCardEntity> _stampCardEntity;
    OnBuilt _onComplete;
    ProcessManagement::ProcessHandle _buildActivitiesProcess{"DailyActivityBuilder/BuildActivities"};
};

/// Chooses the day's card, the last in the collection whose planet is unlocked, and writes it to the save.
class DailyActivityGenerator : public Tracked {
public:
    using OnGenerated = Action<Shared<DailyActivityStampCardEntity>>;

    DailyActivityGenerator(Asset<Data::DailyActivities::DailyActivityStampCardCollection> collection,
                           OnGenerated onGenerated);

    bool DailyActivityExists() const;
    /// Builds the saved card and hands it on.
    void Load(Action<> onComplete = {});
    /// Chooses, builds and saves a fresh card; with no eligible card nothing happens.
    void Generate();
    /// Claims what the old card reached, then makes a new one.
    void ClaimAndRegenerateOnDayEnded(Action<> claimUnclaimed);
    void DebugReset() { Generate(); }
    /// The id of the last card in `collection` that `unlocked` accepts, by its level id; empty for none.
    static std::string ChooseCard(const Data::DailyActivities::DailyActivityStampCardCollection& collection,
                                  const std::function<bool(const std::string&)>& unlocked);

private:
    void GenerateSave(const DailyActivityStampCardEntity& card) const;

    Asset<Data::DailyActivities::DailyActivityStampCardCollection> _collection;
    DailyActivityBuilder _builder;
    Shared<DailyActivityStampCardEntity> _card;
    OnGenerated _onGenerated;
};

/// The daily activities: one stamp card a UTC day, whose activities pay points that open chests. Reach it through
/// `DailyActivityManager::I`; started after the saves are loaded and checked for the day's end every frame.
class DailyActivityManager : public Component {
public:
    static inline Ref<DailyActivityManager> I;

    static constexpr int ResetCheckDelay = 10;  ///< Seconds of unscaled time.
    static constexpr char BreadcrumbRoot[] = "DailyActivity";

    void Initialize();
    /// At most once per 10 s of unscaled time, while online.
    void OnUpdate();
    /// The saved card's UTC day is not the server's; false offline.
    bool DayEnded() const;
    void AddActivityPoints(int amount);
    int GetActivityProgress(DailyActivityType type) const;
    DailyActivityProgressStatus GetActivityProgressStatus(DailyActivityType type) const;
    /// Claims the reached activities of the old card.
    void GetUnclaimedPoints();
    void DebugReset();

    const DailyActivityStampCardEntity& StampCardEntity() const { return *_stampCardEntity; }
    /// The chest; the next one is always drawn, from the tutorial pool before the first claim.
    Qivra::QuestSystem::PrizeChestController* ActivityPrizeController() const {
        return _dailyActivityPrizeController.get();
    }
    int TicketPointsPrice = 1;
    int PointsForAd = 10;
    int PointsForTicket = 100;

    void Describe(Fields& fields) override;

    Asset<Data::DailyActivities::DailyActivityStampCardCollection> stampCardCollection;
    Asset<Qivra::Data::Quests::GrandPrizeRewardCollection> rewardCollection;

private:
    void OnCreated() override { ClaimInstance(I); }
    void OnDeactivated() override;
    void OnGenerated(Shared<DailyActivityStampCardEntity> card);
    std::int64_t TicksTillReset();

    Shared<DailyActivityStampCardEntity> _stampCardEntity = MakeShared<DailyActivityStampCardEntity>();
    std::unique_ptr<Qivra::DailyActivities::DailyActivityProgressTracker> _dailyActivityProgressTracker;
    std::unique_ptr<DailyActivityGenerator> _dailyActivityGenerator;
    std::unique_ptr<Qivra::QuestSystem::PrizeChestController> _dailyActivityPrizeController;
    int nextResetCheckTime = 0;  ///< A moment of unscaled time, in whole seconds.
    std::int64_t _ticksTillReset = std::numeric_limits<std::int64_t>::max();
    /// The countdown was taken without a server time or stood still offline; it is taken again once online.
    bool _resetUnknown = false;
};

}  // namespace DailyActivities
