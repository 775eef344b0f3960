/*
 * Runs the daily bonus popup from opening to claim. Open fills the slots through Prepare when
 * needed, pauses the game and shrinks the cards to nothing; RewardsFlyOut then moves them into
 * place one after another and shows the buttons last. Both buttons end in ClaimReward, which
 * grants at once through OfflineResourceManager and leaves ShowClaimed to play the result and
 * close. _initialized tells whether the slots have been filled since the last claim, and _targets
 * keeps one resting position per slot. Since the game is paused, the waits here use unscaled time.
 */
#include "daily/bonus/daily_bonus_pop_up.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "audio_input/sound/sound_manager.h"
#include "characters/inventory/player_inventory.h"
#include "characters/player/player.h"
#include "daily/bonus/offline_bonus_pop_up.h"
#include "daily/bonus/offline_resource_manager.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/time_parser.h"
#include "online/notifications/notification.h"
#include "online/notifications/notification_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/publisher/analytics.h"
#include "platform/texts/texts.h"
#include "purchases/tickets/ticket_spend.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/ad_config.h"
#include "shell/publisher/remotes.h"
#include "ui/breadcrumbs/breadcrumb_manager.h"
#include "ui/core/game_ui.h"
#include "world/level/level.h"

REGISTER_COMPONENT(DailyBonusPopUp, PopUp);

namespace {

constexpr char DAILY_CLAIM_DOT[] = "SimpleMap.DailyClaim";
constexpr float TOOL_LABEL_DELAY = 0.15f;  ///< Unscaled seconds.
constexpr float SLOT_POP_INTERVAL = 0.1f;
constexpr float LINE_SHOW_TIME = 0.2f;
constexpr float CLOSE_DELAY = 0.5f;
constexpr float FREE_CLOSE_DELAY = 0.15f;
constexpr float BURST_HEIGHT = 3;

std::string ToolDurationText(int seconds) {
    return Format("<sprite=\"ClockYellowOverlay\" index=0> {0}<br>{1}", TimeParser::MinutesText(seconds),
                  Localize("minutes"));
}

}  // namespace

void DailyBonusPopUp::Describe(Fields& fields) {
    PopUp::Describe(fields);
    fields("buttons", buttons);
    fields("watchAdLabel", watchAdLabel);
    fields("ticketLabel", ticketLabel);
    fields("toolDurationLabel", toolDurationLabel);
    fields("toolAdDurationLabel", toolAdDurationLabel);
    fields("resourceMultiplierLabel", resourceMultiplierLabel);
    fields("buttonAppearDelay", buttonAppearDelay);
    fields("cardFlyDuration", cardFlyDuration);
    fields("delayBetweenCards", delayBetweenCards);
    fields("rewards", rewards);
    fields("appearCurve", appearCurve);
    fields("flyCurve", flyCurve);
    fields.Method("RewardsFlyOut", &DailyBonusPopUp::RewardsFlyOut);
    fields.Method("ClaimButton", &DailyBonusPopUp::ClaimButton);
    fields.Method("WatchAdButton", &DailyBonusPopUp::WatchAdButton);
}

void DailyBonusPopUp::Initialize(Ref<PopUpManager> popUpManager) {
    PopUp::Initialize(popUpManager);
    _manager = OfflineResourceManager::I;
}

// Fills labels and slots from the remote config and the manager's set. Each label is set in the
// callback of its sprite asset, since the text names that asset in a tag.
void DailyBonusPopUp::Prepare() {
    _initialized = true;
    AssetManager::LoadSpriteAsset(
        "SpriteAssets/UI/TinyAxeOverlay.asset",
        {this, [this](Asset<SpriteAsset>) {
             toolAdDurationLabel->SetText(
                 "<sprite=\"TinyAxeOverlay\" index=0>" +
                 TimeParser::MinutesText(Remotes::Config().combinedOfflineRewardToolAdSeconds));
         }});
    AssetManager::LoadSpriteAsset(
        "SpriteAssets/UI/ClockYellowOverlay.asset",
        {this, [this](Asset<SpriteAsset>) {
             toolDurationLabel->SetText(ToolDurationText(Remotes::Config().combinedOfflineRewardToolTimeSeconds));
         }});
    AssetManager::LoadSpriteAsset(
        "SpriteAssets/UI/TinyCrateOverlay.asset",
        {this, [this](Asset<SpriteAsset>) {
             resourceMultiplierLabel->SetText(Format("<sprite=\"TinyCrateOverlay\" index=0> x{0:0}",
                                                     Remotes::Config().combinedOfflineRewardResourcesAdMultiplier));
         }});
    const auto& set = _manager->CurrentDailyBonusResource();
    const std::size_t lines = set ? set->resourcesInfo.size() : 0;
    _targets.clear();
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        const Ref<OfflineResourceItem>& item = rewards[index];
        // Recorded for hidden slots too, so that _targets and rewards share the same index. It
        // must be read before FlyOut moves the card.
        _targets.push_back(item->Card()->LocalPosition());
        item->GetObject()->SetActive(index < lines);
        if (index >= lines) continue;
        // Copied, because the data may arrive after this loop has ended.
        const ResourceInfo line = set->resourcesInfo[index];
        AssetManager::Assets().LoadResourceData(line.resourceType, {item, [item, line](Asset<ResourceData> data) {
                                                                        if (data) item->Setup(data, line.amount);
                                                                    }});
    }
}

// The buttons are hidden before the popup appears, and FlyOut shows them again. SetButtonsEnabled
// undoes the lock that the last ClaimReward left.
void DailyBonusPopUp::Open(bool onTop, int orderInLayer) {
    if (!_initialized) Prepare();
    buttons->SetActive(false);
    GameManager::I->Pause();
    PopUp::Open(onTop, orderInLayer);
    SetButtonsEnabled(true);
    RefreshTickets();
    const int tickets = SaveManager::I->Game()->RewardTickets();
    if (_ticketsAvailable) {
        Platform::Analytics().TrackEvent("rewarded_for_tickets_offered", AdConfig::AD_REWARDED_DAILY_BONUS_MULTIPLIER,
                                         std::to_string(tickets));
    } else {
        Remotes::TrackRewardedOffer(AdConfig::AD_REWARDED_DAILY_BONUS_MULTIPLIER);
    }
    // A scale of 0 hides the cards until FlyOut grows them. Their slots stay active, which is how
    // FlyOut tells filled slots from empty ones.
    for (const Ref<OfflineResourceItem>& item : rewards) item->Card()->SetLocalScale(Vector3(0));
}

// Stores the choice between ticket and advertisement as well as showing it. WatchAdButton acts on
// the stored value, so the button does what its label says.
void DailyBonusPopUp::RefreshTickets() {
    _ticketsAvailable = SaveManager::I->Game()->RewardTickets() > 0;
    watchAdLabel->SetActive(!_ticketsAvailable);
    ticketLabel->SetActive(_ticketsAvailable);
}

void DailyBonusPopUp::RewardsFlyOut() {
    if (Opened()) _flyOut.Run(FlyOut());
}

// Moves one card at a time: the next starts after the previous has landed and delayBetweenCards
// has passed. With the default 0.3 s flight and 0.1 s gap, the second card starts about 0.4 s
// after the first.
Routine DailyBonusPopUp::FlyOut() {
    for (std::size_t index = 0; index < rewards.size() && index < _targets.size(); ++index) {
        const Ref<OfflineResourceItem> item = rewards[index];
        if (!item->GetObject()->IsActive()) continue;
        const Ref<Transform> card = item->Card();
        const Vector3 target = _targets[index];
        // From the middle of the row, which is the slot's own position taken away.
        const Vector3 origin = -item->GetTransform()->LocalPosition();
        const float start = Time::Unscaled();
        co_yield Wait::Until([=, this] {
            // A duration of 0 or less gives t = 1 at once and avoids dividing by it. After 0.15 s
            // of a 0.3 s flight t is 0.5, the midpoint on a linear flyCurve; the cap at 1 makes
            // the last run use the curves' end values.
            const float t = cardFlyDuration > 0 ? std::min((Time::Unscaled() - start) / cardFlyDuration, 1.0f) : 1;
            card->SetLocalPosition(origin + (target - origin) * flyCurve.Evaluate(t));
            card->SetLocalScale(Vector3(appearCurve.Evaluate(t)));
            return t >= 1;
        });
        co_yield Wait::UnscaledSeconds(delayBetweenCards);
    }
    co_yield Wait::UnscaledSeconds(buttonAppearDelay);
    buttons->SetActive(true);
}

void DailyBonusPopUp::ClaimButton() {
    if (!ButtonsEnabled()) return;
    GameUI::ClickFeedback(SoundManager::ButtonType::Default, true);
    ClaimReward(false);
}

// With a ticket the claim runs inside grantFirst and no advertisement is requested; otherwise it
// waits for the callback of ShowRewarded.
void DailyBonusPopUp::WatchAdButton() {
    if (!ButtonsEnabled()) return;
    if (_ticketsAvailable) {
        Tickets::SpendInPlaceOfAd(1, "Daily bonus AD", AdConfig::AD_REWARDED_DAILY_BONUS_MULTIPLIER,
                                  {.grantFirst = [this] {
                                      ClaimReward(true);
                                      return true;
                                  }});
        return;
    }
    Remotes::ShowRewarded(AdConfig::AD_REWARDED_DAILY_BONUS_MULTIPLIER, {this, [this] { ClaimReward(true); }});
}

// Both buttons grant through here. The buttons are locked first, so a second press during the show
// stops at the ButtonsEnabled checks.
void DailyBonusPopUp::ClaimReward(bool forAd) {
    SetButtonsEnabled(false);
    const RemoteGameConfig& config = Remotes::Config();
    const int toolSeconds =
        forAd ? config.combinedOfflineRewardToolAdSeconds : config.combinedOfflineRewardToolTimeSeconds;
    // Without a current inventory the golden tools are skipped, but the resources are still
    // claimed.
    if (const auto inventory = PlayerInventory::Current()) {
        inventory->EnableGoldenTools(static_cast<float>(toolSeconds), true);
    }
    _manager->ClaimDailyBonusRewards(forAd);
    buttons->SetActive(false);
    // Makes the next Open run Prepare, which puts back the free tool time and the unmultiplied
    // amounts that ShowClaimed overwrites.
    _initialized = false;
    if (Notifications::NotificationManager::I) {
        Notifications::NotificationManager::I->Schedule(
            Notifications::NotificationBuilder::CreateGoldenToolsNotification());
    }
    _claim.Run(ShowClaimed(forAd));
}

Routine DailyBonusPopUp::ShowClaimed(bool forAd) {
    // A copy, since the routine and its steps use the set across several waits.
    const auto set = _manager->CurrentDailyBonusResource();
    const std::size_t lines = set ? set->resourcesInfo.size() : 0;
    // What the claim shows, by unscaled seconds after it: with an advertisement the longer golden-tool time and each
    // card's multiplied amount, then the close.
    std::vector<std::pair<float, std::function<void()>>> steps;
    if (forAd) {
        steps.emplace_back(TOOL_LABEL_DELAY, [this] {
            toolDurationLabel->SetText(ToolDurationText(Remotes::Config().combinedOfflineRewardToolAdSeconds));
        });
        const float factor = Remotes::Config().combinedOfflineRewardResourcesAdMultiplier;
        for (std::size_t index = 0; index < lines && index < rewards.size(); ++index) {
            // Slot 0 changes at 0.1 s, slot 1 at 0.2 s. The grant used MultipliedAmount with the
            // same factor, so the card shows the amount that was added.
            steps.emplace_back((index + 1) * SLOT_POP_INTERVAL, [this, set, index, factor] {
                rewards[index]->SetAmount(
                    OfflineResourceManager::MultipliedAmount(set->resourcesInfo[index].amount, factor));
                rewards[index]->Pop();
            });
        }
    }
    // This entry has no action; it only holds the popup open. Three lines with an advertisement
    // give 3 * 0.2 + 0.5 = 1.1 s, a free claim 0.15 s.
    steps.emplace_back(forAd ? lines * LINE_SHOW_TIME + CLOSE_DELAY : FREE_CLOSE_DELAY, nullptr);
    // The tool label is added first but due at 0.15 s, between the first two cards, so the steps
    // are sorted. The loop then waits only the difference: 0.1 s, then another 0.05 s.
    std::ranges::stable_sort(steps, {}, &std::pair<float, std::function<void()>>::first);
    float waited = 0;
    for (const auto& [at, step] : steps) {
        if (at > waited) co_yield Wait::UnscaledSeconds(at - waited);
        waited = std::max(waited, at);
        if (step) step();
    }
    const Ref<Player> player = LevelManager::CurrentLevel ? LevelManager::CurrentLevel->GetPlayer() : nullptr;
    if (player && set) {
        RewardOptions options;
        options.position = player->GetTransform()->Position() + Vector3(0, BURST_HEIGHT, 0);
        options.direction = GetTransform()->Up();
        player->Reward(set->resourcesInfo, options);
    }
    Close();
}

// _claim is left running, because ShowClaimed itself calls Close and would be killed from inside.
void DailyBonusPopUp::StopRoutines() {
    _flyOut.Kill();
}

// Does nothing unless the popup is open, so a popup already closed does not unpause the game or
// lower the breadcrumb again.
void DailyBonusPopUp::Close() {
    if (!Opened()) return;
    StopRoutines();
    GameManager::I->Unpause();
    BreadcrumbManager::I->Decrement(DAILY_CLAIM_DOT);
    PopUp::Close();
    EventManager::Events.OnDailyBonusPopUpClose.Raise();
}

void DailyBonusPopUp::OnDeactivated() {
    _flyOut.Kill();
    _claim.Kill();
    PopUp::OnDeactivated();
}
