#include "purchases/offers/limited_offer_buttons.h"
#include "persistence/stored_values.h"

#include <algorithm>

#include "characters/config/character_data.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/collection_ext.h"
#include "foundation/utilities/curves.h"
#include "foundation/utilities/time_parser.h"
#include "home/offers/home_planet_offer_data.h"
#include "home/offers/home_planet_offer_pop_up.h"
#include "persistence/records/game_save.h"
#include "persistence/records/offer_storage_objects.h"
#include "persistence/records/prestige_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/prestige/prestige_pass_pop_up.h"
#include "progression/prestige/prestige_rewards_data.h"
#include "purchases/offers/combo_offer_data.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/popups/combo_offer_pop_up.h"
#include "purchases/popups/special_offer_pop_up.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/transitions/transitions.h"
#include "world/level/level.h"

REGISTER_COMPONENT(LimitedOfferButtonCaller);
REGISTER_COMPONENT(LimitedOfferButton);
REGISTER_COMPONENT(LimitedOfferButtonActivator);

namespace {

constexpr float SCALE_SECONDS = 0.25f;
constexpr float FADE_SECONDS = 1;
constexpr int OFFER_ORDER = 30;
constexpr int SPECIAL_OFFER_ORDER = 100;

std::int64_t Now() {
    return GameManager::I->CurrentServerTime();
}

GameSave& Game() {
    return *SaveManager::I->Game();
}

Asset<SpecialOfferData> SpecialOffer(int tier) {
    for (const Asset<SpecialOfferData>& offer : AssetManager::IAPShop().specialOfferDatas) {
        if (offer && static_cast<int>(offer->offerTier) == tier) return offer;
    }
    return nullptr;
}

}  // namespace

// The caller

void LimitedOfferButtonCaller::Describe(Fields& fields) {
    fields.Method("ShowLimitedOfferButton", &LimitedOfferButtonCaller::ShowLimitedOfferButton);
}

void LimitedOfferButtonCaller::ShowLimitedOfferButton(int offerTypeId, int offerId, int seconds) {
    EventManager::UI.OnLimitedOfferCalled.Raise(static_cast<IAPType>(offerTypeId), offerId, seconds,
                                                LimitedOfferButtonActivator::PlanetOfferType());
}

// The activator

void OfferRibbons::Describe(Fields& fields) {
    fields("resourceRibbon", resourceRibbon);
    fields("currencyRibbon", currencyRibbon);
    fields("specialRibbon", specialRibbon);
    fields("equipmentRibbon", equipmentRibbon);
}

void LimitedOfferButtonActivator::Describe(Fields& fields) {
    fields("limitedOfferButtons", limitedOfferButtons);
    fields("offerRibbons", offerRibbons);
}

LimitedOfferType LimitedOfferButtonActivator::PlanetOfferType() {
    const Ref<Level> level = LevelManager::CurrentLevel;
    const auto& planet = level ? level->GetLevelPlanetData() : nullptr;
    return planet && planet->type == PlanetType::Home ? LimitedOfferType::HomePlanet : LimitedOfferType::Default;
}

void LimitedOfferButtonActivator::Initialize() {
    if (std::exchange(_initialized, true)) return;
    _currentPlanetOfferType = PlanetOfferType();
    EventManager::UI.OnLimitedOfferCalled.Add(this, &LimitedOfferButtonActivator::LimitedOfferListener);
    for (int index = 0; index < static_cast<int>(limitedOfferButtons.size()); ++index) {
        limitedOfferButtons[index]->Initialize(this, index);
        limitedOfferButtons[index]->GetObject()->SetActive(false);
    }
}

void LimitedOfferButtonActivator::Teardown() {
    EventManager::UI.OnLimitedOfferCalled.RemoveOwner(this);
}

void LimitedOfferButtonActivator::Refresh() {
    Initialize();
    RemoveExpiredOffers();
    std::vector<LimitedOfferData>& slots = GetOffers(_currentPlanetOfferType);
    for (int index = 0; index < static_cast<int>(limitedOfferButtons.size()) && index < std::ssize(slots); ++index) {
        const LimitedOfferData& slot = slots[index];
        if (!slot.active) continue;
        // An offer granted while its button did not listen, such as a purchase delivered again at start-up, is over.
        if (!IsOfferAvailable(slot.type, slot.offerType, _currentPlanetOfferType)) {
            limitedOfferButtons[index]->Disable(true);
            continue;
        }
        if (limitedOfferButtons[index]->Setup(slot.type, slot.offerType)) limitedOfferButtons[index]->Appear();
    }
}

void LimitedOfferButtonActivator::OnUpdate() {
    for (const Ref<LimitedOfferButton>& button : limitedOfferButtons) {
        if (button->GetObject()->ActiveInHierarchy()) button->RefreshLabel();
    }
}

void LimitedOfferButtonActivator::LimitedOfferListener(IAPType iapType, int id, int seconds,
                                                       LimitedOfferType offerType) {
    if (!IsOfferAvailable(iapType, id, offerType) || IsAlreadyAdded(iapType, id, offerType)) return;
    int index = HaveAvailableButton(offerType);
    if (index < 0) index = AvailableByPriorityButton(seconds, offerType);
    if (index < 0) return;

    const std::int64_t now = Now();
    GetOfferDataSave(index, offerType) = {.active = true,
                                          .type = iapType,
                                          .offerType = id,
                                          .epoch = seconds >= 1 ? now + seconds : -1,
                                          .addedEpoch = now};
    Game().Save(true);
    if (offerType != _currentPlanetOfferType || index >= std::ssize(limitedOfferButtons)) return;
    if (limitedOfferButtons[index]->Setup(iapType, id)) limitedOfferButtons[index]->Appear();
}

std::vector<LimitedOfferData>& LimitedOfferButtonActivator::GetOffers(LimitedOfferType offerType) {
    auto& collections = Game().LimitedOffersData();
    const auto found = std::ranges::find_if(
        collections, [offerType](const auto& collection) { return collection && collection->type == offerType; });
    if (found != collections.end()) {
        // A save written by hand or by an older version may hold fewer slots than the HUD has.
        (*found)->offers.resize(std::max<size_t>((*found)->offers.size(), LimitedOfferDataCollection::SLOT_COUNT));
        return (*found)->offers;
    }
    auto collection = MakeShared<LimitedOfferDataCollection>();
    collection->type = offerType;
    collections.push_back(collection);
    return collection->offers;
}

LimitedOfferData& LimitedOfferButtonActivator::GetOfferDataSave(int index, LimitedOfferType offerType) {
    return GetOffers(offerType).at(index);
}

bool LimitedOfferButtonActivator::IsOfferAvailable(IAPType iapType, int id, LimitedOfferType offerType) {
    for (const LimitedOfferData& slot : GetOffers(offerType)) {
        if (!slot.active && slot.type == iapType && slot.offerType == id) return false;
    }
    switch (iapType) {
        case IAPType::NoAds: return !GamePurchaser::NoAdsPurchased();
        case IAPType::SpecialResourceOffer:
        case IAPType::SpecialCharacterOffer: return !Game().GetSpecialOfferBought(static_cast<SpecialOfferType>(id));
        case IAPType::ComboOffer: return !Game().GetComboOfferBought(static_cast<Data::IAP::ComboOfferType>(id));
        case IAPType::PrestigePassOffer:
            return !CollectionExt::Contains(SaveManager::I->Prestige()->PrestigePassesBought(), id);
        case IAPType::HomePlanetOffer: return !Game().GetHomePlanetOfferBought(static_cast<HomePlanetOfferType>(id));
        default: return true;
    }
}

bool LimitedOfferButtonActivator::IsAlreadyAdded(IAPType iapType, int id, LimitedOfferType offerType) {
    return std::ranges::any_of(GetOffers(offerType), [iapType, id](const LimitedOfferData& slot) {
        return slot.type == iapType && slot.offerType == id;
    });
}

int LimitedOfferButtonActivator::HaveAvailableButton(LimitedOfferType offerType) {
    const std::vector<LimitedOfferData>& slots = GetOffers(offerType);
    const auto found = std::ranges::find(slots, false, &LimitedOfferData::active);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

int LimitedOfferButtonActivator::AvailableByPriorityButton(int seconds, LimitedOfferType offerType) {
    if (seconds < 1) return GetOldestOfferIndex(offerType);
    // A timed offer takes the place of an untimed one, never of another timed one.
    const std::vector<LimitedOfferData>& slots = GetOffers(offerType);
    const auto found =
        std::ranges::find_if(slots, [](const LimitedOfferData& slot) { return slot.active && slot.epoch < 1; });
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

int LimitedOfferButtonActivator::GetOldestOfferIndex(LimitedOfferType offerType) {
    const std::vector<LimitedOfferData>& slots = GetOffers(offerType);
    if (std::ranges::all_of(slots, [](const LimitedOfferData& slot) { return slot.epoch > 0; })) return -1;
    const std::int64_t now = Now();
    int oldest = -1;
    // Slot 0 is never replaced by an untimed call, and an offer placed in this second stays.
    for (int index = 1; index < std::ssize(slots); ++index) {
        const LimitedOfferData& slot = slots[index];
        if (slot.epoch >= 1 || slot.addedEpoch >= now) continue;
        if (oldest < 0 || slot.addedEpoch < slots[oldest].addedEpoch) oldest = index;
    }
    return oldest;
}

void LimitedOfferButtonActivator::RemoveExpiredOffers() {
    const std::vector<LimitedOfferData>& slots = GetOffers(_currentPlanetOfferType);
    const std::int64_t now = Now();
    for (int index = std::min<int>(std::ssize(slots), std::ssize(limitedOfferButtons)) - 1; index >= 0; --index) {
        const LimitedOfferData& slot = slots[index];
        if (slot.active && slot.epoch > 0 && now >= slot.epoch) limitedOfferButtons[index]->Disable(false);
    }
    Game().Save(true);
}

// A button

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

void LimitedOfferButton::Initialize(Ref<LimitedOfferButtonActivator> activator, int index) {
    _activator = activator;
    _index = index;
    _currentOfferType = activator->CurrentPlanetOfferType();
    EventManager::Events.OnPurchaseMade.Add(this, &LimitedOfferButton::CheckAvailability);
}

void LimitedOfferButton::Teardown() {
    EventManager::Events.OnPurchaseMade.RemoveOwner(this);
}

LimitedOfferData& LimitedOfferButton::Slot() const {
    return LimitedOfferButtonActivator::GetOfferDataSave(_index, _currentOfferType);
}

bool LimitedOfferButton::Setup(IAPType offerType, int id) {
    // A button whose earlier offer ended is used again: it answers and stays.
    _enabled = true;
    _scaleProcess.Kill();
    _offerType = offerType;
    _offerId = id;
    ++_setupCount;
    _refreshable = Slot().epoch >= 1;
    if (_refreshable) _nextLabelSwitchTime = Time::Now() + LABEL_SWITCH_COOLDOWN;
    _showTimer = false;
    SwitchLabel(true);
    RefreshLabel();
    // An offer that has run out ended the button in the refresh.
    if (!_enabled) return false;
    return SetupFamily(offerType, id);
}

void LimitedOfferButton::QueuePopUp(int popUpType, int order) {
    GameUI::I->popPopUpManager->AddPopUpToSequence(static_cast<PopUpType>(popUpType), PopUpManager::DEFAULT_DELAY, {},
                                                   order);
}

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
            GetObject()->SetActive(false);
            return false;
    }
    Disable(false);
    return false;
}

bool LimitedOfferButton::SetupSpecialOffer(IAPType offerType, int id, const OfferRibbons& ribbons) {
    const Asset<SpecialOfferData> offer = SpecialOffer(id);
    if (!offer) return false;
    SetRibbon(offerType == IAPType::SpecialResourceOffer ? ribbons.resourceRibbon : ribbons.specialRibbon);
    offer->GetOfferSprite({this, [this, count = _setupCount](Asset<Sprite> sprite) {
                               if (count == _setupCount) SetIcon(sprite);
                           }});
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
    if (id == 0) return false;
    SetRibbon(ribbons.specialRibbon);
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
                         EventManager::UI.OnHomeOfferShown.Raise(type);
                         GameUI::I->popPopUpManager->AddPopUpToSequence(
                             PopUpType::HomePlanetOffer, PopUpManager::DEFAULT_DELAY,
                             Action<Ref<PopUp>>::Unowned([offer](Ref<PopUp> popUp) {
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

void LimitedOfferButton::SetIcon(const Asset<Sprite>& sprite) {
    if (icon && sprite) icon->SetSprite(sprite);
}

void LimitedOfferButton::Appear() {
    GetObject()->SetActive(true);
    GetTransform()->SetLocalScale(Vector3(0));
    _scaleProcess.Run(
        TransitionLocalScale(GetTransform(), SCALE_SECONDS, Vector3(0), Vector3(1), hideCurve).GetTransition());
}

void LimitedOfferButton::Disable(bool instant) {
    _buttonAction = {};
    _enabled = false;
    // A finished offer has no countdown left to refresh.
    _refreshable = false;
    LimitedOfferData& slot = Slot();
    slot.epoch = -1;
    slot.active = false;
    Game().Save(true);
    if (instant || !GetObject()->IsActive()) {
        _scaleProcess.Kill();
        GetObject()->SetActive(false);
        return;
    }
    _scaleProcess.Run(TransitionLocalScale(GetTransform(), SCALE_SECONDS, GetTransform()->LocalScale(), Vector3(0),
                                           hideCurve, {this, [this] { GetObject()->SetActive(false); }})
                          .GetTransition());
}

void LimitedOfferButton::OnButtonPressed() {
    GameUI::ClickFeedback();
    if (_enabled) _buttonAction();
}

void LimitedOfferButton::CheckAvailability() {
    if (!GetObject()->IsActive()) return;
    if (!LimitedOfferButtonActivator::IsOfferAvailable(_offerType, _offerId, _currentOfferType)) Disable(false);
}

void LimitedOfferButton::RefreshLabel() {
    if (!_refreshable) return;
    const int remaining = Saturate(Slot().epoch - Now());
    if (remaining < 1) {
        Disable(false);
        return;
    }
    if (_showTimer) timerLabel->SetText(TimeParser::TwoFieldText(remaining));
    if (Time::Now() < _nextLabelSwitchTime) return;
    _nextLabelSwitchTime = Time::Now() + LABEL_SWITCH_COOLDOWN;
    _showTimer = !_showTimer;
    if (_showTimer) timerLabel->SetText(TimeParser::TwoFieldText(remaining));
    SwitchLabel(false);
}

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
    LerpLabelAlpha(_showTimer ? label : timerLabel, 1, 0, true);
    LerpLabelAlpha(_showTimer ? timerLabel : label, 0, 1, false);
}

void LimitedOfferButton::LerpLabelAlpha(Ref<Text> text, float startAlpha, float endAlpha, bool hide) {
    ProcessHandle& process = text == label ? _labelFade : _timerFade;
    text->GetObject()->SetActive(true);
    text->SetAlpha(startAlpha);
    process.Run(TransitionTextAlpha(text, FADE_SECONDS, startAlpha, endAlpha, Curves::smooth,
                                    {this,
                                     [text, hide] {
                                         if (hide && text) text->GetObject()->SetActive(false);
                                     }})
                    .GetTransition());
}
