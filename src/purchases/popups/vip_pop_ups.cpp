/*
 * Writes VIP amounts with their icons and runs two reward popups. The daily popup grants its
 * tickets and resources as it opens, so its confirm button only drops pickups for show and closes.
 * The sorry bonus popup grants when the claim button is pressed, then flies ticket particles to
 * the ticket panel and closes at the end. In both, the saved balance changes before any effect
 * plays, and the effects never add to it.
 */
#include "purchases/popups/vip_pop_ups.h"

#include <algorithm>

#include "characters/player/player.h"
#include "characters/player/reward_options.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/math_ext.h"
#include "online/notifications/notification_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "purchases/offers/vip_data.h"
#include "purchases/store/shop_data.h"
#include "purchases/tickets/ticket_panel.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/resource_info.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/rewards/particle_settings.h"
#include "ui/screens/hud/gameplay_screen.h"
#include "ui/widgets/custom_button.h"

REGISTER_COMPONENT(VipDailyRewardPopUp);
REGISTER_COMPONENT(VIPSorryBonusPopUp);

namespace {

constexpr int SECONDS_IN_DAY = 86'400;
// Also the divisor for the tickets counted per particle, so it must stay above zero.
constexpr int PARTICLES = 15;
// The exact number of pickups for most resources, but only an upper limit for tokens.
constexpr int PICKUPS_EACH = 10;

const VipData& Vip() {
    return AssetManager::IAPShop().GetVipData();
}

std::string LevelAtlas(std::string_view kind) {
    return "SpriteAssets/LevelResources/" + std::string(kind) + ".asset";
}

std::string Tag(std::string_view kind) {
    return "<sprite=\"" + std::string(kind) + "\" index=0>";
}

}  // namespace

// Shows the bare number at once and adds the icon when its atlas has loaded, so the label is never
// left waiting for the load. The callback holds its own copies of amount and tag and tests the
// label again, since it may run after this call has returned.
void WriteVipAmount(Ref<Text> label, int amount, const std::string& atlas, const std::string& tag) {
    if (!label) return;
    label->SetText(std::to_string(amount));
    AssetManager::LoadSpriteAsset(atlas, Action<Asset<SpriteAsset>>::Unowned([label, amount, tag](const auto&) {
                                      if (label) label->SetText(std::to_string(amount) + tag);
                                  }));
}

void VipDailyRewardPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("ticketLabel", ticketLabel);
    fields("tokenLabel", tokenLabel);
    fields("steelLabel", steelLabel);
    fields("plankLabel", plankLabel);
    fields("puffinTreeLabel", puffinTreeLabel);
    fields("gradientCrystalLabel", gradientCrystalLabel);
    fields("firefliesLabel", firefliesLabel);
    fields("daysLeftLabel", daysLeftLabel);
    fields.Method("ConfirmButton", &VipDailyRewardPopUp::ConfirmButton);
}

// The gap goes between number and icon for tickets only; the daily popup passes one space. Labels
// left null in the set are skipped, so a caller may fill in just those it has.
void WriteVipAmounts(const VipData& vip, const VipAmountLabels& labels, const std::string& ticketGap) {
    WriteVipAmount(labels.ticket, vip.ticketAmount, "SpriteAssets/UI/Ticket.asset", ticketGap + Tag("Ticket"));
    WriteVipAmount(labels.token, vip.tokenAmount, LevelAtlas("Token"), Tag("Token"));
    WriteVipAmount(labels.steel, vip.steelAmount, LevelAtlas("Steel"), Tag("Steel"));
    WriteVipAmount(labels.plank, vip.plankAmount, LevelAtlas("Plank"), Tag("Plank"));
    WriteVipAmount(labels.puffinTree, vip.puffinTreeAmount, LevelAtlas("PuffinTree"), Tag("PuffinTree"));
    WriteVipAmount(labels.gradientCrystal, vip.gradientCrystalAmount, LevelAtlas("GradientCrystal"),
                   Tag("GradientCrystal"));
    WriteVipAmount(labels.fireflies, vip.firefliesAmount, LevelAtlas("Fireflies"), Tag("Fireflies"));
}

void VipDailyRewardPopUp::Initialize(Ref<PopUpManager> popUpManager) {
    WriteVipAmounts(Vip(),
                    {.token = tokenLabel,
                     .ticket = ticketLabel,
                     .steel = steelLabel,
                     .plank = plankLabel,
                     .puffinTree = puffinTreeLabel,
                     .gradientCrystal = gradientCrystalLabel,
                     .fireflies = firefliesLabel},
                    " ");
    RefreshDaysLeftLabel();
    PopUp::Initialize(popUpManager);
}

// Whole days are counted by truncation: 200,000 seconds left gives 2. With 50,000 left the
// division gives 0, and the label then says 1 while VIP is active and 0 otherwise. The time on
// load is used, so the figure does not move during the session.
void VipDailyRewardPopUp::RefreshDaysLeftLabel() {
    const GameSave& game = *SaveManager::I->Game();
    const std::int64_t left = std::int64_t{game.VipEpoch()} - GameManager::I->ServerEpochTimeOnLoad();
    const auto days = static_cast<int>(left / SECONDS_IN_DAY);
    daysLeftLabel->SetText(Localize("vipDaysLeft", days >= 1 ? days : game.VipActivated() ? 1 : 0));
}

// Opening is what grants the reward, and closing without confirming keeps it. Nothing here tests
// whether the reward is due, so the caller has to decide that first; the epoch stored below
// records when it was given.
void VipDailyRewardPopUp::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    GameSave& game = *SaveManager::I->Game();
    ResourceSave& resources = *SaveManager::I->Resources();
    game.SetVipDailyRewardEpoch(GameManager::I->ServerEpochTime());
    const VipData& vip = Vip();
    using Analytics::AnalyticsTracker;
    AnalyticsTracker::TrackHardIncome(vip.ticketAmount, "VIP Daily");
    // One list feeds both the analytics and the grant, so the reported amounts match those added.
    // Tickets are handled apart because they live in the game save.
    const std::vector<ResourceInfo> gifts{
        {ResourceType::Steel, vip.steelAmount},           {ResourceType::Plank, vip.plankAmount},
        {ResourceType::PuffinTree, vip.puffinTreeAmount}, {ResourceType::GradientCrystal, vip.gradientCrystalAmount},
        {ResourceType::Fireflies, vip.firefliesAmount},   {ResourceType::Token, vip.tokenAmount}};
    for (const ResourceInfo& gift : gifts) {
        AnalyticsTracker::TrackResourceMovement(gift.resourceType, gift.amount, "VipDailyReward");
    }
    game.AddTickets(vip.ticketAmount, false);
    for (const ResourceInfo& gift : gifts)
        resources.AddResource(gift.resourceType, gift.amount, {.save = true, .refresh = true});
    game.Save(true);
    resources.Save(true);
    // The reminder is optional: without a notification manager the reward is still granted and
    // saved.
    if (Notifications::NotificationManager::I) {
        Notifications::NotificationManager::I->Schedule(
            Notifications::NotificationBuilder::CreateVipResourcesNotification());
    }
}

void VipDailyRewardPopUp::ConfirmButton() {
    GibsDrop();
    Close();
}

void VipDailyRewardPopUp::Close() {
    // The HUD may be absent, in which case only the popup closes.
    if (const auto hud = GameUI::I->GetGameplayScreen()) hud->CheckDailyOffers();
    PopUp::Close();
}

// Throws pickups from a point three units above the player, along the player's own up direction.
// Without a player there is no drop, and ConfirmButton still closes the popup.
void VipDailyRewardPopUp::GibsDrop() {
    const Ref<Player> player = Player::Current();
    if (!player) return;
    const VipData& vip = Vip();
    const Vector3 up = player->GetTransform()->Up();
    player->Reward({{ResourceType::Steel, PICKUPS_EACH},
                    {ResourceType::Plank, PICKUPS_EACH},
                    {ResourceType::PuffinTree, PICKUPS_EACH},
                    {ResourceType::GradientCrystal, PICKUPS_EACH},
                    {ResourceType::Fireflies, PICKUPS_EACH},
                    {ResourceType::Token, std::min(vip.tokenAmount, PICKUPS_EACH)}},
                   {.addResources = false,
                    .position = player->GetTransform()->Position() + up * 3.0f,
                    .direction = GetTransform()->Up() * 10.0f});
}

void VIPSorryBonusPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("rewardIcon", rewardIcon);
    fields("claimButton", claimButton);
    fields("sprite", sprite);
    fields("description", description);
    fields("tokenAmount", tokenAmount);
    fields.Method("ClaimButton", &VIPSorryBonusPopUp::ClaimButton);
}

void VIPSorryBonusPopUp::Open(bool onTop, int orderInLayer) {
    PopUp::Open(onTop, orderInLayer);
    claimButton->Enable(false);
    // The two colour strings are passed as arguments for the localized text, so a translation can
    // place the highlight where its wording needs it.
    description->SetText(Localize("vipSorryBonusDescriptionLandscape", "<color=#F8B22F>", "</color>"));
    tokenAmount->SetText(MathExt::GetNumberWithSuffix(Remotes::Config().vipSorryTicketAmount));
}

// Tickets and the claimed flag go into the same save before the button animation starts. An
// interrupted animation therefore costs the player nothing.
void VIPSorryBonusPopUp::ClaimButton() {
    const int amount = Remotes::Config().vipSorryTicketAmount;
    GameSave& game = *SaveManager::I->Game();
    Analytics::AnalyticsTracker::TrackHardIncome(amount, "VIPSorryBonusPopUp");
    game.AddTickets(amount, true);
    game.SetVipSorryBonusClaimed(true);
    game.Save(true);
    claimButton->Disable(true, true, {this, &VIPSorryBonusPopUp::FlyTickets});
}

// Starts the panel at the balance without the bonus and lets the particles count it up. For 100
// tickets each particle adds 6, so 15 of them make 90; for 5 tickets the minimum of 1 makes 15.
// The counted figure is thus only approximate, and OnResourceAnimationEnded refreshes the panel
// afterwards.
void VIPSorryBonusPopUp::FlyTickets() {
    const int amount = Remotes::Config().vipSorryTicketAmount;
    const int each = std::max(amount / PARTICLES, 1);
    // The claim has already been added to the saved tickets, hence the subtraction. The lower
    // bound keeps the panel from starting below zero.
    _resourceAmountToShow = std::max(SaveManager::I->Game()->RewardTickets() - amount, 0);
    TicketPanel& panel = *GameUI::I->ticketPanel;
    panel.Show(true);
    panel.SetAmount(_resourceAmountToShow);
    const ParticleSettings settings(panel.ParticlePivot(), sprite);
    GameUI::I->SpawnParticleCircle(settings, PARTICLES, GameUI::I->InterfaceToCanvas(rewardIcon->Position()), 0.015f,
                                   {this, [this, each] { OnResourceAdd(each); }},
                                   {this, &VIPSorryBonusPopUp::OnResourceAnimationEnded});
}

// Changes only the displayed number; the saved tickets are left alone.
void VIPSorryBonusPopUp::OnResourceAdd(int addedValue) {
    _resourceAmountToShow += addedValue;
    GameUI::I->ticketPanel->SetAmount(_resourceAmountToShow);
}

void VIPSorryBonusPopUp::OnResourceAnimationEnded() {
    GameUI::I->ticketPanel->Refresh();
    Close();
}
