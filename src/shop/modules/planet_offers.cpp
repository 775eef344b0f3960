/*
 * Sells the resource packs of the last unlocked level through cards that lead to each pack's own
 * offer. The controller keeps the list of packs and their dots, and rebuilds the list at Start and
 * after a purchase. On Refresh the module asks it for eligible packs and hands them to its cards
 * in order. A press on a card raises OnPlanetOfferShown, which the controller answers by recording
 * the show, and then opens the offer.
 */
#include "shop/modules/planet_offers.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/offers/special_offer_data.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shop/core/shop_discounts_manager.h"
#include "shop/core/shop_manager.h"
#include "shop/modules/offer_seen_records.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"

namespace Shop::Modules {

void PlanetOfferShopModuleController::Start() {
    _planetOffers = GetAllPlanetOffers();
    EventManager::Events.OnPurchaseMade.Add(this, &PlanetOfferShopModuleController::OnSpecialOfferBought);
    // Needed before TrySetBreadcrumbs, which builds the dots' paths from it; the list of packs has
    // to be filled by then too, as an empty one ends that method at once.
    _breadcrumbLeaf = Shop::ShopManager::I->GetModuleBreadcrumbLeaf(ModuleType());
    EventManager::UI.OnPlanetOfferShown.Add(this, &PlanetOfferShopModuleController::OnOfferShow);
    TrySetBreadcrumbs();
}

// Takes back both listeners that Start added, so that the events no longer reach this controller.
void PlanetOfferShopModuleController::Drop() {
    EventManager::Events.OnPurchaseMade.RemoveOwner(this);
    EventManager::UI.OnPlanetOfferShown.RemoveOwner(this);
}

std::vector<Asset<SpecialOfferData>> PlanetOfferShopModuleController::GetAllPlanetOffers() const {
    std::vector<Asset<SpecialOfferData>> offers;
    for (const Asset<SpecialOfferData>& pack : _shopData->resourceOffers) {
        if (pack && pack->AvailableOnLastUnlockedLevel()) offers.push_back(pack);
    }
    return offers;
}

// A leaf "a" and a tier named "b" give "a.b". The card's Setup builds the same path for its own
// dot, so the two formats must change together.
std::string PlanetOfferShopModuleController::OfferBreadcrumbPath(SpecialOfferType tier) const {
    return Format("{0}.{1}", _breadcrumbLeaf, EnumName(tier));
}

void PlanetOfferShopModuleController::TrySetBreadcrumbs() {
    if (!CanBeShown() || _planetOffers.empty()) return;
    for (const Asset<SpecialOfferData>& pack : _planetOffers) {
        if (pack && !SpecialOfferSeen(pack->offerTier))
            BreadcrumbManager::I->Increment(OfferBreadcrumbPath(pack->offerTier));
    }
}

void PlanetOfferShopModuleController::OnSpecialOfferBought() {
    _planetOffers = GetAllPlanetOffers();
    TrySetBreadcrumbs();
}

// Comes with each press on a card, not just the first; RecordSpecialOfferSeen ignores a tier that
// is already recorded.
void PlanetOfferShopModuleController::OnOfferShow(SpecialOfferType tier) {
    RecordSpecialOfferSeen(tier, OfferBreadcrumbPath(tier));
}

}  // namespace Shop::Modules

void OfferGraphics::Describe(Fields& fields) {
    fields("ribbonSprite", ribbonSprite);
    fields("buttonSprite", buttonSprite);
}

REGISTER_COMPONENT(ResourcesShopModuleItem, ShopModuleItem);

void ResourcesShopModuleItem::Describe(Fields& fields) {
    ShopModuleItem::Describe(fields);
    fields("titleLabel", titleLabel);
    fields("descriptionLabel", descriptionLabel);
    fields("buttonGraphics", buttonGraphics);
    fields("ribbonGraphics", ribbonGraphics);
    fields("breadCrumbActivator", breadCrumbActivator);
    fields.Optional("discountObjects", discountObjects);
}

void ResourcesShopModuleItem::Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData,
                                    const OfferGraphics& graphics) {
    // An empty sprite leaves the picture that the card already has.
    if (graphics.buttonSprite) buttonGraphics->SetSprite(graphics.buttonSprite);
    if (graphics.ribbonSprite) ribbonGraphics->SetSprite(graphics.ribbonSprite);
    Setup(module, std::move(offerData));
}

void ResourcesShopModuleItem::Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) {
    _specialOfferData = offerData.As<SpecialOfferData>();
    // Data that is empty or not a special offer switches the card off. With no pack held, Refresh
    // loads no picture and BuyButtonAction does nothing.
    if (!_specialOfferData) return Disable();
    const SpecialOfferData& pack = *_specialOfferData;
    const std::string leaf = Shop::ShopManager::I->GetModuleBreadcrumbLeaf(module->ModuleType());
    breadCrumbActivator->SetNodeName(Format("{0}.{1}", leaf, EnumName(pack.offerTier)));
    titleLabel->SetText(Format("{0} {1}", Localize(pack.title), Localize("pack")));
    const bool tools = pack.axeData || pack.pickaxeData || pack.swordData;
    descriptionLabel->SetText(Localize(tools ? "planetOfferToolsResources" : "planetOfferResources"));
    // Discounts are looked up by store id, so the pack's tier is first turned into its id.
    const std::string id = AssetManager::IAPShop().inAppPurchasesData->GetOfferIDByType(pack.offerTier);
    EnableDiscountObjects(Shop::CurrentDiscountApplicable(id));
    // Comes last because the move gives `offerData` away; the pack used above is held by
    // `_specialOfferData`.
    ShopModuleItem::Setup(module, std::move(offerData));
}

void ResourcesShopModuleItem::Refresh() {
    breadCrumbActivator->ToggleBreadcrumb();
    if (!_specialOfferData) return;
    // The picture arrives through a callback tied to this card, and the icon is checked at that
    // moment, not when the load starts.
    _specialOfferData->GetOfferSprite({this, [this](Asset<Sprite> sprite) {
                                           if (mainIcon) mainIcon->SetSprite(sprite);
                                       }});
    SetPriceLabel();
}

void ResourcesShopModuleItem::SetPriceLabel() {
    if (priceLabel) priceLabel->SetText(Localize("get"));
}

void ResourcesShopModuleItem::EnableDiscountObjects(bool enable) {
    for (const Ref<SceneObject>& mark : discountObjects) mark->SetActive(enable);
}

void ResourcesShopModuleItem::BuyButtonAction() {
    if (!_specialOfferData) return;
    const SpecialOfferType tier = _specialOfferData->offerTier;
    // Raised on the press itself, so the show is recorded even when the player closes the offer
    // without buying.
    EventManager::UI.OnPlanetOfferShown.Raise(tier);
    GameUI::I->ShowExtraOffer(tier);
}

REGISTER_COMPONENT(PlanetOfferShopModule, ShopModule);

void PlanetOfferShopModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("planetImage", planetImage);
    fields("planetTitle", planetTitle);
    fields("offerGraphics", offerGraphics);
}

void PlanetOfferShopModule::Initialize() {
    ShopModule::Initialize();
    _currentModuleController = ControllerAs<Shop::Modules::PlanetOfferShopModuleController>();
    // Setup calls Initialize on each run; this flag keeps the planet's icon and title to the first
    // one.
    if (!_planetShown) {
        _planetShown = true;
        if (const Asset<LevelPlanetData> planet = AssetManager::Assets().GetLastUnlockedPlanetData()) {
            planet->LoadSprite({this, [this](Asset<Sprite> icon) { planetImage->SetSprite(icon); }});
            // The home planet goes by the name kept in the home save, other planets by the title
            // in their data.
            planetTitle->SetText(planet->type == PlanetType::Home ? SaveManager::I->Home()->PlanetName()
                                                                  : planet->title);
        }
    }
    // Emptied first, since a repeated Initialize would otherwise list the same cards twice. Items
    // of other types are left out, so slots in Refresh count planet pack cards only.
    _shopItems.clear();
    for (const Ref<ShopModuleItem>& item : items) {
        if (const auto pack = item.As<ResourcesShopModuleItem>()) _shopItems.push_back(pack);
    }
}

void PlanetOfferShopModule::Setup() {
    Initialize();
    shopData = AssetManager::IAPShopAsset();
    Refresh();
}

const OfferGraphics& PlanetOfferShopModule::GraphicsOf(const Asset<SpecialOfferData>& pack) const {
    // A lasting empty value, so that a reference can be returned when no graphics are set; Setup
    // then leaves the card's pictures alone.
    static const OfferGraphics none;
    if (offerGraphics.empty()) return none;
    std::size_t position = 0;
    if (_currentModuleController) {
        // Searches the controller's whole list and not the packs on the cards, so a pack keeps its
        // pictures when one before it is no longer on offer.
        const auto& packs = _currentModuleController->PlanetOffers();
        const auto found = std::ranges::find(packs, pack);
        if (found != packs.end()) position = static_cast<std::size_t>(found - packs.begin());
    }
    // Positions past the end share the last entry: with 3 graphics a pack at position 4 gets index
    // 2. The subtraction relies on the check for an empty list above.
    return offerGraphics[std::min(position, offerGraphics.size() - 1)];
}

void PlanetOfferShopModule::Refresh() {
    MarkEnabled();
    if (!_currentModuleController) return DisableModule();
    // Asks for no more packs than there are cards. With 3 cards and 2 packs, cards 0 and 1 are set
    // up and card 2 is disabled; with no packs all cards are disabled, and then the module itself.
    const auto packs = _currentModuleController->GetEligibleOffers(static_cast<int>(_shopItems.size()));
    for (std::size_t slot = 0; slot < _shopItems.size(); ++slot) {
        if (slot < packs.size()) {
            const Asset<SpecialOfferData> pack = packs[slot].As<SpecialOfferData>();
            _shopItems[slot]->Setup(this, packs[slot], GraphicsOf(pack));
        } else {
            _shopItems[slot]->Disable();
        }
    }
    if (packs.empty()) DisableModule();
}
