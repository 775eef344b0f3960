/*
 * Offers one combo pack at a time. The controller keeps the list of packs that may still be
 * bought, renewed after a purchase, and gives a breadcrumb to the first; the module asks its
 * controller for the first eligible offer on each Refresh and fills the title, pictures and
 * discount marks from it. The button raises OnComboOfferShown, which makes the controller record
 * the pack as seen, then asks for the popup.
 */
#include "shop/modules/combo_pack.h"

#include "characters/config/character_data.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "purchases/offers/combo_offer_data.h"
#include "purchases/popups/combo_offer_pop_up.h"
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
#include "ui/popups/pop_up_manager.h"

namespace {

constexpr int COMBO_OFFER_ORDER = 30;

}  // namespace

namespace Shop::Modules {

namespace {

// Keeps the order of the input and drops offers of other types, so the front of the result is the
// first real pack.
std::vector<Asset<Data::IAP::ComboOfferData>> AsComboOffers(const ShopModuleController::Offers& offers) {
    std::vector<Asset<Data::IAP::ComboOfferData>> combos;
    for (const auto& offer : offers) {
        if (const auto combo = offer.As<Data::IAP::ComboOfferData>()) combos.push_back(combo);
    }
    return combos;
}

}  // namespace

// Paths are made from the leaf and the list, so both are set before the first TrySetBreadcrumbs.
void ComboPackShopModuleController::Start() {
    GetAllComboOffers();
    EventManager::UI.OnComboOfferShown.Add(this, &ComboPackShopModuleController::OnOfferShow);
    EventManager::Events.OnPurchaseMade.Add(this, &ComboPackShopModuleController::OnOfferBought);
    _breadcrumbLeaf = Shop::ShopManager::I->GetModuleBreadcrumbLeaf(ModuleType());
    TrySetBreadcrumbs();
}

void ComboPackShopModuleController::Drop() {
    EventManager::UI.OnComboOfferShown.RemoveOwner(this);
    EventManager::Events.OnPurchaseMade.RemoveOwner(this);
}

void ComboPackShopModuleController::GetAllComboOffers() {
    _comboOffers = AsComboOffers(GetEligibleOffers(-1));
}

std::string ComboPackShopModuleController::OfferBreadcrumbPath(Data::IAP::ComboOfferType type) const {
    return Format("{0}.{1}", _breadcrumbLeaf, EnumName(type));
}

void ComboPackShopModuleController::TrySetBreadcrumbs() {
    if (!CanBeShown() || _comboOffers.empty()) return;
    const Data::IAP::ComboOfferType first = _comboOffers.front()->type;
    // A first pack already seen ends it here: with A seen and B not, B gets no breadcrumb while A
    // is in front.
    if (ComboOfferSeen(first)) return;
    BreadcrumbManager::I->Increment(OfferBreadcrumbPath(first));
}

// Once the first pack is bought the next one moves to the front, and only then can it get its
// breadcrumb.
void ComboPackShopModuleController::OnOfferBought() {
    GetAllComboOffers();
    TrySetBreadcrumbs();
}

void ComboPackShopModuleController::OnOfferShow(Data::IAP::ComboOfferType type) {
    RecordComboOfferSeen(type, OfferBreadcrumbPath(type));
}

}  // namespace Shop::Modules

namespace UI::Screens::ShopScreen::Modules {

REGISTER_COMPONENT(ComboPackShopModule, ShopModule);

void ComboPackShopModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("packTitleText", packTitleText);
    fields("characterImages", characterImages);
    fields("breadCrumbActivator", breadCrumbActivator);
    fields.Optional("discountObjects", discountObjects);
    fields.Method("BuyButton", &ComboPackShopModule::BuyButton);
}

void ComboPackShopModule::Refresh() {
    MarkEnabled();
    if (!_moduleController) return DisableModule();
    const auto offers = _moduleController->GetEligibleOffers(-1);
    // Only the first eligible offer is tried, and one of another type turns the module off just as
    // an empty list does.
    _comboOfferData = offers.empty() ? nullptr : offers.front().As<Data::IAP::ComboOfferData>();
    if (!_comboOfferData) return DisableModule();
    SetActive(true);
    const Data::IAP::ComboOfferData& pack = *_comboOfferData;
    const std::string leaf = Shop::ShopManager::I->GetModuleBreadcrumbLeaf(moduleType);
    breadCrumbActivator->SetNodeName(Format("{0}.{1}", leaf, EnumName(pack.type)));
    breadCrumbActivator->ToggleBreadcrumb();
    packTitleText->SetKey(pack.description);
    // A pack shorter than the row leaves the pictures beyond its outfits out.
    for (std::size_t slot = 0; slot < characterImages.size(); ++slot) {
        // With three pictures and two outfits, slots 0 and 1 show and slot 2 is off; a null entry
        // in the pack turns its slot off too. The size test comes first to keep the index in
        // range.
        const bool shown = slot < pack.characters.size() && pack.characters[slot];
        characterImages[slot]->SetActive(shown);
        if (shown) characterImages[slot]->SetSprite(pack.characters[slot]->characterSprite);
    }
    EnableDiscountObjects();
}

void ComboPackShopModule::EnableDiscountObjects() {
    // Without a pack this is false before the type is read, and the marks go off.
    const bool discount =
        _comboOfferData && Shop::CurrentDiscountApplicable(
                               AssetManager::IAPShop().inAppPurchasesData->GetOfferIDByType(_comboOfferData->type));
    for (const Ref<SceneObject>& mark : discountObjects) mark->SetActive(discount);
}

void ComboPackShopModule::BuyButton() {
    if (!_comboOfferData) return;
    // The popup may open later, when a Refresh has already put another pack in the module, so the
    // callback keeps its own reference.
    const Asset<Data::IAP::ComboOfferData> combo = _comboOfferData;
    EventManager::UI.OnComboOfferShown.Raise(combo->type);
    // The shop holds the queue back: the pack's popup shows over it at once.
    GameUI::I->popPopUpManager->AddPopUpToSequenceOrOpen(
        PopUpType::ComboOffer, PopUpManager::DEFAULT_DELAY, Action<Ref<PopUp>>::Unowned([combo](Ref<PopUp> popUp) {
            if (const auto offer = popUp.As<UI::PopUps::ComboOfferPopup>())
                offer->Setup(combo, ForcePurchaseKeyType::None);
        }),
        COMBO_OFFER_ORDER);
}

}  // namespace UI::Screens::ShopScreen::Modules
