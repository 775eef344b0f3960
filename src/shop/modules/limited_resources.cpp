/*
 * Sells fixed amounts of resources for reward tickets and keeps the breadcrumb dots that announce
 * them. The controller collects its offers at start, and the module's refresh deals them out to
 * the card slots in the same order. A press on an unlocked card goes from the card through its
 * module to the controller, which checks the tickets, exchanges them for the resource and calls
 * back. The card then passes the success to the module for tracking and the reward effect. Which
 * dots were already cleared is stored in the time save, by resource type.
 */
#include "shop/modules/limited_resources.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/time_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/config/resource_data.h"
#include "shell/game/game_manager.h"
#include "shop/core/shop_manager.h"
#include "shop/modules/reward_burst.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

namespace Shop::Modules {

namespace {

constexpr int TICKET_OFFER_ORDER = 30;
constexpr char LOCKED_HINT[] = "PLAY MORE TO UNLOCK";

// An offer without resource data counts as None, so breadcrumb paths and dot records can be formed
// without a separate check.
ResourceType OfferResource(const LimitedResourceOfferData& offer) {
    return offer.resourceData ? offer.resourceData->type : ResourceType::None;
}

bool DotCleared(ResourceType type) {
    // Only the type is compared, not the recorded time, so a single record clears a resource's dot
    // permanently.
    return std::ranges::any_of(SaveManager::I->Time()->LimitedResourceOfferTimes(),
                               [type](const ResourceBreadcrumbsTimes& record) { return record.resourceType == type; });
}

}  // namespace

void LimitedResourcesShopModuleController::Start() {
    // The leaf must be stored before TrySetBreadcrumbs below, which builds its paths from it.
    _breadcrumbLeaf = Shop::ShopManager::I->GetModuleBreadcrumbLeaf(ModuleType());
    for (const auto& offer : GetEligibleOffers(-1)) {
        // Offers of other kinds are dropped here, so later code can use the entries without
        // casting. The list is only appended to, so Start is meant to run once per controller.
        if (const auto record = offer.As<LimitedResourceOfferData>()) _limitedResourceOffers.push_back(record);
    }
    TrySetBreadcrumbs();
}

std::string LimitedResourcesShopModuleController::OfferBreadcrumbPath(const LimitedResourceOfferData& offer) const {
    return Format("{0}.{1}", _breadcrumbLeaf, EnumName(OfferResource(offer)));
}

std::vector<Asset<LimitedResourceOfferData>> LimitedResourcesShopModuleController::OffersWithDots() const {
    std::vector<Asset<LimitedResourceOfferData>> offers;
    for (const auto& offer : _limitedResourceOffers) {
        // A locked offer gets no dot yet, but it gets no cleared record either, so it can still
        // earn one after it opens.
        if (offer->IsRewardEligible() && !DotCleared(OfferResource(*offer))) offers.push_back(offer);
    }
    return offers;
}

void LimitedResourcesShopModuleController::TrySetBreadcrumbs() {
    // No dots are counted for a module that cannot be shown, as the player would have no way to
    // reach them.
    if (!CanBeShown()) return;
    for (const auto& offer : OffersWithDots()) BreadcrumbManager::I->Increment(OfferBreadcrumbPath(*offer));
}

void LimitedResourcesShopModuleController::OnShown() {
    TimeSave& time = *SaveManager::I->Time();
    for (const auto& offer : _limitedResourceOffers) {
        const ResourceType type = OfferResource(*offer);
        // Say there are three offers, one locked and one already recorded: only the third has its
        // dot lowered and a record written. The record makes the next visit skip it, so the count
        // is not lowered twice.
        if (!offer->IsRewardEligible() || DotCleared(type)) continue;
        BreadcrumbManager::I->Decrement(OfferBreadcrumbPath(*offer));
        time.LimitedResourceOfferTimes().push_back({GameManager::I->ServerEpochTime(), type});
        time.Save(true);
    }
}

// The price is read once and used for the check, the tracking and the payment. onSuccess is called
// before this method returns, and only if the purchase goes through.
void LimitedResourcesShopModuleController::BuyResourceOffer(const LimitedResourceOfferData& offer, Action<> onSuccess) {
    const int price = offer.GetPrice();
    GameSave& game = *SaveManager::I->Game();
    // Holding exactly the price is enough. With 10 tickets and a price of 15 the ticket popup
    // opens instead, nothing is added or removed, and onSuccess is not called.
    if (game.RewardTickets() < price) {
        GameUI::I->popPopUpManager->OpenTicketPopUp(true, TICKET_OFFER_ORDER);
        return;
    }
    SoundManager::I->ConfirmedPurchace();
    const ResourceType type = OfferResource(offer);
    Analytics::AnalyticsTracker::TrackSoftIncome(type, offer.Amount(), "Limited Resource");
    SaveManager::I->Resources()->AddResource(type, offer.Amount(), {.save = true});
    Analytics::AnalyticsTracker::TrackResourceMovement(type, offer.Amount(), "ShopScreen");
    Analytics::AnalyticsTracker::TrackHardOutcome(price, "Limited resource claim");
    game.RemoveTickets(price);
    // Runs last, when the resource has been added and the tickets removed, so the callback sees
    // both new balances.
    onSuccess();
}

}  // namespace Shop::Modules

using Shop::Modules::LimitedResourcesShopModuleController;

REGISTER_COMPONENT(LimitedResourcesShopModule);
REGISTER_COMPONENT(LimitedResourcesModuleItem);

void LimitedResourcesModuleItem::Describe(Fields& fields) {
    ShopModuleItem::Describe(fields);
    fields("rectTransform", rectTransform);
    fields("amountLabel", amountLabel);
    fields("infoPopUp", infoPopUp);
    fields("activeContent", activeContent);
    fields("disabledContent", disabledContent);
    fields.Inspect("Unlocked", _unlocked);
}

void LimitedResourcesModuleItem::Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) {
    _limitedResourcesModule = module.As<LimitedResourcesShopModule>();
    _resourceOfferData = offerData.As<LimitedResourceOfferData>();
    // Eligibility is read here and kept, so a card whose offer opens later stays locked until it
    // is set up again. A missing or different kind of offer counts as locked.
    _unlocked = _resourceOfferData && _resourceOfferData->IsRewardEligible();
    // The base setup follows the fields above, so anything it calls on this card already sees the
    // new offer; it also takes offerData away by moving it.
    ShopModuleItem::Setup(module, std::move(offerData));
}

void LimitedResourcesModuleItem::Refresh() {
    if (_resourceOfferData && _resourceOfferData->resourceData) {
        // The whole amount, then the resource.
        amountLabel->SetText(Format("{0}{1}", _resourceOfferData->Amount(),
                                    Labels::ResourceTag(_resourceOfferData->resourceData->type)));
    }
    // The two groups are always opposites, so a card shows either its open or its locked look.
    for (const auto& object : activeContent) object->SetActive(_unlocked);
    for (const auto& object : disabledContent) object->SetActive(!_unlocked);
    ShopModuleItem::Refresh();
}

void LimitedResourcesModuleItem::BuyButtonAction() {
    // A locked card still reacts to a press, but only with the hint; the purchase path is not
    // entered.
    if (!_unlocked) {
        infoPopUp->Show(Shop::Modules::LOCKED_HINT);
        return;
    }
    // A slot that was never set up starts as unlocked and has neither offer nor module, so it gets
    // past the first test and must stop here.
    if (!_resourceOfferData || !_limitedResourcesModule) return;
    const auto controller = _limitedResourcesModule->Controller();
    if (controller) controller->BuyResourceOffer(*_resourceOfferData, {this, &LimitedResourcesModuleItem::OnSuccess});
}

void LimitedResourcesModuleItem::OnSuccess() {
    // Uses the module and offer without testing them: BuyButtonAction has checked both, and the
    // controller calls back within that same press.
    _limitedResourcesModule->OnPurchase(this, *_resourceOfferData);
}

Shared<LimitedResourcesShopModuleController> LimitedResourcesShopModule::Controller() const {
    return ControllerAs<LimitedResourcesShopModuleController>();
}

void LimitedResourcesShopModule::Setup() {
    ShopModule::Setup();
    // The check reads the unlocked state of the cards as the base setup left them, so it has to
    // come second.
    if (!ShouldShowModule()) DisableModule();
}

void LimitedResourcesShopModule::Refresh() {
    MarkEnabled();
    const auto controller = Controller();
    if (!controller) return DisableModule();
    const auto& offers = controller->LimitedResourceOffers();
    // Goes through every slot so that spare ones are disabled. With four slots and three offers
    // the last slot is switched off; with five offers the fifth has no card.
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        if (slot < offers.size()) {
            items[slot]->Setup(this, offers[slot]);
        } else {
            items[slot]->Disable();
        }
    }
    if (offers.empty() || items.empty()) DisableModule();
}

bool LimitedResourcesShopModule::ShouldShowModule() const {
    // Cards of another type do not count, so the answer is false when there are no slots or when
    // every limited-resource card is locked.
    return std::ranges::any_of(items, [](const Ref<ShopModuleItem>& item) {
        const auto card = item.As<LimitedResourcesModuleItem>();
        return card && card->Unlocked();
    });
}

void LimitedResourcesShopModule::OnPurchase(Ref<LimitedResourcesModuleItem> card,
                                            const LimitedResourceOfferData& offer) {
    Analytics::AnalyticsTracker::TrackShopTicketsSpend(EnumName(ShopModuleType::LimitedResources));
    const ResourceType type = offer.resourceData->type;
    // The burst starts at the position of the card that was bought and uses the offer's own
    // particle sprite.
    Shop::Modules::RewardBurst::Resource(type, offer.Amount(), card->GetTransform()->Position(), offer.particleSprite);
}
