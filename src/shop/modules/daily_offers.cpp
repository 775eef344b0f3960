/*
 * Runs the shop's daily offers from drawing the rewards to paying them out. The controller keeps
 * the drawn list, its start time and the reroll count in the game save, and draws again when the
 * period runs out or the player rerolls. The module reads that list by position, hands one record
 * to each card and redraws when the countdown ends. A card charges the price, grants the reward,
 * writes the claimed record back to the same position and raises the claim event, which the
 * controller answers by updating the breadcrumb dot. The save is the shared state, so it must be
 * current before that event is raised.
 */
#include "shop/modules/daily_offers.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/time_parser.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/store/shop_data.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "shop/core/shop_manager.h"
#include "shop/modules/reward_burst.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/template_preview.h"
#include "ui/widgets/info_popup.h"
#include "ui/widgets/labels.h"

namespace Shop::Modules {

namespace {

// Generate asks for one reward per entry, in this order. Keep the number of entries equal to
// DailyOfferItemCount, because RegenerateIfBroken discards a saved list of any other length.
constexpr std::array SLOT_VALUES{OfferValue::Free,     OfferValue::Common, OfferValue::Uncommon,
                                 OfferValue::Uncommon, OfferValue::Rare,   OfferValue::Rare};
constexpr int TICKET_OFFER_ORDER = 30;
// Shared by the rewarded advertisement and by the ticket spent in its place.
constexpr char REROLL_PLACEMENT[] = "ad_rewarded_daily_offer_reroll";

GameSave& Game() {
    return *SaveManager::I->Game();
}

// A free offer counts as open only while it is unclaimed; with no offers saved the result is
// false.
bool FreeOfferOpen() {
    return std::ranges::any_of(Game().DailyOffers(), [](const DailyReward& offer) {
        return !offer.rewardClaimed && offer.purchaseType == PurchaseType::Free;
    });
}

// An unknown key gives ResourceType::None instead of failing, so callers always get a usable enum
// value.
ResourceType ResourceOf(const std::string& key) {
    return ParseEnum<ResourceType>(key).value_or(ResourceType::None);
}

}  // namespace

// The order matters: the breadcrumb leaf and the offer list must be ready before either branch
// below, since both can draw offers and raise the dot. Offers that are not DailyOfferData are
// passed over.
void DailyOfferShopModuleController::Start() {
    EventManager::Events.OnDailyOfferClaimed.Add(this, &DailyOfferShopModuleController::OnDailyOfferClaimed);
    _breadCrumbLeaf = Shop::ShopManager::I->GetModuleBreadcrumbLeaf(ModuleType());
    for (const auto& offer : GetEligibleOffers(-1)) {
        if (const auto record = offer.As<DailyOfferData>()) _dailyOffers.push_back(record);
    }
    if (ShouldGenerate()) {
        Generate(true);
    } else {
        RegenerateIfBroken();
    }
}

// Undoes the subscription made in Start, so the event no longer holds a handler for this
// controller.
void DailyOfferShopModuleController::Drop() {
    EventManager::Events.OnDailyOfferClaimed.RemoveOwner(this);
}

ShopModuleController::Offers DailyOfferShopModuleController::GetOffersByType() const {
    return {_shopData->dailyResourceOffers.begin(), _shopData->dailyResourceOffers.end()};
}

// A negative saved epoch means nothing was drawn yet, so a list is needed at once. Otherwise the
// age is judged only when a server time was received on load. With an epoch of 1000 and a reset of
// 600 seconds, a new list is due from 1600 on, and not at 1599.
bool DailyOfferShopModuleController::ShouldGenerate() const {
    if (Game().DailyOfferEpoch() < 0) return true;
    if (GameManager::I->ServerEpochTimeOnLoad() < 1) return false;
    return GameManager::I->CurrentServerTime() - Game().DailyOfferEpoch() >= Remotes::Config().dailyOfferResetSeconds;
}

// Replaces the whole saved list. With `resetTimer` the period starts now and the rerolls are
// refilled; without it both keep their values, so a new draw need not prolong the period.
void DailyOfferShopModuleController::Generate(bool resetTimer) {
    GameSave& game = Game();
    if (resetTimer) {
        game.SetDailyOfferRerolls(Remotes::Config().dailyOfferRerollCount);
        game.SetDailyOfferEpoch(GameManager::I->CurrentServerTime());
    }
    game.DailyOffers().clear();
    std::vector<Asset<DailyOfferData>> candidates;
    // Eligibility is asked again at every draw, because `_dailyOffers` is filled once in Start
    // while the answer may change as the player progresses.
    for (const auto& offer : _dailyOffers) {
        if (offer->IsRewardEligible()) candidates.push_back(offer);
    }
    // The old list is already cleared here, so without candidates it stays empty and
    // DailyOfferShopModule::Refresh disables the module.
    if (candidates.empty()) return;
    for (const OfferValue value : SLOT_VALUES) {
        const auto found = std::ranges::find(candidates, value, [](const auto& offer) { return offer->offerValue; });
        // A value without a candidate leaves its slot out; the others are still drawn and the list finished.
        if (found == candidates.end()) {
            Log::Warning("No daily offer of the value {0} is open; its slot is left out", EnumName(value));
            continue;
        }
        (*found)->GenerateReward({});
    }
    RaiseDotForFreeOffer();
    game.Save(true);
}

void DailyOfferShopModuleController::RaiseDotForFreeOffer() {
    if (FreeOfferOpen()) BreadcrumbManager::I->Increment(_breadCrumbLeaf);
}

// Keeps a saved list of the right length and only raises the dot for it. Any other length leads to
// a full new draw, with the timer and the rerolls reset.
void DailyOfferShopModuleController::RegenerateIfBroken() {
    if (std::ssize(Game().DailyOffers()) != DailyOfferItemCount) return Generate(true);
    RaiseDotForFreeOffer();
}

// Counts down from the saved epoch; the cast makes the sum 64-bit. With an epoch of 1000, a reset
// of 600 and a time of 1590, 10 seconds are left. At 1600 the result is 0 and a new list is drawn.
// `_secondsLeft` is not computed again after that draw, so it stays below 1 until the next call.
void DailyOfferShopModuleController::RefreshTime() {
    _secondsLeft = static_cast<std::int64_t>(Game().DailyOfferEpoch()) + Remotes::Config().dailyOfferResetSeconds -
                   GameManager::I->CurrentServerTime();
    if (_secondsLeft < 1) Generate(true);
}

// The event carries no offer, so the saved list is searched for a claimed free one. This works
// because BuyButtonAction stores the claimed record before raising the event.
void DailyOfferShopModuleController::OnDailyOfferClaimed() {
    const bool freeTaken = std::ranges::any_of(Game().DailyOffers(), [](const DailyReward& offer) {
        return offer.rewardClaimed && offer.purchaseType == PurchaseType::Free;
    });
    if (freeTaken) BreadcrumbManager::I->Decrement(_breadCrumbLeaf);
}

}  // namespace Shop::Modules

using Shop::Modules::DailyOfferShopModuleController;
using Shop::Modules::ResourceOf;

REGISTER_COMPONENT(DailyOfferShopModule);
REGISTER_COMPONENT(DailyOfferModuleItem);

void DailyOfferModuleItem::Describe(Fields& fields) {
    ShopModuleItem::Describe(fields);
    fields("infoPopup", infoPopup);
    fields("rectTransform", rectTransform);
    fields("amountLabel", amountLabel);
    // Optional, so a card can do without separate looks for its open and bought states.
    fields.Optional("activeContent", activeContent);
    fields.Optional("disabledContent", disabledContent);
    fields.Inspect("IsBought", _isBought);
}

// The record and the position are stored before the shared Setup runs, so that whatever it draws
// uses this slot's reward. The offer asset is null because the card's content comes from the
// record.
void DailyOfferModuleItem::Setup(Ref<DailyOfferShopModule> module, const DailyReward& reward, int index) {
    _index = index;
    _dailyReward = reward;
    Setup(module, nullptr);
}

// Clears the bought state each time, since a card is reused for new rewards after a reroll or a
// reset.
void DailyOfferModuleItem::Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) {
    _dailyOfferModule = module.As<DailyOfferShopModule>();
    _isBought = false;
    ShopModuleItem::Setup(module, std::move(offerData));
}

// Call it after Setup, which sets `_isBought` back to false and would undo the lock.
void DailyOfferModuleItem::SetLocked() {
    _itemEnabled = true;
    SetActive(true);
    _isBought = true;
    RefreshGraphics();
}

// Shows one of the two object sets and hides the other according to `_isBought`; null entries are
// skipped.
void DailyOfferModuleItem::RefreshGraphics() {
    for (const auto& object : activeContent) {
        if (object) object->SetActive(!_isBought);
    }
    for (const auto& object : disabledContent) {
        if (object) object->SetActive(_isBought);
    }
}

// Tickets have their own sprite and label, while the other rewards take both from the resource
// type parsed out of the record's key.
void DailyOfferModuleItem::Refresh() {
    RefreshGraphics();
    if (_dailyReward.dailyRewardType == DailyRewardType::Ticket) {
        if (mainIcon) mainIcon->SetSprite(AssetManager::IAPShop().ticketUiRewardSprite);
        amountLabel->SetText(Labels::Tickets(_dailyReward.rewardAmount));
    } else {
        const ResourceType type = ResourceOf(_dailyReward.rewardResourceKey);
        if (mainIcon) Icons::Load(mainIcon, type);
        amountLabel->SetText(Labels::Resources(type, _dailyReward.rewardAmount));
    }
    SetPriceLabel();
}

void DailyOfferModuleItem::SetPriceLabel() {
    if (!priceLabel) return;
    if (_dailyReward.purchaseType == PurchaseType::Free) return priceLabel->SetText(Localize("free"));
    priceLabel->SetText(Labels::ResourcePrice(ResourceOf(_dailyReward.priceResourceKey), _dailyReward.priceAmount));
}

// Charges the price if there is one, then grants the reward. False means the balance was too small
// and nothing was changed or reported; a purchase type other than Resources goes straight to the
// grant.
bool DailyOfferModuleItem::TryPurchase() {
    ResourceSave& resources = *SaveManager::I->Resources();
    using Analytics::AnalyticsTracker;
    if (_dailyReward.purchaseType == PurchaseType::Resources) {
        const ResourceType price = ResourceOf(_dailyReward.priceResourceKey);
        // The check comes before any report or deduction. With a price of 50, a balance of 49 is
        // refused, while 50 passes and ends at 0.
        if (resources.GetResourceAmount(price) < _dailyReward.priceAmount) return false;
        // Spending is reported and booked as a negative amount, and both reports go out before the
        // balance changes.
        AnalyticsTracker::TrackSoftIncome(price, -_dailyReward.priceAmount, "Daily Offer Purchase");
        AnalyticsTracker::TrackResourceMovement(price, -_dailyReward.priceAmount, "ShopScreen", false);
        resources.AddResource(price, -_dailyReward.priceAmount, {.save = true});
    }
    const int amount = _dailyReward.rewardAmount;
    switch (_dailyReward.dailyRewardType) {
        case DailyRewardType::Token:
            AnalyticsTracker::TrackResourceMovement(ResourceType::Token, amount, "ShopScreen", false);
            resources.AddResource(ResourceType::Token, amount, {.save = true});
            break;
        case DailyRewardType::Ticket:
            AnalyticsTracker::TrackHardIncome(amount, "IAP shop daily offer");
            SaveManager::I->Game()->AddTickets(amount, true);
            break;
        case DailyRewardType::Resource: {
            const ResourceType type = ResourceOf(_dailyReward.rewardResourceKey);
            AnalyticsTracker::TrackSoftIncome(type, amount, "IAP shop daily offer");
            AnalyticsTracker::TrackResourceMovement(type, amount, "ShopScreen", false);
            resources.AddResource(type, amount, {.save = true});
            break;
        }
    }
    return true;
}

// Runs one purchase from the tap to the claim event. A bought card, or one without its module,
// ignores the tap; a refused purchase shows the popup and leaves the card open.
void DailyOfferModuleItem::BuyButtonAction() {
    if (_isBought || !_dailyOfferModule) return;
    if (!TryPurchase()) {
        infoPopup->Show(Localize("infoPopup"));
        return;
    }
    // Set before the burst, the save and the event, so a further call during them stops at the
    // first check.
    _isBought = true;
    _dailyOfferModule->OnPurchase(this, _dailyReward);
    SoundManager::I->ConfirmedPurchace();
    _dailyReward.rewardClaimed = true;
    auto& offers = SaveManager::I->Game()->DailyOffers();
    // The card works on its own copy of the record, so the claim has to be written back to the
    // saved list. The bound check covers a list that is now shorter than this position.
    if (_index < std::ssize(offers)) offers[_index] = _dailyReward;
    SaveManager::I->Game()->Save(true);
    Refresh();
    // Comes last because the controller's handler reads the claimed flag from the saved list.
    EventManager::Events.OnDailyOfferClaimed.Raise();
}

void DailyOfferShopModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("timerLabel", timerLabel);
    fields("rerollBtnObject", rerollBtnObject);
    fields("rerollLabel", rerollLabel);
    fields("animatedCharacter", animatedCharacter);
    fields("templatePreview", templatePreview);
    fields("previewOrientation", previewOrientation);
    fields("breadCrumbActivator", breadCrumbActivator);
    fields.Method("RerollAdButton", &DailyOfferShopModule::RerollAdButton);
    fields.Method("RerollTicketButton", &DailyOfferShopModule::RerollTicketButton);
}

Shared<DailyOfferShopModuleController> DailyOfferShopModule::Controller() const {
    return ControllerAs<DailyOfferShopModuleController>();
}

// Setup calls this each time, and the Bound check keeps the card list from being built again. The
// order of `items` decides which saved offer each card shows.
void DailyOfferShopModule::Initialize() {
    if (Bound()) return;
    ShopModule::Initialize();
    breadCrumbActivator->SetNodeName(Shop::ShopManager::I->GetModuleBreadcrumbLeaf(moduleType));
    _dailyOfferItems.clear();
    for (const auto& item : items) {
        if (const auto card = item.As<DailyOfferModuleItem>()) _dailyOfferItems.push_back(card);
    }
}

void DailyOfferShopModule::Setup() {
    Initialize();
    shopData = AssetManager::IAPShopAsset();
    SetupPreview();
    Refresh();
}

void DailyOfferShopModule::SetupPreview() {
    if (!animatedCharacter) return;
    templatePreview->SetupPreview(animatedCharacter, previewOrientation.Offset(), previewOrientation.Rotation(),
                                  previewOrientation.Scale());
}

void DailyOfferShopModule::OnDeactivated() {
    templatePreview->ReleasePreview();
    ShopModule::OnDeactivated();
}

// Matches cards and saved offers by position. With six cards and five offers, the card at index 5
// is disabled. Without a controller or any offers the whole module is disabled.
void DailyOfferShopModule::Refresh() {
    const auto& offers = SaveManager::I->Game()->DailyOffers();
    if (!Controller() || offers.empty()) return DisableModule();
    MarkEnabled();
    for (int slot = 0; slot < std::ssize(_dailyOfferItems); ++slot) {
        const auto& item = _dailyOfferItems[slot];
        if (slot >= std::ssize(offers)) {
            item->Disable();
        } else if (offers[slot].rewardClaimed) {
            item->Setup(this, offers[slot], slot);
            // Setup must run first: it fills in the reward and clears the bought state that
            // SetLocked then sets.
            item->SetLocked();
        } else {
            item->Setup(this, offers[slot], slot);
        }
    }
    breadCrumbActivator->ToggleBreadcrumb();
    RefreshRerollButton();
}

// At zero rerolls the button object is hidden; at 2 it is shown with the label "x2".
void DailyOfferShopModule::RefreshRerollButton() {
    const int rerolls = SaveManager::I->Game()->DailyOfferRerolls();
    rerollBtnObject->SetActive(rerolls > 0);
    rerollLabel->SetText(Format("x{0}", rerolls));
}

void DailyOfferShopModule::OnUpdate() {
    const auto controller = Controller();
    if (!controller) return;
    // An expired countdown means the controller has drawn a new list, so the cards are rebuilt
    // from the save and the timer text waits for a later update.
    if (controller->SecondsLeft() <= 0) {
        Refresh();
        ItemsAppear();
        return;
    }
    timerLabel->SetText(ToUpper(Localize("dailyOfferLabel", TimeParser::ClockText(controller->SecondsLeft()))));
}

// The reroll happens inside the reward callback, so pressing the button does not by itself use one
// up.
void DailyOfferShopModule::RerollAdButton() {
    Remotes::ShowRewarded(Shop::Modules::REROLL_PLACEMENT,
                          {this, [this] {
                               Analytics::AnalyticsTracker::TrackShopAdWatched(EnumName(moduleType));
                               Reroll();
                           }});
}

void DailyOfferShopModule::RerollTicketButton() {
    GameSave& game = *SaveManager::I->Game();
    // Without a ticket the ticket popup opens instead, and neither the reroll count nor the offers
    // change.
    if (game.RewardTickets() < 1) {
        GameUI::I->popPopUpManager->OpenTicketPopUp(true, Shop::Modules::TICKET_OFFER_ORDER);
        return;
    }
    Tickets::SpendInPlaceOfAd(1, "Daily Offer Reroll", Shop::Modules::REROLL_PLACEMENT,
                              {.sound = Tickets::SpendSound::ClaimShopItem,
                               .placementReport = Tickets::Moment::Never,
                               .shopModule = EnumName(moduleType)});
    Reroll();
}

// Common end of the advertisement and ticket paths. It expects at least one reroll left, which
// RefreshRerollButton provides for by hiding the button object at zero. The cards are hidden while
// the list is replaced and appear again once Refresh has given them their new rewards.
void DailyOfferShopModule::Reroll() {
    const auto controller = Controller();
    if (!controller) return;
    HideItems();
    GameSave& game = *SaveManager::I->Game();
    game.SetDailyOfferRerolls(game.DailyOfferRerolls() - 1);
    SoundManager::I->ShopModuleReroll();
    controller->Reroll();
    Refresh();
    ItemsAppear();
}

// Only plays the burst; TryPurchase has already granted the reward, so a failed load costs the
// player nothing but the effect.
void DailyOfferShopModule::OnPurchase(Ref<DailyOfferModuleItem> item, const DailyReward& reward) {
    const Vector3 from = item->GetTransform()->Position();
    using namespace Shop::Modules;
    if (reward.dailyRewardType == DailyRewardType::Ticket) {
        RewardBurst::Tickets(reward.rewardAmount, from, shopData->ticketUiRewardSprite);
        return;
    }
    // A token reward names its type directly, so its resource key is not read.
    const ResourceType type = reward.dailyRewardType == DailyRewardType::Token
                                  ? ResourceType::Token
                                  : ParseEnum<ResourceType>(reward.rewardResourceKey).value_or(ResourceType::None);
    // The sprite arrives through two nested callbacks, so type, amount and start position are
    // captured by value and do not depend on the card's record or place at that time. The inner
    // callback uses nothing of the module, which is why it can go without an owner.
    AssetManager::Assets().LoadResourceData(
        type, {this, [type, amount = reward.rewardAmount, from](Asset<ResourceData> data) {
                   if (!data) return;
                   data->LoadParticleSprite(Action<Asset<Sprite>>::Unowned([type, amount, from](Asset<Sprite> sprite) {
                       RewardBurst::Resource(type, amount, from, sprite);
                   }));
               }});
}
