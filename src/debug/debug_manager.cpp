/*
 * Connects the developer profile and the developer panel to the rest of the game. A hook object is
 * installed during static initialization and answers the game's questions by asking DebugManager.
 * The manager supplies the profile, decides from the build and the remote configuration whether
 * debug mode is on, and loads the panel's scene on request. Without a manager the profile comes
 * from a process-wide default, so the questions can still be answered.
 */
#include "debug/debug_manager.h"

#include "debug/debug_panel.h"
#include "debug/debug_save.h"
#include "engine/core/immortal.h"
#include "engine/data/fields.h"
#include "engine/scene/scenes.h"
#include "foundation/utilities/developer_hook.h"
#include "platform/runtime/runtime_endpoint.h"
#include "platform/settings.h"
#include "shell/levels/level_record.h"
#include "shell/publisher/remotes.h"

REGISTER_COMPONENT(DebugManager);

namespace {

/// The developer tools behind the game's developer hook.
class DebugTools : public DeveloperHook {
public:
    bool DebugMode() const override { return DebugManager::DebugMode(); }
    bool Present() const override { return DebugManager::I != nullptr; }
    bool ShouldUseLocalTime() const override { return DebugManager::ShouldUseLocalTime(); }
    // Returns a reference to one of two texts, not a copy. With "[]" in the profile the result is
    // "[]" whatever the remote text holds; with an empty profile text it is `remoteText` itself,
    // which must outlive the use of the result.
    const std::string& TableText(DeveloperTable table, const std::string& remoteText) const override {
        return DebugData::Override(ProfileText(table), remoteText);
    }
    bool GenerateNewIdentity() const override { return DebugManager::Profile().generateNewID; }
    std::optional<std::string> ForcedLevelId() const override {
        const Asset<LevelRecord>& forced = DebugManager::Profile().levelRecord;
        if (!forced) return std::nullopt;
        return forced->id;
    }
    // Needs a manager, as it uses the instance unchecked; Present() tells whether there is one.
    void StartPanel() override { DebugManager::I->Initialize(); }
    bool PanelAvailable() const override { return DebugPanel::I != nullptr; }
    void OpenPanel() override {
        if (DebugPanel::I) DebugPanel::I->OpenPanel();
    }

private:
    static const std::string& ProfileText(DeveloperTable table) {
        const DebugData& profile = DebugManager::Profile();
        switch (table) {
            case DeveloperTable::ManualLevels: return profile.manualLevelJSON;
            case DeveloperTable::ConstructionRequirements: return profile.constructionRequirementsJSON;
            case DeveloperTable::DisabledEnemyGangs: return profile.disabledEnemyGangsJson;
            case DeveloperTable::Pawns: return profile.pawnsDataJson;
            case DeveloperTable::PawnLootDrops: return profile.pawnLootDropsJSON;
            case DeveloperTable::LevelResources: return profile.levelResourcesJSON;
            case DeveloperTable::Refineries: return profile.refineriesJSON;
            case DeveloperTable::ToolStats: return profile.toolStatsJSON;
            case DeveloperTable::ArmorStats: return profile.armorStatsJSON;
            case DeveloperTable::ShopModules: return profile.shopModulesJSON;
            case DeveloperTable::ShopCategories: return profile.shopCategoriesJSON;
            case DeveloperTable::Challenges: return profile.challengeRemoteDataJSON;
            case DeveloperTable::DailyRewards: return profile.dailyRewardsJSON;
            case DeveloperTable::OfflineResources: return profile.offlineResourcesJSON;
            case DeveloperTable::DailyActivities: return profile.dailyActivitiesRemoteDataJSON;
            case DeveloperTable::DailyActivityStampCards: return profile.dailyActivitiyStampCardsRemoteDataJSON;
            case DeveloperTable::DailyPuzzleRewards: return profile.dailyPuzzleRewardsJson;
            case DeveloperTable::DailyPuzzleBookRewards: return profile.dailyPuzzleBookRewardsJson;
            case DeveloperTable::PrestigeSkills: return profile.prestigeSkillRemoteDataJSON;
            case DeveloperTable::DisabledDiscounts: return profile.disabledDiscountsJSON;
            case DeveloperTable::Achievements: return profile.remoteAchievementsJSON;
            case DeveloperTable::Recipes: return profile.remoteRecepiesJSON;
            case DeveloperTable::LimitedRefineryLevelCatalogs: return profile.remoteLimitedRefineryLevelCatalogsJSON;
            case DeveloperTable::SingleResourceOfferMultipliers:
                return profile.remoteSingleResourceOfferMultipliersJSON;
            case DeveloperTable::Offers: return profile.remoteOffersJSON;
            case DeveloperTable::UITypes: return profile.remoteUITypesJSON;
        }
        // Static, because the caller gets a reference that must outlive this call. Being empty, it
        // makes Override fall back to the remote text for a table without a case above.
        static const std::string none;
        return none;
    }
};

// Initializing this constant runs the lambda, which is what installs the hook. The tools object is
// static so that it lives on after the lambda has returned.
const bool INSTALLED = [] {
    static DebugTools tools;
    DeveloperHook::Install(tools);
    return true;
}();

}  // namespace

void DebugManager::Describe(Fields& fields) {
    fields("debugProfile", debugProfile);
}

DebugData& DebugManager::Profile() {
    return I ? *I->debugProfile : ProcessWide<DebugData>();
}

bool DebugManager::DebugMode() {
    return Platform::Settings().developmentBuild || Remotes::Config().debugPanelEnabled == 1;
}

// Debug mode gates both switches: with it on, either one is enough; with it off, the profile's
// flag has no effect.
bool DebugManager::ShouldUseLocalTime() {
    return DebugMode() && (Remotes::Config().useLocalTime == 1 || Profile().useLocalTime);
}

void DebugManager::Validate(std::vector<std::string>& problems) {
    if (!debugProfile) return;
    for (const Asset<DebugSave>& save : debugProfile->debugSaves) {
        if (!save) continue;
        // The prefix tells these entries apart from other problems in the same list, which is
        // added to and not cleared.
        for (std::string& problem : save->Problems()) problems.push_back("debug save " + problem);
    }
}

void DebugManager::Initialize() {
    constexpr char PANEL_SCENE[] = "DebugPanel";
    if (DebugMode() && Platform::Runtime().Reachable() && !DebugPanel::I) {
        Scenes::Load(PANEL_SCENE, Scenes::Mode::Additive);
    }
}
