// The shop's VIP gift: tickets, tokens and resources once per UTC day while VIP lasts, with its countdown to the
// next day and the way to the VIP offer without VIP.

#include "shop/modules/vip_daily_reward.h"

#include "characters/player/player.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "online/notifications/notification.h"
#include "online/notifications/notification_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "shop/core/shop_manager.h"
#include "shop/modules/daily_bonus.h"
#include "shop/modules/vip_offer.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"

namespace Shop::Modules {

namespace {

constexpr std::int64_t DAY = 86400;

// Rounds down on both sides of zero, so each day number covers exactly 86400 seconds. 86399 gives
// day 0 and 86400 gives day 1; -1 gives -86400 / 86400 = -1, where plain division would give 0 and
// merge two days.
std::int64_t UtcDay(std::int64_t epoch) {
    return epoch >= 0 ? epoch / DAY : (epoch - DAY + 1) / DAY;
}

bool VipActive() {
    return SaveManager::I->Game()->VipActivated();
}

}  // namespace

void VipDailyRewardShopModuleController::Start() {
    _breadCrumbLeaf = Shop::ShopManager::I->GetModuleBreadcrumbLeaf(ModuleType());
    const auto& records = _shopData->VipDatas();
    // The first VIP record supplies the gift's amounts. With no records the default-constructed
    // data stays in use.
    if (!records.empty()) _currentVipData = records.front();
}

// Compares the UTC day of the last claim with today's, not the hours between them: a claim ten
// seconds before midnight allows the next one right after midnight. Without internet, server time
// or VIP it returns false before it touches the stored flag.
bool VipDailyRewardShopModuleController::DailyVipBonusAvailable() {
    const std::int64_t now = GameManager::I->ServerEpochTime();
    if (!GameManager::I->InternetIsOn() || now <= 0 || !VipActive()) return false;
    _rewardAvailable = UtcDay(SaveManager::I->Game()->VipDailyRewardEpoch()) != UtcDay(now);
    TrySetBreadcrumbs();
    return _rewardAvailable;
}

void VipDailyRewardShopModuleController::OnUpdate() {
    // An available gift ends the update here. This also keeps the check, which raises the
    // breadcrumb through TrySetBreadcrumbs, from running again in every frame until the claim.
    if (_rewardAvailable || DailyVipBonusAvailable()) return;
    const std::int64_t now = GameManager::I->ServerEpochTime();
    const bool claimedToday =
        now > 0 && VipActive() && UtcDay(SaveManager::I->Game()->VipDailyRewardEpoch()) == UtcDay(now);
    // Holds the time that remains, in spite of the name. At 90000 the day is 1, so the result is 2
    // * 86400 - 90000 = 82800 seconds, or 23 hours. It is 0 when today's gift has not been claimed
    // or VIP is off.
    _secondsPassed = claimedToday ? (UtcDay(now) + 1) * DAY - now : 0;
}

void VipDailyRewardShopModuleController::TrySetBreadcrumbs() {
    if (CanBeShown() && Remotes::Config().showOldDailyPopups == 0 && _rewardAvailable)
        BreadcrumbManager::I->Increment(_breadCrumbLeaf);
}

void VipDailyRewardShopModuleController::ClaimRewards() {
    // The flag falls before anything is granted, and the stored claim time makes later checks on
    // the same UTC day return false. That time comes from the same server clock that the check
    // reads.
    _rewardAvailable = false;
    BreadcrumbManager::I->Decrement(_breadCrumbLeaf);
    GameSave& game = *SaveManager::I->Game();
    game.SetVipDailyRewardEpoch(GameManager::I->ServerEpochTime());
    const VipData& vip = _currentVipData;
    // Tickets are missing from this list because they go through the game save, while these six
    // amounts go through the resource save.
    const std::array<std::pair<ResourceType, int>, 6> resources{
        {{ResourceType::Steel, vip.steelAmount},
         {ResourceType::Plank, vip.plankAmount},
         {ResourceType::PuffinTree, vip.puffinTreeAmount},
         {ResourceType::GradientCrystal, vip.gradientCrystalAmount},
         {ResourceType::Fireflies, vip.firefliesAmount},
         {ResourceType::Token, vip.tokenAmount}}};
    Analytics::AnalyticsTracker::TrackHardIncome(vip.ticketAmount, "VIP Daily");
    for (const auto& [type, amount] : resources)
        Analytics::AnalyticsTracker::TrackResourceMovement(type, amount, "VipDailyReward", false);
    game.AddTickets(vip.ticketAmount, true);
    ResourceSave& save = *SaveManager::I->Resources();
    for (const auto& [type, amount] : resources) save.AddResource(type, amount, {.save = true, .refresh = true});
    // The claim time and the tickets belong to one record and the resources to the other, so both
    // have to be written.
    game.Save(true);
    save.Save(true);
    if (Notifications::NotificationManager::I) {
        Notifications::NotificationManager::I->Schedule(
            Notifications::NotificationBuilder::CreateVipResourcesNotification());
    }
}

}  // namespace Shop::Modules

using Shop::Modules::VipDailyRewardShopModuleController;

REGISTER_COMPONENT(VipDailyRewardShopModule);

void VipDailyRewardShopModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields("rewards", rewards);
    fields("claimButton", claimButton);
    fields("vipButton", vipButton);
    fields("notAvailableButton", notAvailableButton);
    fields("claimText", claimText);
    fields("vipBuyText", vipBuyText);
    fields("notAvailableText", notAvailableText);
    fields("tokensRewardText", tokensRewardText);
    fields("ticketsRewardText", ticketsRewardText);
    fields("breadCrumbActivator", breadCrumbActivator);
    fields.Method("GetReward", &VipDailyRewardShopModule::GetReward);
    fields.Method("OpenVipOffer", &VipDailyRewardShopModule::OpenVipOffer);
}

Shared<VipDailyRewardShopModuleController> VipDailyRewardShopModule::Controller() const {
    return ControllerAs<VipDailyRewardShopModuleController>();
}

void VipDailyRewardShopModule::Initialize() {
    // Setup calls this each time, and a bound module has nothing left to do. The offline text is
    // looked up once here because TimeLeft reads it in every frame.
    if (Bound()) return;
    ShopModule::Initialize();
    _noInternetString = Localize("noInternet");
}

void VipDailyRewardShopModule::Setup() {
    Initialize();
    // Removing the handler before adding it leaves a single subscription however often Setup runs.
    EventManager::Events.OnVIPBought.Remove(this, &VipDailyRewardShopModule::SetupButtons);
    EventManager::Events.OnVIPBought.Add(this, &VipDailyRewardShopModule::SetupButtons);
    const auto controller = Controller();
    if (!controller || !Shop::Modules::VipActive()) return DisableModule();
    if (!ModuleEnabled() && CanBeEnabled()) {
        SetActive(true);
        MarkEnabled();
    }
    SetupButtons();
    const VipData& vip = controller->CurrentVipData();
    const std::array<ResourceInfo, 5> amounts{{{ResourceType::Steel, vip.steelAmount},
                                               {ResourceType::Plank, vip.plankAmount},
                                               {ResourceType::PuffinTree, vip.puffinTreeAmount},
                                               {ResourceType::GradientCrystal, vip.gradientCrystalAmount},
                                               {ResourceType::Fireflies, vip.firefliesAmount}}};
    // Cards and amounts pair up by position, so the order of the array decides what each card
    // shows. Cards beyond the fifth are disabled, and with fewer cards the last amounts are not
    // shown. Each card gets a pointer into the local array, which lives only until this method
    // returns.
    for (std::size_t card = 0; card < rewards.size(); ++card) {
        if (card < amounts.size()) {
            rewards[card]->EnableCard();
            rewards[card]->Setup(&amounts[card]);
        } else {
            rewards[card]->DisableCard();
        }
    }
    tokensRewardText->SetText(Format("<sprite index=0>{0}", std::min(vip.tokenAmount, 10)));
    ticketsRewardText->SetText(Format("<sprite index=0>{0}", vip.ticketAmount));
}

// Leaves exactly one of the three buttons active: the VIP button without VIP, otherwise the claim
// button or the waiting one. It runs from Setup, after a VIP purchase, after a claim and when the
// countdown finds the gift ready, so it has to start from any earlier state.
void VipDailyRewardShopModule::SetupButtons() {
    const auto controller = Controller();
    claimText->SetText(Localize("claim"));
    vipBuyText->SetText(Localize("vipOnly"));
    breadCrumbActivator->SetNodeName(Shop::ShopManager::I->GetModuleBreadcrumbLeaf(moduleType));
    breadCrumbActivator->UpdateValue();
    // Any running countdown ends before the state is chosen; only the waiting state starts a new
    // one.
    _timerProcess.Kill();
    if (!controller || !Shop::Modules::VipActive()) {
        vipButton->SetActive(true);
        claimButton->SetActive(false);
        notAvailableButton->SetActive(false);
        return;
    }
    vipButton->SetActive(false);
    // The flag is read first, so the check that raises the breadcrumb does not run for a gift
    // already known to be available.
    const bool available = controller->RewardAvailable() || controller->DailyVipBonusAvailable();
    claimButton->SetActive(available);
    notAvailableButton->SetActive(!available);
    if (!available) _timerProcess.Run(TimeLeft());
}

// Polls the controller once per frame. The controller's own update recomputes the seconds and
// raises the flag after midnight; this routine then swaps the buttons through SetupButtons and
// ends.
Routine VipDailyRewardShopModule::TimeLeft() {
    while (true) {
        const auto controller = Controller();
        if (!controller) co_return;
        if (controller->RewardAvailable()) {
            SetupButtons();
            co_return;
        }
        // The value is at most 86400, reached exactly at midnight, so the narrowing to int loses
        // nothing.
        notAvailableText->SetText(GameManager::I->InternetIsOn() ? DailyRewardShopModule::ConvertTime(
                                                                       static_cast<int>(controller->SecondsPassed()))
                                                                 : _noInternetString);
        co_yield Wait::NextFrame();
    }
}

void VipDailyRewardShopModule::GetReward() {
    const auto controller = Controller();
    // A second press after a claim stops here, because ClaimRewards has already cleared the flag.
    if (!controller || !controller->RewardAvailable()) return;
    GameUI::ClickFeedback();
    ClaimResources();
}

void VipDailyRewardShopModule::ClaimResources() {
    // The claim comes first: SetupButtons below then finds the gift taken and starts the countdown
    // instead of showing the claim button again.
    Controller()->ClaimRewards();
    for (const auto& card : rewards) {
        if (card->IsActive()) card->ResourceFly(false);
    }
    SetupButtons();
    GibsDrop();
}

// A visual drop only: addResources is false because ClaimRewards has already credited the amounts.
// The fixed tens and the token cap of 10 limit the pieces, not the gift. Without a player the drop
// is skipped and the claim still stands.
void VipDailyRewardShopModule::GibsDrop() {
    const Ref<Player> player = Player::Current();
    if (!player) return;
    const VipData& vip = Controller()->CurrentVipData();
    const Ref<Transform> body = player->GetTransform();
    player->Reward({{ResourceType::Steel, 10},
                    {ResourceType::Plank, 10},
                    {ResourceType::PuffinTree, 10},
                    {ResourceType::GradientCrystal, 10},
                    {ResourceType::Fireflies, 10},
                    {ResourceType::Token, std::min(vip.tokenAmount, 10)}},
                   {.addResources = false,
                    .position = body->Position() + body->Up() * 3.0f,
                    .direction = GetTransform()->Up() * 10.0f,
                    .multiplier = 1,
                    .showText = false});
}

void VipDailyRewardShopModule::OpenVipOffer() {
    GameUI::ClickFeedback();
    VIPOfferShopModule::OpenPopUp();
}

void VipDailyRewardShopModule::OnDeactivated() {
    // The timer and the event subscription both refer to this module, so they end before the base
    // class finishes the deactivation.
    _timerProcess.Kill();
    EventManager::Events.OnVIPBought.RemoveOwner(this);
    ShopModule::OnDeactivated();
}
