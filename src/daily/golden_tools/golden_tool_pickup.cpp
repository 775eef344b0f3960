/*
 * Collecting this pickup unlocks golden tools in the save if they were still locked, and queues
 * the golden-tool popup unless the current inventory already has them activated.
 */
#include "daily/golden_tools/golden_tool_pickup.h"

#include "characters/inventory/player_inventory.h"
#include "engine/data/fields.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/publisher/remotes.h"
#include "ui/core/game_ui.h"
#include "ui/popups/pop_up_manager.h"

REGISTER_COMPONENT(GoldenToolPickup, DailyPickup);

bool GoldenToolPickup::FeatureEnabled() const {
    return Remotes::Config().goldenToolsEnabled != 0;
}

void GoldenToolPickup::Collect() {
    _collected = true;
    GameSave& game = *SaveManager::I->Game();
    // A later pickup skips this block. The event is raised last, so listeners find the unlock
    // already set in the save.
    if (!game.GoldenToolsUnlocked()) {
        game.SetGoldenToolsUnlocked(true);
        game.Save(true);
        EventManager::Events.OnGoldenToolsUnlocked.Raise();
    }
    MarkTaken();
    const Ref<PlayerInventory> inventory = PlayerInventory::Current();
    // Having no current inventory counts as not activated, so the popup is still queued.
    if (!inventory || !inventory->GoldenToolsActivated()) {
        GameUI::I->popPopUpManager->AddPopUpToSequence(PopUpType::GoldenTools, 0.1f);
    }
}
