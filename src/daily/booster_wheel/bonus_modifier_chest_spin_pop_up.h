#pragma once

#include <string>
#include <vector>

#include "daily/booster_wheel/bonus_types.h"
#include "daily/booster_wheel/card_strip.h"
#include "engine/math/color.h"
#include "foundation/processes/process_handle.h"
#include "foundation/utilities/optional.h"
#include "shell/pools/effect_manager.h"
#include "ui/popups/pop_up.h"

class Animator;
class CountdownLabel;
class AnimatorEventHandler;
class BonusModifierButton;
class BonusModifierCard;
class BonusModifierCardData;
class BonusModifierChestSpinPopUp;
class BonusModifierEntity;
class CustomButton;
class Image;
class RewardButtonUI;
class Sprite;
class SpriteAsset;
class Text;

/// The booster wheel: a strip of reward cards spun for a free spin, an advertisement or a ticket, that grants the card
/// it settles on when it closes. The game is paused while it is open.
class BonusModifierChestSpinPopUp : public PopUp, public ICardStripOwner {
public:
    static constexpr char GrandGoldenToolsDescriptionKey[] = "grandGoldenToolsPrize";
    static constexpr char PreLoadedSpriteString[] = "<sprite index=0>";

    /// The icon of one kind of card.
    struct CardIcon {
        void Describe(Fields& fields);

        BonusRewardType type = BonusRewardType::GoldenTools;
        Asset<Sprite> icon;
    };

    struct CardRarityTier {
        void Describe(Fields& fields);

        Color color = Color::WHITE;  ///< Of the win glow.
        Asset<Sprite> sprite;        ///< The card's background.
        std::vector<Effect> effects;
    };

    /// Lays the strip out and shows the grand prize, for the button that opened it.
    void Setup(Ref<BonusModifierButton> bonusModifierButton);
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;

    void FreeSpinButton();
    void WatchAdButton();
    void TicketButton();
    void SpinButton();
    void SkipButton();
    void PanelButton();
    void ContinueButton() { Close(); }
    void SwitchToAd();
    void SwitchToTicket();
    void ShowGrandDecription();
    void ShowGrandCard();

    /// The tier of a rarity; the last for a rarity beyond the list, the first for a negative one.
    const CardRarityTier& GetCardRarityTier(int rarity) const;
    const Asset<Sprite>& HiddenCardSprite() const { return hiddenCardSprite; }
    const Asset<Sprite>& GoldenToolSprite() const { return goldenToolSprite; }
    /// None for a kind without an icon.
    Asset<Sprite> IconOf(BonusRewardType type) const;
    const std::string& SkinName() const { return _skinName; }

    void ShowDrawnCard(int index) override;
    bool CardHoldsReward(int index) const override;
    void OnStripSpinStarted() override;

    void Initialize(Ref<PopUpManager> popUpManager) override;
    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void OnDeactivated() override;

    void OfferSpin(bool free);
    void StartFreeSpinTimer();
    void Spin();
    void OnSpinEnded();
    void SpinFinishSequence(Ref<BonusModifierCard> card);
    void SetupGrandPrize();
    void AddGrandSkinLines(const Asset<class CharacterData>& character);
    void AppendDescriptionLine(const std::string& line);
    void FinishClose();
    void Grant(const BonusModifierEntity& card);
    /// Marks a paid spin, which an opening offers again until its card is granted.
    void MarkPaid();

    Ref<CardStrip> strip;
    std::vector<Ref<BonusModifierCard>> cards;  ///< In strip order.
    Asset<Sprite> hiddenCardSprite, goldenToolSprite;
    std::vector<CardRarityTier> cardRarityTiers;  ///< One per rarity, in value order.
    std::vector<CardIcon> cardIcons;              ///< Of the bonus kinds; golden tools and the skin have their own.
    Optional<std::vector<Effect>> spinButtonEffects;
    Asset<SpriteAsset> clockSpriteAsset;
    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    Ref<Animator> grandPrizeAnimator;
    Ref<RewardButtonUI> paidButtons;
    Ref<SceneObject> freeSpinButton, skipButton, closeButton, closeBackground;
    Ref<CustomButton> continueButton;
    Ref<Text> descriptionText, rewardDescriptionText, rewardTimeText, freeSpinTimerText;
    Ref<Text> freeSpinLabel;                ///< On `freeSpinButton`: "free", or "spin" for a spin already paid for.
    Ref<CountdownLabel> freeSpinCountdown;  ///< On `freeSpinTimerText`.
    Ref<Image> winGlow, grandPrizeImage;
    Ref<Text> grandPrizeDescription;
    Ref<Transform> effectHolder;

    Asset<BonusModifierCardData> _cardData;
    Ref<BonusModifierButton> _bonusModifierButton;
    bool _spinStarted = false;
    Ref<BonusModifierCard> _rewardCard;
    std::string _skinName;
    std::string _grandDescription;
    bool _closing = false;
    ProcessManagement::ProcessHandle _spinProcess{"BonusModifierChest/Spin"};
    ProcessManagement::ProcessHandle _rewardBarProcess{"BonusModifierChest/Reward Bar"};
};
