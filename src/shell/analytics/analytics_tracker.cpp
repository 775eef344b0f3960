#include "shell/analytics/analytics_tracker.h"

#include "characters/config/pawn_data.h"
#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/labels/pawn_ui.h"
#include "characters/player/player.h"
#include "engine/core/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/item_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/season_event_save.h"
#include "persistence/save_manager.h"
#include "progression/objectives/objective_manager.h"
#include "shell/analytics/analytics_context.h"
#include "shell/analytics/json_text.h"
#include "shell/analytics/milestone_manager.h"
#include "shell/config/asset_data.h"
#include "shell/levels/level_manager.h"

namespace Analytics {
namespace {

using Platform::AnalyticsDictionary;

Platform::AnalyticsService& Service() {
    return Platform::Analytics();
}

// The callback may run some frames later, so it must own what it uses. Text is a reference type,
// but capturing it by value copies the string itself, which is why the senders below may outlive
// the caller's argument.
template <class Function>
void WithShortContext(Function send) {
    AnalyticsContext::ShortContext(AnalyticsContext::TextCallback::Unowned(std::move(send)));
}

template <class Function>
void WithDictionary(Function send) {
    AnalyticsContext::ShortContextDictionary(Action<const AnalyticsDictionary&>::Unowned(std::move(send)));
}

/// With what is still queued.
int Balance(ResourceType type) {
    return SaveManager::I->Resources()->GetResourceAmount(type);
}

/// Without what is still queued.
int StoredAmount(ResourceType type) {
    const auto resource = SaveManager::I->Resources()->Resources().Find(type);
    // A resource without a record counts as zero.
    return resource ? resource->amount : 0;
}

int Tickets() {
    return SaveManager::I->Game()->RewardTickets();
}

bool Owns(ToolType type) {
    return !SaveManager::I->Items()->GetUnlockedTools(type).empty();
}

bool Owns(ArmorType type) {
    return !SaveManager::I->Items()->GetUnlockedArmor(type).empty();
}

// Both callers test ownership before coming here, at the moment of the call. The count, however,
// is taken when the context arrives: 2 tools and 1 armour piece give 3, and an item unlocked in
// the meantime is included.
void TrackFirstOfType(const std::string& name, Platform::ItemSource source) {
    WithDictionary([=](const AnalyticsDictionary& context) {
        const ItemSave& items = *SaveManager::I->Items();
        const auto owned = static_cast<int>(items.UnlockedTools().size() + items.UnlockedArmors().size());
        Service().TrackItem(name, owned, source, context);
    });
}

std::string MilestoneName() {
    if (!MilestoneManager::I) return {};
    const std::vector<std::string>& names = MilestoneManager::I->TrackersName();
    // Besides having no name to give, an empty list would make the upper bound below -1, and
    // std::clamp is undefined when the upper bound lies under the lower one.
    if (names.empty()) return {};
    // Keeps the index inside the list: with 4 names, an index of 6 gives the last name and -1
    // gives the first.
    return names[std::clamp(SaveManager::I->Game()->NextMilestoneIndex(), 0, static_cast<int>(names.size()) - 1)];
}

// Gives an empty text when there is no manager or no active objective, so the resource movement
// can still be sent.
std::string QuestName() {
    const auto manager = ObjectiveManager::I;
    return manager && manager->HasActiveObjective() ? manager->CurrentObjectiveData().customDescriptionKey
                                                    : std::string();
}

}  // namespace

void AnalyticsTracker::TrackItem(Text name, ToolType type, Source source) {
    if (!Owns(type)) TrackFirstOfType(name, source);
}

void AnalyticsTracker::TrackItem(Text name, ArmorType type, Source source) {
    if (!Owns(type)) TrackFirstOfType(name, source);
}

// Makes no ownership test and sends 0 where the first-of-type events send the number of items
// owned.
void AnalyticsTracker::TrackItem(Text name, Source source) {
    WithDictionary([=](const AnalyticsDictionary& context) { Service().TrackItem(name, 0, source, context); });
}

void AnalyticsTracker::TrackItemLoss(Text name, bool forAd) {
    WithDictionary([=](const AnalyticsDictionary& context) {
        // Matters only when forAd is set: with 0 tickets the loss is reported as Advertisement,
        // with 1 or more as HardCurrency. The balance is read when the context arrives, not at the
        // call.
        const Source paid = Tickets() < 1 ? Source::Advertisement : Source::HardCurrency;
        Service().TrackItemLoss(name, 0, forAd ? paid : Source::Free, context);
    });
}

void AnalyticsTracker::TrackToolUpgrade(const Asset<ToolData>& tool) {
    if (Owns(tool->type)) AnalyticsContext::TrackWithShortContext("tool_upgrade", tool->level, EnumName(tool->type));
}

// Armour goes out under the same event as tools, with its Name() in the place where a tool sends
// the name of its type.
void AnalyticsTracker::TrackArmorUpgrade(const Asset<ArmorData>& armor) {
    if (Owns(armor->type)) AnalyticsContext::TrackWithShortContext("tool_upgrade", armor->level, armor->Name());
}

// Chooses the form of the event by attack type. A melee death names the killer and its level, and
// is not sent at all without a killer. Other deaths ignore the killer and carry no level: Kraken
// and Shark go by their own names, everything else as "World".
void AnalyticsTracker::TrackDeath(Ref<Pawn> killer, AttackType attackType) {
    if (attackType == AttackType::Melee) {
        if (killer)
            AnalyticsContext::TrackWithShortContext("death", killer->UI()->PawnLevel(), killer->PawnData()->Name());
        return;
    }
    const bool seaCreature = attackType == AttackType::Kraken || attackType == AttackType::Shark;
    AnalyticsContext::TrackWithShortContext("death", seaCreature ? EnumName(attackType) : "World");
}

void AnalyticsTracker::TrackKill(Ref<Pawn> killer, int level, Text name) {
    if (killer.Is<Player>()) AnalyticsContext::TrackWithShortContext("kill", level, name);
}

// The route is built at once, so the planet titles are those known at the call; only the sending
// waits for the context.
void AnalyticsTracker::TrackTravel(Text travelToKey, Text travelFromKey) {
    const AssetData& catalogue = AssetManager::Assets();
    const std::string route = JsonText()
                                  .Add("depature_planet", catalogue.GetPlanetTitle(travelFromKey))
                                  .Add("arrival_planet", catalogue.GetPlanetTitle(travelToKey))
                                  .Text();
    // The counter moves on delivery, so a travel whose context is dropped uses up no number. The
    // first one sent carries 1.
    WithShortContext([route](Text context) { Service().TrackEvent("travel", ++travelAmount, route, context); });
}

void AnalyticsTracker::TrackFastTravelUsed(Text from, Text to) {
    Service().TrackEvent(
        "fast_travel_used",
        JsonText().Add("planet_key", LevelManager::CurrentLevelId()).Add("from", from).Add("to", to).Text());
}

void AnalyticsTracker::TrackLastPlanetKey() {
    Service().TrackEvent("last_unlocked_planet",
                         JsonText().Add("planet_key", LevelManager::I->GetLastUnlockedLevelId()).Text());
}

// Supplies the current balance as the start amount. Use the overload below when the caller knows a
// different one.
void AnalyticsTracker::TrackSoftIncome(int amount, Text place) {
    TrackSoftIncome(amount, Balance(SoftCurrency), place);
}

void AnalyticsTracker::TrackSoftIncome(int amount, int startAmount, Text place) {
    Service().TrackSoftIncome(amount, startAmount, place);
}

void AnalyticsTracker::TrackSoftOutcome(int amount, Text place) {
    // Accepts either sign: 50 and -50 both go out as 50. TrackSoftIncome by type relies on this,
    // as it passes negative amounts on unchanged.
    Service().TrackSoftOutcome(std::abs(amount), Balance(SoftCurrency), place);
}

// Routes a signed change to the matching income or outcome event. An amount of zero sends nothing,
// even for coins and tokens.
void AnalyticsTracker::TrackSoftIncome(ResourceType type, int amount, Text place) {
    if (type == ResourceType::Token) {
        if (amount > 0) TrackTokenIncome(amount, place);
        if (amount < 0) TrackTokenOutcome(amount, place);
    } else if (type == SoftCurrency) {
        if (amount > 0) TrackSoftIncome(amount, place);
        if (amount < 0) TrackSoftOutcome(amount, place);
    }
}

void AnalyticsTracker::TrackTokenIncome(int amount, Text place) {
    Service().TrackEvent("tokens_income", amount, Balance(ResourceType::Token), place);
}

void AnalyticsTracker::TrackTokenOutcome(int amount, Text place) {
    Service().TrackEvent("tokens_outcome", amount, Balance(ResourceType::Token), place);
}

// Expects a positive amount that has already left the balance, since adding it back restores the
// earlier figure: 30 spent with 70 remaining reports 100.
void AnalyticsTracker::TrackTokenConstruction(int amount, Text place) {
    Service().TrackEvent("tokens_outcome", amount, amount + Balance(ResourceType::Token), place);
}

// Like the token version, this needs the cost as a positive number; unlike TrackSoftOutcome it
// does not strip a sign.
void AnalyticsTracker::TrackSoftOutcomeConstruction(int amount, Text place) {
    Service().TrackSoftOutcome(amount, amount + Balance(SoftCurrency), place);
}

// Sends no event itself. The amount goes to the resource save under the place name "Mining".
void AnalyticsTracker::TrackSoftIncomeMining(int amount) {
    SaveManager::I->Resources()->GoldIncomeTracker(amount, "Mining");
}

void AnalyticsTracker::TrackHardIncome(int amount, Text place) {
    Service().TrackHardIncome(amount, Tickets(), place);
}

void AnalyticsTracker::TrackHardOutcome(int amount, Text place) {
    Service().TrackHardOutcome(amount, Tickets(), place);
}

void AnalyticsTracker::TrackRewardedADResources(int amount, int source, Text name) {
    Service().TrackEvent("ads_rewarded_ressourses_offer_was_taken", amount, source, name);
}

// Reports one signed change of a resource together with the player's current milestone and quest.
// The sign decides the direction, with zero counted as an outcome. It goes out at once, so the
// total, milestone and quest all belong to the moment of the call.
void AnalyticsTracker::TrackResourceMovement(ResourceType type, int amount, Text source, bool beforeChanges) {
    JsonText movement;
    movement.Add("movement", amount > 0 ? "income" : "outcome")
        .Add("resource", EnumName(type))
        .Add("class", type == SoftCurrency ? "soft_currency" : "resource")
        .Add("amount", amount)
        .Add("totalAmount", StoredAmount(type) - (beforeChanges ? amount : 0))
        .Add("source", source)
        .Add("milestone_name", MilestoneName())
        .Add("quest_name", QuestName());
    Service().TrackEvent("resource_movement", movement.Text());
}

void AnalyticsTracker::TrackLevelStarted(int level) {
    WithShortContext([=](Text context) { Service().TrackLevelStarted("", level, 0, "", 0, context); });
}

void AnalyticsTracker::TrackLevelCompleted(Text name, int level) {
    WithShortContext([=](Text context) { Service().TrackLevelCompleted(name, level, 0, "", 0, context); });
}

// Uses the full context, so the event also lists the stored resources that are not zero.
void AnalyticsTracker::TrackMissionCompleted(Text milestoneName) {
    AnalyticsContext::FullContext(AnalyticsContext::TextCallback::Unowned(
        [=](Text context) { Service().TrackTagEvent("mission_completed_state", milestoneName, 0, 0, "", context); }));
}

// Records the tile in the level save before sending, and numbers the event with that save's
// sequence. A current level must exist, as it is dereferenced unchecked.
void AnalyticsTracker::TrackChunkStarted(Text tileName) {
    LevelSave& level = *SaveManager::I->CurrentLevel();
    level.SetStartedChunk(tileName);
    Service().TrackChunkStarted(tileName, level.Sequence());
}

void AnalyticsTracker::TrackChunkCompleted() {
    Service().TrackChunkCompleted();
    // Raised only after the completion is sent, so the sequence belongs to the finished chunk
    // until then and the next TrackChunkStarted reads the new one.
    SaveManager::I->CurrentLevel()->IncreaseSequence();
}

void AnalyticsTracker::TrackChunkUnlocked(Text tileName) {
    Service().TrackEvent("chunk_unlocked", tileName);
}

void AnalyticsTracker::TrackAppStart() {
    AnalyticsContext::TrackWithFullContext("app_start_context", "");
}

// Goes out at once without the player context; the three values come straight from the game save.
void AnalyticsTracker::TrackVipStatus() {
    const GameSave& game = *SaveManager::I->Game();
    JsonText status;
    status.Add("vip_bought_amount", game.VipAmount())
        .Add("vip_type", game.VipStatus())
        .Add("vip_active", ToText(game.VipActivated()));
    Service().TrackEvent("vip_status", status.Text());
}

void AnalyticsTracker::TrackShopOpened() {
    AnalyticsContext::TrackWithShortContext("shop_open");
}

void AnalyticsTracker::TrackShopClosed() {
    // The analytics service counts both under one name.
    AnalyticsContext::TrackWithShortContext("shop_open");
}

void AnalyticsTracker::TrackShopCategoryView(Text categoryId) {
    AnalyticsContext::TrackWithShortContext("shop_category_view", categoryId);
}

void AnalyticsTracker::TrackOfferSeen(Text offerId) {
    AnalyticsContext::TrackWithShortContext("shop_offer_seen", offerId);
}

void AnalyticsTracker::TrackOfferBought(Text offerId) {
    AnalyticsContext::TrackWithShortContext("shop_offer_bought", offerId);
}

void AnalyticsTracker::TrackShopAdWatched(Text shopModuleId) {
    AnalyticsContext::TrackWithShortContext("shop_ad_watched", shopModuleId);
}

void AnalyticsTracker::TrackShopTicketsSpend(Text shopModuleId) {
    AnalyticsContext::TrackWithShortContext("shop_tickets_spend", shopModuleId);
}

void AnalyticsTracker::TrackSkinChanged(Text skinName) {
    AnalyticsContext::TrackWithShortContext("skin_change", skinName);
}

void AnalyticsTracker::OnScreenOrientationChanged(Text orientation) {
    AnalyticsContext::TrackWithShortContext("screen_orientation_change", orientation);
}

void AnalyticsTracker::ScreenOrientationOnStart(Text orientation) {
    AnalyticsContext::TrackWithShortContext("screen_orientation_on_start", orientation);
}

void AnalyticsTracker::TrackSkinBought(Text skinName, ResourceType type, int amount) {
    // The skin, resource and amount travel as one JSON text, followed by the short context as a
    // separate parameter.
    AnalyticsContext::TrackWithShortContext(
        "skin_bought",
        JsonText().Add("skinName", skinName).Add("resource_name", EnumName(type)).Add("amount", amount).Text());
}

void AnalyticsTracker::TrackScreenOpened(GameScreenType type) {
    Service().TrackEvent("screen_opened", EnumName(type));
}

void AnalyticsTracker::TrackPopUpOpen(PopUpType type) {
    Service().TrackEvent("popup_open", EnumName(type));
}

void AnalyticsTracker::TrackCutsceneSkip(Text cutsceneKey) {
    Service().TrackEvent("cutscene_skip", cutsceneKey);
}

void AnalyticsTracker::TrackMapScreenOpen() {
    Service().TrackEvent("open_map_screen");
}

void AnalyticsTracker::TrackAchievementTabPressed() {
    Service().TrackEvent("achievement_tab_pressed");
}

void AnalyticsTracker::TrackPuzzlePieceGathered() {
    Service().TrackEvent("puzzle_piece_gathered");
}

void AnalyticsTracker::TrackPuzzleCompleted() {
    Service().TrackEvent("puzzle_completed");
}

void AnalyticsTracker::TrackPuzzleFailed() {
    Service().TrackEvent("puzzle_failed");
}

void AnalyticsTracker::TrackInterstisialAdEnded() {
    Service().TrackEvent("InterstisialAdEnded");
}

void AnalyticsTracker::TrackRewardedAdEnded() {
    Service().TrackEvent("RewardedAdEnded");
}

// Sends two figures for the event currency: the stored coins, without any still queued, and the
// progress held in the season event save.
void AnalyticsTracker::TrackSeasonEventLevelUp() {
    JsonText currency;
    currency.Add("resource", EnumName(ResourceType::EventCoin))
        .Add("current", StoredAmount(ResourceType::EventCoin))
        .Add("total", SaveManager::I->GetSeasonEventSave()->Progress());
    Service().TrackEvent("season_event_level_up", currency.Text());
}

void AnalyticsTracker::TrackSeasonEventShopItemPurchase(Text itemKey, SeasonEventRewardType type) {
    Service().TrackEvent("season_event_shop_item_purchased",
                         JsonText().Add("item_type", EnumName(type)).Add("item_key", itemKey).Text());
}

// Has to be called while the save still holds the activities: the event carries their progress as
// it stands at the call, and once the list is empty nothing is sent.
void AnalyticsTracker::TrackSeasonEventActivityProgress() {
    const auto& activities = SaveManager::I->GetSeasonEventSave()->ActivityProgress();
    if (activities.empty()) return;
    JsonText progress;
    // One member per activity, named by its key, so the set of members varies with the activities
    // in the save.
    for (const auto& activity : activities) progress.Add(activity->key, activity->progress);
    Service().TrackEvent("season_event_activities_reset", progress.Text());
}

void AnalyticsTracker::TrackSeasonEventTabSwitching(Text tabName) {
    Service().TrackEvent("season_event_tab_switching", JsonText().Add("switched_to", tabName).Text());
}

void AnalyticsTracker::TrackGameServerAccount(Text accountId) {
    Service().TrackEvent("game_server_account", accountId);
}

}  // namespace Analytics
