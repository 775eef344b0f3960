/*
 * Shows the catalogue's new outfit offers as cards cloned from one template. Setup copies the
 * catalogue list, and the first Initialize starts a routine that clones a card per entry, waits a
 * frame, hands the cards to `items` and refreshes. Each card then checks for itself whether its
 * outfit was come across in the world, and turns itself off if not. A press goes to the store with
 * two callbacks: a grant that does not depend on the card, and an effect that does.
 */
#include "shop/modules/character_list.h"

#include "audio_input/sound/sound_manager.h"
#include "characters/config/character_data.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/rewards/offer_reward_cards.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/popups/special_offer_pop_up.h"
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shop/core/shop_manager.h"
#include "shop/modules/offer_rewards.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/custom_content_size_fitter.h"

namespace Shop::Modules {

// The whole list goes out, including outfits not yet come across in the world: that test is made
// by each card in its Setup.
ShopModuleController::Offers CharacterListShopModuleController::GetOffersByType() const {
    return {_shopData->newZoriCharacterOffers.begin(), _shopData->newZoriCharacterOffers.end()};
}

}  // namespace Shop::Modules

namespace {

// Matches the saved names against the offer's own name, so renaming an offer hides its card from
// players who had already unlocked it.
bool UnlockedInTheWorld(const SpecialOfferData& offer) {
    const auto& unlocked = SaveManager::I->Game()->UnlockedRegularOffer();
    return std::ranges::find(unlocked, offer.Name()) != unlocked.end();
}

std::string ProductIdOf(const SpecialOfferData& offer) {
    return AssetManager::IAPShop().inAppPurchasesData->GetOfferIDByType(offer.offerTier);
}

}  // namespace

REGISTER_COMPONENT(NewCharacterShopModuleItem, ShopModuleItem);

void NewCharacterShopModuleItem::Describe(Fields& fields) {
    ShopModuleItem::Describe(fields);
    fields("title", title);
    fields("breadCrumbActivator", breadCrumbActivator);
    fields("resourceObjects", resourceObjects);
}

void NewCharacterShopModuleItem::Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) {
    _specialOfferData = offerData.As<SpecialOfferData>();
    // The cast yields null for an offer of another type, and UnlockedInTheWorld needs a real one,
    // so the order of the two tests matters.
    if (!_specialOfferData || !UnlockedInTheWorld(*_specialOfferData)) return Disable();
    const std::string leaf = Shop::ShopManager::I->GetModuleBreadcrumbLeaf(module->ModuleType());
    breadCrumbActivator->SetNodeName(Format("{0}.{1}", leaf, EnumName(_specialOfferData->offerTier)));
    breadCrumbActivator->ToggleBreadcrumb();
    const Asset<CharacterData>& character = _specialOfferData->characterData;
    // An offer without an outfit falls back on its own title.
    title->SetKey(character ? character->title : _specialOfferData->title);
    SetupResources();
    ShopModuleItem::Setup(module, std::move(offerData));
}

void NewCharacterShopModuleItem::SetupResources() {
    Shop::Modules::OfferRewards::Show(resourceObjects, *_specialOfferData);
}

void NewCharacterShopModuleItem::SetPriceLabel() {
    if (!_specialOfferData || !priceLabel) return;
    _specialOfferData->GetPriceString({this, [this](std::string price) { priceLabel->SetText(price); }});
}

void NewCharacterShopModuleItem::BuyButtonAction() {
    if (!_specialOfferData) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Back, true);
    // What the purchase grants is noted now and owned by the store's record of it, so that it is paid exactly once
    // whenever the store answers, by this card alone, shown or not.
    const Asset<SpecialOfferData> offer = _specialOfferData;
    GamePurchaser::I->BuySpecialOffer(ProductIdOf(*offer), "",
                                      Action<const std::string&>::Unowned([offer](const std::string&) {
                                          // TicketsInitially is read when the store answers, not
                                          // at the press.
                                          UI::PopUps::SpecialOfferPopUp::GrantOffer(offer, offer->TicketsInitially());
                                      }),
                                      {this, &NewCharacterShopModuleItem::ResourcesOfferPurchaseSuccess});
}

void NewCharacterShopModuleItem::ResourcesOfferPurchaseSuccess(const std::string& productId) {
    // front() needs at least one card, as the effect starts from its position.
    if (!_specialOfferData || resourceObjects.empty()) return;
    Shop::Modules::OfferRewards::Fly(*this, *_specialOfferData, resourceObjects.front()->GetTransform()->Position());
}

REGISTER_COMPONENT(CharacterListModule, ShopModule);

void CharacterListModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("itemTemplate", itemTemplate);
    fields("contentSizeFitter", contentSizeFitter);
    fields("mainRectTransform", mainRectTransform);
}

void CharacterListModule::Setup() {
    shopData = AssetManager::IAPShopAsset();
    _skinOffersData = shopData->newZoriCharacterOffers;
    MarkEnabled();
    Initialize();
}

void CharacterListModule::Initialize() {
    ShopModule::Initialize();
    // The base part runs on every call, the cloning on the first alone; a second Setup would
    // otherwise add a second set of cards.
    if (std::exchange(_templatesMade, true)) return;
    _templateInstantiateProcess.Run(InstantiateTemplates());
}

Routine CharacterListModule::InstantiateTemplates() {
    std::vector<Ref<ShopModuleItem>> made;
    for (std::size_t offer = 0; offer < _skinOffersData.size(); ++offer) {
        const Ref<NewCharacterShopModuleItem> item = Instantiate(itemTemplate, mainRectTransform);
        item->GetObject()->SetName(Format("characterOffer{0}", offer + 1));
        made.push_back(item);
    }
    // `made` lives in the routine's own frame, so the reference stays valid while it is suspended.
    co_yield Wait::Until([&made, this] { return made.size() == _skinOffersData.size(); });
    co_yield Wait::NextFrame();
    // The cards are handed over together, once all exist; a Refresh before this point cannot reach
    // them, hence the one that follows.
    items = std::move(made);
    Refresh();
}

void CharacterListModule::Refresh() {
    MarkEnabled();
    if (!_moduleController) return;
    // An empty list leaves the module on.
    FillItems();
    // Comes after the fill, since cards that turn themselves off change the space the list takes.
    contentSizeFitter->UpdateSize();
}
