/*
 * Runs the shop's daily bonus: a controller counts a cool-down against server time, and a module
 * shows its state and turns presses into claims. The controller's OnUpdate works out the seconds
 * left until DailyBonusAvailable finds the reward open, while the module's OnUpdate reads that
 * count for its timer and sets the buttons anew once it runs out. The plain claim and the
 * multiplied one both call the controller's GetReward first and ClaimResources second. That order
 * matters, because ClaimResources sets up the buttons by asking the controller again whether the
 * bonus is open.
 */
#include "shop/modules/daily_bonus.h"

#include <cstdint>

#include "daily/bonus/offline_resource_manager.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "foundation/utilities/time_parser.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "shop/core/shop_manager.h"
#include "shop/modules/reward_burst.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/widgets/labels.h"

namespace Shop::Modules {

namespace {

// Names the advertisement, and also the ticket spend that takes its place in GetAdReward.
constexpr char MULTIPLIER_PLACEMENT[] = "ad_rewarded_daily_bonus_multiplier";
constexpr char SPRITE_LINE[] = "<sprite index=0> x2 ";

}  // namespace

void DailyRewardShopModuleController::Start() {
    _breadCrumbLeaf = Shop::ShopManager::I->GetModuleBreadcrumbLeaf(ModuleType());
}

// Polling stops once the reward is open and resumes when GetReward clears the flag. With a
// cool-down of 3600, a saved epoch of 1000 and a server time of 4000, 3000 seconds have passed and
// 600 are left; at 4600 none are left and the reward can open.
void DailyRewardShopModuleController::OnUpdate() {
    if (_rewardAvailable) return;
    // A saved epoch and a remote cooldown can be any int; the differences are held within one.
    _secondsPassed =
        Saturate(std::int64_t{GameManager::I->CurrentServerTime()} - SaveManager::I->Game()->DailyBonusEpochTime());
    _secondsLeft = Saturate(std::int64_t{Remotes::Config().combinedOfflineRewardCooldownSecond} - _secondsPassed);
    DailyBonusAvailable();
}

// The answer rests on _secondsLeft as OnUpdate or GetReward last set it; the clock is not read
// here. A count of 1 still blocks the claim, 0 or less opens it.
bool DailyRewardShopModuleController::DailyBonusAvailable() {
    const Ref<OfflineResourceManager> offline = OfflineResourceManager::I;
    if (!offline || !offline->CurrentDailyBonusResource() || !GameManager::I->InternetIsOn()) return false;
    _rewardAvailable = _secondsLeft < 1;
    TrySetBreadcrumbs();
    return _rewardAvailable;
}

// Needs all three conditions: the module can be shown, the old daily popups are off in the remote
// configuration, and the reward is open.
void DailyRewardShopModuleController::TrySetBreadcrumbs() {
    if (CanBeShown() && Remotes::Config().showOldDailyPopups == 0 && _rewardAvailable)
        BreadcrumbManager::I->Increment(_breadCrumbLeaf);
}

void DailyRewardShopModuleController::GetReward(bool adWatched) {
    _rewardAvailable = false;
    // The full cool-down is set at once rather than at the next OnUpdate, so the button set-up
    // that follows a claim in the same call already finds the bonus closed.
    _secondsLeft = Remotes::Config().combinedOfflineRewardCooldownSecond;
    OfflineResourceManager::I->ClaimDailyBonusRewards(adWatched);
    BreadcrumbManager::I->Decrement(_breadCrumbLeaf);
    GameSave& game = *SaveManager::I->Game();
    // With an epoch still at -1, the time passed would be the whole server time plus one, and the
    // next OnUpdate could open the bonus again. Saving the current time starts the cool-down; an
    // epoch of zero or more is left alone here.
    if (game.DailyBonusEpochTime() < 0) {
        game.SetDailyBonusEpochTime(GameManager::I->CurrentServerTime());
        game.Save(true);
    }
}

}  // namespace Shop::Modules

using Shop::Modules::DailyRewardShopModuleController;

REGISTER_COMPONENT(DailyRewardShopModule);
REGISTER_COMPONENT(DailyResourceRewardsShopModuleItem);

void DailyResourceRewardsShopModuleItem::Describe(Fields& fields) {
    fields("resourceLabel", resourceLabel);
    fields("resourceImage", resourceImage);
    fields("activeCard", activeCard);
    fields.Inspect("IsActive", _isActive);
}

// Copies the type and amount, so the pointer need not outlive the call. A null resource turns the
// card off, but a valid one does not turn it on: the caller does that with EnableCard.
void DailyResourceRewardsShopModuleItem::Setup(const ResourceInfo* resourceInfo) {
    if (!resourceInfo) return DisableCard();
    _type = resourceInfo->resourceType;
    _amount = resourceInfo->amount;
    Icons::Load(resourceImage, _type);
    resourceLabel->SetText(Labels::ResourceTag(_type) + MathExt::FormatNumber(_amount, RoundingType::Down));
}

void DailyResourceRewardsShopModuleItem::EnableCard() {
    activeCard->SetActive(true);
    _isActive = true;
}

void DailyResourceRewardsShopModuleItem::DisableCard() {
    activeCard->SetActive(false);
    _isActive = false;
}

// Flies the card's amount after the controller has granted it, so nothing is added to the balance
// here. Type, position and amount are copied for the loading callbacks, which keeps the burst true
// to the claim even if the card changes before the sprite arrives.
void DailyResourceRewardsShopModuleItem::ResourceFly(bool adWatched) {
    _adWatched = adWatched;
    const ResourceType type = _type;
    const Vector3 from = GetTransform()->Position();
    // The grant has happened: the burst counts up to the saved amount by the amount just added.
    const int added = adWatched ? OfflineResourceManager::MultipliedAmount(
                                      _amount, Remotes::Config().combinedOfflineRewardResourcesAdMultiplier)
                                : _amount;
    AssetManager::Assets().LoadResourceData(
        type,
        {this, [type, added, from](Asset<ResourceData> resource) {
             if (!resource) return;
             resource->LoadParticleSprite(Action<Asset<Sprite>>::Unowned([type, added, from](Asset<Sprite> sprite) {
                 Shop::Modules::RewardBurst::Resource(type, added, from, sprite,
                                                      {.maxParticles = Shop::Modules::RewardBurst::MaxClaimParticles});
             }));
         }});
}

void DailyRewardShopModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("rewards", rewards);
    fields("claimButton", claimButton);
    fields("adButton", adButton);
    fields("unavailableButtonImage", unavailableButtonImage);
    fields("availableClaimButton", availableClaimButton);
    fields("availableAdButton", availableAdButton);
    fields("availableTicketButton", availableTicketButton);
    fields("claimText", claimText);
    fields("adText", adText);
    fields("resourceText", resourceText);
    fields("timerText", timerText);
    fields("resourceBackground", resourceBackground);
    fields("timerHover", timerHover);
    fields("breadCrumbActivator", breadCrumbActivator);
    fields.Method("GetReward", &DailyRewardShopModule::GetReward);
    fields.Method("GetAdReward", &DailyRewardShopModule::GetAdReward);
}

Shared<DailyRewardShopModuleController> DailyRewardShopModule::Controller() const {
    return ControllerAs<DailyRewardShopModuleController>();
}

// Setup calls this each time; the Bound check keeps the texts and the breadcrumb node from being
// set again.
void DailyRewardShopModule::Initialize() {
    if (Bound()) return;
    ShopModule::Initialize();
    resourceText->SetText(Shop::Modules::SPRITE_LINE + Localize("resources"));
    breadCrumbActivator->SetNodeName(Shop::ShopManager::I->GetModuleBreadcrumbLeaf(moduleType));
    MarkEnabled();
}

void DailyRewardShopModule::Setup() {
    Initialize();
    shopData = AssetManager::IAPShopAsset();
    if (!Controller()) return DisableModule();
    // Read before SetupButtons, which picks the ticket or advertisement look from it.
    _ticketsAvailable = SaveManager::I->Game()->RewardTickets() > 0;
    SetupButtons();
    const Ref<OfflineResourceManager> offline = OfflineResourceManager::I;
    const auto& set = offline ? offline->CurrentDailyBonusResource() : std::nullopt;
    // Cards and resources are paired by index. With three cards and two resources, cards 0 and 1
    // are filled and card 2 is turned off; resources beyond the last card get no card.
    for (std::size_t card = 0; card < rewards.size(); ++card) {
        if (set && card < set->resourcesInfo.size()) {
            rewards[card]->EnableCard();
            rewards[card]->Setup(&set->resourcesInfo[card]);
        } else {
            rewards[card]->DisableCard();
        }
    }
    Refresh();
}

// The cool-down look covers every reason for a closed bonus, a lost connection or an absent
// resource set included. Only sprites and visibility change here, so a press on a grey button
// still arrives and is turned away by the availability check in GetReward or GetAdReward.
void DailyRewardShopModule::SetupButtons() {
    const auto controller = Controller();
    if (!controller) return;
    adText->SetText(Labels::SpriteTag(_ticketsAvailable ? "Ticket" : "Ad") + " " + Localize("getMore"));
    claimText->SetText(Localize("claim"));
    _onCooldown = !controller->DailyBonusAvailable();
    breadCrumbActivator->ToggleBreadcrumb();
    resourceBackground->SetActive(!_onCooldown);
    timerHover->SetActive(_onCooldown);
    timerText->SetActive(_onCooldown);
    if (_onCooldown) {
        adButton->SetSprite(unavailableButtonImage);
        claimButton->SetSprite(unavailableButtonImage);
    } else {
        adButton->SetSprite(_ticketsAvailable ? availableTicketButton : availableAdButton);
        claimButton->SetSprite(availableClaimButton);
    }
}

void DailyRewardShopModule::OnUpdate() {
    const auto controller = Controller();
    if (!controller) return;
    if (controller->SecondsLeft() > 0) {
        // Covers the frames in which seconds remain. At zero the branch below takes over and calls
        // SetupButtons on each update while _onCooldown holds, so a bonus that ran out offline
        // opens once the connection is back.
        timerText->SetText(ConvertTime(controller->SecondsLeft()));
    } else if (_onCooldown) {
        SetupButtons();
    }
}

std::string DailyRewardShopModule::ConvertTime(int seconds) {
    return TimeParser::HoursClockText(seconds);
}

// Availability is asked again at the press, since the look of the button may be older than the
// controller's state.
void DailyRewardShopModule::GetReward() {
    const auto controller = Controller();
    if (!controller || !controller->DailyBonusAvailable()) return;
    controller->GetReward(false);
    ClaimResources(false);
}

void DailyRewardShopModule::GetAdReward() {
    const auto controller = Controller();
    if (!controller || !controller->DailyBonusAvailable()) return;
    GameSave& game = *SaveManager::I->Game();
    // The balance at the press decides: a ticket spent elsewhere since the set-up leaves the advertisement.
    if (game.RewardTickets() < 1) {
        Remotes::ShowRewarded(Shop::Modules::MULTIPLIER_PLACEMENT,
                              {this, [this] {
                                   Analytics::AnalyticsTracker::TrackShopAdWatched(EnumName(moduleType));
                                   // The controller is fetched anew, because this runs when the
                                   // advertisement reports back and not during the press.
                                   if (const auto controller = Controller()) controller->GetReward(true);
                                   ClaimResources(true);
                               }});
        return;
    }
    Tickets::SpendInPlaceOfAd(1, "Daily bonus AD", Shop::Modules::MULTIPLIER_PLACEMENT,
                              {.grantFirst =
                                   [this, controller] {
                                       controller->GetReward(true);
                                       ClaimResources(true);
                                       return true;
                                   },
                               .shopModule = EnumName(moduleType)});
}

// Cards fly first, then the ticket balance is read again, since the claim may have spent the last
// ticket and the button must then offer the advertisement.
void DailyRewardShopModule::ClaimResources(bool adWatched) {
    for (const auto& card : rewards) {
        if (card->IsActive()) card->ResourceFly(adWatched);
    }
    _ticketsAvailable = SaveManager::I->Game()->RewardTickets() > 0;
    SetupButtons();
}
