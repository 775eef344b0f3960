#pragma once

#include "ui/popups/pop_up.h"

class Image;
class Slider;
class Text;

/// Sells event currency, and with it pass levels, for tickets: one ticket a step of `seasonCurrencyPurchaseStep`, up
/// to `seasonCurrencyPurchaseMax`.
class SeasonEventPassBuyLevelsPopup : public PopUp {
public:
    void Open(bool onTop, int orderInLayer) override;
    void Close() override;
    void Setup();
    void OnSliderValueChanged();
    void PlusButton();
    void MinusButton();
    void BuyResources();

    void Describe(Fields& fields) override;

private:
    /// Amount and price from the slider; both 0 when the remote steps sell nothing.
    void Compute();

    Ref<Image> icon;
    Ref<Text> resourceAmount;
    Ref<Text> price;
    Ref<Slider> slider;

    float _dynamicAmount = 0;
    int _maximumProducts = 1;
    float _hapticCooldownEndTime = 0;  ///< Game time.
    int _price = 1;
};
