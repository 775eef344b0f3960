/*
 * Ties each setting of the developer profile to a name, so that the profile can be filled from
 * stored data. The values are then read through DebugManager::Profile(). Most of the texts replace
 * a remote table when they are not empty.
 */
#include "debug/debug_data.h"

#include "debug/debug_save.h"
#include "engine/data/fields.h"
#include "shell/levels/level_record.h"
#include "travel/environment/environment_data.h"

REGISTER_ASSET(DebugData);

// The names are strings apart from the members, so renaming a member leaves its name here as it
// was.
void DebugData::Describe(Fields& fields) {
    fields("fastForwardTimeScale", fastForwardTimeScale);
    // Entries may be null; DebugManager::Validate skips those.
    fields("debugSaves", debugSaves);
    // In debug mode the panel overwrites this flag when it starts, from a stored preference, so
    // the value read here holds only until then.
    fields("useLocalTime", useLocalTime);
    fields("generateNewID", generateNewID);
    fields("showAggroRange", showAggroRange);
    fields("showInteractionRange", showInteractionRange);
    fields("showAttackRange", showAttackRange);
    fields("showGroundCheck", showGroundCheck);
    fields("showSpawnPoint", showSpawnPoint);
    fields("logUpdatedAchievement", logUpdatedAchievement);
    fields("logCompletedAchievement", logCompletedAchievement);
    fields("logClaimedAchievement", logClaimedAchievement);
    // May be unset: ForcedLevelId then returns nothing and no level is forced.
    fields.Optional("levelRecord", levelRecord);
    fields("remoteLevelJSON", remoteLevelJSON);
    // One of the texts that ProfileText hands out. Left empty, it lets the remote table through.
    fields("manualLevelJSON", manualLevelJSON);
    fields("randomLevelJSON", randomLevelJSON);
    fields("portalOverrideJSON", portalOverrideJSON);
    fields.Optional("environment", environment);
    fields("environmentSequenceJSON", environmentSequenceJSON);
    fields("constructionRequirementsJSON", constructionRequirementsJSON);
    fields("levelResourcesJSON", levelResourcesJSON);
    fields("refineriesJSON", refineriesJSON);
    fields("disabledEnemyGangsJson", disabledEnemyGangsJson);
    fields("pawnsDataJson", pawnsDataJson);
    fields("pawnLootDropsJSON", pawnLootDropsJSON);
    fields("toolStatsJSON", toolStatsJSON);
    fields("armorStatsJSON", armorStatsJSON);
    fields("dailyRewardsJSON", dailyRewardsJSON);
    fields("availableQuestsJSON", availableQuestsJSON);
    fields("offlineResourcesJSON", offlineResourcesJSON);
    fields("challengeRemoteDataJSON", challengeRemoteDataJSON);
    fields("dailyActivitiesRemoteDataJSON", dailyActivitiesRemoteDataJSON);
    fields("dailyActivitiyStampCardsRemoteDataJSON", dailyActivitiyStampCardsRemoteDataJSON);
    fields("prestigeSkillRemoteDataJSON", prestigeSkillRemoteDataJSON);
    fields("shopModulesJSON", shopModulesJSON);
    fields("shopCategoriesJSON", shopCategoriesJSON);
    fields("dailyPuzzleRewardsJson", dailyPuzzleRewardsJson);
    fields("dailyPuzzleBookRewardsJson", dailyPuzzleBookRewardsJson);
    fields("disabledDiscountsJSON", disabledDiscountsJSON);
    fields("remoteAchievementsJSON", remoteAchievementsJSON);
    fields("remoteRecepiesJSON", remoteRecepiesJSON);
    fields("remoteLimitedRefineryLevelCatalogsJSON", remoteLimitedRefineryLevelCatalogsJSON);
    fields("remoteSingleResourceOfferMultipliersJSON", remoteSingleResourceOfferMultipliersJSON);
    fields("remoteOffersJSON", remoteOffersJSON);
    fields("remoteUITypesJSON", remoteUITypesJSON);
}
