/*
 * Adds up time frame by frame and asks the storage manager to save once the interval has passed.
 */
#include "online/remote/remote_auto_save.h"

#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "online/remote/remote_storage_manager.h"
#include "shell/game/game_manager.h"
#include "shell/publisher/remotes.h"

namespace Saves::Remote {

REGISTER_COMPONENT(RemoteAutoSave);

void RemoteAutoSave::Setup() {
    const float interval = Remotes::Config().cloudAutoSaveInterval;
    Frequency = interval > 0 ? interval : DEFAULT_FREQUENCY;
}

void RemoteAutoSave::OnFrame() {
    _timePassed += ::Time::Delta();
    const Ref<RemoteStorageManager>& manager = RemoteStorageManager::I;
    // A blocked frame returns without resetting the count, so after 400 blocked seconds with a
    // Frequency of 300 the first unblocked frame saves at once.
    if (!manager || !manager->Enabled || !GameManager::I || !GameManager::I->InternetIsOn() ||
        GameManager::I->Restarting() || _timePassed <= Frequency) {
        return;
    }
    manager->Save();
    _timePassed = 0;
}

}  // namespace Saves::Remote
