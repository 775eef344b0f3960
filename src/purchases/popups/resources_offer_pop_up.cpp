/*
 * Offers a choice of resource packs, of which the first is the main one and the rest fill the
 * alternative items. Initialize has to supply the packs before Open, which does nothing without
 * one. Both kinds of buy button end in the popup's Buy, which passes the store two separate
 * callbacks: one grants the pack, the other closes the popup and lets the stand play its success.
 */
#include "purchases/popups/resources_offer_pop_up.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/offers/rewards/offer_reward_cards.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/stands/offer.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(ResourcesOfferPopUp);
REGISTER_COMPONENT(ResourcesOfferItem);

namespace {

std::string CatalogueId(const SpecialOfferData& offer) {
    // The offer's tier picks the product id.
    return AssetManager::IAPShop().inAppPurchasesData->GetOfferIDByType(offer.offerTier);
}

/// Card 0 shows the tickets when the pack has any, the others its resources in order.
void LayOutCards(const std::vector<Ref<ResourceOfferObject>>& cards, const SpecialOfferData& offer) {
    const int tickets = offer.TicketsInitially();
    const std::vector<ResourceInfo>& resources = offer.Resources();
    // With tickets, two resources and four cards, card 0 shows the tickets, cards 1 and 2 the
    // resources 0 and 1, and card 3 is hidden. Without tickets, card 0 takes resource 0.
    const size_t first = tickets >= 1 ? 1 : 0;
    for (size_t k = 0; k < cards.size(); ++k) {
        const Ref<ResourceOfferObject>& card = cards[k];
        // This case also keeps k - first from wrapping below zero, since the numbers are unsigned.
        if (k == 0 && first == 1) {
            card->GetObject()->SetActive(true);
            card->SetupTicketModule(tickets);
        } else if (k - first < resources.size()) {
            card->GetObject()->SetActive(true);
            card->Setup(resources[k - first]);
        } else {
            card->GetObject()->SetActive(false);
        }
    }
}

}  // namespace

// An alternative pack

void ResourcesOfferItem::Describe(Fields& fields) {
    fields("resourceObjects", resourceObjects);
    fields("priceLabel", priceLabel);
    fields.Method("BuyButton", &ResourcesOfferItem::BuyButton);
}

void ResourcesOfferItem::Setup(Asset<SpecialOfferData> offerData, Ref<ResourcesOfferPopUp> offerPopUp) {
    _currentActiveOffer = std::move(offerData);
    _offerPopUp = offerPopUp;
    // The offer is used unchecked here, which relies on the popup having erased null packs in
    // Initialize.
    LayOutCards(resourceObjects, *_currentActiveOffer);
    // Stands in until the price arrives through the callback.
    priceLabel->SetText(Localize("buy"));
    _currentActiveOffer->GetPriceString({this, [this](std::string price) { priceLabel->SetText(price); }});
}

void ResourcesOfferItem::BuyButton() {
    GameUI::ClickFeedback(SoundManager::ButtonType::Back, true);
    // The popup's Buy does the checks for an open popup and enabled buttons, so they are not
    // repeated here.
    if (_offerPopUp && _currentActiveOffer) _offerPopUp->Buy(_currentActiveOffer);
}

// The popup

void ResourcesOfferPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("title", title);
    fields("resourceItems", resourceItems);
    fields("resourceObjects", resourceObjects);
    fields("priceLabel", priceLabel);
    fields.Optional("ribbon", ribbon);
    fields.Method("BuyButton", &ResourcesOfferPopUp::BuyButton);
    fields.Method("BackButton", &ResourcesOfferPopUp::BackButton);
}

void ResourcesOfferPopUp::Initialize(std::vector<Asset<SpecialOfferData>> offerDatas, Ref<Offer> offerObject) {
    // Removing null packs first means that the front one, if there is any, can be used as the main
    // pack.
    std::erase(offerDatas, nullptr);
    _offerDatas = std::move(offerDatas);
    _currenActiveOffer = _offerDatas.empty() ? nullptr : _offerDatas.front();
    _offerObject = offerObject;
}

void ResourcesOfferPopUp::Open(bool onTop, int orderInLayer) {
    if (!_currenActiveOffer) return;
    title->SetText(Localize("chooseOne"));
    if (ribbon && _currenActiveOffer->offerSpite) ribbon->SetSprite(_currenActiveOffer->offerSpite);
    LayOutCards(resourceObjects, *_currenActiveOffer);
    SetupOfferTypes();
    priceLabel->SetText(Localize("buy"));
    _currenActiveOffer->GetPriceString({this, [this](std::string price) { priceLabel->SetText(price); }});
    SetButtonsEnabled(true);
    PopUp::Open(onTop, orderInLayer);
}

void ResourcesOfferPopUp::SetupOfferTypes() {
    // Pack k goes to item k - 1, because pack 0 is laid out on the popup's own cards. Packs beyond
    // the last item are not shown.
    for (size_t k = 1; k < _offerDatas.size(); ++k) {
        if (resourceItems.size() >= k) resourceItems[k - 1]->Setup(_offerDatas[k], this);
    }
    // With three packs and four items, k runs from 3 to 4 and hides items 2 and 3. The test for k
    // >= 1 covers an empty pack list, where k - 1 would wrap around.
    for (size_t k = _offerDatas.size(); k <= resourceItems.size(); ++k) {
        if (k >= 1) resourceItems[k - 1]->GetObject()->SetActive(false);
    }
}

void ResourcesOfferPopUp::BuyButton() {
    GameUI::ClickFeedback(SoundManager::ButtonType::Back, true);
    if (_currenActiveOffer) Buy(_currenActiveOffer);
}

void ResourcesOfferPopUp::Buy(const Asset<SpecialOfferData>& offer) {
    if (!Opened() || !ButtonsEnabled()) return;
    // Decided at the press and captured by value, so the grant does not depend on what the popup
    // holds when the store answers.
    const bool mainPack = offer == _currenActiveOffer;
    // Each pack is sold by its catalogue id, whatever its remote or multipurpose id.
    _purchaseId = CatalogueId(*offer);
    // The id, the offer and the tickets are stored before the store call, because Success reads
    // them.
    _purchaseOffer = offer;
    _purchaseTickets = offer->TicketsInitially();
    // The grant callback captures no popup and calls a static method, so the pack can be granted
    // after the popup has closed. Success handles only what is seen.
    GamePurchaser::I->BuySpecialOffer(
        _purchaseId, "",
        Action<const std::string&>::Unowned([offer, mainPack](const std::string&) { GrantOffer(offer, mainPack); }),
        {this, &ResourcesOfferPopUp::Success});
}

int ResourcesOfferPopUp::GrantOffer(const Asset<SpecialOfferData>& offer, bool mainPack) {
    const int tickets = GamePurchaser::GrantOfferPack(offer);
    GameSave& game = *SaveManager::I->Game();
    // Only the main pack, and only with an offerTime other than -1, is listed as expired. Buying
    // an alternative does not add to the list. The save follows, so that it includes this entry.
    if (mainPack && offer->offerTime != -1) game.ExpiredOffers().push_back(offer->Name());
    game.Save(true);
    return tickets;
}

void ResourcesOfferPopUp::Success(const std::string& id) {
    if (id != _purchaseId || !Opened()) return;
    // Clearing the id makes a repeated answer fail the check above.
    _purchaseId.clear();
    const Ref<Offer> stand = _offerObject;
    const int tickets = _purchaseTickets;
    // The stand, the tickets and the pack are held in locals before Close, so the call below does
    // not rely on the popup's state.
    const Asset<SpecialOfferData> bought = std::exchange(_purchaseOffer, nullptr);
    Close();
    // An alternative pack throws its own contents, not the stand's main pack.
    if (stand) stand->Success(tickets, bought);
}

void ResourcesOfferPopUp::BackButton() {
    if (!Opened() || !ButtonsEnabled()) return;
    // Disabled before closing, so a second press or a late buy press is refused.
    SetButtonsEnabled(false);
    GameUI::ClickFeedback(SoundManager::ButtonType::Back, true);
    Close();
}
