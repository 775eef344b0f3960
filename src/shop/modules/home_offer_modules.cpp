/*
 * Turns the home offers that the shop controllers supply into modules and cards, all of which lead
 * to one shared popup. A refresh picks an offer, fills in its texts and then asks for its banner,
 * icon, render or model, which may arrive later. Those requests remember the refresh they belong
 * to, and their callbacks drop a result once a newer refresh has begun. A module that finds no
 * offer disables itself and leaves the rest of its setup undone. Pressing a button takes no
 * payment here: it opens the popup for the offer, and the tile, combo and worker buttons first
 * raise an event with the offer's type.
 */
#include "shop/modules/home_offer_modules.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "home/offers/home_planet_offer_data.h"
#include "home/offers/home_planet_offer_pop_up.h"
#include "platform/texts/texts.h"
#include "purchases/offers/rewards/offer_reward_cards.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shop/core/shop_discounts_manager.h"
#include "shop/core/shop_manager.h"
#include "shop/modules/home_offer_controllers.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"

namespace UI::Screens::ShopScreen::Modules {

namespace {

constexpr char TILE_SPRITE_ASSET[] = "SpriteAssets/UI/TinyTile.asset";
constexpr int OFFER_ORDER = 30;
// Every model loaded from a template gets this same placement: two units below the preview's
// origin, with no rotation and at double size.
const Vector3 PREVIEW_POSITION{0, -2, 0};
const Vector3 PREVIEW_SCALE{2, 2, 2};

// Accepts an empty reference, so callers can pass objects that a layout may not have.
void Activate(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Builds the breadcrumb node for one offer type under its module: a leaf "Shop.Home" and a type
// named "Tiles" would give "Shop.Home.Tiles". The worker card below uses it too, so modules and
// cards name their nodes by one rule.
std::string OfferPathOf(ShopModuleType moduleType, HomePlanetOfferType type) {
    return Shop::ShopManager::I->GetModuleBreadcrumbLeaf(moduleType) + Format(".{0}", EnumName(type));
}

}  // namespace

void OpenHomeOfferPopUp(const Asset<HomePlanetOfferData>& offer) {
    if (!offer) return;
    // The popup is set up only once it has loaded, which can be after this function returns. The
    // callback therefore holds its own copy of the offer handle, not the caller's reference, and
    // is tied to no owner.
    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::HomePlanetOffer, {},
                                          PopUpManager::OnLoaded::Unowned([offer](Ref<PopUp> popUp) {
                                              // Another kind of popup under this type is left alone.
                                              if (const auto homeOffer = popUp.As<HomePlanetOfferPopUp>())
                                                  homeOffer->Setup(offer, nullptr, ForcePurchaseKeyType::None);
                                          }),
                                          false, OFFER_ORDER);
}

void EnableHomeOfferDiscountObjects(const std::vector<Ref<SceneObject>>& marks, const HomePlanetOfferData& offer) {
    // The discount is looked up once per offer, so all of its marks switch together; empty entries
    // in the list are skipped by Activate.
    const bool discounted = Shop::CurrentDiscountApplicable(offer.ProductId());
    for (const Ref<SceneObject>& mark : marks) Activate(mark, discounted);
}

void SetupHomeOfferTileCard(Ref<Component> owner, Ref<Text> tileCountLabel, Ref<SceneObject> tileReward,
                            int unlockTileCount) {
    // The label's text refers to a sprite in this asset, so both the text and the card's
    // visibility wait for the load. The callback is bound to the owner and uses the count passed
    // in here. With a count of 3 the label reads 3 after the sprite and the card shows; with 0 the
    // label is still written but the card is hidden.
    AssetManager::LoadSpriteAsset(
        TILE_SPRITE_ASSET,
        {owner, [tileCountLabel, tileReward, unlockTileCount](auto) {
             if (tileCountLabel) tileCountLabel->SetText(Format("<sprite=\"TinyTile\" index=0> {0}", unlockTileCount));
             Activate(tileReward, unlockTileCount > 0);
         }});
}

// The module of the highest prestige offer.

REGISTER_COMPONENT(HomePlanetOfferModule, ShopModule);

void HomePlanetOfferModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("previewImage", previewImage);
    fields("iconImage", iconImage);
    fields("titleLabel", titleLabel);
    fields("valueDescrLabel", valueDescrLabel);
    fields("renderPreviewObject", renderPreviewObject);
    fields("iconObject", iconObject);
    fields("preview", preview);
    fields.Method("OpenButton", &HomePlanetOfferModule::OpenButton);
}

void HomePlanetOfferModule::Initialize() {
    ShopModule::Initialize();
    // Keeps the controller under its concrete type. The result can be empty, which is why Refresh
    // and OpenButton test it before use.
    _currentModuleController = ControllerAs<Shop::Modules::HomePlanetOfferModuleController>();
}

// Shows the controller's current offer in exactly one of three ways, chosen by its preview type: a
// banner, an icon or a model. The texts are set for every type.
void HomePlanetOfferModule::Refresh() {
    MarkEnabled();
    if (!_currentModuleController || _currentModuleController->HomePlanetOffers().empty()) return DisableModule();
    // Counted before anything is requested, so that each callback can compare its own number with
    // the latest. If refresh 4 asks for a sprite and refresh 5 starts before it arrives, the late
    // callback finds 4 against 5 and leaves the newer picture alone.
    ++_refreshCount;
    // Lets go of the previous refresh's preview first, since the new offer may use a sprite and
    // never reach SetupPreview.
    preview->Release();
    const Asset<HomePlanetOfferData> offer = _currentModuleController->CurrentHomePlanetOffer();
    const PlanetOfferPreviewType type = offer->PreviewType();
    // All three holders are switched on every refresh, so the one used by the previous offer does
    // not stay visible beside the new one.
    Activate(renderPreviewObject, type == PlanetOfferPreviewType::RenderTexture);
    Activate(iconObject, type == PlanetOfferPreviewType::Icon);
    preview->GetObject()->SetActive(type == PlanetOfferPreviewType::PreviewTemplate);
    const int refresh = _refreshCount;
    switch (type) {
        case PlanetOfferPreviewType::PreviewTemplate: SetupPreview(offer->PreviewAddress()); break;
        case PlanetOfferPreviewType::Icon:
            offer->GetPreviewIcon({this, [this, refresh](Asset<Sprite> sprite) {
                                       if (refresh == _refreshCount && sprite) iconImage->SetSprite(sprite);
                                   }});
            break;
        case PlanetOfferPreviewType::RenderTexture:
            offer->GetPreviewSprite({this, [this, refresh](Asset<Sprite> sprite) {
                                         if (refresh == _refreshCount && sprite) previewImage->SetSprite(sprite);
                                     }});
            break;
    }
    titleLabel->SetKey(offer->Title());
    // The title is a text key, but the value line is assembled here: the offer's own description,
    // a line break, then the localized word for "value". It has to be set as finished text.
    valueDescrLabel->SetText(offer->ValueDescr() + "<br>" + Localize("value"));
}

// Loads a model template and puts it into the preview. It takes the refresh number as it stands,
// so Refresh must have raised the count before calling it.
void HomePlanetOfferModule::SetupPreview(const std::string& address) {
    preview->Setup();
    const int refresh = _refreshCount;
    AssetManager::LoadTemplate<SceneObject>(
        address,
        {this,
         [this, refresh](Template<SceneObject> original) {
             // Besides a late or failed load, this covers a preview that has no scene at the time
             // the template arrives; the model cannot be initialized without one.
             if (refresh != _refreshCount || !original || !preview->GetScene()) return;
             // Models are kept in the preview under their template's name. When Show finds this
             // name there is nothing left to do; otherwise a copy is built below and added under
             // the same name.
             if (preview->Show(original->Name())) return;
             const Ref<PreviewObject> model = GameUI::ConvertToPreviewObject(Instantiate(Ref<SceneObject>(original)));
             model->Initialize(preview->GetScene(), Orientation(PREVIEW_POSITION, Vec3::ZERO, PREVIEW_SCALE));
             const auto animators = model->Animators();
             // Unscaled time keeps the model moving while the game's time is slowed or stopped.
             // Only the first animator is switched; a model without animators is accepted as it
             // is.
             if (!animators.empty()) animators.front()->SetUnscaledTime(true);
             preview->Add(original->Name(), model);
         }},
        true);
}

void HomePlanetOfferModule::OpenButton() {
    // The controller is asked again at the press, so the popup gets the offer that is current
    // then, and nothing opens when no offers are left.
    if (!_currentModuleController || _currentModuleController->HomePlanetOffers().empty()) return;
    // This module leaves the offers' own dots alone.
    OpenHomeOfferPopUp(_currentModuleController->CurrentHomePlanetOffer());
}

void HomePlanetOfferModule::OnDeactivated() {
    // Deactivation can come when no preview is set, hence the test. The preview is released before
    // the base class does its own part.
    if (preview) preview->Release();
    ShopModule::OnDeactivated();
}

// The tile pack module.

REGISTER_COMPONENT(HomeTileOfferModule, ShopModule);

void HomeTileOfferModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("previewImage", previewImage);
    fields("titleLabel", titleLabel);
    fields("tileCountLabel", tileCountLabel);
    fields("tileReward", tileReward);
    fields("resourceRewards", resourceRewards);
    fields("breadCrumbActivator", breadCrumbActivator);
    // Registered as optional: with an empty list EnableDiscountObjects has nothing to switch and
    // the module works without marks.
    fields.Optional("discountObjects", discountObjects);
    fields.Method("OpenButton", &HomeTileOfferModule::OpenButton);
}

void HomeTileOfferModule::Initialize() {
    ShopModule::Initialize();
    _currentModuleController = ControllerAs<Shop::Modules::HomeCategoryOfferModuleController>();
}

// Needs a controller with at least one offer, because taking the front of an empty list is
// undefined. Refresh and OpenButton check this first; SetupTileCard, SetupResources and
// EnableDiscountObjects rely on their caller having done so.
const Asset<HomePlanetOfferData>& HomeTileOfferModule::Offer() const {
    return _currentModuleController->Offers().front();
}

void HomeTileOfferModule::Refresh() {
    MarkEnabled();
    if (!_currentModuleController || _currentModuleController->Offers().empty()) return DisableModule();
    ++_refreshCount;
    const Asset<HomePlanetOfferData> offer = Offer();
    const int refresh = _refreshCount;
    offer->GetPreviewSprite({this, [this, refresh](Asset<Sprite> sprite) {
                                 if (refresh == _refreshCount && sprite) previewImage->SetSprite(sprite);
                             }});
    titleLabel->SetKey(offer->Title());
    SetupTileCard();
    SetupResources();
    // The node name depends on the offer's type, so it is set on each refresh and before
    // ToggleBreadcrumb, which would otherwise act on the previous offer's node.
    breadCrumbActivator->SetNodeName(OfferPathOf(ModuleType(), offer->OfferType()));
    EnableDiscountObjects();
    breadCrumbActivator->ToggleBreadcrumb();
}

void HomeTileOfferModule::SetupTileCard() {
    SetupHomeOfferTileCard(this, tileCountLabel, tileReward, Offer()->UnlockTileCount());
}

void HomeTileOfferModule::SetupResources() {
    const std::vector<ResourceInfo>& resources = Offer()->Resources();
    // Walks the card slots, not the resources, so that leftover slots get hidden. With three slots
    // and two resources, slots 0 and 1 are filled and slot 2 is switched off; with five resources
    // the last two are not shown.
    for (std::size_t card = 0; card < resourceRewards.size(); ++card) {
        const bool shown = card < resources.size();
        resourceRewards[card]->GetObject()->SetActive(shown);
        if (shown) resourceRewards[card]->Setup(resources[card], true, false);
    }
}

void HomeTileOfferModule::EnableDiscountObjects() {
    EnableHomeOfferDiscountObjects(discountObjects, *Offer());
}

void HomeTileOfferModule::OpenButton() {
    if (!_currentModuleController || _currentModuleController->Offers().empty()) return;
    // Taken once, so the event and the popup get the same offer even if the controller's list
    // changes while the event is handled.
    const Asset<HomePlanetOfferData> offer = Offer();
    EventManager::UI.OnHomeOfferShown.Raise(offer->OfferType());
    OpenHomeOfferPopUp(offer);
}

// The combo pack module.

REGISTER_COMPONENT(HomeComboOfferModule, ShopModule);

void HomeComboOfferModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("moduleTitleText", moduleTitleText);
    fields("packTitleText", packTitleText);
    fields("offerImage", offerImage);
    fields("breadCrumbActivator", breadCrumbActivator);
    fields.Optional("discountObjects", discountObjects);
    fields.Method("BuyButton", &HomeComboOfferModule::BuyButton);
}

void HomeComboOfferModule::Initialize() {
    // The module's heading is the same for every pack, so it is set once here; Refresh changes
    // only the pack's own title.
    moduleTitleText->SetKey("comboWorkerModuleTitle");
    ShopModule::Initialize();
}

void HomeComboOfferModule::Refresh() {
    MarkEnabled();
    if (!_moduleController) return DisableModule();
    const auto offers = _moduleController->GetEligibleOffers(-1);
    if (offers.empty()) return DisableModule();
    // Only the first eligible offer is considered. If it is of another kind the cast gives an
    // empty handle and the module is disabled.
    _comboOfferData = offers.front().As<HomePlanetOfferData>();
    if (!_comboOfferData) return DisableModule();
    GetObject()->SetActive(true);
    ++_refreshCount;
    // Node name first, then the toggle, as in the tile module: the next pack may have a different
    // type and so a different node.
    breadCrumbActivator->SetNodeName(OfferPathOf(ModuleType(), _comboOfferData->OfferType()));
    breadCrumbActivator->ToggleBreadcrumb();
    packTitleText->SetKey(_comboOfferData->Title());
    const int refresh = _refreshCount;
    // Without a render the image keeps what it showed.
    _comboOfferData->GetOfferRender({this, [this, refresh](Asset<Sprite> sprite) {
                                         if (refresh == _refreshCount && sprite) offerImage->SetSprite(sprite);
                                     }});
    EnableDiscountObjects();
}

void HomeComboOfferModule::EnableDiscountObjects() {
    // Can be called before Refresh has found a pack; the marks then keep their state.
    if (_comboOfferData) EnableHomeOfferDiscountObjects(discountObjects, *_comboOfferData);
}

// Uses the offer that Refresh stored instead of asking the controller again, so the popup matches
// the pack on display.
void HomeComboOfferModule::BuyButton() {
    if (!_comboOfferData) return;
    EventManager::UI.OnHomeOfferShown.Raise(_comboOfferData->OfferType());
    OpenHomeOfferPopUp(_comboOfferData);
}

}  // namespace UI::Screens::ShopScreen::Modules

namespace UI::Screens::ShopScreen::ShopModuleItems {

REGISTER_COMPONENT(WorkerShopModuleItem, ShopModuleItem);

void WorkerShopModuleItem::Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) {
    // An offer of another kind disables the card before the base setup runs. The handle is kept
    // for the button, which opens the popup with it.
    _workerOfferData = offerData.As<HomePlanetOfferData>();
    if (!_workerOfferData) return Disable();
    breadCrumbActivator->SetNodeName(Modules::OfferPathOf(module->ModuleType(), _workerOfferData->OfferType()));
    breadCrumbActivator->ToggleBreadcrumb();
    EnableDiscountObjects(Shop::CurrentDiscountApplicable(_workerOfferData->ProductId()));
    const std::string& shortTitle = _workerOfferData->ShortTitle();
    // The short title is optional in the data: a blank one falls back to the full title.
    title->SetKey(IsBlank(shortTitle) ? _workerOfferData->Title() : shortTitle);
    // Comes last because it moves offerData away, and so that whatever the base class does with
    // the card finds the worker offer already in place.
    ShopModuleItem::Setup(module, std::move(offerData));
}

void WorkerShopModuleItem::SetPriceLabel() {
    // Replaces the price with a fixed "get" text, since the button leads to the popup and does not
    // buy directly.
    if (priceLabel) priceLabel->SetKey("get");
}

void WorkerShopModuleItem::BuyButtonAction() {
    if (!_workerOfferData) return;
    EventManager::UI.OnHomeOfferShown.Raise(_workerOfferData->OfferType());
    Modules::OpenHomeOfferPopUp(_workerOfferData);
}

}  // namespace UI::Screens::ShopScreen::ShopModuleItems
