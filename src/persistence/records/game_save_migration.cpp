#include "engine/core/text.h"
#include "persistence/first_level_ids.h"
#include "persistence/level_save_ids.h"
#include "persistence/records/game_save.h"
#include "persistence/records/migration_report.h"
#include "persistence/stored_values.h"
#include "shell/assets/asset_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"

void GameSave::Migrate(std::string_view) {
    if (SavedBefore("4.0.1") && _vipEpoch > 0) _noAds = true;
    if (SavedBefore("4.0.2")) _dailyOfferEpoch = -1;
    if (SavedBefore("5.0.0")) ClearRefineryUpgrades();
    if (SavedBefore("6.0.0")) MigrateTickets();
    if (SavedBefore("6.0.1")) {
        _whatsNewShowed = false;
        _lastVersion = "v0.0.0";
    }
    if (SavedBefore("6.0.3")) MigrateVipStatus();
    if (SavedBefore("6.3.1")) _vipSorryBonusClaimed = true;
    if (SavedBefore("6.3.2")) MigrateLevelIndexes();
    if (SavedBefore("6.3.3")) {
        MigrateReturnPoint();
        if (!ReplaceUnlockedWithFirstLevel(LEVEL1_CUTSCENE_KEY)) ReplaceUnlockedWithFirstLevel(LEVEL1_CUTSCENE_ALT_KEY);
    }
    if (SavedBefore("6.3.4")) ReplaceUnlockedWithFirstLevel(LEVEL1_ZORI_REDESIGN_KEY);
    if (SavedBefore("6.3.5") && _previousLevelSaveId == LEVEL1_ZORI_REDESIGN_KEY) _previousLevelSaveId = LEVEL1_KEY;
}

void GameSave::MigrateTickets() {
    if (_rewardTickets < 1) _rewardTickets = _oldRewardTickets;
    ReportSaveMigration({"GameSave", Format("Version: {0} => 6.0.0", *SavedVersion()),
                         Format("CurrentValue: {0}", _oldRewardTickets), Format("NewValue: {0}", _rewardTickets)});
}

void GameSave::MigrateVipStatus() {
    if (GameManager::I->ServerEpochTimeOnLoad() >= _vipEpoch) {
        _vipStatus = "Default";
    } else if (_vipAmount == 0) {
        _vipAmount = 1;
        _vipStatus = "Long";
    }
}

void GameSave::MigrateLevelIndexes() {
    const auto& planetIndexes = AssetManager::I->PlanetIndexes();
    for (int position = 0; position < std::ssize(planetIndexes) && planetIndexes[position] < _oldUnlockIndex;
         ++position) {
        const std::string saveId = SaveIdOfLevel(LevelManager::I->GetManualLevelId(position));
        if (!saveId.empty()) UnlockLevel(saveId);
    }
    _currentLevelSaveId = SaveIdOfOldIndex(_oldLevelIndex);
}

void GameSave::MigrateReturnPoint() {
    const std::optional<int> index = ParseInt(_returnPointValue.levelId);
    if (!index) return;
    if (std::string saveId = SaveIdOfOldIndex(*index); !saveId.empty()) _returnPointValue.levelId = std::move(saveId);
}

bool GameSave::ReplaceUnlockedWithFirstLevel(const std::string& variantSaveId) {
    if (!RemoveFirst(_unlockedLevelSaveIds, variantSaveId)) return false;
    _unlockedLevelSaveIds.push_back(LEVEL1_KEY);
    return true;
}
