/*
 * Sells event currency for tickets, with the amount chosen on a slider. Compute is the single
 * place where the slider position becomes an amount and a price, using the remote step and
 * maximum; Setup and the slider's change handler both go through it. BuyResources then sells
 * exactly the stored pair that was last shown. The plus and minus buttons just move the slider.
 */
#include "season_events/popups/season_event_buy_levels_popup.h"

#include <cmath>

#include "audio_input/haptics/vibration.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "foundation/utilities/math_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "purchases/tickets/ticket_panel.h"
#include "season_events/manager/season_event_manager.h"
#include "season_events/ui/season_currency_icon.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(SeasonEventPassBuyLevelsPopup, PopUp);

namespace {

// In the unit of Time::Now(); keeps a fast drag across many steps from setting off a vibration for
// each one.
constexpr float HAPTIC_COOLDOWN = 0.05f;
constexpr int TICKET_POPUP_ORDER = 45;
// Passed to ResourceFly for every purchase, whatever its size; the credited amount goes through
// AddTotal instead.
constexpr int FLY_AMOUNT = 40;

/// Halves to the even neighbour.
double RoundEven(double value) {
    return std::nearbyint(value);
}

}  // namespace

void SeasonEventPassBuyLevelsPopup::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("icon", icon);
    fields("resourceAmount", resourceAmount);
    fields("price", price);
    fields("slider", slider);
    fields.Method("OnSliderValueChanged", &SeasonEventPassBuyLevelsPopup::OnSliderValueChanged);
    fields.Method("PlusButton", &SeasonEventPassBuyLevelsPopup::PlusButton);
    fields.Method("MinusButton", &SeasonEventPassBuyLevelsPopup::MinusButton);
    fields.Method("BuyResources", &SeasonEventPassBuyLevelsPopup::BuyResources);
    fields.Inspect("amount", _dynamicAmount);
    fields.Inspect("price", _price);
}

void SeasonEventPassBuyLevelsPopup::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    GameUI::I->resourcePanel->Show(true, 3);
    GameUI::I->resourcePanel->Refresh(ResourceType::EventCoin);
    GameUI::I->ticketPanel->Show(true);
    Setup();
}

void SeasonEventPassBuyLevelsPopup::Setup() {
    LoadSeasonCurrencyIcon(this, icon);
    // The silent reset does not run the change handler, so Compute has to be called below to
    // refresh the texts.
    slider->SetValueWithoutNotify(0);
    _maximumProducts = Remotes::Config().seasonCurrencyPurchaseMax;
    Compute();
}

void SeasonEventPassBuyLevelsPopup::Compute() {
    const int step = Remotes::Config().seasonCurrencyPurchaseStep;
    const int max = Remotes::Config().seasonCurrencyPurchaseMax;
    // With a step or maximum of 0 or less nothing is for sale.
    if (step <= 0 || max <= 0) {
        _dynamicAmount = 0;
        _price = 0;
    } else {
        const float value = std::clamp(slider->Value(), 0.f, 1.f);
        // With step 50 and maximum 500, position 0 gives 50 for 1 ticket and position 1 gives 500
        // for 10. Position 0.5 gives 275, or 5.5 steps, which rounds to the even 6: 300 for 6
        // tickets. Dividing the rounded amount again keeps the price in line with the text.
        const double raw = RoundEven(static_cast<double>(max - step) * value + step);
        _dynamicAmount = static_cast<float>(RoundEven(raw / step) * step);
        _price = static_cast<int>(RoundEven(_dynamicAmount / step));
    }
    resourceAmount->SetText(MathExt::GetNumberWithSuffix(_dynamicAmount, 1, false, -1));
    price->SetText("<sprite index=0> " + ToText(_price));
}

void SeasonEventPassBuyLevelsPopup::OnSliderValueChanged() {
    const int before = static_cast<int>(_dynamicAmount);
    Compute();
    // Compares whole amounts before and after, so slider movement within one step stays silent.
    if (static_cast<int>(_dynamicAmount) != before && Time::Now() > _hapticCooldownEndTime) {
        _hapticCooldownEndTime = Time::Now() + HAPTIC_COOLDOWN;
        Pellucor::Vibration::Vibrate(Pellucor::HapticTypes::LightImpact);
    }
}

void SeasonEventPassBuyLevelsPopup::PlusButton() {
    const int step = Remotes::Config().seasonCurrencyPurchaseStep;
    // Guards the division below. With step 50 and maximum 500 a press moves the slider by 0.1, so
    // from 0 the raw amount is 95, which rounds to 100 for 2 tickets.
    if (_maximumProducts <= 0) return;
    slider->SetValue(slider->Value() + static_cast<float>(step) / static_cast<float>(_maximumProducts));
}

void SeasonEventPassBuyLevelsPopup::MinusButton() {
    const int step = Remotes::Config().seasonCurrencyPurchaseStep;
    if (_maximumProducts <= 0) return;
    slider->SetValue(slider->Value() - static_cast<float>(step) / static_cast<float>(_maximumProducts));
}

void SeasonEventPassBuyLevelsPopup::BuyResources() {
    // The fields start with amount 0, so a press before Setup sells nothing either.
    if (_price <= 0 || _dynamicAmount <= 0) return;
    GameSave& game = *SaveManager::I->Game();
    // Too few tickets opens the ticket popup and leaves both balances and the chosen amount as
    // they were.
    if (game.RewardTickets() < _price) {
        _popUpManager->OpenTicketPopUp(false, TICKET_POPUP_ORDER);
        return;
    }
    // Tickets and currency change in the same frame, so a quit can lose neither.
    game.RemoveTickets(_price);
    const Ref<SeasonEventManager> manager = SeasonEventManager::I;
    manager->AddTotal(static_cast<int>(_dynamicAmount));
    game.Save(true);
    Analytics::AnalyticsTracker::TrackHardOutcome(_price, "season_event_currency_shop");
    manager->ResourceFly(ResourceType::EventCoin, resourceAmount->GetTransform()->Position(), FLY_AMOUNT, true);
    GameUI::I->resourcePanel->Refresh(ResourceType::EventCoin);
    GameUI::I->ticketPanel->Refresh();
}

void SeasonEventPassBuyLevelsPopup::Close() {
    PopUp::Close();
    // Raised on every close, with or without a purchase, so listeners cannot take it as proof that
    // a level was gained.
    EventManager::Events.OnSeasonLevelUp.Raise();
}
