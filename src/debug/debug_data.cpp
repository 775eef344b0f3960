#include "debug/debug_data.h"

#include "engine/data/fields.h"
#include "shell/levels/level_record.h"

REGISTER_ASSET(DebugData);

void DebugData::Describe(Fields& fields) {
    fields.Optional("levelRecord", levelRecord);
    fields("fastForwardTimeScale", fastForwardTimeScale);
    fields("useLocalTime", useLocalTime);
    fields("generateNewID", generateNewID);
    fields("manualLevelJSON", manualLevelJSON);
    fields("constructionRequirementsJSON", constructionRequirementsJSON);
    fields("levelResourcesJSON", levelResourcesJSON);
    fields("refineriesJSON", refineriesJSON);
    fields("disabledEnemyGangsJson", disabledEnemyGangsJson);
    fields("pawnsDataJson", pawnsDataJson);
    fields("pawnLootDropsJSON", pawnLootDropsJSON);
    fields("toolStatsJSON", toolStatsJSON);
    fields("armorStatsJSON", armorStatsJSON);
    fields("dailyRewardsJSON", dailyRewardsJSON);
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
