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
    // 4.0.1: "na" (no advertisements) is set where "ve", the VIP epoch, is.
    if (SavedBefore("4.0.1") && _vipEpoch > 0) _noAds = true;
    // 4.0.2: "de", the daily offer's epoch, starts again at -1 (none yet).
    if (SavedBefore("4.0.2")) _dailyOfferEpoch = -1;
    // 5.0.0: the refinery upgrades of "ru" are dropped for the new upgrade tables.
    if (SavedBefore("5.0.0")) ClearRefineryUpgrades();
    // 6.0.0: the tickets move from "i" to "i2"; "i" is written as 0 from then on.
    if (SavedBefore("6.0.0")) MigrateTickets();
    // 6.0.1: "wn" and "lv" are reset: no news counts as shown and no version as seen.
    if (SavedBefore("6.0.1")) {
        _whatsNewShowed = false;
        _lastVersion = "v0.0.0";
    }
    // 6.0.3: "vs" and "va" come from "ve": a membership that has run out is "Default", a running one
    // without "va" is "Long" with 1.
    if (SavedBefore("6.0.3")) MigrateVipStatus();
    // 6.3.1: "sb", the VIP apology bonus, counts as claimed.
    if (SavedBefore("6.3.1")) _vipSorryBonusClaimed = true;
    // 6.3.2: levels are kept by save id: "u" and "a" (old indexes) become "un" and "an".
    if (SavedBefore("6.3.2")) MigrateLevelIndexes();
    // 6.3.3: the return point "rp" names a save id in place of an old index, and the cut-scene variants of the first
    // level in "un" become the first level.
    if (SavedBefore("6.3.3")) {
        MigrateReturnPoint();
        if (!ReplaceUnlockedWithFirstLevel(LEVEL1_CUTSCENE_KEY)) ReplaceUnlockedWithFirstLevel(LEVEL1_CUTSCENE_ALT_KEY);
    }
    // 6.3.4: the redesigned first level of Zori in "un" becomes the first level.
    if (SavedBefore("6.3.4")) ReplaceUnlockedWithFirstLevel(LEVEL1_ZORI_REDESIGN_KEY);
    // 6.3.5: the same for the previous level, "bn".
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
