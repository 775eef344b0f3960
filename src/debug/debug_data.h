#pragma once

#include <string>

#include <vector>

#include "engine/assets/asset.h"

class DebugSave;
class EnvironmentData;
class LevelRecord;

/// The developer profile. It holds in every build, whether or not debug mode is on; the shipped one changes nothing.
class DebugData : public AssetObject {
public:
    /// The text of a remotely configured table: the profile's unless that is empty.
    static const std::string& Override(const std::string& profileText, const std::string& remoteText) {
        return profileText.empty() ? remoteText : profileText;
    }

    void Describe(Fields& fields) override;

    float fastForwardTimeScale = 3;  ///< Times the normal speed.
    /// The stored saves that the panel lists and loads.
    std::vector<Asset<DebugSave>> debugSaves;
    bool useLocalTime = false;
    /// Signs in under a fresh identity instead of the device's.
    bool generateNewID = false;
    // Display switches of the level editor.
    bool showAggroRange = false;
    bool showInteractionRange = false;
    bool showAttackRange = false;
    bool showGroundCheck = false;
    bool showSpawnPoint = false;
    // Logging switches of the achievement tools.
    bool logUpdatedAchievement = true;
    bool logCompletedAchievement = true;
    bool logClaimedAchievement = true;
    /// When set, every level is this one.
    Asset<LevelRecord> levelRecord;

    // Inputs of the editing tools; the game does not read them.
    std::string remoteLevelJSON;
    std::string randomLevelJSON;
    std::string portalOverrideJSON;
    Asset<EnvironmentData> environment;
    std::string environmentSequenceJSON;
    std::string availableQuestsJSON;

    // Stand-ins for the tables of the remote configuration.
    std::string manualLevelJSON;
    std::string constructionRequirementsJSON;
    std::string levelResourcesJSON;
    std::string refineriesJSON;
    std::string disabledEnemyGangsJson;
    std::string pawnsDataJson;
    std::string pawnLootDropsJSON;
    std::string toolStatsJSON;
    std::string armorStatsJSON;
    std::string dailyRewardsJSON;
    std::string offlineResourcesJSON;
    std::string challengeRemoteDataJSON;
    std::string dailyActivitiesRemoteDataJSON;
    std::string dailyActivitiyStampCardsRemoteDataJSON;
    std::string prestigeSkillRemoteDataJSON;
    std::string shopModulesJSON;
    std::string shopCategoriesJSON;
    std::string dailyPuzzleRewardsJson;
    std::string dailyPuzzleBookRewardsJson;
    std::string disabledDiscountsJSON;
    std::string remoteAchievementsJSON;
    std::string remoteRecepiesJSON;
    std::string remoteLimitedRefineryLevelCatalogsJSON;
    std::string remoteSingleResourceOfferMultipliersJSON;
    std::string remoteOffersJSON;
    std::string remoteUITypesJSON;
};
