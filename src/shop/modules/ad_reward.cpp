// The shop's advertisement rewards as the player sees them: the three small cards, the main prize, the claim
// counter and the claim buttons, over the controller's draws.

#include "shop/modules/ad_reward.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/time_parser.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "purchases/offers/shop_offer_records.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/publisher/remotes.h"
#include "shop/core/shop_manager.h"
#include "shop/modules/ad_reward_controller.h"
#include "shop/modules/reward_burst.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

namespace {

constexpr int TICKET_OFFER_ORDER = 30;
// The advertisement and the ticket that replaces it share this placement.
constexpr char CLAIM_PLACEMENT[] = "ad_rewarded_shop_ad_reward_claim";

}  // namespace

using Shop::Modules::AdRewardShopModuleController;

REGISTER_COMPONENT(AdRewardShopModule);
REGISTER_COMPONENT(AdRewardModuleItem);
REGISTER_COMPONENT(AdCounterItem);

void AdCounterItem::Describe(Fields& fields) {
    fields("empty", empty);
    fields("filled", filled);
}

// Keeps exactly one of the two pictures visible.
void AdCounterItem::Toggle(bool active) {
    filled->SetActive(active);
    empty->SetActive(!active);
}

void AdRewardModuleItem::Describe(Fields& fields) {
    ShopModuleItem::Describe(fields);
    fields("rectTransform", rectTransform);
    fields("regularGraphicsObject", regularGraphicsObject);
    fields("selectedGraphicsObject", selectedGraphicsObject);
    fields.Optional("selectedPriceLabel", selectedPriceLabel);
}

void AdRewardModuleItem::Initialize(Ref<AdRewardShopModule> module) {
    _adRewardShopModule = module;
}

void AdRewardModuleItem::Setup(Ref<ShopModule> module, Asset<IAPOfferData> offerData) {
    // Taken before the base call, because offerData is moved away there.
    _rewardOfferData = offerData.As<AdRewardData>();
    ShopModuleItem::Setup(module, std::move(offerData));
}

// The price is delivered through a callback, and this adds a second request for the label in the
// selected graphics. Without that label or an advertisement reward record, only the base refresh
// runs.
void AdRewardModuleItem::Refresh() {
    ShopModuleItem::Refresh();
    if (selectedPriceLabel && _rewardOfferData) {
        _rewardOfferData->GetPriceString({this, [this](std::string price) { selectedPriceLabel->SetText(price); }});
    }
}

// Replaces buying with selecting: the press goes to the module, and the claim buttons do the
// paying out later.
void AdRewardModuleItem::BuyButtonAction() {
    if (_adRewardShopModule) _adRewardShopModule->OfferSelected(this);
}

void AdRewardModuleItem::Toggle(bool selected) {
    selectedGraphicsObject->SetActive(selected);
    regularGraphicsObject->SetActive(!selected);
}

void AdRewardShopModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("activeElements", activeElements);
    fields("disabledElements", disabledElements);
    fields("activeAdButtonElements", activeAdButtonElements);
    fields("disabledAdButtonElements", disabledAdButtonElements);
    fields("mainRewardTimerLabel", mainRewardTimerLabel);
    fields("mainRewardWaitLabel", mainRewardWaitLabel);
    fields("adWaitLabel", adWaitLabel);
    fields("mainReward", mainReward);
    fields("adCounters", adCounters);
    fields("adCounterLabel", adCounterLabel);
    fields("breadCrumbActivator", breadCrumbActivator);
    fields.Method("ClaimAdButton", &AdRewardShopModule::ClaimAdButton);
    fields.Method("ClaimTicketButton", &AdRewardShopModule::ClaimTicketButton);
}

Shared<AdRewardShopModuleController> AdRewardShopModule::Controller() const {
    return ControllerAs<AdRewardShopModuleController>();
}

// Setup calls this every time, and the Bound test lets the work happen only while the module is
// unbound. The cards are kept in the order of items, which Refresh relies on to match them with
// the drawn offers.
void AdRewardShopModule::Initialize() {
    if (Bound()) return;
    ShopModule::Initialize();
    breadCrumbActivator->SetNodeName(Shop::ShopManager::I->GetModuleBreadcrumbLeaf(moduleType));
    _rewardOfferItems.clear();
    for (const auto& item : items) {
        if (const auto card = item.As<AdRewardModuleItem>()) {
            card->Initialize(this);
            _rewardOfferItems.push_back(card);
        }
    }
    mainReward->Initialize(this);
}

void AdRewardShopModule::Setup() {
    Initialize();
    shopData = AssetManager::IAPShopAsset();
    // The first card starts selected; only a press plays the click.
    if (!_selectedItem && !_rewardOfferItems.empty()) Select(_rewardOfferItems.front());
    Refresh();
}

// Brings the whole module in line with the save and the controller. It is run after setup, after a
// claim and when a countdown runs out, and it disables the module if there is no controller or no
// offer.
void AdRewardShopModule::Refresh() {
    const auto controller = Controller();
    if (!controller || controller->AdRewardOffers().empty()) return DisableModule();
    MarkEnabled();
    const std::vector<int>& drawn = SaveManager::I->Game()->AdRewardOffer();
    for (std::size_t slot = 0; slot < _rewardOfferItems.size(); ++slot) {
        // Card and drawn id are matched by position. With ids 7 and 4 drawn for three cards, the
        // third gets no offer and is disabled, as is a card whose id the controller does not know.
        const auto offer = slot < drawn.size() ? controller->SmallOffer(drawn[slot]) : nullptr;
        if (offer) {
            _rewardOfferItems[slot]->Setup(this, offer);
        } else {
            _rewardOfferItems[slot]->Disable();
        }
    }
    // The controller stores -1 once the main prize is paid, which holds until the next main draw.
    _mainRewardAvailable = SaveManager::I->Game()->AdRewardMainOffer() >= 0;
    if (_mainRewardAvailable && controller->AdRewardMainOffer())
        mainReward->Setup(this, controller->AdRewardMainOffer());
    RefreshAdCounter();
    breadCrumbActivator->ToggleBreadcrumb();
    RefreshClaimButtonStateGraphics();
    RefreshModuleStateGraphics();
}

void AdRewardShopModule::RefreshAdCounter() {
    const int count = SaveManager::I->Game()->AdRewardCompletedCount();
    adCounterLabel->SetText(Format("{0}/{1}", count, AdRewardShopModuleController::RewardCountNeeded));
    // With two claims made, dots 0 and 1 are filled and the rest are empty.
    for (int dot = 0; dot < std::ssize(adCounters); ++dot) adCounters[dot]->Toggle(dot < count);
}

// Follows the delay between claims, whereas RefreshModuleStateGraphics follows whether a main
// prize is held; the two change independently.
void AdRewardShopModule::RefreshClaimButtonStateGraphics() {
    const auto controller = Controller();
    const bool available = controller && controller->ClaimButtonAvailable();
    for (const auto& object : activeAdButtonElements) object->SetActive(available);
    for (const auto& object : disabledAdButtonElements) object->SetActive(!available);
}

void AdRewardShopModule::RefreshModuleStateGraphics() {
    for (const auto& object : activeElements) object->SetActive(_mainRewardAvailable);
    for (const auto& object : disabledElements) object->SetActive(!_mainRewardAvailable);
}

void AdRewardShopModule::OnUpdate() {
    const auto controller = Controller();
    if (!controller) return;
    // The controller's RefreshTime draws anew but leaves the expired value standing until its next
    // call, which is how the view can notice the new draw and show its cards.
    if (controller->AdRewardSecondsLeft() <= 0) {
        Refresh();
        ItemsAppear();
    } else {
        const std::string left = TimeParser::ClockText(controller->AdRewardSecondsLeft());
        mainRewardWaitLabel->SetText(left);
        mainRewardTimerLabel->SetText(left);
    }
    if (controller->AdSecondsLeft() <= 0) {
        Refresh();
    } else {
        adWaitLabel->SetText(TimeParser::ClockText(controller->AdSecondsLeft()));
    }
}

// The comparison has to come before Select, which overwrites _selectedItem; pressing the selected
// card again stays silent.
void AdRewardShopModule::OfferSelected(Ref<AdRewardModuleItem> item) {
    if (item != _selectedItem) SoundManager::I->ButtonClick(SoundManager::ButtonType::Default);
    Select(item);
}

void AdRewardShopModule::Select(Ref<AdRewardModuleItem> item) {
    _selectedItem = item;
    for (const auto& card : _rewardOfferItems) card->Toggle(card == item);
}

void AdRewardShopModule::ClaimAdButton() {
    const auto controller = Controller();
    if (!controller || !controller->ClaimButtonAvailable()) return;
    // The claim is made in the callback, so it pays the card selected at that moment, not at the
    // press.
    Remotes::ShowRewarded(CLAIM_PLACEMENT, {this, [this] {
                                                Analytics::AnalyticsTracker::TrackShopAdWatched(EnumName(moduleType));
                                                OnClaimReward();
                                            }});
}

void AdRewardShopModule::ClaimTicketButton() {
    const auto controller = Controller();
    if (!controller || !controller->ClaimButtonAvailable()) return;
    GameSave& game = *SaveManager::I->Game();
    // Without a ticket the popup opens and nothing is claimed; the player has to press again
    // afterwards.
    if (game.RewardTickets() < 1) {
        GameUI::I->popPopUpManager->OpenTicketPopUp(true, TICKET_OFFER_ORDER);
        return;
    }
    // No sound here, because OnClaimReward plays the claim sound itself.
    Tickets::SpendInPlaceOfAd(1, "IAP reward AD", CLAIM_PLACEMENT,
                              {.sound = Tickets::SpendSound::None,
                               .placementReport = Tickets::Moment::Never,
                               .shopModule = EnumName(moduleType)});
    OnClaimReward();
}

void AdRewardShopModule::OnClaimReward() {
    const auto controller = Controller();
    if (!controller || !_selectedItem || !_selectedItem->ItemEnabled() || !_selectedItem->RewardOfferData()) return;
    // Held by its own handle, so the burst below still describes the claimed offer after the
    // controller has drawn new ones.
    const Asset<AdRewardData> offer = _selectedItem->RewardOfferData();
    // Read before the claim, because ClaimReward resets the count when it pays the main prize.
    // With five needed and 4 before, the count afterwards is 0, but 4 + 1 still reveals the main
    // prize.
    const int countBefore = SaveManager::I->Game()->AdRewardCompletedCount();
    controller->ClaimReward(*offer);
    const bool mainPrize = countBefore + 1 >= AdRewardShopModuleController::RewardCountNeeded;
    // The main prize is presented by the controller's reward popup, so the small burst is left out
    // then.
    if (!mainPrize && offer->rewardType != AdRewardType::Skin) {
        SoundManager::I->ClaimShopItem();
        const Vector3 from = _selectedItem->GetTransform()->Position();
        using namespace Shop::Modules;
        if (offer->rewardType == AdRewardType::Ticket) {
            RewardBurst::Tickets(offer->RewardAmount(), from, offer->particleSprite, RewardBurst::AdClaimFlight);
        } else {
            RewardBurst::Resource(offer->RewardResourceType(), offer->RewardAmount(), from, offer->particleSprite,
                                  RewardBurst::AdClaimFlight);
        }
    }
    // Puts the new draw on the cards and updates the counter and the claim buttons.
    Refresh();
}
