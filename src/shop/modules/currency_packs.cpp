/*
 * Sells tickets, bucks and crates from fixed rows of cards. Initialize numbers the cards, a
 * refresh sets them up with offers, and a press goes through BuyPack, whose answer comes back to
 * the module to show the purchase and the reward burst. Each family has a first-purchase bonus
 * with its own amount; ticket and bucks packs can also carry a price discount, which is shown only
 * while the bonus is off, unless a forced purchase kind decides. The card number and the forced
 * kind must be in place before a card is set up.
 */
#include "shop/modules/currency_packs.h"

#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "platform/texts/texts.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/store/shop_data.h"
#include "shell/assets/asset_manager.h"
#include "shop/core/shop_discounts_manager.h"
#include "shop/core/shop_manager.h"
#include "shop/modules/reward_burst.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/labels.h"

namespace Shop::Modules {

// The limit of -1 takes every eligible pack, and the cast leaves out offers of other types.
// TicketPackShopModule fills its cards from this list by position.
void TicketShopModuleController::Start() {
    for (const auto& offer : GetEligibleOffers(-1)) {
        if (const auto pack = offer.As<TicketOfferData>()) _ticketOffers.push_back(pack);
    }
}

// The answer concerns the first-purchase bonus, not a price cut, and holds for the whole family,
// so the slot is ignored.
bool TicketShopModuleController::DiscountAvailable(int) const {
    return FirstPurchaseBonusOn(PackFamily::Tickets);
}

bool BucksShopModuleController::DiscountAvailable(int) const {
    return FirstPurchaseBonusOn(PackFamily::Bucks);
}

ShopModuleController::Offers BucksShopModuleController::GetOffersByType() const {
    return {_shopData->bucksOffers.begin(), _shopData->bucksOffers.end()};
}

}  // namespace Shop::Modules

using Shop::Modules::PackFamily;

REGISTER_COMPONENT(TicketShopModule);
REGISTER_COMPONENT(BucksShopModule);
REGISTER_COMPONENT(TicketShopModuleItem);
REGISTER_COMPONENT(BucksShopModuleItem);
REGISTER_COMPONENT(ResourceCratesModule);
REGISTER_COMPONENT(ResourceCrateModuleItem);

namespace {

std::string Percent(int percents) {
    return Format("+{0}%", percents);
}

}  // namespace

void TicketPackShopModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("rectTransform", rectTransform);
    fields.Optional("ribbonLabel", ribbonLabel);
    fields("regularHeight", regularHeight);
    fields("discountedHeight", discountedHeight);
    fields.Optional("discountedObjects", discountedObjects);
}

Shared<Shop::Modules::TicketShopModuleController> TicketPackShopModule::CurrentModuleController() const {
    return ControllerAs<Shop::Modules::TicketShopModuleController>();
}

// Cards are numbered once, when the module is first bound; later calls stop at the guard. The
// number is the position in `items`, counted from 0, and goes on to BuyPack with a purchase.
void TicketPackShopModule::Initialize() {
    if (Bound()) return;
    ShopModule::Initialize();
    for (int slot = 0; slot < std::ssize(items); ++slot) {
        if (const auto card = items[slot].As<TicketPackShopModuleItem>()) card->SetItemIndex(slot);
    }
}

// Initialize goes first so that the cards have their numbers before the base Setup can reach them.
void TicketPackShopModule::Setup() {
    Initialize();
    ShopModule::Setup();
}

void TicketPackShopModule::Refresh() {
    const bool firstTimeOffer = Shop::Modules::FirstPurchaseBonusOn(Family());
    // A ribbon text of none leaves the label as it is. The ribbon is written even if the module
    // then turns itself off.
    if (ribbonLabel) {
        if (const auto text = RibbonText(firstTimeOffer)) ribbonLabel->SetText(*text);
    }
    const auto controller = CurrentModuleController();
    if (!controller) return DisableModule();
    MarkEnabled();
    const auto& offers = controller->TicketOffers();
    int shown = 0;
    // Card and offer are paired by position. With six cards and four offers, slots 0 to 3 are set
    // up, 4 and 5 are turned off and `shown` ends at 4; offers beyond the last card are not
    // displayed. A card of another type is turned off too and does not count.
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        const auto card = items[slot].As<TicketPackShopModuleItem>();
        if (slot < offers.size() && card) {
            // Must come before Setup, which reads the forced kind to choose the card's look.
            card->ForceSetupForReview(_forcePurchaseKeyType);
            card->Setup(this, offers[slot]);
            ++shown;
        } else {
            items[slot]->Disable();
        }
    }
    if (shown == 0) return DisableModule();
    EnableDiscountedGraphics(firstTimeOffer);
}

// The forced kind wins: Regular gives the plain look and Discount the discounted one, bonus or
// not. Otherwise discounts must be on and the first-purchase bonus off, so a running bonus hides
// the discount. The height follows the same choice as the extra objects.
void TicketPackShopModule::EnableDiscountedGraphics(bool firstTimeOffer) {
    const bool discounted = _forcePurchaseKeyType != ForcePurchaseKeyType::Regular &&
                            (_forcePurchaseKeyType == ForcePurchaseKeyType::Discount ||
                             (Shop::ShopManager::DiscountsEnabled() && !firstTimeOffer));
    for (const auto& object : discountedObjects) object->SetActive(discounted);
    rectTransform->SetSizeAlong(1, discounted ? discountedHeight : regularHeight);
}

void TicketPackShopModule::TicketsBought(Ref<ShopModuleItem> item, int amount, Asset<Sprite> particleSprite) {
    Shop::Modules::ShowPackPurchased();
    Shop::Modules::RewardBurst::Tickets(amount, item->GetTransform()->Position(), std::move(particleSprite));
}

std::optional<std::string> TicketShopModule::RibbonText(bool firstTimeOffer) const {
    return Localize(firstTimeOffer ? "firstPurchaseBonus" : "rewardTickets");
}

void TicketPackShopModuleItem::Describe(Fields& fields) {
    ShopModuleItem::Describe(fields);
    fields("rectTransform", rectTransform);
    fields("packTitleLabel", packTitleLabel);
    fields("amountLabel", amountLabel);
    fields("oldAmountLabel", oldAmountLabel);
    fields("firstBuyAmountLabel", firstBuyAmountLabel);
    fields("firstBuyLabel", firstBuyLabel);
    fields("beforeDiscountPriceLabel", beforeDiscountPriceLabel);
    fields("discountedPriceLabel", discountedPriceLabel);
    fields("firstBuyContent", firstBuyContent);
    fields.Optional("regularBuyContent", regularBuyContent);
    fields("regularBuyButtonObject", regularBuyButtonObject);
    fields("discountedBuyButtonContent", discountedBuyButtonContent);
    fields.Inspect("ItemIndex", _itemIndex);
}

void TicketPackShopModuleItem::Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) {
    _ticketModule = module.As<TicketPackShopModule>();
    _ticketOfferData = offerData.As<TicketOfferData>();
    _purchaseId = _ticketOfferData ? AssetManager::IAPShop().GetTicketOfferIDByType(_ticketOfferData->Type()) : "";
    // The amounts are all written here whichever is shown; the bonus test below only switches
    // visibility. Without an offer the old texts stay, and the base Setup still gets its call.
    if (_ticketOfferData) {
        const std::string ticket = Labels::SpriteTag("Ticket");
        amountLabel->SetText(Shop::Modules::PackAmountAfterIcon(ticket, _ticketOfferData->Amount()));
        firstBuyAmountLabel->SetText(Shop::Modules::PackAmountAfterIcon(ticket, _ticketOfferData->PercentedAmount()));
        oldAmountLabel->SetText(Shop::Modules::PackAmount(_ticketOfferData->Amount()));
        firstBuyLabel->SetText(Percent(_ticketOfferData->FirstTimePercents()));
        packTitleLabel->SetText(Localize(_ticketOfferData->Title()));
    }
    const auto controller = _ticketModule->CurrentModuleController();
    // A forced discount suppresses the bonus look, so the two are never shown together; a missing
    // controller counts as no bonus.
    const bool firstTimeOffer = controller && controller->DiscountAvailable(_itemIndex) &&
                                _forcePurchaseKeyType != ForcePurchaseKeyType::Discount;
    SetIconSettings(firstTimeOffer);
    firstBuyContent->SetActive(firstTimeOffer);
    if (regularBuyContent) regularBuyContent->SetActive(!firstTimeOffer);
    amountLabel->SetActive(!firstTimeOffer);
    EnableButtonByDiscount(firstTimeOffer);
    ShopModuleItem::Setup(module, std::move(offerData));
}

// Unlike the module's test, this one asks about the card's own product, so a discount that does
// not cover it leaves this card plain. With the bonus on and nothing forced the result is false,
// whatever the discounts say.
bool TicketPackShopModuleItem::DiscountedLook(bool firstTimeOffer) const {
    const auto& discounts = Shop::ShopManager::I->DiscountsManager();
    return _forcePurchaseKeyType != ForcePurchaseKeyType::Regular &&
           (_forcePurchaseKeyType == ForcePurchaseKeyType::Discount ||
            (discounts && discounts->DiscountApplicable(_purchaseId) && !firstTimeOffer));
}

// Both price labels are filled first, then one of the two buttons is shown. Without a discounts
// manager the discounted label takes the regular price, so it is not left with an old text.
void TicketPackShopModuleItem::EnableButtonByDiscount(bool firstTimeOffer) {
    const auto& discounts = Shop::ShopManager::I->DiscountsManager();
    discountedPriceLabel->SetText(discounts ? discounts->GetDiscountedPriceText(_purchaseId)
                                            : GameUI::GetIAPPriceString(_purchaseId));
    beforeDiscountPriceLabel->SetText(GameUI::GetIAPPriceString(_purchaseId));
    const bool discounted = DiscountedLook(firstTimeOffer);
    regularBuyButtonObject->SetActive(!discounted);
    discountedBuyButtonContent->SetActive(discounted);
}

void TicketPackShopModuleItem::BuyButtonAction() {
    if (!_ticketOfferData || !_ticketModule) return;
    const auto& discounts = Shop::ShopManager::I->DiscountsManager();
    const std::string discountedKey = discounts ? discounts->GetDiscountedKey(_purchaseId) : "";
    // A pack without a discounted key is sold under its regular id, even when the discount is
    // forced.
    const bool discounted =
        _forcePurchaseKeyType != ForcePurchaseKeyType::Regular && !discountedKey.empty() &&
        (_forcePurchaseKeyType == ForcePurchaseKeyType::Discount || discounts->DiscountApplicable(_purchaseId));
    const std::string product = discounted ? discountedKey : _purchaseId;
    // The answer can come after the card has been set up anew, so the module and the picture are
    // taken now, from the pack being bought.
    const Ref<TicketPackShopModule> module = _ticketModule;
    const Asset<Sprite> sprite = _ticketOfferData->particleSprite;
    Shop::Modules::BuyPack(module->Family(), _itemIndex, product,
                           {_ticketOfferData->Amount(), _ticketOfferData->PercentedAmount()}, this,
                           {this, [this, module, sprite](int amount) { module->TicketsBought(this, amount, sprite); }});
}

void TicketShopModuleItem::Describe(Fields& fields) {
    TicketPackShopModuleItem::Describe(fields);
    fields("firstBuyIconY", firstBuyIconY);
    fields("regularIconY", regularIconY);
}

// Only the height changes, so the icon's own horizontal place is kept.
void TicketShopModuleItem::SetIconSettings(bool firstTimeOffer) {
    if (!mainIcon) return;
    const Ref<RectTransform> icon = mainIcon->GetRectTransform();
    icon->SetAnchoredPosition({icon->AnchoredPosition().x, firstTimeOffer ? firstBuyIconY : regularIconY});
}

void BucksShopModuleItem::IconSettings::Describe(Fields& fields) {
    fields("Position", Position);
    fields("Size", Size);
}

void BucksShopModuleItem::Describe(Fields& fields) {
    TicketPackShopModuleItem::Describe(fields);
    fields("regularIconSettings", regularIconSettings);
    fields("firstBuyIconSettings", firstBuyIconSettings);
}

// Here the whole position and the size are set, so each of the two settings must be complete;
// nothing is kept from the earlier look.
void BucksShopModuleItem::SetIconSettings(bool firstTimeOffer) {
    if (!mainIcon) return;
    const IconSettings& settings = firstTimeOffer ? firstBuyIconSettings : regularIconSettings;
    const Ref<RectTransform> icon = mainIcon->GetRectTransform();
    icon->SetAnchoredPosition({settings.Position.x, settings.Position.y});
    icon->SetSizeDelta(settings.Size);
}

void ResourceCratesModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields.Optional("ribbonLabel", ribbonLabel);
}

// As with the ticket packs, the numbering happens once per binding and follows the position in
// `items`.
void ResourceCratesModule::Initialize() {
    if (Bound()) return;
    ShopModule::Initialize();
    for (int slot = 0; slot < std::ssize(items); ++slot) {
        if (const auto card = items[slot].As<ResourceCrateModuleItem>()) card->SetItemIndex(slot);
    }
}

void ResourceCratesModule::Setup() {
    Initialize();
    ShopModule::Setup();
}

// Crates have no fill of their own: after the ribbon the base Refresh does the work. Their ribbon
// and cards follow the first-purchase bonus alone, with no price discount.
void ResourceCratesModule::Refresh() {
    if (ribbonLabel) {
        ribbonLabel->SetText(Localize(Shop::Modules::FirstPurchaseBonusOn(PackFamily::Crates) ? "firstPurchaseBonus"
                                                                                              : "getCratesLabel"));
    }
    ShopModule::Refresh();
}

void ResourceCratesModule::CratesBought(Ref<ShopModuleItem> item, int amount, Asset<Sprite> particleSprite) {
    Shop::Modules::ShowPackPurchased();
    Shop::Modules::RewardBurst::Resource(ResourceType::ResourceCrate, amount, item->GetTransform()->Position(),
                                         std::move(particleSprite));
}

void ResourceCrateModuleItem::Describe(Fields& fields) {
    ShopModuleItem::Describe(fields);
    fields("rectTransform", rectTransform);
    fields("packTitleLabel", packTitleLabel);
    fields("amountLabel", amountLabel);
    fields("oldAmountLabel", oldAmountLabel);
    fields("discountedAmountLabel", discountedAmountLabel);
    fields("discountLabel", discountLabel);
    fields("discountedContent", discountedContent);
    fields.Inspect("ItemIndex", _itemIndex);
}

void ResourceCrateModuleItem::Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) {
    _crateOfferData = offerData.As<CrateOfferData>();
    _crateModule = module.As<ResourceCratesModule>();
    _discountOffer = Shop::Modules::FirstPurchaseBonusOn(PackFamily::Crates);
    if (_crateOfferData) {
        // Crates write the whole amount, then the crate.
        const std::string crate = Labels::ResourceTag(ResourceType::ResourceCrate);
        amountLabel->SetText(Format("{0}{1}", _crateOfferData->Amount(), crate));
        oldAmountLabel->SetText(Format("{0}", _crateOfferData->Amount()));
        discountLabel->SetText(Percent(_crateOfferData->FirstTimePercents()));
        discountedAmountLabel->SetText(Format("{0}{1}", _crateOfferData->PercentedAmount(), crate));
        packTitleLabel->SetText(Localize(_crateOfferData->title));
    }
    // These two switches are opposites, so either the bonus content or the plain amount is on.
    discountedContent->SetActive(_discountOffer);
    amountLabel->SetActive(!_discountOffer);
    ShopModuleItem::Setup(module, std::move(offerData));
}

void ResourceCrateModuleItem::BuyButtonAction() {
    if (!_crateOfferData || !_crateModule) return;
    // The product id is the same with or without the bonus, which changes the amount and not the
    // product.
    const std::string product = AssetManager::IAPShop().GetCrateOfferIDByType(_crateOfferData->type);
    const Ref<ResourceCratesModule> module = _crateModule;
    const Asset<Sprite> sprite = _crateOfferData->particleSprite;
    // Module, picture and both amounts are taken at the press, so a later Setup of the card does
    // not change what this purchase shows.
    Shop::Modules::BuyPack(PackFamily::Crates, _itemIndex, product,
                           {_crateOfferData->Amount(), _crateOfferData->PercentedAmount()}, this,
                           {this, [this, module, sprite](int amount) { module->CratesBought(this, amount, sprite); }});
}
