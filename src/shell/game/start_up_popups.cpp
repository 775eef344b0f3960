/*
 * Chooses the pop-ups that greet the player on entering a level, from the saves, the remote
 * configuration and flags that last as long as the process. CheckInitialPopups works down a fixed
 * order, in which the login and the daily rewards each end the pass, while PreMainMenuPopUps
 * queues the offline bonus on its own. Both stay silent during the home tutorial. They read the
 * main saves and open pop-ups through the interface, so the start-up calls them once both are
 * ready.
 */
#include "shell/game/start_up_popups.h"

#include <utility>

#include "characters/equipment/tool.h"
#include "characters/equipment/tool_data.h"
#include "characters/inventory/player_inventory.h"
#include "daily/bonus/offline_resource_manager.h"
#include "daily/calendar/daily_rewards_screen.h"
#include "engine/core/log.h"
#include "online/auth/auth_manager.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

namespace StartUpPopups {
namespace {

/// Constructions of the first level.
constexpr int SHOP_CONSTRUCTION = 637;
constexpr int CLOUD_LOGIN_CONSTRUCTION = 535;
constexpr int OFFLINE_BONUS_ORDER = 30;

/// Each is shown once in a process, however often the scene restarts.
bool versionPopUpShown = false;
bool dailyRewardOffered = false;

bool InHomeTutorial() {
    return LevelManager::CurrentLevelData()->Type() == LevelType::Home && SaveManager::I->Home()->IsTutorial();
}

// Null when the repository does not know the first level's id; Completed then answers false.
Shared<LevelSave> FirstLevelSave() {
    const auto level = AssetManager::Repositories().levelRepository->Get(LevelManager::I->GetFirstLevelId());
    return level ? SaveManager::I->LoadLevelSave(level->saveId, true) : nullptr;
}

bool Completed(const Shared<LevelSave>& level, int construction) {
    return level && level->ContainsConstruction(construction) &&
           level->GetConstructionSaveData(construction)->completed;
}

bool DailyRewardsDue() {
    return !dailyRewardOffered && DailyRewardsScreen::Available();
}

bool CarriesUpgradedTool() {
    const Ref<PlayerInventory> inventory = PlayerInventory::Current();
    // A slot may hold no tool; one of level 0 does not count as upgraded.
    const auto upgraded = [](const auto& entry) { return entry.second && entry.second->GetToolData()->level > 0; };
    return inventory && std::ranges::any_of(inventory->Tools(), upgraded);
}

bool DiscordInviteDue(const GameSave& game) {
    if (game.ShowedDiscordInvite() || game.GetSocialChecked(TypeOfSocial::Discord)) return false;
    const std::string& saveId = Remotes::Config().discordInviteLevel;
    // The id comes from the remote configuration, so its form is checked before it is used to load
    // a save. The invite is due once that level has a save.
    if (IsSafeSaveId(saveId)) return static_cast<bool>(SaveManager::I->LoadLevelSave(saveId, false));
    if (!saveId.empty()) Log::Error("discordInviteLevel is no save id: {}", saveId);
    return false;
}

}  // namespace

void CheckInitialPopups() {
    if (InHomeTutorial()) return;
    GameSave& game = *SaveManager::I->Game();

    // The configuration is tested first, so the flag is not used up while the pop-up is switched
    // off.
    if (Remotes::Config().showVersionPopUp == 1 && !std::exchange(versionPopUpShown, true)) {
        GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::VersionPopUp);
    }

    const Shared<LevelSave> firstLevel = FirstLevelSave();
    // Done before the early returns, so the shop opens up even when the login takes over the pass.
    if (Completed(firstLevel, SHOP_CONSTRUCTION)) game.SetCanShowShop(true);
    if (!game.ShowedCloudLogin() && Completed(firstLevel, CLOUD_LOGIN_CONSTRUCTION)) {
        if (!Authentication::AuthManager::Authenticated()) {
            GameUI::I->ShowLoginPopUp();
            return;
        }
    }

    if (DailyRewardsDue()) {
        // Set before showing, so the next start in this process passes on to the offers below,
        // which this return holds back.
        dailyRewardOffered = true;
        GameUI::I->ShowDailyRewards();
        return;
    }

    // From here on nothing returns, so several of these offers can be asked for in one pass.
    if (!game.ShowedNoAds() && CarriesUpgradedTool()) GameUI::I->ShowNoAds();
    if (DiscordInviteDue(game)) {
        GameUI::I->ShowDiscordInvite(false);
    }
    if (!game.ShowedRateUs() && CarriesUpgradedTool()) {
        GameUI::I->ShowRateUs();
    }
}

void PreMainMenuPopUps() {
    // Returning here while offline leaves GiveResources set, so the bonus waits for a later level
    // entry with server time.
    if (InHomeTutorial() || GameManager::I->ServerEpochTime() <= 0) return;
    if (!std::exchange(OfflineResourceManager::GiveResources, false)) return;
    GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::OfflineBonus, PopUpManager::DEFAULT_DELAY, {},
                                                   OFFLINE_BONUS_ORDER);
}

}  // namespace StartUpPopups
