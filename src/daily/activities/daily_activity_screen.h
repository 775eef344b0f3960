#pragma once

#include <vector>

#include "daily/activities/daily_activity_repository.h"
#include "engine/core/shared.h"
#include "foundation/processes/process_handle.h"
#include "ui/core/game_screen.h"

class CountdownLabel;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
namespace DailyActivities {
class DailyActivityManager;
}

namespace UI::Screens::DailyActivityScreen {

using Data::Repositories::DailyActivitiesRepository::DailyActivityEntity;
using Data::Repositories::DailyActivitiesRepository::DailyActivityStampCardEntity;

class DailyActivityCard;
class DailyActivityPrizeElement;

/// The day's stamp card: the activities, the points towards the next chest, two ways to buy points and the time
/// until the next card. Whenever the points reach the card's requirement it claims a chest and shows it.
class DailyActivityScreen : public GameScreen {
public:
    static constexpr float MinFillDuration = 0.15f;  ///< Seconds of unscaled time.
    static constexpr float MaxFillDuration = 0.6f;   ///< Seconds of unscaled time.

    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void Close(bool animate) override;
    void CloseButton();
    /// The cards are built anew at the next opening.
    void Reset() { _setupNeeded = true; }
    void TryClaimReward();
    bool EnoughPointsFormMoreChests() const;
    void AdPointsButtonPressed();
    void TicketPointsButtonPressed();
    void AddPoints(int amount);
    void ClaimVisuals(int cardIndex, int amount);
    void UpdateProgressBar();
    void RefreshProgressVisuals();
    void RefreshTicketLogic();
    void ActivityCompleted() { _setupNeeded = true; }
    void DebugReset();

    DailyActivities::DailyActivityManager& Manager() const { return *_dailyActivityManager; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;
    /// The countdown to the next activities, in unscaled seconds.
    void StartCountdown(std::int64_t ticks);
    Routine FillBar();
    Routine HideTicketPanel();
    float Fill() const;
    void StopParticle();

    Ref<Image> progressFill;
    Ref<SceneObject> progressBarParticle;
    Ref<RectTransform> progressParticleHolderRect;
    Ref<DailyActivityPrizeElement> dailyActivityPrizeElement;
    Ref<RectTransform> pointsFlyEndRect;
    Ref<Text> progressLabel, ticketPointBuyLabel, buyAdPointsDescriptionLabel, buyTicketPointsDescriptionLabel,
        activityPointsTitleLabel, titleLabel, pointRequirementLabel, newActivitiesLabel, noInternetLabel;
    Ref<CountdownLabel> newActivitiesCountdown;  ///< On `newActivitiesLabel`.
    Ref<Image> pointsImage;
    std::vector<Ref<DailyActivityCard>> activityCards;

    bool _canUseTickets = false;
    bool _setupNeeded = true;
    Ref<DailyActivities::DailyActivityManager> _dailyActivityManager;
    DailyActivityStampCardEntity _stampCardEntity;
    std::vector<DailyActivityEntity> _activities;
    int _previousPoints = 0;
    float _fillFrom = 0;
    Asset<Sprite> _feedbackFlySprite;
    ProcessManagement::ProcessHandle _addActivityPointsProcess{"DailyActivityScreen/AddPoints"};
    ProcessManagement::ProcessHandle _ticketPanelProcess{"DailyActivityScreen/TicketPanel"};
};

}  // namespace UI::Screens::DailyActivityScreen
