/*
 * Runs one button that advertises a limited offer, taking its end time from a save slot.
 * Initialize fixes which slot it uses; Setup then gives it an offer, and may be called again for a
 * later one. Setup resets the label, lets RefreshLabel end an expired offer, and has SetupFamily
 * choose ribbon, icon and press action. An offer ends in Disable, reached by expiry, by a purchase
 * or by a record that cannot be found, which also marks the slot as finished.
 */
#include "purchases/offers/limited_offer_buttons.h"

#include <algorithm>

#include "characters/config/character_data.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/time_parser.h"
#include "home/offers/home_planet_offer_data.h"
#include "home/offers/home_planet_offer_pop_up.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "progression/prestige/prestige_pass_pop_up.h"
#include "progression/prestige/prestige_rewards_data.h"
#include "purchases/offers/combo_offer_data.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/popups/combo_offer_pop_up.h"
#include "purchases/popups/special_offer_pop_up.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/game/server_time.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/transitions/transitions.h"

REGISTER_COMPONENT(LimitedOfferButton);

namespace {

constexpr float SCALE_SECONDS = 0.25f;
constexpr float FADE_SECONDS = 1;
constexpr int OFFER_ORDER = 30;
constexpr int SPECIAL_OFFER_ORDER = 100;

// Empty entries are skipped. A null result makes SetupSpecialOffer fail, and with it the whole
// setup.
Asset<SpecialOfferData> SpecialOffer(int tier) {
    for (const Asset<SpecialOfferData>& offer : AssetManager::IAPShop().specialOfferDatas) {
        if (offer && static_cast<int>(offer->offerTier) == tier) return offer;
    }
    return nullptr;
}

}  // namespace

void LimitedOfferButton::Describe(Fields& fields) {
    fields("icon", icon);
    fields("ribbon", ribbon);
    fields("label", label);
    fields("timerLabel", timerLabel);
    fields("appearCurve", appearCurve);
    fields("hideCurve", hideCurve);
    fields.Inspect("enabled", _enabled);
    fields.Inspect("refreshable", _refreshable);
    fields.Inspect("showTimer", _showTimer);
    fields.Inspect("offerType", _offerType);
    fields.Inspect("offerId", _offerId);
    fields.Method("OnButtonPressed", &LimitedOfferButton::OnButtonPressed);
}

// Must come before Setup: the index and the planet offer type stored here together address the
// slot that Setup reads.
void LimitedOfferButton::Initialize(Ref<LimitedOfferButtonActivator> activator, int index) {
    _activator = activator;
    _index = index;
    _currentOfferType = activator->CurrentPlanetOfferType();
    EventManager::Events.OnPurchaseMade.Add(this, &LimitedOfferButton::CheckAvailability);
}

void LimitedOfferButton::Teardown() {
    EventManager::Events.OnPurchaseMade.RemoveOwner(this);
}

// Returned by reference, because Disable writes the end of the offer into the slot through it.
LimitedOfferData& LimitedOfferButton::Slot() const {
    return LimitedOfferButtonActivator::GetOfferDataSave(_index, _currentOfferType);
}

// Returns true when the button now carries an offer, and false when it was ended or hidden
// instead.
bool LimitedOfferButton::Setup(IAPType offerType, int id) {
    // A button whose earlier offer ended is used again: it answers and stays.
    _enabled = true;
    // A shrink left from the earlier offer would finish by switching the object off under the new
    // one.
    _scaleProcess.Kill();
    _offerType = offerType;
    _offerId = id;
    // Stamps this setup for sprites that arrive later. A request made at count 3 is dropped if the
    // button has moved on to count 4 by then, so an old offer's picture cannot replace the new
    // one's.
    ++_setupCount;
    // An epoch below 1, such as the -1 that Disable writes, means there is no countdown, and
    // RefreshLabel then does nothing.
    _refreshable = Slot().epoch >= 1;
    // Holds the first switch back for one cooldown, so the name is shown before the time is.
    if (_refreshable) _nextLabelSwitchTime = Time::Now() + LABEL_SWITCH_COOLDOWN;
    _showTimer = false;
    // The instant form also kills fades still running from the previous offer.
    SwitchLabel(true);
    RefreshLabel();
    // An offer that has run out ended the button in the refresh.
    if (!_enabled) return false;
    return SetupFamily(offerType, id);
}

// Queues a pop-up with no set-up action. Offers whose pop-up needs a record queue their own
// instead.
void LimitedOfferButton::QueuePopUp(int popUpType, int order) {
    GameUI::I->popPopUpManager->AddPopUpToSequence(static_cast<PopUpType>(popUpType), PopUpManager::DEFAULT_DELAY, {},
                                                   order);
}

// A helper returns false when it has no offer for the id; the break then leads to the shared
// Disable at the end. The VIP, ticket and crate cases do not use the id.
bool LimitedOfferButton::SetupFamily(IAPType offerType, int id) {
    const ShopData& shop = AssetManager::IAPShop();
    const OfferRibbons& ribbons = _activator->GetOfferRibbons();
    switch (offerType) {
        case IAPType::VipOffer:
            SetRibbon(ribbons.specialRibbon);
            if (shop.vipCharacterData) SetIcon(shop.vipCharacterData->offerSprite);
            _buttonAction = {this, [this] { QueuePopUp(static_cast<int>(PopUpType::VIPOffer), OFFER_ORDER); }};
            return true;
        case IAPType::SpecialResourceOffer:
        case IAPType::SpecialCharacterOffer:
            if (SetupSpecialOffer(offerType, id, ribbons)) return true;
            break;
        case IAPType::TicketPackOffer: {
            SetRibbon(ribbons.currencyRibbon);
            // The picture is that of one fixed pack. If the pack is missing, the icon stays as it
            // was and the button still works.
            if (const auto pack = shop.GetTicketOfferByType(RewardTicketPackType::Huge)) {
                pack->GetOfferSprite({this, [this, count = _setupCount](Asset<Sprite> sprite) {
                                          if (count == _setupCount) SetIcon(sprite);
                                      }});
            }
            _buttonAction = {this, [] { GameUI::I->popPopUpManager->OpenTicketPopUp(true, OFFER_ORDER); }};
            return true;
        }
        case IAPType::CratePackOffer: {
            SetRibbon(ribbons.currencyRibbon);
            if (const auto pack = shop.GetCrateOfferByType(CratePackType::Medium)) {
                pack->GetOfferSprite({this, [this, count = _setupCount](Asset<Sprite> sprite) {
                                          if (count == _setupCount) SetIcon(sprite);
                                      }});
            }
            _buttonAction = {this, [this] { QueuePopUp(static_cast<int>(PopUpType::CrateOffer), OFFER_ORDER); }};
            return true;
        }
        case IAPType::ComboOffer:
            if (SetupComboOffer(id, ribbons)) return true;
            break;
        case IAPType::PrestigePassOffer:
            if (SetupPrestigePassOffer(id, ribbons)) return true;
            break;
        case IAPType::HomePlanetOffer:
            if (SetupHomePlanetOffer(id, ribbons)) return true;
            break;
        default:
            Log::Error("Limited Offer button not implemented for: {0}", EnumName(offerType));
            // Only hides the object; unlike Disable below, it leaves the slot's epoch and active
            // flag alone.
            GetObject()->SetActive(false);
            return false;
    }
    Disable(false);
    return false;
}

bool LimitedOfferButton::SetupSpecialOffer(IAPType offerType, int id, const OfferRibbons& ribbons) {
    // For special offers the id is the tier.
    const Asset<SpecialOfferData> offer = SpecialOffer(id);
    if (!offer) return false;
    SetRibbon(offerType == IAPType::SpecialResourceOffer ? ribbons.resourceRibbon : ribbons.specialRibbon);
    offer->GetOfferSprite({this, [this, count = _setupCount](Asset<Sprite> sprite) {
                               if (count == _setupCount) SetIcon(sprite);
                           }});
    // The record is captured here, so a press does not look it up again. The inner action holds
    // the record and not the button, so filling the pop-up does not depend on the button when its
    // turn in the queue comes.
    _buttonAction = {this, [offer] {
                         GameUI::I->popPopUpManager->AddPopUpToSequence(
                             PopUpType::SpecialOffer, PopUpManager::DEFAULT_DELAY,
                             Action<Ref<PopUp>>::Unowned([offer](Ref<PopUp> popUp) {
                                 popUp.As<UI::PopUps::SpecialOfferPopUp>()->SetData(offer, nullptr,
                                                                                    ForcePurchaseKeyType::None);
                             }),
                             SPECIAL_OFFER_ORDER);
                     }};
    return true;
}

bool LimitedOfferButton::SetupComboOffer(int id, const OfferRibbons& ribbons) {
    const ShopData& shop = AssetManager::IAPShop();
    const auto combo = shop.GetComboOfferByType(static_cast<Data::IAP::ComboOfferType>(id));
    if (!combo) return false;
    SetRibbon(ribbons.specialRibbon);
    combo->GetOfferSprite({this, [this, count = _setupCount](Asset<Sprite> sprite) {
                               if (count == _setupCount) SetIcon(sprite);
                           }});
    _buttonAction = {this, [combo] {
                         GameUI::I->popPopUpManager->AddPopUpToSequence(
                             PopUpType::ComboOffer, PopUpManager::DEFAULT_DELAY,
                             Action<Ref<PopUp>>::Unowned([combo](Ref<PopUp> popUp) {
                                 popUp.As<UI::PopUps::ComboOfferPopup>()->Setup(combo, ForcePurchaseKeyType::None);
                             }),
                             OFFER_ORDER);
                     }};
    return true;
}

bool LimitedOfferButton::SetupPrestigePassOffer(int id, const OfferRibbons& ribbons) {
    // An id of 0 stands for no pass, so the setup fails and the button is ended.
    if (id == 0) return false;
    SetRibbon(ribbons.specialRibbon);
    // The table is loaded on request and may still be absent afterwards, so it is tested along
    // with the count. The press action below is set without waiting for it.
    AssetManager::Assets().LoadPrestigeRewards({this, [this, count = _setupCount] {
                                                    const auto& table = AssetManager::Assets().prestigeRewardsData;
                                                    if (count == _setupCount && table) {
                                                        SetIcon(table->OfferSprite());
                                                    }
                                                }});
    _buttonAction = {
        this, [id] {
            GameUI::I->popPopUpManager->AddPopUpToSequence(
                PopUpType::PrestigePassPopUp, PopUpManager::DEFAULT_DELAY,
                Action<Ref<PopUp>>::Unowned([id](Ref<PopUp> popUp) {
                    popUp.As<Qivra::Prestige::PrestigePassPopUp>()->Setup(static_cast<PrestigePassType>(id));
                }),
                OFFER_ORDER);
        }};
    return true;
}

bool LimitedOfferButton::SetupHomePlanetOffer(int id, const OfferRibbons& ribbons) {
    const ShopData& shop = AssetManager::IAPShop();
    const HomePlanetOfferType type = static_cast<HomePlanetOfferType>(id);
    const auto offer = shop.GetHomePlanetOfferByType(type);
    if (!offer) return false;
    SetRibbon(ribbons.equipmentRibbon);
    offer->GetPreviewIcon({this, [this, count = _setupCount](Asset<Sprite> sprite) {
                               if (count == _setupCount) SetIcon(sprite);
                           }});
    _buttonAction = {this, [offer, type] {
                         // Raised on the press itself, before the pop-up is queued, not when it
                         // appears.
                         EventManager::UI.OnHomeOfferShown.Raise(type);
                         GameUI::I->popPopUpManager->AddPopUpToSequence(
                             PopUpType::HomePlanetOffer, PopUpManager::DEFAULT_DELAY,
                             Action<Ref<PopUp>>::Unowned([offer](Ref<PopUp> popUp) {
                                 // The cast can yield null, and then the pop-up is left without
                                 // its offer.
                                 if (const auto homeOffer = popUp.As<HomePlanetOfferPopUp>())
                                     homeOffer->Setup(offer, nullptr, ForcePurchaseKeyType::None);
                             }),
                             OFFER_ORDER);
                     }};
    return true;
}

void LimitedOfferButton::SetRibbon(const Asset<Sprite>& sprite) {
    if (ribbon && sprite) ribbon->SetSprite(sprite);
}

// A null sprite keeps the present icon, so a failed load does not blank the button.
void LimitedOfferButton::SetIcon(const Asset<Sprite>& sprite) {
    if (icon && sprite) icon->SetSprite(sprite);
}

void LimitedOfferButton::Appear() {
    GetObject()->SetActive(true);
    // Set to zero before the transition starts, so the button does not flash at full size.
    GetTransform()->SetLocalScale(Vector3(0));
    _scaleProcess.Run(
        TransitionLocalScale(GetTransform(), SCALE_SECONDS, Vector3(0), Vector3(1), hideCurve).GetTransition());
}

void LimitedOfferButton::Disable(bool instant) {
    // The object stays visible while it shrinks; with the action and the flag cleared, a press in
    // that time does nothing.
    _buttonAction = {};
    _enabled = false;
    // A finished offer has no countdown left to refresh.
    _refreshable = false;
    LimitedOfferData& slot = Slot();
    // Both marks go into the slot before the save below, so the ended offer is stored as such.
    slot.epoch = -1;
    slot.active = false;
    SaveManager::I->Game()->Save(true);
    // An inactive object has nothing to animate, so it takes the instant path, which also kills
    // any scaling in progress.
    if (instant || !GetObject()->IsActive()) {
        _scaleProcess.Kill();
        GetObject()->SetActive(false);
        return;
    }
    // Starts from the current scale: a button caught at 0.4 while appearing shrinks from 0.4
    // without a jump.
    _scaleProcess.Run(TransitionLocalScale(GetTransform(), SCALE_SECONDS, GetTransform()->LocalScale(), Vector3(0),
                                           hideCurve, {this, [this] { GetObject()->SetActive(false); }})
                          .GetTransition());
}

void LimitedOfferButton::OnButtonPressed() {
    GameUI::ClickFeedback();
    // The click feedback is given even for an ended offer; only the action depends on the flag.
    if (_enabled) _buttonAction();
}

// Any purchase may have used up this offer, for example by buying the same thing elsewhere, so
// availability is asked again after each one.
void LimitedOfferButton::CheckAvailability() {
    if (!GetObject()->IsActive()) return;
    if (!LimitedOfferButtonActivator::IsOfferAvailable(_offerType, _offerId, _currentOfferType)) Disable(false);
}

void LimitedOfferButton::RefreshLabel() {
    if (!_refreshable) return;
    if (!ServerTimeKnown()) {
        // Offline what is left would count from 1970: the button shows its name alone, and stays.
        if (std::exchange(_showTimer, false)) SwitchLabel(false);
        return;
    }
    // The epoch is the end time: 1000 against a server time of 940 leaves 60 seconds. At 0 or less
    // the offer ends here.
    const int remaining = Saturate(Slot().epoch - GameManager::I->CurrentServerTime());
    if (remaining < 1) {
        Disable(false);
        return;
    }
    // While the time is visible its text is renewed on each call, even when no switch is due.
    if (_showTimer) timerLabel->SetText(TimeParser::TwoFieldText(remaining));
    if (Time::Now() < _nextLabelSwitchTime) return;
    _nextLabelSwitchTime = Time::Now() + LABEL_SWITCH_COOLDOWN;
    _showTimer = !_showTimer;
    // The hidden timer still holds the text of its last showing, so it is renewed before it fades
    // in.
    if (_showTimer) timerLabel->SetText(TimeParser::TwoFieldText(remaining));
    SwitchLabel(false);
}

// Expects _showTimer to hold the new state already. The instant form sets both texts outright; the
// other crossfades them.
void LimitedOfferButton::SwitchLabel(bool instant) {
    if (instant) {
        _labelFade.Kill();
        _timerFade.Kill();
        label->SetAlpha(_showTimer ? 0 : 1);
        label->GetObject()->SetActive(!_showTimer);
        timerLabel->SetAlpha(_showTimer ? 1 : 0);
        timerLabel->GetObject()->SetActive(_showTimer);
        return;
    }
    // The text that is leaving fades from 1 to 0 and is then switched off, while the other fades
    // from 0 to 1.
    LerpLabelAlpha(_showTimer ? label : timerLabel, 1, 0, true);
    LerpLabelAlpha(_showTimer ? timerLabel : label, 0, 1, false);
}

void LimitedOfferButton::LerpLabelAlpha(Ref<Text> text, float startAlpha, float endAlpha, bool hide) {
    // Each text has its own handle, so the two opposite fades can run side by side.
    ProcessHandle& process = text == label ? _labelFade : _timerFade;
    // The previous fade-out switched this text off, so it must be active again before it can fade
    // in.
    text->GetObject()->SetActive(true);
    text->SetAlpha(startAlpha);
    process.Run(TransitionTextAlpha(text, FADE_SECONDS, startAlpha, endAlpha, Curves::smooth,
                                    {this,
                                     [text, hide] {
                                         if (hide && text) text->GetObject()->SetActive(false);
                                     }})
                    .GetTransition());
}
