#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/math/curve.h"
#include "foundation/animation/orientation.h"
#include "foundation/processes/process_handle.h"
#include "persistence/records/challenge_save.h"
#include "shell/config/resource_type.h"
#include "shell/repositories/challenge_repository.h"
#include "ui/core/game_screen.h"
#include "ui/previews/preview_scene_settings.h"

class CanvasGroup;
class CustomButton;
class Image;
class PreviewScene;
class RectTransform;
class RewardCard;
class SaveManager;
class Sprite;
class Text;
class Texture;

/// Closes a won or rushed challenge: the challenge's stars, its rewards times the boost bought before the run together
/// with what was gathered in it, and one lucky boost that doubles a card drawn by a roulette. Leaving flies the
/// rewards into the header and goes back to the list of challenges.
class ChallengeRewardScreen : public GameScreen {
public:
    using ChallengeEntity = Data::Repositories::ChallengesRepository::ChallengeEntity;

    static constexpr int StarCount = 3;

    void Initialize(Ref<GameUI> gameUI) override;
    /// Must come before every opening. `boostIndex` is the reward boost of the run, 0 to 3.
    void Setup(const ChallengeEntity& challengeEntity, int boostIndex);
    void Open(bool animate) override;
    void Close(bool animate) override;

    void Exit();
    void CloseButton();
    void ContinueButton();
    void VipBoostButton();
    void BoostButton();
    /// Ends the roulette at once.
    void Skip();
    void RefreshButtons();
    Asset<Texture> GetBoostEffectTexture(Ref<RectTransform> rect);

    /// The amount that each resource card shows, including what the run gathered.
    const std::map<ResourceType, int>& ResourceRewards() const { return _resourceRewards; }
    int PrestigeReward() const { return _prestigeReward; }
    /// Cards and empty places, in whole rows.
    int VisibleCards() const { return _visibleCards; }
    bool BoostFinished() const { return _boostFinished; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;

    void ShowStars(int progress);
    void PayRewards();
    void AddCollectedResources();
    void OrderResourceRewards();
    void LayOutCards();
    Routine OpenSequence();
    Routine StarSequence();
    Routine RewardPanelSequence();
    Routine AppearCards();
    void RefreshBoostButtonLabel();
    void Boost();
    Routine Roulette();
    void FinishBoost(bool pop);
    Routine ExitSequence();
    bool Vip() const;

    // Stars
    Ref<RectTransform> starPanelRect;
    Ref<Image> starPanelIconImage;
    Ref<RectTransform> starGlowRect;
    Ref<Image> starGlowImage;
    Ref<RectTransform> starFullRect;
    Ref<Image> starFullImage;
    std::vector<Ref<Image>> starImages;
    Asset<Sprite> starSpriteFull;
    Asset<Sprite> starSpriteEmpty;
    Curve starAppearCurve = Curve::Linear();
    Curve glowSpinCurve = Curve::Linear(0, 0, 4, 360);

    // Rewards
    Ref<SceneObject> rewardPanel;
    Ref<RectTransform> rewardPanelRect;
    Ref<CanvasGroup> rewardPanelCanvasGroup;
    Ref<Image> rewardPanelIconImage;
    Ref<RectTransform> rewardCardsRect;
    Qivra::UI::Elements::PreviewSceneSettings rewardCardBoostPreviewSettings;
    Template<SceneObject> rewardCardBoostEffect;
    Orientation rewardCardBoostOrientation;
    Ref<Text> rewardTitleText;
    Ref<Text> rewardDescriptionText;
    Ref<RectTransform> rewardDescriptionRect;

    // Buttons
    Ref<RectTransform> vipBoostButtonRect;
    Ref<CustomButton> vipBoostButton;
    Ref<Text> vipBoostButtonTitleText;
    Ref<CustomButton> boostButton;
    Ref<Image> boostButtonImage;
    Ref<Text> boostButtonTitleText;
    Ref<CustomButton> continueButton;
    Ref<Text> continueButtonTitleText;
    Ref<CustomButton> claimButton;

    std::vector<Ref<RewardCard>> rewardCards;  ///< In display order.
    int cardsPerRow = 5;
    float rowHeight = 226;
    float rewardCardPadding = 44;
    float rewardPanelPadding = 330;
    float rewardDescriptionVipOffset = 25;
    int rewardBoostCycles = 2;
    float rewardBoostDuration = 2;  ///< Unscaled seconds.
    Curve rewardBoostCurve = Curve::Linear();
    Asset<Sprite> watchAdButtonSprite;
    Asset<Sprite> ticketButtonSprite;

    Ref<SaveManager> _saveManager;
    std::optional<ChallengeEntity> _challengeEntity;
    int _boostIndex = 0;
    Shared<ChallengeSave::ChallengeSaveData> _challengeSaveData;
    float _starPanelDefaultY = 0;
    float _descriptionDefaultY = 0;
    float _descriptionVipY = 0;
    float _vipBoostButtonDefaultX = 0;
    int _visibleCards = 0;
    int _rewardCount = 0;
    int _customRewardCount = 0;
    bool _boosted = false;
    bool _boostFinished = false;
    int _boostRewardAmount = 0;
    int _boostWinnerCardIndex = 0;
    int _prestigeReward = 0;
    int _prestigeCardIndex = 0;
    std::vector<ResourceType> _resourceRewardOrder;
    std::map<ResourceType, int> _resourceRewards;
    Ref<PreviewScene> _boostEffectPreview;
    bool _exitInProgress = false;

    ProcessHandle _openProcess{"ChallengeRewardScreen/Open"};
    ProcessHandle _starAnimationProcess{"ChallengeRewardScreen/Star Animation"};
    ProcessHandle _starGlowAnimationProcess{"ChallengeRewardScreen/Star Glow Animation"};
    ProcessHandle _rewardPanelAnimationProcess{"ChallengeRewardScreen/Reward Panel Animation"};
    ProcessHandle _boostProcess{"ChallengeRewardScreen/Boost"};
    ProcessHandle _exitProcess{"ChallengeRewardScreen/Exit"};
};
