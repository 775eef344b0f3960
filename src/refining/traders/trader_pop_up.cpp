/*
 * Runs the trader's dialog from loading to selling. Opening or reloading requests the trader
 * entity; its callback picks the offers that can be served, reads the saved period, patches the
 * capacity, starts the countdown and fills the panels. Sales come in either through the
 * resource-traded event or through the sell-all action, and both end in `SetupResourcePanels`,
 * which stores the total and refreshes the view. When the countdown ends or the connection
 * returns, the same loading path runs again.
 */
#include "refining/traders/trader_pop_up.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_panel.h"
#include "refining/traders/resource_trade_panel.h"
#include "refining/traders/trade_rules.h"
#include "refining/traders/trader_status.h"
#include "refining/traders/trader_tutorial.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/server_time.h"
#include "shell/repositories/repository_collection.h"
#include "ui/core/game_ui.h"
#include "ui/header/resource_panel.h"
#include "ui/widgets/countdown_label.h"

REGISTER_COMPONENT(TraderPopUp, PopUp);

namespace {

constexpr int HEADER_RESOURCES = 3;

}  // namespace

void TraderPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("content", content);
    fields("resourceTradePanel", resourceTradePanel);
    fields("unavailableButtonImage", unavailableButtonImage);
    fields("availableButtonImage", availableButtonImage);
    fields("availableLabel", availableLabel);
    fields("timeCountdown", timeCountdown);
    fields("secondTimeLabel", secondTimeLabel);
    fields("secondTimeCountdown", secondTimeCountdown);
    fields("emptyStock", emptyStock);
    fields("gatherMoreResources", gatherMoreResources);
    fields("comeBackLater", comeBackLater);
    fields("stockEmptySecond", stockEmptySecond);
    fields("chestIconObject", chestIconObject);
    fields("noResourcesToTrade", noResourcesToTrade);
    fields("stockEmptyObject", stockEmptyObject);
    fields("traderTutorial", traderTutorial);
    fields.Inspect("totalTraded", _totalTraded);
    fields.Inspect("resetTime", _resetTime);
    fields.Inspect("tradeIsPossible", _tradeIsPossible);
    fields.Method("SellMax", &TraderPopUp::SellMax);
}

// 0 until an entity has loaded. Afterwards it is the value that `TraderStatus::PatchCapacity` put
// into the entity, so it is current only once the saved record has been read.
int TraderPopUp::Capacity() const {
    return _traderEntity ? _traderEntity->maxTradeCapacity : 0;
}

void TraderPopUp::Open(bool onTop, int orderInLayer) {
    noResourcesToTrade->SetActive(false);
    stockEmptyObject->SetActive(false);
    traderTutorial->GetObject()->SetActive(false);
    GetTraderEntity();
    GameUI::I->ticketPanel->Show(true);
    GameUI::I->resourcePanel->Show(true, HEADER_RESOURCES);
    // Removed before being added, so that opening the dialog again without a deactivation in
    // between does not count each sale twice.
    EventManager::UI.OnResourceTraded.Remove(this, &TraderPopUp::SetupResourcePanels);
    EventManager::UI.OnResourceTraded.Add(this, &TraderPopUp::SetupResourcePanels);
    // Back online the refill's time, left empty offline, shows again, and a refill due meanwhile takes effect.
    EventManager::Events.OnInternetAvailable.Remove(this, &TraderPopUp::Reload);
    EventManager::Events.OnInternetAvailable.Add(this, &TraderPopUp::Reload);
    PopUp::Open(onTop, orderInLayer);
}

void TraderPopUp::Reload() {
    GetTraderEntity();
}

void TraderPopUp::GetTraderEntity() {
    AssetManager::Repositories().tradersRepository->Get(TraderStatus::CurrentTraderId(),
                                                        {this, &TraderPopUp::OnTraderLoaded});
}

void TraderPopUp::OnTraderLoaded(Shared<TraderEntity> entity) {
    // A failed load leaves the previous entity, offers and record in place and only shows the
    // empty state.
    if (!entity) {
        SetNoResourcesToTrade();
        return;
    }
    _traderEntity = entity;
    _currentResourcesOffers = TradeRules::CurrentOffers(entity->tradeOffers);
    // Must come before the labels and the empty state, which both depend on the capacity and
    // `_tradeIsPossible` set there.
    GetCurrentTraderSavedData();
    SetupBottomLabels();
    if (_currentResourcesOffers.empty()) {
        SetNoResourcesToTrade();
        return;
    }
    AddPanels();
    SetupResourcePanels(0);
}

void TraderPopUp::GetCurrentTraderSavedData() {
    const std::int64_t now = GameManager::I->ServerEpochTime();
    const TraderStatus::Loaded loaded = TraderStatus::Load(_traderEntity->Id(), now);
    _traderSaveData = loaded.record;
    _totalTraded = loaded.totalTraded;
    _resetTime = loaded.resetTime;
    // The stall count comes from the record, so the record is loaded first; the capacity check
    // below then sees the patched value.
    TraderStatus::PatchCapacity(*_traderEntity, _traderSaveData->totalUnlockedTraders);
    // The labels and the empty state read this before any panel is set up, so it follows the record just loaded and
    // not the last opening.
    _tradeIsPossible = _totalTraded < Capacity();
    const int left = Saturate(_resetTime - now);
    // A reload may arrive while an earlier countdown or delayed reload is still pending, so both
    // are stopped before a new one is chosen.
    _timerProcess.Kill();
    timeCountdown->Stop();
    secondTimeCountdown->Stop();
    if (!ServerTimeKnown()) {
        // Offline the refill would be counted from 1970: no time shows until the server's time comes back.
        timeCountdown->Clear();
        secondTimeCountdown->Clear();
    } else if (left > 0) {
        CountDownToReset(left);
    } else {
        // Reached when the reset time equals the current second, since `TraderStatus::Load` keeps
        // a record while `resetTime >= now`. With a reset at 5000, a load at 5000 keeps the old
        // total and a load at 5001 starts the new period.
        _timerProcess.Run(ReloadInASecond());
    }
}

// The last second ends in the reload with its own text still shown, so the count ends when the period does.
void TraderPopUp::CountDownToReset(int left) {
    // The remaining server seconds become an end on the unscaled clock, so the count runs on when
    // game time is slowed or paused.
    const double end = Time::Unscaled() + left;
    const auto secondsLeft = [end] { return end - Time::Unscaled(); };
    const auto ended = [end] { return Time::Unscaled() >= end; };
    timeCountdown->SetWording(
        [](int seconds) { return Localize("resetsIn") + ": <sprite index=0>" + TradeRules::FormatResetTime(seconds); });
    secondTimeCountdown->SetWording(&TradeRules::FormatResetTime);
    // Only the other label gets a reload callback; with one on both, the end of a period would
    // load the trader twice.
    secondTimeCountdown->FollowUntil(this, secondsLeft, ended, {});
    timeCountdown->FollowUntil(this, secondsLeft, ended, {this, &TraderPopUp::Reload});
}

// A period that ends this very second still counts as running; reloading at once would find it again.
Routine TraderPopUp::ReloadInASecond() {
    co_yield Wait::UnscaledSeconds(1);
    Reload();
}

void TraderPopUp::SetupBottomLabels() {
    availableLabel->SetText(Localize("limit") + " " + COIN_SPRITE_SETUP_TEXT + " " +
                            std::to_string(Capacity() - _totalTraded));
    availableLabel->GetObject()->SetActive(_tradeIsPossible);
    emptyStock->SetActive(!_tradeIsPossible);
}

void TraderPopUp::AddPanels() {
    // Panels are only ever added and are reused by later loads. After a load with three offers and
    // then one with two, the third panel stays and `SetupResources` hides it.
    while (_resourceTradePanels.size() < _currentResourcesOffers.size()) {
        _resourceTradePanels.push_back(Instantiate(resourceTradePanel, content->GetTransform()));
    }
}

// Adds a sale to the period's total and saves it; 0 stores the total as it stands and refreshes
// the view. The event can arrive before a record has loaded, hence the early return. With 300
// traded, a sale of 100 out of a capacity of 1000 stores 400 and leaves room for 600.
void TraderPopUp::SetupResourcePanels(int tradedResourceAmount) {
    if (!_traderSaveData) return;
    _totalTraded += tradedResourceAmount;
    _traderSaveData->totalTraded = _totalTraded;
    SaveManager::I->Game()->Save(true);
    _tradeIsPossible = _totalTraded < Capacity();
    // The offer list dates from the last load, so what the player holds is checked afresh after
    // each sale.
    SetSellAllAvailable(_tradeIsPossible && TradeRules::Affordable(_currentResourcesOffers));
    SetupBottomLabels();
    _resourceSetupProcess.Run(SetupResources());
}

void TraderPopUp::SetSellAllAvailable(bool available) {
    availableButtonImage->SetActive(available);
    unavailableButtonImage->SetActive(!available);
}

// Gives each offer the panel at the same index and hides the surplus. The wait keeps the indexing
// valid, as every offer needs a panel before the loop starts.
Routine TraderPopUp::SetupResources() {
    while (_resourceTradePanels.size() < _currentResourcesOffers.size()) co_yield Wait::NextFrame();
    const int free = Capacity() - _totalTraded;
    bool anyShown = false;
    for (std::size_t i = 0; i < _resourceTradePanels.size(); ++i) {
        const Ref<ResourceTradePanel> panel = _resourceTradePanels[i];
        if (i >= _currentResourcesOffers.size()) {
            panel->GetObject()->SetActive(false);
            continue;
        }
        panel->GetObject()->SetActive(true);
        panel->Setup(_tradeIsPossible, _currentResourcesOffers[i], Capacity(), free);
        if (!_tradeIsPossible) panel->GetObject()->SetActive(false);
        // Read after `Setup` and not assumed from the activation above, so a panel that has been
        // switched off by then does not count as shown.
        anyShown = anyShown || panel->GetObject()->IsActive();
    }
    if (anyShown && _tradeIsPossible) {
        traderTutorial->GetObject()->SetActive(true);
        traderTutorial->StartTutorial(_resourceTradePanels.front()->MainRect(), _currentResourcesOffers.front(),
                                      content, free);
    } else {
        SetNoResourcesToTrade();
    }
}

// Serves two cases, told apart by `_tradeIsPossible`: with the capacity used up it shows the
// come-back-later parts and the second countdown's label, and with room left it asks the player to
// gather more.
void TraderPopUp::SetNoResourcesToTrade() {
    stockEmptyObject->SetActive(true);
    for (const Ref<ResourceTradePanel>& panel : _resourceTradePanels) panel->GetObject()->SetActive(false);
    SetSellAllAvailable(false);
    for (const Ref<SceneObject>& soldOut :
         {comeBackLater, secondTimeLabel->GetObject(), stockEmptySecond, chestIconObject}) {
        soldOut->SetActive(!_tradeIsPossible);
    }
    gatherMoreResources->SetActive(_tradeIsPossible);
}

// Sells offer by offer in list order until the trader is full, so earlier offers have first claim
// on the room and on any resource they share with later ones.
void TraderPopUp::SellMax() {
    if (!_tradeIsPossible || !TradeRules::Affordable(_currentResourcesOffers)) return;
    const int capacity = Capacity();
    // The running total stays local and replaces `_totalTraded` once after the loop, whatever that
    // holds by then.
    int total = _totalTraded;
    for (std::size_t i = 0; i < _currentResourcesOffers.size() && i < _resourceTradePanels.size(); ++i) {
        if (total >= capacity) continue;
        const Ref<ResourceTradePanel> panel = _resourceTradePanels[i];
        // An earlier offer may have taken the same kind: this one's maximum follows what is left.
        panel->UpdateMaximum();
        const int free = capacity - total;
        // With a capacity of 1000 and 800 traded, 200 are free: a panel that could pay 300 is held
        // to 200 and fills the trader, while one that could pay 150 sells its maximum and brings
        // the total to 950. The -1 stands for no output given.
        if (free < panel->MaxTradeOutput()) {
            panel->TradeMaxAmount(free);
            total = capacity;
        } else {
            panel->TradeMaxAmount(-1);
            total += panel->MaxTradeOutput();
        }
    }
    _totalTraded = total;
    TradeRules::CountFirstTrade();
    // Passes 0 because the total already includes these sales; passing their sum would count them
    // twice.
    SetupResourcePanels(0);
}

// Called on both deactivation and teardown, so it has to bear being run twice. It stops the timers
// as well as the events, since a countdown left running would reload a closed dialog.
void TraderPopUp::StopListening() {
    _resourceSetupProcess.Kill();
    _timerProcess.Kill();
    timeCountdown->Stop();
    secondTimeCountdown->Stop();
    EventManager::UI.OnResourceTraded.Remove(this, &TraderPopUp::SetupResourcePanels);
    EventManager::Events.OnInternetAvailable.Remove(this, &TraderPopUp::Reload);
}

void TraderPopUp::OnDeactivated() {
    StopListening();
    PopUp::OnDeactivated();
}

void TraderPopUp::Teardown() {
    StopListening();
    PopUp::Teardown();
}
