#pragma once

#include <string_view>
#include <vector>
#include "foundation/processes/process_handle.h"

#include "ui/popups/pop_up.h"

class Animator;
class AnimatorEventHandler;
class SceneObject;
class Text;
namespace Qivra::UI::Elements {
class Preview;
}

namespace UI::PopUps {

/// The limited pass offer: a large amount of event currency for a store product, while its countdown runs.
class SeasonEventLimitedOfferPopUp : public PopUp {
public:
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void BuyButton();
    void BackButton();
    /// The catalogue's product of the offer.
    static std::string InAppId();
    /// Adds the offer's currency and remembers the level it was bought at; false without an event to hold it.
    static bool GrantOffer();

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
    void OnDeactivated() override;
    void OnPurchased();
    void OnSucceeded();
    void SetupPreview();
    void SetupTexts(int levels);
    void SetupPrices();
    /// The key's text, or the built-in English one where the key has none and the popup allows it.
    template <typename... Args>
    std::string Text(std::string_view key, std::string_view fallback, const Args&... arguments) const;
    static void Write(const Ref<::Text>& portrait, const Ref<::Text>& landscape, const std::string& text);

    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    Ref<::Text> titleText, timerText;
    Ref<::Text> resourceRewardAmountText, resourceRewardDescriptionText;
    Ref<::Text> levelRewardAmountText, levelRewardDescriptionText;
    Ref<::Text> resourceRewardAmountTextLandscape, resourceRewardDescriptionTextLandscape;
    Ref<::Text> levelRewardAmountTextLandscape, levelRewardDescriptionTextLandscape;
    Ref<::Text> priceNoDiscountText, priceBeforeDiscountText, priceAfterDiscountText;
    Ref<::Text> valueGainedPercentageText;
    std::vector<Ref<SceneObject>> discountObjects;
    bool overrideUnknownLocalizationKeys = false;
    Ref<Qivra::UI::Elements::Preview> characterPreview;
    Ref<Animator> clockAnimator;

    ProcessManagement::ProcessHandle _successProcess{"SeasonEventLimitedOfferPopUp/Success"};
    bool _succeeded = false;
    bool _clockSynched = false;
    int _secondsLeftPrevious = 0;
};

}  // namespace UI::PopUps
