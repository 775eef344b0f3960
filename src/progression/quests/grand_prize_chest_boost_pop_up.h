/*
 * Declares the popup that sells chest points for tickets and the card it shows for each offer. The
 * popup hands its cards their values and a callback, and a card reports a purchase through that
 * callback with the points and its own index.
 */
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "progression/quests/grand_prize_key_pop.h"
#include "ui/popups/pop_up.h"

class Animator;
class Image;
class ParticleSystem;
class RectTransform;
class Sprite;
class Text;

namespace Qivra::Data::Quests {
class GrandPrizeRewardPoolData;
}
namespace Qivra::UI::Elements {
class TemplatePreview;
}

namespace Qivra::UI::PopUps::GrandPrizePopUps {

/// One offer of extra chest points for tickets.
class ProgressBuyCard : public Component {
public:
    using OnBought = Action<int, int>;

    void Setup(int progressAmount, int price, int cardIndex, OnBought onBought);
    void BuyButtonPressed();
    // False hides the buy button and shows the disabled background.
    void RefreshState(bool active);

    void Describe(Fields& fields) override;

private:
    Ref<Image> background;
    Asset<Sprite> activeBackgroundSprite;
    Asset<Sprite> disabledBackgroundSprite;
    Ref<SceneObject> buyButtonObject;
    Ref<Text> progressAmountLabel;
    Ref<Text> priceLabel;

    int _progressAmount = 0;
    // Also tells a late sprite load whether its price is still the one shown.
    int _price = 0;
    int _cardIndex = 0;
    OnBought _onBought;
};

/// How far the quest chest's points have come, with points for tickets and, once they suffice, the claim.
class GrandPrizeChestBoostPopUp : public PopUp {
public:
    static constexpr float FillDuration = 0.3f;  ///< Unscaled seconds.
    static constexpr char ChestAddress[] = "AnimatedChests/ChestUIanimated";

    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void BackButton() { Close(); }
    void OpenButton();
    void OnBought(int progressAmount, int cardIndex);
    void RefreshState();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void SetupCards();
    float FillValue() const;
    void SetLabel();
    void Pop();
    void UpdateProgressBar();
    Routine FillBar(float from, float to);
    Routine StopParticles();

    Ref<SceneObject> openButtonObject;
    Ref<SceneObject> glowObject;
    Ref<SceneObject> maxBoostLabelObject;
    Asset<Sprite> skullSprite;
    Ref<ParticleSystem> progressBarParticleSystem;
    Ref<RectTransform> progressBarRect;
    Ref<RectTransform> progressSkullIconRect;
    Ref<Text> progressAmountLabel;
    Ref<SceneObject> noInternetObject;
    // Width of the full bar; FillValue scales it by the share of points reached.
    float fillMaxAmount = 566;
    Ref<Qivra::UI::Elements::TemplatePreview> chestPreview;
    std::vector<Ref<ProgressBuyCard>> buyCards;

    // Written by RefreshState and read by the preview callback, which may run later.
    bool _claimable = false;
    // Taken in Open and kept while the popup is open; the bar, the label and `_claimable` measure
    // against its requirement.
    Asset<Data::Quests::GrandPrizeRewardPoolData> _currentRewardPool;
    // Empty until the preview is ready, and again after Close.
    Ref<Animator> _previewAnimator;
    RoutineToken _fill;
    // Timer that ends the bar's particles, restarted with each fill.
    RoutineToken _particleStop;
    Elements::GrandPrizeKeyPop _pop;
};

}  // namespace Qivra::UI::PopUps::GrandPrizePopUps
