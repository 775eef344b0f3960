/*
 * Holds the token of each keyed routine so that it can be stopped by its key.
 */
#include "foundation/clock/routine_manager.h"

#include <stdexcept>

#include "engine/data/type_registry.h"

namespace Vornack::Clockwork {

REGISTER_COMPONENT(RoutineManager);

void RoutineManager::Run(const std::string& id, Routine routine) {
    if (!_routines.emplace(id, StartRoutine(std::move(routine))).second) {
        throw std::invalid_argument("A routine with the key " + id + " already exists");
    }
}

void RoutineManager::Kill(const std::string& id) {
    // The entry is taken out before the stop, so the key is already free by then. An unknown key
    // does nothing.
    if (auto entry = _routines.extract(id)) entry.mapped().Stop();
}

}  // namespace Vornack::Clockwork
