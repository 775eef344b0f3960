#pragma once

#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "shell/repositories/trader_repository.h"

class Image;
class InfoPopup;
class RectTransform;
class Slider;
class Text;

/// One offer of a trader: an amount of one resource, chosen on a slider, for an amount of another.
class ResourceTradePanel : public Component {
public:
    using TradeOffer = Data::Repositories::TradersRepository::TradeOffer;

    static constexpr float DEFAULT_SLIDER_HEIGHT = 180;

    /// `currentLimit` is the output that the trader can still take.
    void Setup(bool possibleToTrade, const TradeOffer& offer, int tradeCapacity, int currentLimit);

    void TradeResource();
    void ChangeTradeValue(bool increase);
    void ToggleSliderButton();
    /// Sells the most that the player holds, or, with an output given, as much as that output costs. Call
    /// `UpdateMaximum` first when another panel may have sold the same kind.
    void TradeMaxAmount(int maxTradeOutput);
    /// Works the maximum out again from what the player holds now.
    void UpdateMaximum() { SetupSlider(); }
    void CloseOpenedSlider(Ref<ResourceTradePanel> caller);

    int MaxTradeInput() const { return _maxTradeInput; }
    int MaxTradeOutput() const { return _maxTradeOutput; }
    int CurrentInputValue() const { return _currentInputValue; }
    int CurrentOutputValue() const { return _currentOutputValue; }
    Ref<RectTransform> MainRect() const { return mainRect; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;
    void Teardown() override;
    void StopListening();
    void SetupSlider();
    void SetupTradeLabels();
    void OnSliderChanged(float value);
    void AnimateSliderModule(bool open);
    void Exchange(int input, int output) const;
    ResourceType InputType() const;
    ResourceType OutputType() const;
    int In() const;
    int Out() const;

    Ref<RectTransform> mainRect;
    Ref<Text> currentResourceLabel;
    Ref<Text> outputResourceLabel;
    Ref<Slider> slider;
    Ref<SceneObject> inactiveSellButtonImage;
    Ref<SceneObject> activeSellButtonImage;
    Ref<RectTransform> sliderModule;
    Ref<SceneObject> sliderObject;
    Ref<RectTransform> contentSizeFitter;
    Ref<InfoPopup> infoPopup;

    ProcessHandle _sellPosibilityProcess{"TraderPopUp/ResourceTraderPanel"};
    TradeOffer _offer;
    int _maxTradeInput = 0;
    int _maxTradeOutput = 0;
    int _currentLimit = 0;
    bool _openState = false;
    bool _tradable = true;
    bool _listening = false;
    int _currentInputValue = 0;
    int _currentOutputValue = 0;
};
