/*
 * Runs the timed tools offer: a HUD button that shows while the offer lasts, and the popup that
 * sells it. Both read the offer's end from the game save and count down to it, and both wait for
 * the connection when the server time is unknown. The button queues the popup with the offer it
 * found. A purchase is granted by a static method that puts a timed offer on the save's expired
 * list and raises OnToolsOfferUnlocked, on which the button checks its visibility again.
 */
#include "purchases/popups/tool_offer_pop_up.h"
#include "persistence/stored_values.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/time_parser.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/offers/rewards/tool_offer_object.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/stands/offer.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/server_time.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/countdown_label.h"

REGISTER_COMPONENT(ToolsTimedOfferButton);
REGISTER_COMPONENT(ToolOfferPopUp);

namespace {

constexpr int OFFER_ORDER = 30;

// Yields 0 while there is no game manager, so callers that show a remaining time check
// ServerTimeKnown() as well.
std::int64_t ServerNow() {
    return GameManager::I ? GameManager::I->CurrentServerTime() : 0;
}

// The save holds only the offer's name, so the asset is found by comparing names. The result is
// null when no offer in the shop has that name, and callers must allow for that.
Asset<SpecialOfferData> CurrentToolsOffer() {
    const std::string& name = SaveManager::I->Game()->CurrentToolsOfferName();
    for (const Asset<SpecialOfferData>& offer : AssetManager::IAPShop().toolsOffers) {
        if (offer && offer->Name() == name) return offer;
    }
    return nullptr;
}

}  // namespace

// Both the button and the popup use this wording, so their timers read alike. The leading tag
// makes the label draw a sprite before the time.
std::string ToolsOfferCountdown(int secondsLeft) {
    // Exactly a day or an hour left reads in its own unit ("1d 0h", "1h 0m"), never as "0h 0m" or "0m 0s".
    return "<sprite index=0> " + TimeParser::UnitsText(secondsLeft);
}

// The HUD button

void ToolsTimedOfferButton::Describe(Fields& fields) {
    fields("timerLabel", timerLabel);
    fields("countdown", countdown);
    fields("canvas", canvas);
    fields.Inspect("isActive", _isActive);
    fields.Method("OpenPopUp", &ToolsTimedOfferButton::OpenPopUp);
}

void ToolsTimedOfferButton::Initialize() {
    // OnActivated does nothing until this is set, so an activation before Initialize doesn't
    // subscribe early.
    _initialized = true;
    Subscribe();
}

void ToolsTimedOfferButton::Subscribe() {
    // Each time the HUD shows it again, it looks the offer up anew and restarts its countdown.
    _offerData = CurrentToolsOffer();
    // ToggleVisibility returns early for a button already marked active; clearing the mark makes
    // it apply the canvas state and start the countdown again.
    _isActive = false;
    EventManager::UI.OnToolsOfferUnlocked.RemoveOwner(this);
    // Each Add follows a RemoveOwner, because both Initialize and OnActivated lead here and a
    // handler registered twice would run twice per event.
    EventManager::UI.OnToolsOfferUnlocked.Add(this, &ToolsTimedOfferButton::ToggleVisibility);
    EventManager::Events.OnPurchaseMade.RemoveOwner(this);
    EventManager::Events.OnPurchaseMade.Add(this, &ToolsTimedOfferButton::ToggleVisibility);
    EventManager::Events.OnInternetAvailable.RemoveOwner(this);
    EventManager::Events.OnInternetAvailable.Add(this, &ToolsTimedOfferButton::OnInternetAvailable);
    ToggleVisibility();
}

void ToolsTimedOfferButton::OnActivated() {
    if (_initialized) Subscribe();
}

void ToolsTimedOfferButton::OnDeactivated() {
    EventManager::UI.OnToolsOfferUnlocked.RemoveOwner(this);
    EventManager::Events.OnPurchaseMade.RemoveOwner(this);
    EventManager::Events.OnInternetAvailable.RemoveOwner(this);
    countdown->Stop();
    _isActive = false;
}

// The offer ends in either of two ways: its finish time has passed, or its name is on the expired
// list, where GrantOffer puts it. The time test is strict: with the end at 1000, the offer still
// runs at 1000 and is expired at 1001.
bool ToolsTimedOfferButton::IsExpired() {
    GameSave& game = *SaveManager::I->Game();
    const auto& ended = game.ExpiredOffers();
    return game.ToolsOfferFinishTime() < ServerNow() ||
           std::ranges::find(ended, game.CurrentToolsOfferName()) != ended.end();
}

// Hides the button through its canvas instead of deactivating the object, because OnDeactivated
// drops the subscriptions and the button could then no longer react to a new offer.
void ToolsTimedOfferButton::ToggleVisibility() {
    const std::string& name = SaveManager::I->Game()->CurrentToolsOfferName();
    if (name.empty() || IsExpired()) {
        canvas->SetAlpha(0);
        // Zero alpha only makes the button invisible; interaction and raycasts are switched off
        // too so that it can't be pressed or block what lies beneath.
        canvas->SetInteractable(false);
        canvas->SetBlocksRaycasts(false);
        _isActive = false;
        countdown->Stop();
        return;
    }
    // The save may name another offer than the one cached when the HUD was last shown, so the
    // asset is looked up again when the names differ.
    if (!_offerData || _offerData->Name() != name) _offerData = CurrentToolsOffer();
    if (_isActive) return;
    _isActive = true;
    canvas->SetAlpha(1);
    canvas->SetInteractable(true);
    canvas->SetBlocksRaycasts(true);
    if (!countdown->Running()) StartCountdown();
}

void ToolsTimedOfferButton::OnInternetAvailable() {
    // Covers the countdown that StartCountdown left empty while offline. One already running is
    // not restarted.
    if (_isActive && !countdown->Running()) StartCountdown();
}

void ToolsTimedOfferButton::StartCountdown() {
    if (!ServerTimeKnown()) {
        // Offline the end would be counted from 1970: no time shows until the connection comes back.
        countdown->Clear();
        return;
    }
    // The difference of two 64-bit moments is narrowed to the int that the label counts with. An
    // end at 5000 and a server time of 4400 leave 600 seconds.
    const int left = Saturate(SaveManager::I->Game()->ToolsOfferFinishTime() - ServerNow());
    // Without time left the label keeps its text, and the button stays as its visibility check leaves it.
    if (left < 1) return;
    countdown->SetWording(ToolsOfferCountdown);
    // When the time is up, the active mark is cleared first, as ToggleVisibility would otherwise
    // return before looking at the offer anew.
    countdown->CountFor(this, left, CountdownLabel::Ticking::GameTime, {this, [this] {
                                                                            _isActive = false;
                                                                            ToggleVisibility();
                                                                        }});
}

void ToolsTimedOfferButton::OpenPopUp() {
    if (!_isActive || !_offerData) return;
    // Copied for the callback, which has no owner: the queued popup gets the offer that was
    // pressed even if the button has since switched to another. The null passed with it means that
    // no stand opened the popup.
    const Asset<SpecialOfferData> offer = _offerData;
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::ToolsOfferPopUp, PopUpManager::DEFAULT_DELAY,
                                                   Action<Ref<PopUp>>::Unowned([offer](Ref<PopUp> popUp) {
                                                       popUp.As<ToolOfferPopUp>()->Initialize(offer, nullptr);
                                                   }),
                                                   OFFER_ORDER);
}

// The popup

void ToolOfferPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("toolsObjects", toolsObjects);
    fields("timeLeftLabel", timeLeftLabel);
    fields("priceLabel", priceLabel);
    fields("offerRibbonLabel", offerRibbonLabel);
    fields("titleLabel", titleLabel);
    fields("countdown", countdown);
    fields.Method("BuyButton", &ToolOfferPopUp::BuyButton);
    fields.Method("BackButton", &ToolOfferPopUp::BackButton);
}

// Only stores the offer and the stand. It has to run before Open, which refuses to open without an
// offer.
void ToolOfferPopUp::Initialize(Asset<SpecialOfferData> offerData, Ref<Offer> offerObject) {
    _offerData = std::move(offerData);
    _offerObject = offerObject;
}

void ToolOfferPopUp::Open(bool onTop, int orderInLayer) {
    if (!_offerData) return;
    const SpecialOfferData& offer = *_offerData;
    // The cards' state after this setup also decides the compensation that BuyButton counts.
    for (const Ref<ToolOfferObject>& card : toolsObjects) card->Setup(offer);
    priceLabel->SetText(Localize("buy"));
    offer.GetPriceString({this, [this](std::string price) { priceLabel->SetText(price); }});
    titleLabel->SetText(Localize(offer.title));
    // The ribbon uses its own text key if the offer has one and otherwise repeats the title.
    offerRibbonLabel->SetText(Localize(offer.localizationKey.empty() ? offer.title : offer.localizationKey));
    SetButtonsEnabled(true);
    // The time, left empty offline, comes back with the connection.
    EventManager::Events.OnInternetAvailable.Remove(this, &ToolOfferPopUp::StartCountdown);
    // With the removal above, reopening leaves a single registration, so a returning connection
    // restarts the countdown once.
    EventManager::Events.OnInternetAvailable.Add(this, &ToolOfferPopUp::StartCountdown);
    StartCountdown();
    PopUp::Open(onTop, orderInLayer);
}

// Repeats the cleanup of Close for the case that the object is deactivated without it, so no event
// or countdown reaches a hidden popup.
void ToolOfferPopUp::OnDeactivated() {
    EventManager::Events.OnInternetAvailable.Remove(this, &ToolOfferPopUp::StartCountdown);
    countdown->Stop();
}

void ToolOfferPopUp::StartCountdown() {
    timeLeftLabel->SetText("");
    // One reading serves both the expiry test and the countdown below, so the two can't disagree.
    const std::int64_t start = ServerNow();
    if (start >= SaveManager::I->Game()->ToolsOfferFinishTime()) {
        BackButton();
        return;
    }
    // Offline the time left would be counted from 1970: the popup shows none.
    if (!ServerTimeKnown()) return;
    // The server moment moves on with game time from the opening, whatever the server clock does meanwhile.
    const auto secondsLeft = [start, opened = Time::Now()] {
        // The end is read from the save on each call, while the start stays fixed. With the end at
        // 5000, a start of 4400 and 10 seconds of game time gone, 600 - 10 = 590 seconds remain.
        const std::int64_t left = SaveManager::I->Game()->ToolsOfferFinishTime() - start;
        return static_cast<double>(left) - static_cast<double>(Time::Now() - opened);
    };
    countdown->SetWording(ToolsOfferCountdown);
    // Running out of time takes the same path as the back button, which closes the popup and makes
    // the HUD button check itself.
    countdown->Follow(this, secondsLeft, {this, &ToolOfferPopUp::BackButton});
}

void ToolOfferPopUp::BuyButton() {
    if (!Opened() || !ButtonsEnabled() || !_offerData) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Back, true);
    // The compensation is counted now, from the cards that the player sees, and paid whenever the store answers.
    int tickets = _offerData->TicketsInitially();
    int compensation = 0;
    const bool resource = _offerData->resourcePerRedundantGear.Enabled();
    for (const Ref<ToolOfferObject>& card : toolsObjects) {
        // Hidden cards, and cards that report a tool reward, need no compensation; every other
        // visible card counts once.
        if (!card->GetObject()->IsActive() || card->ToolReward()) continue;
        // Compensation is paid in one currency only. With 50 initial tickets and two counted
        // cards, 10 tickets per piece give 70 tickets, whereas an enabled resource at 200 per
        // piece gives 400 of it and leaves the tickets at 50.
        if (resource) {
            compensation += _offerData->resourcePerRedundantGear.Value().resourceAmountPerRedundant;
        } else {
            tickets += _offerData->ticketsPerRedundantGear;
        }
    }
    // Kept for Success, which passes it to the stand. The grant uses the captured copy instead and
    // so doesn't need the popup.
    _ticketTotal = tickets;
    const Asset<SpecialOfferData> offer = _offerData;
    _purchaseId = offer->InAppPurchaseId();
    GamePurchaser::I->BuySpecialOffer(
        _purchaseId, "", Action<const std::string&>::Unowned([offer, tickets, compensation](const std::string&) {
            GrantOffer(offer, tickets, compensation);
        }),
        {this, &ToolOfferPopUp::Success});
}

// Static and fed only by its arguments, so it can pay out after the popup has gone. The offer is
// recorded as bought and announced before the gear, tickets and compensation are given.
int ToolOfferPopUp::GrantOffer(const Asset<SpecialOfferData>& offer, int tickets, int compensation) {
    Analytics::AnalyticsTracker::TrackOfferBought(offer->Name());
    GameSave& game = *SaveManager::I->Game();
    game.AddSpecialOfferBought(offer->offerTier);
    EventManager::Events.OfferBought.Raise(offer->offerTier);
    offer->GearReward();
    Analytics::AnalyticsTracker::TrackHardIncome(tickets, Format("Special Offer: {0}", EnumName(offer->offerTier)));
    game.AddTickets(tickets, false);
    if (offer->resourcePerRedundantGear.Enabled() && compensation > 0) {
        ResourceSave& resources = *SaveManager::I->Resources();
        resources.AddResource(offer->resourcePerRedundantGear.Value().resourceTypePerRedundantGear, compensation,
                              {.save = true, .refresh = true});
        // Resources live in a save record of their own, which the game save at the end is not
        // relied on to cover.
        resources.Save(true);
    }
    // Must come before the event below: the button's check finds the name on the list and hides,
    // even though the finish time may still lie ahead. An offerTime of -1 keeps the offer off the
    // list.
    if (offer->offerTime != -1) game.ExpiredOffers().push_back(offer->Name());
    game.Save(true);
    EventManager::UI.OnToolsOfferUnlocked.Raise();
    return tickets;
}

void ToolOfferPopUp::Success(const std::string& id) {
    // An answer for another product, or one that comes after the popup was closed, starts no show.
    // The grant is a separate callback and is not affected.
    if (id != _purchaseId || !Opened()) return;
    _purchaseId.clear();
    // The stand and the tickets are copied before Close, and the stand's show starts once the
    // popup is out of the way.
    const Ref<Offer> stand = _offerObject;
    const int tickets = _ticketTotal;
    SetButtonsEnabled(false);
    Close();
    if (stand) stand->Success(tickets);
}

// Serves the button as well as the end of the countdown, and does nothing unless the popup is
// open. The event lets the HUD button bring its visibility up to date.
void ToolOfferPopUp::BackButton() {
    if (!Opened()) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Back, true);
    EventManager::UI.OnToolsOfferUnlocked.Raise();
    Close();
}

void ToolOfferPopUp::Close() {
    // Without this removal, a connection returning after the close would start the countdown of a
    // closed popup.
    EventManager::Events.OnInternetAvailable.Remove(this, &ToolOfferPopUp::StartCountdown);
    countdown->Stop();
    PopUp::Close();
}
