/*
 * Reads the saves to tell whether a construction counts as built, and shows the HUD's map button.
 */
#include "travel/maps/map_activation.h"

#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "travel/maps/level_map_button.h"
#include "ui/core/game_ui.h"
#include "ui/screens/hud/gameplay_screen.h"

bool ActivationConstructionBuilt(const std::string& levelKey, int elementIndex, bool needUnlockedLevel) {
    if (levelKey.empty()) return false;
    const auto entity = AssetManager::Repositories().levelRepository->Get(levelKey);
    if (!entity) return false;
    const bool unlocked = SaveManager::I->Game()->LevelUnlocked(entity->saveId);
    if (needUnlockedLevel && !unlocked) return false;
    // Here an unlocked level settles it without loading the level's save; a locked one goes on to
    // the records.
    if (!needUnlockedLevel && unlocked) return true;
    const Shared<LevelSave> save = SaveManager::I->LoadLevelSave(entity->saveId, false);
    // No save or no records counts as not built, so the rule for a missing record below must not
    // be reached.
    if (!save || save->Constructions().empty()) return false;
    const auto record = save->Constructions().Find(elementIndex);
    // With records for elements 3 and 5, asking for 4 gives true, while asking for 3 gives that
    // record's `completed`.
    return record ? record->completed : true;
}

void ShowHudMapButton() {
    // Without maps the button stays hidden, whatever the map's state.
    if (!GameUI::I || Remotes::Config().simpleMapEnabled == 0) return;
    const Ref<GameplayScreen> hud = GameUI::I->GetGameplayScreen();
    if (hud && hud->GetLevelMapButton()) hud->GetLevelMapButton()->GetObject()->SetActive(true);
}
