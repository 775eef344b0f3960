/*
 * Builds a panel that tries out the store's products: once the purchaser and the shop manager
 * report ready, it creates one button per product id and one per non-blank discounted id. A press
 * on such a button runs its id through a chain of catalogue tests, then queues the matching popup
 * with a setup callback, opens a popup directly or starts a purchase. Several fixed buttons of the
 * panel reuse the same file-local helpers. Token packs carry their own grant: the purchase
 * callback holds the pack and calls the static GrantTokens, which credits the tokens, saves and
 * raises the purchase event.
 */
#include "shop/review/review_buttons_content.h"

#include <algorithm>
#include <array>

#include "audio_input/sound/sound_manager.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "home/offers/home_planet_offer_pop_up.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "progression/prestige/prestige_pass_pop_up.h"
#include "purchases/offers/combo_offer_data.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/offers/single_resource_offer.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/popups/combo_offer_pop_up.h"
#include "purchases/popups/special_offer_pop_up.h"
#include "purchases/popups/vip_offer_pop_up.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shop/core/shop_manager.h"
#include "shop/popups/pack_offer_pop_ups.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(IapReviewButton);
REGISTER_COMPONENT(ReviewButtonsContent);

namespace {

constexpr int POPUP_ORDER = 30;
// Sequence order of the special offer and the single-resource offer; the other popups queued here
// pass 30.
constexpr int SPECIAL_OFFER_ORDER = 100;
// RegularVip and DiscountedVip look no further than this list, so a VIP kind left out of it would
// fall through to the later tests of OpenPopUp.
constexpr std::array VIP_TYPES{VipOfferType::Default, VipOfferType::Short, VipOfferType::Discount,
                               VipOfferType::Renewal};

// An empty text counts as blank, since all_of holds on an empty range. The unsigned char parameter
// matters: isspace is undefined for the negative values a plain char can have.
bool Blank(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

const ShopData& Catalogue() {
    return AssetManager::IAPShop();
}

// Does nothing while there is no GameUI, so callers need not check for it. An empty onLoaded
// queues the popup without any setup.
void Queue(PopUpType type, int order, PopUpManager::OnLoaded onLoaded = {}) {
    if (!GameUI::I) return;
    GameUI::I->popPopUpManager->AddPopUpToSequence(type, PopUpManager::DEFAULT_DELAY, std::move(onLoaded), order);
}

// Turns a setup for one popup class into the general loaded callback. The setup is copied into the
// closure because it runs after the calling helper has returned, and it is skipped when the loaded
// popup is not a TPopUp.
template <class TPopUp, class TSetup>
PopUpManager::OnLoaded SetUp(TSetup setup) {
    return PopUpManager::OnLoaded::Unowned([setup](Ref<PopUp> popUp) {
        if (const Ref<TPopUp> typed = popUp.As<TPopUp>()) setup(*typed);
    });
}

void QueueVip(ForcePurchaseKeyType key) {
    Queue(PopUpType::VIPOffer, POPUP_ORDER, SetUp<VIPOfferPopUp>([key](VIPOfferPopUp& vip) { vip.Setup(key); }));
}

// One popup class serves both tickets and bucks; ModuleType is assigned first so that the forced
// setup runs with the module already chosen.
void QueueTicketShop(ShopModuleType moduleType, ForcePurchaseKeyType key) {
    Queue(PopUpType::TicketOfferExt, POPUP_ORDER,
          SetUp<TicketOfferPopUpExt>([moduleType, key](TicketOfferPopUpExt& shop) {
              shop.ModuleType = moduleType;
              shop.ForceSetupForReview(key);
          }));
}

/// Nothing when the catalogue has no combo of that type.
void QueueCombo(Data::IAP::ComboOfferType type, ForcePurchaseKeyType key) {
    const Asset<Data::IAP::ComboOfferData> combo = Catalogue().GetComboOfferByType(type);
    if (!combo) return;
    // The closure keeps its own handle to the combo, so the lookup is not repeated when the popup
    // loads.
    Queue(PopUpType::ComboOffer, POPUP_ORDER,
          SetUp<UI::PopUps::ComboOfferPopup>(
              [combo, key](UI::PopUps::ComboOfferPopup& popUp) { popUp.Setup(combo, key); }));
}

// An offer type the catalogue does not have queues nothing, so no popup appears without its data.
void QueueHomeOffer(HomePlanetOfferType type, ForcePurchaseKeyType key) {
    const Asset<HomePlanetOfferData> offer = Catalogue().GetHomePlanetOfferByType(type);
    if (!offer) return;
    Queue(PopUpType::HomePlanetOffer, POPUP_ORDER,
          SetUp<HomePlanetOfferPopUp>([offer, key](HomePlanetOfferPopUp& popUp) { popUp.Setup(offer, nullptr, key); }));
}

/// The first record of `specialOfferDatas` with that tier; nothing without one.
void QueueSpecialOffer(SpecialOfferType type, ForcePurchaseKeyType key) {
    const auto& offers = Catalogue().specialOfferDatas;
    // The list may hold empty entries; each is tested before its tier is read.
    const auto found =
        std::ranges::find_if(offers, [type](const auto& offer) { return offer && offer->offerTier == type; });
    if (found == offers.end()) return;
    const Asset<SpecialOfferData> offer = *found;
    Queue(PopUpType::SpecialOffer, SPECIAL_OFFER_ORDER,
          SetUp<UI::PopUps::SpecialOfferPopUp>(
              [offer, key](UI::PopUps::SpecialOfferPopUp& popUp) { popUp.SetData(offer, nullptr, nullptr, key); }));
}

// With a type, the popup is set up for that pass; with nullopt it is queued with an empty
// callback. The optional is unpacked only in the first case, and the closure stores the plain
// value.
void QueuePrestigePass(std::optional<PrestigePassType> type) {
    Queue(PopUpType::PrestigePassPopUp, POPUP_ORDER,
          type ? SetUp<Qivra::Prestige::PrestigePassPopUp>(
                     [type = *type](Qivra::Prestige::PrestigePassPopUp& popUp) { popUp.Setup(type); })
               : PopUpManager::OnLoaded{});
}

// Opens through OpenPopUp instead of the sequence, so the default delay that Queue passes does not
// apply here.
void OpenSeasonEventPass() {
    if (GameUI::I)
        GameUI::I->popPopUpManager->OpenPopUp(PopUpType::SeasonEventPassPurchasePopup, {}, {}, false, POPUP_ORDER);
}

/// The single-resource popup for wood, with Zori's offer.
void QueueSingleResourceOffer() {
    // The file name comes from the enum member's name, so renaming the member also changes the
    // asset that is requested.
    const std::string address = "SpecialOffers/" + EnumName(SpecialOfferType::SingleResourceOfferZori) + ".asset";
    AssetManager::LoadAsset<SpecialOfferData>(
        address, Action<Asset<SpecialOfferData>>::Unowned([](Asset<SpecialOfferData> offer) {
            if (!offer) return;
            // Reached only after a successful load: a failed one returns above and leaves both
            // save values untouched. They are set before the popup is queued.
            GameSave& game = *SaveManager::I->Game();
            game.SetCanShowSingleResourceOffer(false);
            game.SetSingleResourceOfferResourceType(static_cast<int>(ResourceType::Wood));
            Queue(
                PopUpType::SingleResourceOfferPopUp, SPECIAL_OFFER_ORDER,
                SetUp<SingleResourceOfferPopUp>([offer](SingleResourceOfferPopUp& popUp) { popUp.Initialize(offer); }));
        }),
        true);
}

/// Buys a token pack's product and grants it from the pack noted now.
void BuyTokens(const Asset<TokenOfferData>& pack) {
    if (!pack || !GamePurchaser::I) return;
    // The callback captures its own handle to the pack, so a later change of a button's offerData
    // cannot alter what this purchase pays out.
    auto grant =
        Action<const std::string&>::Unowned([pack](const std::string&) { ReviewButtonsContent::GrantTokens(pack); });
    GamePurchaser::I->BuyProduct(pack->GetPurchaseID(), std::move(grant));
}

}  // namespace

void IapReviewButton::Describe(Fields& fields) {
    fields("priceLabel", priceLabel);
    fields("titleLabel", titleLabel);
    fields.Inspect("purchaseId", _purchaseId);
    fields.Method("OnPressed", &IapReviewButton::OnPressed);
}

// Price and title are fetched once and not refreshed by this class, which is why buttons have to
// be set up after the purchaser is ready.
void IapReviewButton::Setup(const std::string& id) {
    _purchaseId = id;
    priceLabel->SetText(GameUI::GetIAPPriceString(id));
    titleLabel->SetText(GamePurchaser::GetTitle(id));
}

// The test for an empty id keeps a button without a product from matching a VIP kind whose
// catalogue id is empty too.
bool IapReviewButton::RegularVip(const InAppPurchasesData& catalogue) const {
    return std::ranges::any_of(VIP_TYPES, [&](VipOfferType type) {
        return !_purchaseId.empty() && catalogue.GetOfferIDByType(type) == _purchaseId;
    });
}

// Both VIP tests lead to the same popup; which of the two prices it is forced to is carried by the
// key chosen in OnPressed.
bool IapReviewButton::DiscountedVip(const InAppPurchasesData& catalogue) const {
    return std::ranges::any_of(VIP_TYPES, [&](VipOfferType type) {
        return !_purchaseId.empty() && catalogue.GetOfferDiscountIDByType(type) == _purchaseId;
    });
}

// The key follows from the id alone. For a product with ids A and B, where B is its discounted id,
// the button for B passes Discount and the button for A passes Regular.
void IapReviewButton::OnPressed() {
    const InAppPurchasesData& catalogue = *Catalogue().inAppPurchasesData;
    OpenPopUp(catalogue.IsDiscountKey(_purchaseId) ? ForcePurchaseKeyType::Discount : ForcePurchaseKeyType::Regular);
}

// The first test that matches wins, so the order of the chain decides for an id that fits more
// than one. An id that fits none is bought according to its product type.
void IapReviewButton::OpenPopUp(ForcePurchaseKeyType key) {
    const ShopData& shop = Catalogue();
    const InAppPurchasesData& catalogue = *shop.inAppPurchasesData;
    const std::string& id = _purchaseId;
    const std::string noAds = catalogue.GetOfferIDByType(NoAdsType::Default);
    // Without the empty check, an unset id would match a no-ads product that has no discounted id.
    if (!id.empty() && (id == noAds || id == catalogue.GetOfferDiscountIDByType(NoAdsType::Default))) {
        if (GameUI::I) GameUI::I->ShowNoAds();
    } else if (RegularVip(catalogue) || DiscountedVip(catalogue)) {
        QueueVip(key);
    } else if (shop.IsComboPack(id)) {
        QueueCombo(catalogue.GetComboOfferTypeByID(id), key);
    } else if (shop.IsTicketOffer(id)) {
        QueueTicketShop(ShopModuleType::RewardedTickets, key);
    } else if (shop.IsBucksOffer(id)) {
        QueueTicketShop(ShopModuleType::BucksOffer, key);
    } else if (shop.IsTokenOffer(id)) {
        // The id is mapped to a type and the type to a pack. If no pack comes back, BuyTokens
        // returns without contacting the store.
        offerData = shop.GetTokenOfferByType(shop.GetTokenOfferTypeByID(id));
        BuyTokens(offerData);
    } else if (shop.IsPrestigePassOffer(id)) {
        // The pass is picked by its type alone; the regular or discount key is not handed on.
        QueuePrestigePass(shop.PrestigePassTypeByID(id));
    } else if (shop.IsHomePlanetOfferData(id)) {
        QueueHomeOffer(catalogue.GetHomeOfferTypeByID(id), key);
    } else if (shop.IsSpecialOfferData(id)) {
        QueueSpecialOffer(catalogue.GetSpecialOfferTypeByID(id), key);
    } else if (shop.IsSeasonEventOffer(id)) {
        OpenSeasonEventPass();
    } else if (shop.IsEventLimitedOfferOffer(id)) {
        if (GameUI::I)
            GameUI::I->popPopUpManager->OpenPopUp(PopUpType::SeasonEventLimitedOfferPopUp, PopUpOpenType::OnTop);
    } else if (shop.IsMultipurposeOffer(id)) {
        QueueSingleResourceOffer();
    } else {
        BuyByProductType();
    }
}

void IapReviewButton::BuyByProductType() {
    if (!GamePurchaser::I) return;
    // A review tool: these purchases run the store's road and grant nothing of their own.
    switch (GamePurchaser::GetProductType(_purchaseId)) {
        case Platform::ProductType::NonConsumable:
        // The empty callback is the difference from BuyTokens: no grant is attached to the
        // purchase here. Other product types do nothing.
        case Platform::ProductType::Consumable: GamePurchaser::I->BuyProduct(_purchaseId, {}); break;
        default: break;
    }
}

void ReviewButtonsContent::Describe(Fields& fields) {
    fields("buttonTemplate", buttonTemplate);
    fields("content", content);
    fields("loadingOverlay", loadingOverlay);
    fields.Inspect("initialized", initialized);
    fields.Method("CloseButton", &ReviewButtonsContent::CloseButton);
    fields.Method("NoAdsButton", &ReviewButtonsContent::NoAdsButton);
    fields.Method("OfferButton", &ReviewButtonsContent::OfferButton);
    fields.Method("VipOffers", &ReviewButtonsContent::VipOffers);
    fields.Method("ComboOffer", &ReviewButtonsContent::ComboOffer);
    fields.Method("TokenOffers", &ReviewButtonsContent::TokenOffers);
    fields.Method("HomePlanetOfferButton", &ReviewButtonsContent::HomePlanetOfferButton);
    fields.Method("PrestigePassOffer", &ReviewButtonsContent::PrestigePassOffer);
    fields.Method("SeasonEventPassOffer", &ReviewButtonsContent::SeasonEventPassOffer);
}

// Buttons already built are kept. Otherwise the earlier routine is stopped before a new one
// starts, because two running at once would each create a full set.
void ReviewButtonsContent::OnActivated() {
    if (initialized) return;
    _setupRoutine.Stop();
    _setupRoutine = StartRoutine(Initialize());
}

// Hiding the panel during the wait cancels the setup. As initialized is still false then, the next
// activation starts the wait again.
void ReviewButtonsContent::OnDeactivated() {
    _setupRoutine.Stop();
}

Routine ReviewButtonsContent::Initialize() {
    if (initialized) co_return;
    loadingOverlay->SetActive(true);
    // The singleton is read anew at each poll, so the wait also covers the time before the
    // purchaser exists.
    co_yield Wait::Until([] { return GamePurchaser::I && GamePurchaser::I->PurchaserInitialized(); });
    co_yield Wait::Until([] { return Shop::ShopManager::I && Shop::ShopManager::I->Initialized(); });
    CreateButtons();
    // Drops the token of the routine that is ending, so a later Stop no longer refers to it.
    _setupRoutine = {};
}

// Three products of which one has a discounted id give four buttons. Existing buttons are not
// removed and initialized is not consulted, so callers must make sure it runs once.
void ReviewButtonsContent::CreateButtons() {
    const auto add = [this](const std::string& id) {
        const Ref<IapReviewButton> button = Instantiate<IapReviewButton>(buttonTemplate, content);
        button->GetObject()->SetName(id);
        button->Setup(id);
    };
    for (const InAppPurchaseBase* product : Catalogue().inAppPurchasesData->BaseIAPDataList()) {
        add(product->id);
        if (!Blank(product->discountedId)) add(product->discountedId);
    }
    // Set after the loop, when the whole set exists; from then on activation leaves the panel as
    // it is.
    initialized = true;
    loadingOverlay->SetActive(false);
}

void ReviewButtonsContent::CloseButton() {
    GetObject()->SetActive(false);
}

void ReviewButtonsContent::NoAdsButton() {
    if (GameUI::I) GameUI::I->ShowNoAds();
}

// The number is cast without a range check; a value that no record carries finds nothing and opens
// nothing. The key None asks for neither the regular nor the discounted product.
void ReviewButtonsContent::OfferButton(int offerTypeId) {
    QueueSpecialOffer(static_cast<SpecialOfferType>(offerTypeId), ForcePurchaseKeyType::None);
}

// Queued without a setup callback, unlike QueueVip, which hands the popup a key.
void ReviewButtonsContent::VipOffers() {
    Queue(PopUpType::VIPOffer, POPUP_ORDER);
}

void ReviewButtonsContent::ComboOffer(int offerTypeId) {
    QueueCombo(static_cast<Data::IAP::ComboOfferType>(offerTypeId), ForcePurchaseKeyType::None);
}

void ReviewButtonsContent::TokenOffers() {
    const auto& packs = Catalogue().tokenOfferData;
    // An empty list gives a null pack, which BuyTokens turns away.
    offerData = packs.empty() ? nullptr : packs.front();
    BuyTokens(offerData);
}

void ReviewButtonsContent::HomePlanetOfferButton(int offerTypeId) {
    QueueHomeOffer(static_cast<HomePlanetOfferType>(offerTypeId), ForcePurchaseKeyType::None);
}

void ReviewButtonsContent::PrestigePassOffer() {
    QueuePrestigePass(std::nullopt);
}

void ReviewButtonsContent::SeasonEventPassOffer() {
    OpenSeasonEventPass();
}

void ReviewButtonsContent::GrantTokens(const Asset<TokenOfferData>& pack) {
    // Feedback only: without a GameUI the blocker and the sound are skipped, but the tokens are
    // still granted.
    if (GameUI::I) {
        GameUI::I->ShowInteractivityBlocker(0.5f, Localize("storePurchased"), 100);
        if (SoundManager::I) SoundManager::I->ConfirmedPurchace();
    }
    if (!pack) return;
    const int amount = pack->RewardAmount();
    GameSave& game = *SaveManager::I->Game();
    game.SetPurchaseWasMade(true);
    Analytics::AnalyticsTracker::TrackResourceMovement(ResourceType::Token, amount, "ReviewButton");
    SaveManager::I->Resources()->AddResource(ResourceType::Token, amount, {.save = true, .refresh = true});
    Analytics::AnalyticsTracker::TrackTokenIncome(amount, "Token Offer");
    game.Save(true);
    // Raised last, so listeners find the tokens added and the purchase flag set.
    EventManager::Events.OnPurchaseMade.Raise();
}
