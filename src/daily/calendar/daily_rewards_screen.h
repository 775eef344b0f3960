#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "foundation/processes/process_handle.h"
#include "ui/core/game_screen.h"

class Animator;
class AnimatorEventHandler;
class DailyRewardCard;
class DailyRewardsData;
class RectTransform;
class Text;

/// The daily-rewards calendar: each server day unlocks one more card, which the player opens and claims in order, a
/// resource or ticket card doubled for an advertisement.
class DailyRewardsScreen : public GameScreen {
public:
    /// Whether the calendar has a card to offer now: switched on, unlocked, cards left, and a day due or a card open.
    static bool Available();
    /// Counts the whole days since the last count into the unlocked cards.
    static void CountDays();

    int Cards() const { return static_cast<int>(dailyRewardCards.size()); }

    void Open(bool animate) override;
    void Close(bool animate) override;

    void ActivateButton();
    void ClaimButton();
    void ClaimLiteButton();
    void ClaimAdButton();
    void BackButton();

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void Setup();
    void SetCards();
    void ShowClaimButtons(bool show);
    void OnPreview();
    Routine Fly(Ref<RectTransform> card, Ref<Transform> to, float duration, Vector3 scale);
    void Claim(int multiplier);
    Routine ClaimSequence(int multiplier);
    void ReturnCard();
    void PutCardBack();
    void BackToGame();

    Asset<DailyRewardsData> dailyRewardsData;
    std::vector<Ref<DailyRewardCard>> dailyRewardCards;  ///< In day order.
    Ref<Transform> rewardCardPreviewPoint;
    Curve rewardCardOffsetCurve = Curve::Constant(0);  ///< Extra height over the flight, by its progress.
    float rewardCardPreviewDuration = 0.5f;            ///< Seconds of unscaled time.
    float rewardCardReturnDuration = 0.2f;             ///< Seconds of unscaled time.
    Ref<Text> titleText, descriptionText, activationButtonText;
    Ref<SceneObject> activationButton, claimButton, claimLiteButton, claimAdButton;
    Ref<Animator> screenAnimator;

    bool _active = false;
    bool _claimed = false;
    bool _resetCard = false;
    /// The scale of a card's content in its slot, about which its pulse and its turn move it; a card flies back to it.
    Vector3 _rewardCardInitialScale{1, 1, 1};
    Ref<DailyRewardCard> _currentRewardCard;
    Ref<Transform> _cardSlot;
    Vector3 _cardPosition;
    Quaternion _cardRotation;
    ProcessManagement::ProcessHandle _flight{"DailyRewardsScreen/Flight"};
    ProcessManagement::ProcessHandle _claim{"DailyRewardsScreen/Claim"};
};

/// Placed in a level to unlock the calendar, or to open it, from scene events.
class DailyRewardsCaller : public Component {
public:
    void UnlockDailyRewards();
    void ShowDailyRewards();

    void Describe(Fields& fields) override;
};
