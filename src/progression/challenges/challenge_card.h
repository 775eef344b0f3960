#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/ui/ui_component.h"
#include "foundation/processes/process_handle.h"
#include "persistence/records/challenge_save.h"
#include "shell/repositories/challenge_repository.h"

class CountdownLabel;
class CanvasGroup;
class ChallengeScreen;
class CustomButton;
class Image;
class RectTransform;
class RewardCard;
class SizeFitter;
class Sprite;
class Text;

/// One challenge in the list: its rewards and what boosts them, its difficulty, and the buttons that start or rush
/// it. A locked card shows the stars that the challenge before it still has to earn.
class ChallengeCard : public UiComponent {
public:
    using ChallengeEntity = Data::Repositories::ChallengesRepository::ChallengeEntity;
    using ChallengeReward = ChallengeEntity::Reward;

    static constexpr int StarCount = 3;
    static constexpr float OverlayHideDuration = 0.1f;  ///< Unscaled seconds.

    void Initialize(int index, Ref<ChallengeScreen> screen);
    /// Waits for the challenge's configuration and shows the card.
    Routine Setup();
    void Hide();
    void ShowOverlay();
    void HideOverlay();

    /// The star that the challenge before this one has just earned.
    Routine ProgressSequence();
    /// Opens the lock of a card that has just become current.
    Routine UnlockSequence();
    void AppearSequence();

    void RefreshRewards();
    Routine RefreshRewardCards(bool animate);
    void RefreshBoostButton();
    void RefreshSkipButton();
    void RefreshStartButton();

    void BoostButton();
    void SkipButton();
    void StartButton();

    int Index() const { return _index; }
    const std::string& ChallengeId() const { return _challengeId; }
    Ref<RectTransform> Rect() const { return GetRectTransform(); }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;
    void OnConnectionAvailable();
    void OnConnectionUnavailable();

    void SortRewards();
    void SetUpRewardWidgets();
    void SetUpDifficulty();
    void SetUpRequirements();
    void Boost();
    /// Whether the skip button may show at all: rushing is for VIP players.
    static bool Online();
    /// "<sprite=0> 4m 10s", or hours and minutes from an hour on.
    static std::string CountdownText(std::int64_t seconds);
    /// Shows the time left until the server time `endEpoch`, read anew at every step, on `countdown`, and calls
    /// `onEnded` once none is left.
    void StartCountdown(const Ref<CountdownLabel>& countdown, std::int64_t endEpoch, Action<> onEnded);

    Ref<Text> titleText;
    Color grayscaleColor{0.55f, 0.55f, 0.6f, 1};
    std::vector<Ref<RewardCard>> rewardCards;
    Ref<Text> rewardTitleText;
    Ref<Text> rewardDescriptionText;
    Ref<RectTransform> rewardDescriptionRect;
    Ref<RectTransform> rewardInfoIconRect;
    Ref<Text> rewardInfoText;
    Ref<CustomButton> boostButton;
    Ref<Image> boostButtonImage;
    Ref<Text> boostButtonTitleText;
    Asset<Sprite> boostButtonAdSprite;
    Asset<Sprite> boostButtonTicketSprite;
    float rewardHighlightDelay = 0.05f;  ///< Unscaled seconds.
    Ref<Image> challengeIconImage;
    std::vector<Ref<Image>> difficultyIcons;
    Asset<Sprite> difficultyActiveSprite;
    Asset<Sprite> difficultyInactiveSprite;
    Ref<Text> difficultyTitleText;
    Ref<CustomButton> skipButton;
    Ref<Image> skipButtonImage;
    Ref<Text> skipButtonTitleText;
    Ref<Text> skipInfoText;
    Ref<Text> skipDescriptionText;
    Ref<CountdownLabel> skipCountdown;  ///< On `skipDescriptionText`.
    Asset<Sprite> skipAvailableSprite;
    Asset<Sprite> skipUnavailableSprite;
    Ref<CustomButton> startButton;
    Ref<Image> startButtonImage;
    Ref<Text> startButtonTitleText;
    Ref<Text> startDescriptionText;
    Ref<CountdownLabel> startCountdown;  ///< On `startDescriptionText`.
    Asset<Sprite> startAvailableSprite;
    Asset<Sprite> startUnavailableSprite;
    Ref<Image> overlayImage;
    Ref<SceneObject> requirementsGroup;
    Ref<Image> requirementsBackgroundImage;
    Ref<CanvasGroup> requirementsCanvasGroup;
    Ref<RectTransform> lockRect;
    Ref<Image> lockImage;
    Ref<Image> requirementIconImage;
    Ref<RectTransform> glowRect;
    Ref<Image> glowImage;
    Ref<RectTransform> flyingStarRect;
    Ref<Image> flyingStarImage;
    std::vector<Ref<Image>> requirementStars;
    Asset<Sprite> openLockSprite;
    Asset<Sprite> fullStarSprite;
    Asset<Sprite> emptyStarSprite;
    Curve starAppearCurve = Curve::Linear();
    Curve glowSpinCurve = Curve::Linear(0, 0, 1, 360);

    int _index = 0;
    Ref<ChallengeScreen> _screen;
    std::string _challengeId;
    Shared<ChallengeSave::ChallengeSaveData> _challengeSaveData;
    Shared<const ChallengeEntity> _challengeEntity;
    std::string _previousChallengeId;
    Shared<ChallengeSave::ChallengeSaveData> _previousChallengeSaveData;
    Shared<const ChallengeEntity> _previousChallengeEntity;
    bool _challengeStarted = false;
    float _descriptionInitialX = 0;
    Color _descriptionInitialColor;  ///< The boost description's own colour, which the greyed maximum replaces.
    bool _overlayVisible = false;
    std::vector<ChallengeReward> _rewardsSorted;

    ProcessHandle _progressAnimationProcess{"ChallengeCard/Progress Animation"};
    ProcessHandle _overlayHideProcess{"ChallengeCard/Overlay Hide Animation"};
    ProcessHandle _refreshCardsProcess{"ChallengeCard/Refresh Cards"};
    ProcessHandle _appearProcess{"ChallengeCard/Appear"};
};
