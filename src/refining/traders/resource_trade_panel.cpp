/*
 * Shows one trade offer with a slider for its amount and carries out the exchange. Setup stores
 * the offer, works out the maximum and subscribes; each slider change then recomputes the current
 * input and output, and TradeResource spends exactly those two values. Opening one panel's slider
 * raises a shared event on which the other panels close theirs. Setup must come first, because the
 * rest reads the stored offer, and it also renews the subscriptions that deactivation drops.
 */
#include "refining/traders/resource_trade_panel.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "refining/traders/trade_rules.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

REGISTER_COMPONENT(ResourceTradePanel);

namespace {

constexpr float SLIDER_MODULE_DURATION = 0.2f;

int Held(ResourceType type) {
    return SaveManager::I->Resources()->GetResource(type, false)->amount;
}

std::string Line(ResourceType type, int amount) {
    return Labels::SpriteTag(EnumName(type)) + " " + std::to_string(amount);
}

}  // namespace

void ResourceTradePanel::Describe(Fields& fields) {
    fields("mainRect", mainRect);
    fields("currentResourceLabel", currentResourceLabel);
    fields("outputResourceLabel", outputResourceLabel);
    fields("slider", slider);
    fields("inactiveSellButtonImage", inactiveSellButtonImage);
    fields("activeSellButtonImage", activeSellButtonImage);
    fields("sliderModule", sliderModule);
    fields("sliderObject", sliderObject);
    fields("contentSizeFitter", contentSizeFitter);
    fields("infoPopup", infoPopup);
    fields.Inspect("maxTradeInput", _maxTradeInput);
    fields.Inspect("maxTradeOutput", _maxTradeOutput);
    fields.Inspect("currentInputValue", _currentInputValue);
    fields.Inspect("currentOutputValue", _currentOutputValue);
    fields.Method("TradeResource", &ResourceTradePanel::TradeResource);
    fields.Method("ChangeTradeValue", &ResourceTradePanel::ChangeTradeValue);
    fields.Method("ToggleSliderButton", &ResourceTradePanel::ToggleSliderButton);
}

// An offer's first input and first output are the only ones traded. The lists must not be empty
// here, which Setup checks before it uses these accessors.
ResourceType ResourceTradePanel::InputType() const {
    return _offer.inputResources.front().resourceType;
}
ResourceType ResourceTradePanel::OutputType() const {
    return _offer.outputResources.front().resourceType;
}
int ResourceTradePanel::In() const {
    return _offer.inputResources.front().resourceValue;
}
int ResourceTradePanel::Out() const {
    return _offer.outputResources.front().resourceValue;
}

void ResourceTradePanel::Setup(bool possibleToTrade, const TradeOffer& offer, int, int currentLimit) {
    _tradable = possibleToTrade;
    _currentLimit = currentLimit;
    _offer = offer;
    if (_offer.inputResources.empty() || _offer.outputResources.empty()) {
        GetObject()->SetActive(false);
        return;
    }
    // The slider comes before the labels, since they are computed from its value.
    SetupSlider();
    _openState = false;
    // A panel that is set up again starts collapsed at once, without the closing animation.
    sliderModule->SetSizeDelta({sliderModule->SizeDelta().x, 0});
    sliderObject->SetActive(false);
    SetupTradeLabels();
    // Setup can run many times on one panel; the flag keeps it to one subscription per event.
    if (!_listening) {
        slider->OnValueChanged().Add(this, &ResourceTradePanel::OnSliderChanged);
        EventManager::UI.OnTradePanelSliderToggle.Add(this, &ResourceTradePanel::CloseOpenedSlider);
        _listening = true;
    }
    // With nothing to trade the panel is hidden.
    if (_maxTradeInput == 0) GetObject()->SetActive(false);
}

// The slider spans the whole stock but starts at the tradable maximum: with 50 held and a maximum
// input of 30 it runs from 0 to 50 and stands at 30.
void ResourceTradePanel::SetupSlider() {
    const int held = Held(InputType());
    const TradeRules::Maximum maximum =
        TradeRules::MaxTrade(held, _currentLimit, In(), Out(), Remotes::Config().traderRate);
    _maxTradeInput = maximum.input;
    _maxTradeOutput = maximum.output;
    slider->SetMinValue(0);
    slider->SetMaxValue(static_cast<float>(held));
    // Set silently because Setup refreshes the labels itself right afterwards.
    slider->SetValueWithoutNotify(static_cast<float>(_maxTradeInput));
}

void ResourceTradePanel::OnSliderChanged(float) {
    SetupTradeLabels();
}

// Besides the labels this sets the values that the next trade uses, so it has to run after every
// move of the slider. A slider value of 7.9 counts as an input of 7.
void ResourceTradePanel::SetupTradeLabels() {
    const float value = slider->Value();
    _currentInputValue = static_cast<int>(std::floor(value));
    _currentOutputValue = TradeRules::OutputFor(value, In(), Out());
    // The limit is inclusive and applies to the output: with a limit of 10, an output of 10 can be
    // sold and 11 cannot.
    const bool sellable = _currentOutputValue != 0 && _currentLimit >= _currentOutputValue;
    activeSellButtonImage->SetActive(sellable);
    inactiveSellButtonImage->SetActive(!sellable);
    currentResourceLabel->SetText(Line(InputType(), _currentInputValue));
    outputResourceLabel->SetText(Line(OutputType(), _currentOutputValue));
}

// Takes the input and grants the output before one common save. The header is updated last, from
// the amounts held after both changes.
void ResourceTradePanel::Exchange(int input, int output) const {
    const Shared<ResourceSave> resources = SaveManager::I->Resources();
    resources->AddResource(InputType(), -input, {.refresh = true});
    resources->AddResource(OutputType(), output, {.refresh = true});
    resources->Save(true);
    GameUI::I->resourcePanel->SetResource(InputType(), Held(InputType()));
    GameUI::I->resourcePanel->SetResource(OutputType(), Held(OutputType()));
}

void ResourceTradePanel::TradeResource() {
    // Repeats the sell button's condition and also rejects an input of 0, so a call that does not
    // come from the active button changes nothing.
    if (_currentInputValue == 0 || _currentOutputValue == 0 || _currentLimit < _currentOutputValue) {
        infoPopup->Show(Localize("missingResources"));
        return;
    }
    Exchange(_currentInputValue, _currentOutputValue);
    TradeRules::CountFirstTrade();
    // Raised after the exchange, so listeners already find the new stock.
    EventManager::UI.OnResourceTraded.Raise(_currentOutputValue);
}

// A negative argument means no cap from the caller: the maximum from the last setup is traded in
// whole lots. Zero or more is passed to PartLot together with the stock held.
void ResourceTradePanel::TradeMaxAmount(int maxTradeOutput) {
    const TradeRules::Lot lot = maxTradeOutput < 0
                                    ? TradeRules::WholeLots(_maxTradeOutput, In(), Out())
                                    : TradeRules::PartLot(maxTradeOutput, In(), Out(), Held(InputType()));
    Exchange(lot.input, lot.output);
}

// One step is one lot of input: with 5 per lot, 12 goes up to 17, but not past the slider's end.
// Raising uses SetValue, whose change event refreshes the labels.
void ResourceTradePanel::ChangeTradeValue(bool increase) {
    const float step = static_cast<float>(In());
    if (increase) {
        slider->SetValue(std::min(slider->Value() + step, slider->MaxValue()));
        return;
    }
    const float lowered = std::max(slider->Value() - step, slider->MinValue());
    // A lowered value also drops to the tradable maximum at once: from 50 with a step of 5 and a
    // maximum of 30 it lands on 30, not 45. The change is silent, so the labels are refreshed by
    // hand.
    slider->SetValueWithoutNotify(std::min(lowered, static_cast<float>(_maxTradeInput)));
    SetupTradeLabels();
}

void ResourceTradePanel::ToggleSliderButton() {
    AnimateSliderModule(!_openState);
}

void ResourceTradePanel::CloseOpenedSlider(Ref<ResourceTradePanel> caller) {
    // The panel that opened hears its own event too and must ignore it, or it would close again.
    if (caller != Ref<ResourceTradePanel>(this) && _openState) AnimateSliderModule(false);
}

void ResourceTradePanel::AnimateSliderModule(bool open) {
    // The flag changes when the animation starts, so a second press halfway reverses the movement.
    _openState = open;
    // A tween still running would fight the new one over the same size.
    Tween::KillAll(sliderModule);
    // Shown before it grows; when closing it is hidden only after the module has collapsed.
    if (open) sliderObject->SetActive(true);
    const Vector2 target{sliderModule->SizeDelta().x, open ? DEFAULT_SLIDER_HEIGHT : 0};
    // Unscaled time lets the module move while game time is paused, and rebuilding the layout on
    // each update makes the surroundings follow its height.
    Tween tween = Tween::Size(sliderModule, target, SLIDER_MODULE_DURATION)
                      .SetUnscaled()
                      .OnUpdate({this, [this] { Layout::Rebuild(contentSizeFitter); }})
                      .OnComplete({this, [this, open] {
                                       if (!open) sliderObject->SetActive(false);
                                       Layout::Rebuild(contentSizeFitter);
                                   }});
    // Only opening is announced; closing in answer to the event raises nothing, so panels cannot
    // set each other off.
    if (open) tween.OnStart({this, [this] { EventManager::UI.OnTradePanelSliderToggle.Raise(this); }});
}

void ResourceTradePanel::OnDeactivated() {
    _sellPosibilityProcess.Kill();
    StopListening();
}

void ResourceTradePanel::Teardown() {
    StopListening();
}

void ResourceTradePanel::StopListening() {
    // Clearing the flag while testing it makes a second call harmless, as when Teardown follows a
    // deactivation.
    if (!std::exchange(_listening, false)) return;
    slider->OnValueChanged().Remove(this, &ResourceTradePanel::OnSliderChanged);
    EventManager::UI.OnTradePanelSliderToggle.Remove(this, &ResourceTradePanel::CloseOpenedSlider);
}
