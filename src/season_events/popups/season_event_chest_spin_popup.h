#pragma once

#include <string>
#include <vector>

#include "daily/booster_wheel/card_strip.h"
#include "foundation/processes/process_handle.h"
#include "season_events/catalogue/season_event_data.h"
#include "ui/popups/pop_up.h"

class Animator;
class AnimatorEventHandler;
class BreadCrumbActivator;
class Image;
class SeasonRewardCard;
class Sprite;

/// A chest reward of the pass: its chest's rewards on the card strip, one spin, and the card it stops on granted. An
/// overlevel chest chains to the next one of its track while any wait.
class SeasonEventRewardChestSpinPopup : public PopUp, public ICardStripOwner {
public:
    struct CardRarityTier {
        void Describe(Fields& fields);

        Color color = Color::WHITE;
        Asset<Sprite> sprite;
    };

    void Setup(int chestRewardType, int rewardLevel, const std::string& key, bool isPremium);
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;

    void SpinButton();
    void SkipButton();
    void PanelButton();
    /// Grants the won card and takes the pass reward, then chains or closes.
    void Continue();
    /// Closes without granting; the pass reward stays to be collected.
    void ContinueButton() { Close(); }

    const CardRarityTier& GetCardRarityTier(int rarity) const;
    const Asset<Sprite>& HiddenCardSprite() const { return hiddenCardSprite; }
    const Asset<Sprite>& TicketSprite() const { return ticketSprite; }
    const Asset<Sprite>& GoldenToolSprite() const { return goldenToolSprite; }

    void ShowDrawnCard(int index) override;
    bool CardHoldsReward(int index) const override;
    void OnStripSpinStarted() override;

    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    const std::vector<SeasonEventChestReward>* GetRewardEntities(int chestRewardType) const;
    /// Among the rewards that can still give something, by weight; none when nothing is left.
    const SeasonEventChestReward* GetRandomData() const;
    void SetupGrandPrize();
    void OnSpinEnded();
    void Grant(const SeasonEventChestReward& reward);
    bool ChainNextOverlevel();
    void FinishClose();

    Ref<CardStrip> strip;
    std::vector<Ref<SeasonRewardCard>> cards;
    Asset<Sprite> hiddenCardSprite, goldenToolSprite, ticketSprite;
    std::vector<CardRarityTier> cardRarityTiers;
    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    Ref<SceneObject> spinButton, skipButton, continueButton, closeButton;
    Ref<Image> winGlow;
    Ref<SceneObject> grandPrizeObject;
    Ref<Image> grandPrizeImage;
    Ref<BreadCrumbActivator> breadCrumb;
    Ref<SceneObject> overlevelLine;  ///< The dot of the waiting overlevel chests with its words.

    const std::vector<SeasonEventChestReward>* _cardData = nullptr;
    Ref<SeasonRewardCard> _rewardCard;
    std::string _rewardKey;
    int _rewardLevel = -1;
    bool _isPremium = false;
    int _chestRewardType = -1;
    bool _spinStarted = false;
    bool _closing = false;
    /// Set when there is no spin to offer, so that the popup never opens.
    bool _nothingToSpin = false;
    ProcessManagement::ProcessHandle _spinProcess{"SeasonEventRewardChestPopUp/Spin"};
    ProcessManagement::ProcessHandle _rewardBarProcess{"SeasonEventRewardChestPopUp/Reward Bar"};
};
