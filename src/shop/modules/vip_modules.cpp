/*
 * Runs two VIP slots of the shop: an offer to buy or extend VIP, and a gift that can be claimed
 * once per UTC day while VIP is active. Each slot pairs a controller, which holds the VIP records
 * and the rules, with a module that shows them. The offer's button only opens the VIP popup;
 * RunRewardSequence updates the view and shows the reward popups afterwards. For the gift, the
 * controller's update raises a flag, the module's buttons and countdown follow it, and a claim
 * clears it, stores the time and credits the amounts.
 */
#include "shop/modules/vip_modules.h"

#include <cmath>

#include "audio_input/sound/sound_manager.h"
#include "characters/config/character_data.h"
#include "characters/player/player.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/text.h"
#include "online/notifications/notification.h"
#include "online/notifications/notification_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/store/in_app_purchases_data.h"
#include "purchases/store/purchaser.h"
#include "purchases/store/shop_data.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "shop/core/shop_discounts_manager.h"
#include "shop/core/shop_manager.h"
#include "shop/modules/daily_bonus.h"
#include "ui/breadcrumbs/bread_crumb_activator.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"
#include "ui/previews/template_preview.h"

namespace Shop::Modules {

namespace {

constexpr std::int64_t DAY = 86400;
constexpr int VIP_OFFER_ORDER = 105;

// Numbers the UTC days by rounding down, also before 1970: 172799 is day 1 and 172800 is day 2,
// while -86400 gives -1 and -86401 gives -2. The adjustment for negative input makes up for
// integer division rounding towards zero.
std::int64_t UtcDay(std::int64_t epoch) {
    return epoch >= 0 ? epoch / DAY : (epoch - DAY + 1) / DAY;
}

bool VipActive() {
    return SaveManager::I->Game()->VipActivated();
}

/// The VIP offer popup at once over the shop, which holds back the popups that wait in the queue.
void OpenVipOfferPopUp() {
    GameUI::I->popPopUpManager->OpenPopUp(PopUpType::VIPOffer, {}, {}, true, VIP_OFFER_ORDER);
}

}  // namespace

void VIPOfferShopModuleController::Start() {
    // The no-ads state and the VIP records are taken once, when the controller starts.
    _noAdsPurchased = Purchaser::NoAdsPurchased();
    _vipData = _shopData->VipDatas();
}

// Counts whole days from the server time taken at load, so the number does not fall while the game
// stays open. 200000 seconds left give 2. Less than a day, such as 5000 seconds, shows as 1 while
// VIP is active, and as 0 once it is not.
int VIPOfferShopModuleController::GetDaysLeft() const {
    // The cast widens the stored epoch before the subtraction, so the difference is formed in 64
    // bits.
    const std::int64_t left =
        static_cast<std::int64_t>(SaveManager::I->Game()->VipEpoch()) - GameManager::I->ServerEpochTimeOnLoad();
    const std::int64_t days = left / DAY;
    if (days < 1) return VipActive() ? 1 : 0;
    return static_cast<int>(days);
}

void VipDailyRewardShopModuleController::Start() {
    _breadCrumbLeaf = Shop::ShopManager::I->GetModuleBreadcrumbLeaf(ModuleType());
    const auto& records = _shopData->VipDatas();
    // Later records are ignored for the gift; an empty list keeps the default amounts.
    if (!records.empty()) _currentVipData = records.front();
}

// Decides by calendar day, so the gift returns at UTC midnight whatever the hour of the last
// claim. The early return leaves the flag as it was: losing the connection does not withdraw a
// gift already found available.
bool VipDailyRewardShopModuleController::DailyVipBonusAvailable() {
    const std::int64_t now = GameManager::I->ServerEpochTime();
    if (!GameManager::I->InternetIsOn() || now <= 0 || !VipActive()) return false;
    _rewardAvailable = UtcDay(SaveManager::I->Game()->VipDailyRewardEpoch()) != UtcDay(now);
    // Runs after the flag is set, because TrySetBreadcrumbs reads it.
    TrySetBreadcrumbs();
    return _rewardAvailable;
}

// Looks for a new gift in each update until one is available, then does nothing until the claim.
// The seconds are therefore renewed only while the player waits.
void VipDailyRewardShopModuleController::OnUpdate() {
    if (_rewardAvailable || DailyVipBonusAvailable()) return;
    const std::int64_t now = GameManager::I->ServerEpochTime();
    const bool claimedToday =
        now > 0 && VipActive() && UtcDay(SaveManager::I->Game()->VipDailyRewardEpoch()) == UtcDay(now);
    // Seconds up to the next UTC midnight: at 100000, on day 1, this gives 172800 - 100000 =
    // 72800. Zero stands for every case in which nothing is being waited for.
    _secondsPassed = claimedToday ? (UtcDay(now) + 1) * DAY - now : 0;
}

void VipDailyRewardShopModuleController::TrySetBreadcrumbs() {
    // The breadcrumb rises only for an available gift of a module that can be shown, and only
    // while the remote setting showOldDailyPopups is 0.
    if (CanBeShown() && Remotes::Config().showOldDailyPopups == 0 && _rewardAvailable)
        BreadcrumbManager::I->Increment(_breadCrumbLeaf);
}

// Assumes that the caller has checked RewardAvailable, as GetReward does; nothing here tests it
// again.
void VipDailyRewardShopModuleController::ClaimRewards() {
    _rewardAvailable = false;
    BreadcrumbManager::I->Decrement(_breadCrumbLeaf);
    GameSave& game = *SaveManager::I->Game();
    // This stored time is what closes the gift for the rest of the UTC day, since the next check
    // compares against it.
    game.SetVipDailyRewardEpoch(GameManager::I->ServerEpochTime());
    const VipData& vip = _currentVipData;
    // One list drives both the analytics and the credit below, so the two report the same types
    // and amounts. Tickets are handled apart from it in both steps.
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
    // The claim time and tickets sit in the game save and the resources in the other record;
    // writing only one would keep half of the claim.
    game.Save(true);
    save.Save(true);
    // The reminder is optional: without a notification manager the claim is complete all the same.
    if (Notifications::NotificationManager::I) {
        Notifications::NotificationManager::I->Schedule(
            Notifications::NotificationBuilder::CreateVipResourcesNotification());
    }
}

}  // namespace Shop::Modules

using Shop::Modules::VipDailyRewardShopModuleController;
using Shop::Modules::VIPOfferShopModuleController;

REGISTER_COMPONENT(VIPOfferShopModule);
REGISTER_COMPONENT(VipDailyRewardShopModule);

void VIPOfferShopModule::Describe(Fields& fields) {
    ShopModule::Describe(fields);
    fields.Optional("buyLimitedDiscountObjects", buyLimitedDiscountObjects);
    fields.Optional("extendLimitedDiscountObjects", extendLimitedDiscountObjects);
    fields("buyContent", buyContent);
    fields("extendContent", extendContent);
    fields("animatedCharacter", animatedCharacter);
    fields("templatePreview", templatePreview);
    fields("templatePreviewExtends", templatePreviewExtends);
    fields("previewOrientation", previewOrientation);
    fields("refineriesDescription", refineriesDescription);
    fields("goldenToolsDescription", goldenToolsDescription);
    fields("refineriesExtendDescription", refineriesExtendDescription);
    fields("daysLeftLabel", daysLeftLabel);
    fields("ticketLabel", ticketLabel);
    fields("puffinTreeLabel", puffinTreeLabel);
    fields("gradientCrystalLabel", gradientCrystalLabel);
    fields("firefliesLabel", firefliesLabel);
    fields("plankLabel", plankLabel);
    fields("steelLabel", steelLabel);
    fields("tokenLabel", tokenLabel);
    fields.Method("BuyButton", &VIPOfferShopModule::BuyButton);
}

Shared<VIPOfferShopModuleController> VIPOfferShopModule::Controller() const {
    return ControllerAs<VIPOfferShopModuleController>();
}

// Builds the view once and then returns early until Close clears the flag or the binding is gone.
// Without a controller it stops before the flag is set, so the next call tries again.
void VIPOfferShopModule::Initialize() {
    if (_viewInitialized && Bound()) return;
    ShopModule::Initialize();
    // Has to be set before EnableDiscountObjects, which reads the purchase data through it.
    shopData = AssetManager::IAPShopAsset();
    if (!Controller()) return;
    ShowContentByState();
    MarkEnabled();
    SetLabels();
    SetupPreview();
    EnableDiscountObjects();
    _viewInitialized = true;
}

void VIPOfferShopModule::Setup() {
    Initialize();
    if (!Controller()) return DisableModule();
    AppearAnimation();
    // Remembers whether the VIP outfit was already unlocked when the module was set up, so that
    // RunRewardSequence can tell a new outfit from an owned one. Missing character data counts as
    // not unlocked, and RewardSequence tests for it again before it shows anything.
    _skinActivated =
        shopData->vipCharacterData && SaveManager::I->Skins()->CharacterUnlocked(shopData->vipCharacterData->key);
}

void VIPOfferShopModule::ShowContentByState() {
    buyContent->SetActive(!Shop::Modules::VipActive());
    extendContent->SetActive(Shop::Modules::VipActive());
}

// The labels describe the first VIP record only, and without records they keep their present text.
void VIPOfferShopModule::SetLabels() {
    const auto& records = Controller()->GetVipData();
    if (records.empty()) return;
    const VipData& vip = records.front();
    const float speed = vip.refinerySpeedModifier;
    // A whole modifier is written without decimals and any other with one: 2.0 becomes "2" and 1.5
    // becomes "1.5".
    const std::string speedText = speed == std::floor(speed) ? Format("{0:0}", speed) : Format("{0:0.0}", speed);
    refineriesDescription->SetText(Localize("vipRefineriesDescr", speedText));
    refineriesExtendDescription->SetText(Localize("vipExtendRefineriesDescr", speedText));
    // The cooldown is in seconds and is shown as whole hours: 28800 / 3600 = 8, and 8 % 24 stays
    // 8.
    goldenToolsDescription->SetText(Localize("vipGoldToolsDescr", vip.goldToolCooldown / 3600 % 24));
    ticketLabel->SetText(Format("{0}", vip.ticketAmount));
    puffinTreeLabel->SetText(Format("{0}", vip.puffinTreeAmount));
    gradientCrystalLabel->SetText(Format("{0}", vip.gradientCrystalAmount));
    firefliesLabel->SetText(Format("{0}", vip.firefliesAmount));
    plankLabel->SetText(Format("{0}", vip.plankAmount));
    steelLabel->SetText(Format("{0}", vip.steelAmount));
    tokenLabel->SetText(Format("{0}", vip.tokenAmount));
    RefreshDaysLeftLabel();
}

// Separate from SetLabels because a purchase changes the days left but not the other amounts;
// RunRewardSequence calls it alone.
void VIPOfferShopModule::RefreshDaysLeftLabel() {
    if (const auto controller = Controller())
        daysLeftLabel->SetText(Localize("vipDaysLeft", controller->GetDaysLeft()));
}

void VIPOfferShopModule::SetupPreview() {
    if (!animatedCharacter) return;
    // Follows the same VIP test as ShowContentByState, so the character appears in the content
    // that is visible.
    const auto& preview = Shop::Modules::VipActive() ? templatePreviewExtends : templatePreview;
    preview->SetupPreview(animatedCharacter, previewOrientation.Offset(), previewOrientation.Rotation(),
                          previewOrientation.Scale());
}

// Looks the record's type up as an offer id and asks the discounts manager about it. Disabled
// discounts, no manager or no purchase data all mean no discount.
bool VIPOfferShopModule::DiscountByTypeEnabled(const VipData& vipData) const {
    if (!Shop::ShopDiscountsManager::DiscountsEnabled() || !_discountsManager || !shopData->inAppPurchasesData)
        return false;
    return _discountsManager->DiscountApplicable(shopData->inAppPurchasesData->GetOfferIDByType(vipData.type));
}

// Both flags are gathered over all records before any object changes, so one discounted record is
// enough and a later one without a discount cannot undo it. A discounted Short record alone turns
// the buy objects on and the extend objects off.
void VIPOfferShopModule::EnableDiscountObjects() {
    bool buy = false;
    bool extend = false;
    for (const VipData& vip : Controller()->GetVipData()) {
        if (!DiscountByTypeEnabled(vip)) continue;
        if (vip.type == VipOfferType::Default || vip.type == VipOfferType::Short) buy = true;
        if (vip.type == VipOfferType::Renewal) extend = true;
    }
    for (const auto& object : buyLimitedDiscountObjects) {
        // The lists are optional fields, and empty entries in them are skipped.
        if (object) object->SetActive(buy);
    }
    for (const auto& object : extendLimitedDiscountObjects) {
        if (object) object->SetActive(extend);
    }
}

void VIPOfferShopModule::BuyButton() {
    GameUI::ClickFeedback();
    Shop::Modules::OpenVipOfferPopUp();
}

void VIPOfferShopModule::RunRewardSequence() {
    RefreshDaysLeftLabel();
    // Once VIP is active SetupPreview picks the extend preview, so the buy preview has to be
    // released here or it would stay set up behind hidden content.
    templatePreview->ReleasePreview();
    SetupPreview();
    ShowContentByState();
    // Reads the old value and sets the new one in a single step, so the outfit is announced at
    // most once until Setup reads the unlock state again.
    const bool showSkin = !std::exchange(_skinActivated, true);
    // The routine is started on the game UI, not on this module, and receives the controller and
    // shop data as arguments, so it need not read the module's fields while it waits.
    GameUI::I->StartRoutine(RewardSequence(Controller(), shopData, showSkin));
}

Routine VIPOfferShopModule::RewardSequence(Shared<VIPOfferShopModuleController> controller, Asset<ShopData> shop,
                                           bool showSkin) {
    co_yield Wait::NextFrame();
    const Ref<PopUpManager> popUps = GameUI::I->popPopUpManager;
    // The no-ads popup appears only if the controller does not yet count ads as removed. Purchased
    // is called before the popup opens.
    if (controller && !controller->NoAdsPurchased()) {
        controller->Purchased();
        popUps->OpenRewardPopUp(shop->noAdsSprite, Localize("noMoreForcedAds"), 0);
        // The queue holds one reward popup at a time: the outfit's waits until the first has been shown.
        co_yield Wait::Until([popUps] { return popUps->PopUpOpened(PopUpType::RewardReceived); });
        // Waiting for the close alone would not be enough: a popup still in the queue also counts
        // as not open, and the outfit's request would follow too early.
        co_yield Wait::Until([popUps] { return !popUps->PopUpOpened(PopUpType::RewardReceived); });
        co_yield Wait::NextFrame();
    }
    if (showSkin && shop->vipCharacterData) popUps->OpenRewardPopUp(shop->vipCharacterData, 0);
}

// Releases both previews, since the VIP state may have changed since the setup and either could be
// in use. Clearing the flag makes the next Initialize rebuild content, labels, preview and
// discounts.
void VIPOfferShopModule::Close() {
    templatePreview->ReleasePreview();
    templatePreviewExtends->ReleasePreview();
    _viewInitialized = false;
}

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
    if (Bound()) return;
    ShopModule::Initialize();
    // Kept as a field so that the countdown does not look the text up in every frame.
    _noInternetString = Localize("noInternet");
}

void VipDailyRewardShopModule::Setup() {
    Initialize();
    // Setup can run many times between deactivations; taking the handler off first prevents a VIP
    // purchase from calling SetupButtons more than once.
    EventManager::Events.OnVIPBought.Remove(this, &VipDailyRewardShopModule::SetupButtons);
    EventManager::Events.OnVIPBought.Add(this, &VipDailyRewardShopModule::SetupButtons);
    const auto controller = Controller();
    if (!controller || !Shop::Modules::VipActive()) return DisableModule();
    // Only a module that is still disabled and may be enabled is switched on, so a repeated Setup
    // just renews the contents.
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
    for (std::size_t card = 0; card < rewards.size(); ++card) {
        // Position links a card to its resource: card 0 shows steel and card 4 fireflies. Tokens
        // and tickets have labels of their own below, and a sixth card would be disabled.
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

// Can be called in any state, as each path sets all three buttons. Without a controller or VIP the
// offer button shows; with them, availability chooses between claiming and waiting.
void VipDailyRewardShopModule::SetupButtons() {
    const auto controller = Controller();
    claimText->SetText(Localize("claim"));
    vipBuyText->SetText(Localize("vipOnly"));
    breadCrumbActivator->SetNodeName(Shop::ShopManager::I->GetModuleBreadcrumbLeaf(moduleType));
    breadCrumbActivator->UpdateValue();
    // Stopped on every call, so two countdowns cannot run side by side and none outlives the
    // waiting state.
    _timerProcess.Kill();
    if (!controller || !Shop::Modules::VipActive()) {
        vipButton->SetActive(true);
        claimButton->SetActive(false);
        notAvailableButton->SetActive(false);
        return;
    }
    vipButton->SetActive(false);
    // The order matters: DailyVipBonusAvailable also tries to raise the breadcrumb, so it is asked
    // only while the flag is down.
    const bool available = controller->RewardAvailable() || controller->DailyVipBonusAvailable();
    claimButton->SetActive(available);
    notAvailableButton->SetActive(!available);
    if (!available) _timerProcess.Run(TimeLeft());
}

// Turns the waiting button into a countdown without computing time itself; the controller's update
// supplies the seconds and the flag. It ends when the controller is gone or the gift is ready, and
// SetupButtons then shows the claim button.
Routine VipDailyRewardShopModule::TimeLeft() {
    while (true) {
        const auto controller = Controller();
        if (!controller) co_return;
        if (controller->RewardAvailable()) {
            SetupButtons();
            co_return;
        }
        // Offline, the text replaces the time, and the loop goes on so that the countdown returns
        // with the connection.
        notAvailableText->SetText(GameManager::I->InternetIsOn() ? DailyRewardShopModule::ConvertTime(
                                                                       static_cast<int>(controller->SecondsPassed()))
                                                                 : _noInternetString);
        co_yield Wait::NextFrame();
    }
}

void VipDailyRewardShopModule::GetReward() {
    const auto controller = Controller();
    // Guards the claim, as ClaimRewards itself does not check: with the flag down a press has no
    // effect.
    if (!controller || !controller->RewardAvailable()) return;
    GameUI::ClickFeedback();
    ClaimResources();
}

void VipDailyRewardShopModule::ClaimResources() {
    // Crediting comes before the effects, so the gift is saved even if no card is active or no
    // player exists, and SetupButtons sees the cleared flag.
    Controller()->ClaimRewards();
    for (const auto& card : rewards) {
        if (card->IsActive()) card->ResourceFly(false);
    }
    SetupButtons();
    GibsDrop();
}

// Throws pieces from three units above the player without adding resources, as the claim has
// already credited them. Up to ten tokens drop: a gift of 4 shows 4, one of 25 shows 10.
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
    Shop::Modules::OpenVipOfferPopUp();
}

void VipDailyRewardShopModule::OnDeactivated() {
    // The countdown touches the module's labels and buttons, so it must not run on after the
    // module hides. The next Setup subscribes again and restarts it if needed.
    _timerProcess.Kill();
    EventManager::Events.OnVIPBought.RemoveOwner(this);
    ShopModule::OnDeactivated();
}
