/*
 * Picks up to three outfit offers that may still be bought and puts a breadcrumb on each one not
 * yet seen. The controller rebuilds the pick after a completed purchase. A card does not sell: its
 * press raises OnCharacterOfferShown, on which the controller records the offer as seen, and then
 * opens the offer's popup. Both sides build the breadcrumb path from the module leaf and the offer
 * kind, and the two must agree.
 */
#include "shop/modules/character_offers.h"

#include "characters/config/character_data.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shop/core/shop_discounts_manager.h"
#include "shop/core/shop_manager.h"
#include "shop/modules/offer_seen_records.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"

namespace Shop::Modules {

namespace {

constexpr int SHOWN_OFFERS = 3;

}  // namespace

// The list and the leaf must both be ready before TrySetBreadcrumbs, which builds its paths from
// them.
void CharactersShopModuleController::Start() {
    GetAllCharacterOffers();
    EventManager::UI.OnCharacterOfferShown.Add(this, &CharactersShopModuleController::OnOfferShow);
    EventManager::Events.OnPurchaseMade.Add(this, &CharactersShopModuleController::OnSpecialOfferBought);
    _breadcrumbLeaf = Shop::ShopManager::I->GetModuleBreadcrumbLeaf(ModuleType());
    TrySetBreadcrumbs();
}

// Undoes both subscriptions of Start; one added there needs its removal here, or the event would
// still hold this controller after it is dropped.
void CharactersShopModuleController::Drop() {
    EventManager::UI.OnCharacterOfferShown.RemoveOwner(this);
    EventManager::Events.OnPurchaseMade.RemoveOwner(this);
}

ShopModuleController::Offers CharactersShopModuleController::GetOffersByType() const {
    return {_shopData->characterOffers.begin(), _shopData->characterOffers.end()};
}

void CharactersShopModuleController::GetAllCharacterOffers() {
    _characterOffers.clear();
    // The limit applies before the cast, so an offer of another type uses up a place: with one
    // such among the three, two are kept.
    for (const auto& offer : GetEligibleOffers(SHOWN_OFFERS)) {
        if (const auto special = offer.As<SpecialOfferData>()) _characterOffers.push_back(special);
    }
}

std::string CharactersShopModuleController::OfferBreadcrumbPath(SpecialOfferType type) const {
    return Format("{0}.{1}", _breadcrumbLeaf, EnumName(type));
}

void CharactersShopModuleController::TrySetBreadcrumbs() {
    if (!CanBeShown() || _characterOffers.empty()) return;
    for (const auto& offer : _characterOffers) {
        // With three offers of which one was seen, two paths are incremented.
        if (!SpecialOfferSeen(offer->offerTier)) BreadcrumbManager::I->Increment(OfferBreadcrumbPath(offer->offerTier));
    }
}

void CharactersShopModuleController::OnSpecialOfferBought() {
    GetAllCharacterOffers();
    TrySetBreadcrumbs();
}

void CharactersShopModuleController::OnOfferShow(SpecialOfferType type) {
    RecordSpecialOfferSeen(type, OfferBreadcrumbPath(type));
}

}  // namespace Shop::Modules

REGISTER_COMPONENT(CharacterShopModuleItem, ShopModuleItem);

void CharacterShopModuleItem::Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) {
    _specialOfferData = offerData.As<SpecialOfferData>();
    if (!_specialOfferData) return Disable();
    const std::string leaf = Shop::ShopManager::I->GetModuleBreadcrumbLeaf(module->ModuleType());
    breadCrumbActivator->SetNodeName(Format("{0}.{1}", leaf, EnumName(_specialOfferData->offerTier)));
    breadCrumbActivator->ToggleBreadcrumb();
    // Discounts are looked up by store id, so the offer's kind is translated first.
    const std::string id = AssetManager::IAPShop().inAppPurchasesData->GetOfferIDByType(_specialOfferData->offerTier);
    EnableDiscountObjects(Shop::CurrentDiscountApplicable(id));
    const Asset<CharacterData>& character = _specialOfferData->characterData;
    title->SetKey(character ? character->title : _specialOfferData->title);
    ShopModuleItem::Setup(module, std::move(offerData));
}

void CharacterShopModuleItem::SetPriceLabel() {
    if (priceLabel) priceLabel->SetText(Localize("get"));
}

void CharacterShopModuleItem::BuyButtonAction() {
    if (!_specialOfferData) return;
    // Copied first, so that the event and the popup get the same kind even if a listener sets this
    // card up again.
    const SpecialOfferType type = _specialOfferData->offerTier;
    EventManager::UI.OnCharacterOfferShown.Raise(type);
    GameUI::I->ShowExtraOffer(type);
}
