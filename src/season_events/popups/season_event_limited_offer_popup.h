#pragma once

#include "foundation/processes/process_handle.h"
#include "ui/popups/pop_up.h"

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
    void BackButton() { Close(); }
    /// The catalogue's product of the offer.
    static std::string InAppId();
    /// Adds the offer's currency and remembers the level it was bought at; false without an event to hold it.
    static bool GrantOffer();

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
    void OnDeactivated() override;
    void OnPurchased();
    void SetupPreview();

    Ref<Text> titleText, timerText;
    Ref<Text> resourceRewardAmountText, resourceRewardDescriptionText;
    Ref<Text> levelRewardAmountText, levelRewardDescriptionText;
    Ref<Text> priceNoDiscountText;
    Ref<Text> valueGainedPercentageText;
    Ref<Qivra::UI::Elements::Preview> characterPreview;

    bool _succeeded = false;
};

}  // namespace UI::PopUps
