#pragma once

#include <vector>

#include "daily/activities/daily_activity_repository.h"
#include "engine/assets/asset.h"
#include "foundation/animation/orientation.h"
#include "foundation/processes/process_handle.h"
#include "ui/core/game_screen.h"
#include "ui/widgets/gameplay_button.h"

class CountdownLabel;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SceneObject;
class Sprite;
class Text;
namespace DailyActivities {
class DailyActivityManager;
}
namespace Qivra::Data::Quests {
class GrandPrizeRewardPoolData;
}
namespace Qivra::UI::Elements {
class TemplatePreview;
}

namespace UI::Screens::DailyActivityScreen {

using Data::Repositories::DailyActivitiesRepository::DailyActivityEntity;
using Data::Repositories::DailyActivitiesRepository::DailyActivityStampCardEntity;

class DailyActivityScreen;

/// The looks of a card in one state.
struct ActivityCardGraphics {
    void Describe(Fields& fields);

    Asset<Sprite> CardBackground;
    Asset<Sprite> ButtonBackground;
};

/// One activity of the day's card: its progress, its points and, once reached, its claim.
class DailyActivityCard : public Component {
public:
    static constexpr float FadeTime = 0.15f;  ///< Seconds of unscaled time.
    static constexpr float PopTime = 0.3f;    ///< Seconds of unscaled time.

    void Initialize(Ref<DailyActivityScreen> screen);
    void Setup(const DailyActivityEntity& entity, int cardIndex);
    /// An empty slot.
    void Setup(int cardIndex);
    void OnShow();
    void RefreshProgressRelatedGraphics();
    void ClaimButton();

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    Routine Appear();

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> cardImage, buttonImage, icon;
    ActivityCardGraphics activeGraphics, claimableGraphics, completedGraphics;
    Ref<SceneObject> filledCard, emptyCard, darkOverlay, claimLabel, progressLabelObject, checkmark, claimButton,
        claimGlow;
    Ref<RectTransform> filledCardTransform;
    Ref<Text> rewardLabel, progressLabel, cardTitle;

    int _cardIndex = 0;
    bool _isFilledCard = false;
    std::string _requirementAmountFormatted;
    Ref<DailyActivityScreen> _screen;
    DailyActivityEntity _dailyActivityEntity;
    ProcessManagement::ProcessHandle _appear{"DailyActivityScreen/CardAppear"};
};

/// The next chest, turning in a preview, with its info button.
class DailyActivityPrizeElement : public Component {
public:
    static constexpr char ChestAddress[] = "AnimatedChests/DailyChestUIanimated.prefab";

    void Initialize();
    void OnShow();
    void RefreshVisuals() { OnShow(); }
    void OnClose();
    void SetAlpha(float value);
    void InfoButtonPressed();

    void Describe(Fields& fields) override;

private:
    Ref<Graphic> rawImage;
    Ref<Qivra::UI::Elements::TemplatePreview> templatePreview;
    Orientation previewOrientation{{0, -0.6f, 0}, {0, 0, 0}, {1, 1, 1}};
    Asset<Qivra::Data::Quests::GrandPrizeRewardPoolData> _currentRewardPool;
};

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

namespace UI::Elements {

/// The HUD button of the daily activities. Offline it shows as disabled until a card exists.
class DailyActivityButton : public GameplayButton {
public:
    void OpenDailyActivityScreen();
    void RefreshGraphics();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Teardown() override;

    Ref<Image> buttonBackground;
    Ref<SceneObject> noInternet;
    Asset<Sprite> activeSprite, disabledSpriteSprite;
};

}  // namespace UI::Elements
