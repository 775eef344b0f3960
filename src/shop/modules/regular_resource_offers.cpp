/*
 * Builds the cards of the regular resource offers and carries a purchase from the button to the
 * flight of its rewards. The module's Setup picks the offers that fit the last unlocked level and
 * starts a process that replaces the old cards, each of which fills or hides itself. A press hands
 * the store the grant together with callbacks that lead back to the module's Setup. What is left
 * of an offer is not stored here but worked out anew from the save and the waiting payments, so a
 * new set-up is enough to bring the cards up to date.
 */
#include "shop/modules/regular_resource_offers.h"

#include "audio_input/sound/sound_manager.h"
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
#include "purchases/store/game_purchaser.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shop/core/shop_screen.h"
#include "shop/modules/offer_rewards.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/custom_content_size_fitter.h"

namespace {

using RegularOfferData = GameSave::RegularOfferData;

// The pointer leads into the save's own list, so use it before that list can change. Null means
// that no purchase of this name is recorded.
const RegularOfferData* PurchaseRecord(const std::string& name) {
    const auto& records = SaveManager::I->Game()->RegularOfferPurchaseData();
    const auto found = std::ranges::find(records, name, &RegularOfferData::name);
    return found == records.end() ? nullptr : &*found;
}

// The id follows from the offer's tier alone, while purchase records and unlocks are looked up by
// the offer's name.
std::string ProductIdOf(const SpecialOfferData& offer) {
    return AssetManager::IAPShop().inAppPurchasesData->GetOfferIDByType(offer.offerTier);
}

/// How often a limited offer may still be bought. A purchase whose payment waits counts as made, so that paying
/// later for the last one and buying it again does not grant it beyond its limit.
int PurchasesLeft(const SpecialOfferData& offer) {
    const RegularOfferData* record = PurchaseRecord(offer.Name());
    const int bought = record ? record->boughtAmount : 0;
    // With a limit of 3, one purchase recorded and one payment waiting, 3 - 1 - 1 leaves 1. The
    // result has no meaning for an unlimited offer, so test offerAmount for -1 first.
    return offer.offerAmount - bought - GamePurchaser::PendingPayments(ProductIdOf(offer));
}

bool Shown(const SpecialOfferData& offer) {
    const auto& unlocked = SaveManager::I->Game()->UnlockedRegularOffer();
    // Being unlocked is asked first and holds for unlimited offers too: an offerAmount of -1 lifts
    // the limit, not the need to unlock.
    if (std::ranges::find(unlocked, offer.Name()) == unlocked.end()) return false;
    return offer.offerAmount == -1 || PurchasesLeft(offer) > 0;
}

}  // namespace

REGISTER_COMPONENT(ResourcesOfferModuleItem, ShopModuleItem);

void ResourcesOfferModuleItem::Describe(Fields& fields) {
    ShopModuleItem::Describe(fields);
    fields("titleLabel", titleLabel);
    fields("resourceObjects", resourceObjects);
    fields("backgroundImage", backgroundImage);
    fields("availableLabel", availableLabel);
}

void ResourcesOfferModuleItem::Setup(Ref<ResourcesOfferModule> module, const RegularResourceOffer& regularOffer) {
    _currentShopModule = module;
    const Asset<SpecialOfferData>& offer = regularOffer.mainOffer;
    // The module makes a card for offers that are not shown as well, and such a card switches
    // itself off here. It returns before _mainOffer is set, so on a new card BuyButtonAction does
    // nothing.
    if (!offer || !Shown(*offer)) {
        _itemEnabled = false;
        SetActive(false);
        return;
    }
    _itemEnabled = true;
    SetActive(true);
    _mainOffer = offer;
    // The base class has its own field for the offer, which must be filled before SetPriceLabel is
    // called without an argument.
    _offerData = offer;
    titleLabel->SetKey(offer->title);
    // An offer without a sprite keeps the background of the template.
    if (offer->offerSpite) backgroundImage->SetSprite(offer->offerSpite);
    SetupPaidResources(*offer);
    // A limited offer names both numbers: with a limit of 3 and one purchase made, the text gets 2
    // and 3.
    availableLabel->SetText(offer->offerAmount == -1
                                ? Localize("available")
                                : Localize("availableOffer", PurchasesLeft(*offer), offer->offerAmount));
    SetPriceLabel();
}

void ResourcesOfferModuleItem::SetupPaidResources(const SpecialOfferData& mainOffer) {
    Shop::Modules::OfferRewards::Show(resourceObjects, mainOffer);
}

void ResourcesOfferModuleItem::BuyButtonAction() {
    if (!_mainOffer) return;
    // The grant is owned by the store's record of this purchase: it runs once, whichever card or module is shown.
    const Asset<SpecialOfferData> offer = _mainOffer;
    // A payment that waits takes a purchase from what is left, and one that fails gives it back.
    const auto setUpAgain = [module = _currentShopModule](const std::string&) { module->Setup(); };
    // The grant holds its own copy of the offer and needs neither this card nor the module, which
    // matters because a new set-up destroys the card. The set-up callbacks capture the module
    // instead of the card for the same reason.
    GamePurchaser::I->BuySpecialOffer(
        ProductIdOf(*offer), "",
        Action<const std::string&>::Unowned([offer](const std::string&) { GamePurchaser::GrantRegularOffer(offer); }),
        {this, &ResourcesOfferModuleItem::ResourcesOfferPurchaseSuccess}, {_currentShopModule, setUpAgain},
        {_currentShopModule, setUpAgain});
}

void ResourcesOfferModuleItem::ResourcesOfferPurchaseSuccess(const std::string& purchaseId) {
    if (!_mainOffer) return;
    // The flight has to start before the set-up below: that replaces the cards, this one included,
    // and the start position is read from this card's background.
    Shop::Modules::OfferRewards::Fly(*this, *_mainOffer, backgroundImage->GetTransform()->Position());
    if (_currentShopModule) _currentShopModule->Setup();
}

REGISTER_COMPONENT(ResourcesOfferModule, ShopModule);

void ResourcesOfferModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("contentSizeFitter", contentSizeFitter);
    fields("templateToInstantiate", templateToInstantiate);
}

void ResourcesOfferModule::OnDeactivated() {
    // The process may be waiting between its two size updates; killing it keeps it from going on
    // with the layout of a module that is switched off.
    _offersObjectSetupProcess.Kill();
    ShopModule::OnDeactivated();
}

void ResourcesOfferModule::Setup() {
    // Comes before the offers are checked, so that a module disabled by an earlier set-up can
    // return when an offer is to be shown again.
    MarkEnabled();
    shopData = AssetManager::IAPShopAsset();
    _offerDatas.clear();
    for (const RegularResourceOffer& offer : shopData->regularResourceOffers) {
        // Entries without a main offer are dropped here, which lets the check below dereference
        // mainOffer without a test of its own.
        if (offer.mainOffer && offer.mainOffer->AvailableOnLastUnlockedLevel()) _offerDatas.push_back(offer);
    }
    // A planet whose offers are all still to be met in the world, or sold out, leaves no empty panel behind.
    if (std::ranges::none_of(_offerDatas, [](const RegularResourceOffer& offer) { return Shown(*offer.mainOffer); }))
        return DisableModule();
    Initialize();
    // A set-up can come while the last one still waits for its frame. Two routines would then work
    // on the same card list, so the older one ends first.
    _offersObjectSetupProcess.Kill();
    _offersObjectSetupProcess.Run(OffersInstantiateAndSetup());
}

Routine ResourcesOfferModule::OffersInstantiateAndSetup() {
    for (const Ref<ResourcesOfferModuleItem>& item : _instantiatedItems) {
        // A card may already be gone together with its object, so the reference is tested before
        // use.
        if (item) Destroy(item->GetObject());
    }
    _instantiatedItems.clear();
    for (std::size_t index = 0; index < _offerDatas.size(); ++index) {
        const Ref<ResourcesOfferModuleItem> item = Instantiate(templateToInstantiate, GetTransform());
        item->GetObject()->SetName(Format("regularOffer{0}", index + 1));
        // Every entry gets a card, hidden or not, so card and offer share the same index and both
        // lists end with the same size.
        item->Setup(this, _offerDatas[index]);
        _instantiatedItems.push_back(item);
    }
    co_yield Wait::Until([this] { return _instantiatedItems.size() == _offerDatas.size(); });
    contentSizeFitter->UpdateSize();
    co_yield Wait::NextFrame();
    // The second pass, a frame later, takes in layout changes made during that frame. Refresh
    // follows it so that the shop screen fits itself to the final size.
    contentSizeFitter->UpdateSize();
    Refresh();
}

void ResourcesOfferModule::Refresh() {
    // The screen may not be found, and then there is nothing to resize.
    if (const auto shop = GameUI::I->FindScreen<UI::Screens::ShopScreen::ShopScreen>(GameScreenType::IAPShop))
        shop->UpdateContentSizeFitter();
}
