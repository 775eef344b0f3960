/*
 * Sends the events of separate features: challenges, the home planet, objectives and quests.
 * Challenge, quest and objective timing events go straight to the platform service, while home
 * planet events and the current objective go through AnalyticsContext and are sent once the
 * player's state has been gathered. Details with several parts are packed into one JSON text,
 * which comes before the context. The classes keep no state here, so callers decide when and how
 * often an event is sent.
 */
#include "shell/analytics/feature_trackers.h"

#include "engine/core/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/quest_save.h"
#include "persistence/save_manager.h"
#include "shell/analytics/analytics_context.h"
#include "shell/analytics/json_text.h"
#include "shell/config/resource_info.h"
#include "shell/levels/level_manager.h"

namespace Analytics {
namespace {

// Builds the label shared by the start and end events of an objective: index 2, name "Dig" and
// planet "Mars" give "Planet_Mars_2_Dig". The order of the arguments differs from the order in the
// text.
std::string ObjectiveText(int index, const std::string& name, const std::string& planetKey) {
    return Format("Planet_{0}_{1}_{2}", planetKey, index, name);
}

}  // namespace

// Challenge events carry no player context, so they are sent at once and do not depend on the
// equipment look-ups.
void AnalyticsChallenges::TrackChallengeStarted(const std::string& challengeType, const std::string& levelName) {
    Platform::Analytics().TrackEvent("challenge_started", challengeType, levelName);
}

void AnalyticsChallenges::TrackChallengeCompleted(const std::string& challengeType, const std::string& levelName) {
    Platform::Analytics().TrackEvent("challenge_completed", challengeType, levelName);
}

void AnalyticsChallenges::TrackChallengeFailed(const std::string& challengeType, const std::string& levelName) {
    Platform::Analytics().TrackEvent("challenge_failed", challengeType, levelName);
}

void AnalyticsChallenges::TrackVIPRushed(const std::string& challengeType) {
    Platform::Analytics().TrackEvent("challenge_VIP_rushed", challengeType);
}

// The boost number comes first and the challenge type last, with a fixed 0 between them.
void AnalyticsChallenges::TrackBoost(const std::string& challengeType, int boostNumber) {
    Platform::Analytics().TrackEvent("challenge_boost_used", boostNumber, 0, challengeType);
}

void AnalyticsChallenges::TrackReviveOffered() {
    Platform::Analytics().TrackEvent("revive_offered");
}

void AnalyticsChallenges::TrackReviveTaken() {
    Platform::Analytics().TrackEvent("revive_taken");
}

// Callers pass a quest index counted from zero, and the event counts from one: index 0 is sent as
// 1.
void AnalyticsHomePlanet::TrackHomePlanetQuestStarted(int index, Text questName) {
    AnalyticsContext::TrackWithShortContext("home_quest_started", index + 1, questName);
}

// Shifts the index in the same way as the start event, so both report one quest under the same
// number.
void AnalyticsHomePlanet::TrackHomePlanetQuestCompleted(int index, Text questName) {
    AnalyticsContext::TrackWithShortContext("home_quest_completed", index + 1, 0, questName);
}

// Unlike the quest events, this sends the index unchanged.
void AnalyticsHomePlanet::TrackHomePlanetTutorialStep(int index, Text stepName) {
    AnalyticsContext::TrackWithShortContext("tutorial_step", index, stepName);
}

void AnalyticsHomePlanet::TrackHomePlanetUnlocked() {
    AnalyticsContext::TrackWithShortContext("home_planet_unlocked", "");
}

void AnalyticsHomePlanet::TrackPrestigeUpgrade(int prestigeLevel) {
    AnalyticsContext::TrackWithShortContext("prestige_upgrade", prestigeLevel, "");
}

void AnalyticsHomePlanet::TrackPrestigeReward(Text type, Text name, int amount) {
    // The amount is turned into text first, so it is added as a string, whereas the building
    // events below add their numbers as integers.
    AnalyticsContext::TrackWithShortContext(
        "prestige_reward_taken", JsonText().Add("type", type).Add("name", name).Add("amount", ToText(amount)).Text());
}

void AnalyticsHomePlanet::TrackHomePlanetBuild(int prestige, Text type, Text name, Text built) {
    AnalyticsContext::TrackWithShortContext("build",
                                            JsonText().Add("type", type).Add("name", name).Add("built", built).Text());
}

// Takes both the number of the upgrade and the level of the building; they are sent as separate
// members and need not be equal.
void AnalyticsHomePlanet::TrackHomePlanetBuildingUpgrade(Text type, Text name, int upgrade, Text upgradeType,
                                                         int level) {
    JsonText building;
    building.Add("type", type)
        .Add("name", name)
        .Add("upgrade_number", upgrade)
        .Add("type_of_upgrade", upgradeType)
        .Add("building_level", level);
    AnalyticsContext::TrackWithShortContext("upgrade", building.Text());
}

void AnalyticsHomePlanet::TrackHomePlanetBuildingSold(Text type, Text name, int level) {
    AnalyticsContext::TrackWithShortContext(
        "building_sold", JsonText().Add("type", type).Add("name", name).Add("building_level", level).Text());
}

// Adds one member for each entry in the order given, without merging entries of the same type. An
// empty list still sends the event, with no resources in its text.
void AnalyticsHomePlanet::TrackOfflineBonus(const std::vector<ResourceInfo>& resources) {
    JsonText income;
    for (const ResourceInfo& resource : resources) income.Add(EnumName(resource.resourceType), resource.amount);
    AnalyticsContext::TrackWithFullContext("offline_income", income.Text());
}

void AnalyticsObjectives::TrackCurrentObjective(int index) {
    // The milestone index and level id are read here, at the call, and travel as copies. The
    // context's own milestone is read on delivery and may have moved on by then.
    AnalyticsContext::TrackWithShortContext("current_objective", index, SaveManager::I->Game()->NextMilestoneIndex(),
                                            LevelManager::CurrentLevelId());
}

// Pass the same index, name and planet key here and to TrackObjectiveEndTime, as the label is all
// that links the two events.
void AnalyticsObjectives::TrackObectiveStartTime(int index, const std::string& name, const std::string& planetKey) {
    Platform::Analytics().TrackEvent("current_objective_started", ObjectiveText(index, name, planetKey));
}

void AnalyticsObjectives::TrackObjectiveEndTime(int index, const std::string& name, const std::string& planetKey) {
    Platform::Analytics().TrackEvent("current_objective_completed", ObjectiveText(index, name, planetKey));
}

// Sends one event for each current quest, whatever its status, so calling it again repeats them
// all. With no quests nothing is sent.
void AnalyticsQuest::TrackQuestStarted() {
    for (const auto& quest : SaveManager::I->Quests()->CurrentQuests()) {
        Platform::Analytics().TrackEvent("quest_started", quest->name);
    }
}

void AnalyticsQuest::TrackQuestCompleted(const std::string& questKey) {
    Platform::Analytics().TrackEvent("quest_completed", questKey);
}

// Reports the quests still open as a single comma-separated text. Call it before the quests are
// replaced, since it reads the current list.
void AnalyticsQuest::TrackQuestReroll() {
    using enum QuestSave::QuestStatus;
    std::vector<std::string> open;
    for (const auto& quest : SaveManager::I->Quests()->CurrentQuests()) {
        // Finished quests are skipped whether or not their reward was claimed: of A completed, B
        // and C open, the event carries "B,C". If none is open, it is still sent.
        if (quest->status != Completed && quest->status != Claimed) open.push_back(quest->name);
    }
    Platform::Analytics().TrackEvent("quest_reroll", Join(",", open));
}

void AnalyticsQuest::TrackQuestGrandPrizeReceived() {
    Platform::Analytics().TrackEvent("grand_prize_received");
}

void AnalyticsQuest::TrackQuestGrandPrizeBoosted() {
    Platform::Analytics().TrackEvent("grand_prize_boosted");
}

void AnalyticsQuest::TrackGrandPrizeBoostShown() {
    Platform::Analytics().TrackEvent("grand_prize_boost_shown");
}

}  // namespace Analytics
