/*
 * Raises an event and turns a `std::exception` thrown by it into a log entry, so that the caller
 * carries on; without a current level the logged name is empty.
 */
#include "world/level/guarded_event.h"

#include "engine/core/log.h"
#include "shell/levels/level_manager.h"
#include "world/level/level.h"

void RaiseInLevel(const SceneEvent<>& event, std::string_view what, const SceneEntity& raiser) {
    try {
        event.Raise();
    } catch (const std::exception& error) {
        const Ref<Level> level = LevelManager::CurrentLevel;
        Log::Error("{} event is broken ({} - {}). Exception: {}", what, level ? level->Name() : "", raiser.Name(),
                   error.what());
    }
}
