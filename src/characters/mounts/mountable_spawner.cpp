/*
 * Spawns mounts from a pool, places them from the level save or at a spawn point, and replaces
 * them when the player respawns. `Initialize` restores saved mounts through the indexed
 * `SpawnMountable`; the overload without an index picks a new number, goes through the same path
 * and then records the result. Both share `_mountables`, keyed by save index, and the current
 * level must be set before either runs.
 */
#include "characters/mounts/mountable_spawner.h"

#include "characters/mounts/mountable.h"
#include "characters/mounts/mountable_data.h"
#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "foundation/utilities/collection_ext.h"
#include "persistence/records/game_save.h"
#include "persistence/records/level_save.h"
#include "persistence/save_manager.h"
#include "refining/refineries/refinery.h"
#include "refining/refineries/refinery_data.h"
#include "refining/refineries/refinery_type.h"
#include "shell/events/event_manager.h"
#include "shell/pools/pool_manager.h"
#include "world/level/level.h"

REGISTER_COMPONENT(MountableSpawner);

void MountableSpawner::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("elementIndex", elementIndex);
    fields.Optional("mountableData", mountableData);
    fields("closestMountableAllowed", closestMountableAllowed);
    fields.Optional("spawnPoints", spawnPoints);
    fields("onMountableSpawned", onMountableSpawned);
    fields("respawnOnPlayerRespawn", respawnOnPlayerRespawn);
    fields.Method("SpawnMountable", static_cast<void (MountableSpawner::*)()>(&MountableSpawner::SpawnMountable));
    fields.Method("Respawn", &MountableSpawner::Respawn);
}

void MountableSpawner::Initialize(Ref<Level> level, Action<> onInitialized) {
    if (!mountableData) {
        // The level's start-up waits for every registered element, so one that gives up takes itself out.
        level->RemoveLevelElement(this);
        GetObject()->SetActive(false);
        return;
    }
    SetLevel(level);
    const auto record = SaveManager::I->CurrentLevel()->GetMountableSpawnerSaveData(elementIndex);
    // Copied, so that spawning and killing below cannot disturb the list while it is being walked.
    const std::vector<int> saved = record->mountableIndexes;
    // Going backwards leaves the first saved index as the last one spawned. With 3 and 5 saved, 5
    // appears first and is killed when 3 is spawned.
    for (auto index = saved.rbegin(); index != saved.rend(); ++index) SpawnMountable(*index);
    LevelElement::Initialize(level, std::move(onInitialized));
    _refinery = GetRefinery();
    if (respawnOnPlayerRespawn) {
        // Removing first keeps a repeated `Initialize` from registering the handler twice, which
        // would respawn twice per event.
        EventManager::Events.OnPlayerRespawn.Remove(this, &MountableSpawner::Respawn);
        EventManager::Events.OnPlayerRespawn.Add(this, &MountableSpawner::Respawn);
    }
}

void MountableSpawner::Teardown() {
    EventManager::Events.OnPlayerRespawn.Remove(this, &MountableSpawner::Respawn);
    LevelElement::Teardown();
}

Ref<Mountable> MountableSpawner::SpawnMountable(int index) {
    if (_mountables.contains(index)) return nullptr;
    // The old mount goes before the new one is made, which keeps the spawner to a single mount.
    if (!_mountables.empty()) _mountables.begin()->second->Kill(true);

    const Ref<Mountable> mountable = PoolManager::Spawn(mountableData->mountableTemplate, 1, 1, 0, true);
    mountable->GetTransform()->SetParent(GetTransform());
    LevelSave& save = *SaveManager::I->CurrentLevel();
    const auto record = save.GetMountableSaveData(index);
    // A saved position within 0.00001 of the world origin counts as not yet saved, as for a new
    // index, and the mount then starts at a spawn point.
    if (SqrMagnitude(record->position) < 9.99999944e-11f) {
        const Ref<Transform> point = GetSpawnPoint();
        mountable->GetTransform()->SetPose(point->Position(), point->Rotation());
    } else {
        mountable->GetTransform()->SetPose(record->position, record->rotation);
    }
    mountable->SetData(mountableData);
    mountable->Initialize(GetLevel());
    mountable->Setup(this, index);
    // Registered before the event is raised, so listeners already find the mount in `Mountables`.
    _mountables[index] = mountable;
    RaiseGuarded(onMountableSpawned, "MountableSpawner's OnMountableSpawned");
    return mountable;
}

void MountableSpawner::SpawnMountable() {
    LevelSave& save = *SaveManager::I->CurrentLevel();
    // Numbers are taken across the whole level save, not per spawner: if the highest index is 4,
    // the new mount gets 5.
    const int index = save.GetHighestMountableIndex() + 1;
    const Ref<Mountable> mountable = SpawnMountable(index);
    if (!mountable) return;
    // Saved only after spawning, because the pose is known once a spawn point has been chosen.
    save.UpdateMountable(index, mountable->GetTransform()->Position(), mountable->GetTransform()->Rotation());
    save.AddMountableSpawnerMountable(elementIndex, index);
}

bool MountableSpawner::SpawnerAvailable() const {
    const Vector3 here = GetTransform()->Position();
    // Squared distances avoid a square root. With the limit at 5, a mount 4 away gives 16 < 25 and
    // blocks the spawner, while one exactly 5 away does not.
    const float closestSqr = closestMountableAllowed * closestMountableAllowed;
    for (const auto& [index, mountable] : _mountables) {
        if (mountable && SqrMagnitude(mountable->GetTransform()->Position() - here) < closestSqr) return false;
    }
    return true;
}

Ref<Transform> MountableSpawner::GetSpawnPoint() const {
    // The point set by a trigger zone wins over the listed ones; without either, the spawner's own
    // transform serves.
    if (respawnOnPlayerRespawn && _respawnPoint) return _respawnPoint;
    if (spawnPoints.empty()) return GetTransform();
    return spawnPoints[Random::Range(0, static_cast<int>(spawnPoints.size()))];
}

Ref<Refinery> MountableSpawner::GetRefinery() const {
    // A level may have only ship refineries, so both kinds are searched.
    const auto& cache = GetLevel()->RefineryCache();
    for (const RefineryType type : {RefineryType::Raft, RefineryType::Ship}) {
        const auto* refineries = cache.Find(type);
        if (!refineries) continue;
        for (const Ref<Refinery>& refinery : *refineries) {
            if (refinery && refinery->GetMountableSpawner() == this) return refinery;
        }
    }
    return nullptr;
}

void MountableSpawner::Respawn() {
    if (!_refinery) return;
    const auto& made = SaveManager::I->Game()->FreeRefineries();
    // Nothing comes back until the save lists this refinery's key.
    if (!CollectionExt::Contains(made, _refinery->Data()->key)) return;
    for (const auto& [index, mountable] : _mountables) {
        if (!mountable || mountable->GetPawn()) continue;
        // A reference of its own keeps the mount at hand even if killing it removes the map entry.
        // For the same reason the loop returns after the first replacement instead of advancing
        // over a changed map.
        const Ref<Mountable> free = mountable;
        free->Kill(true);
        SpawnMountable();
        return;
    }
}

void MountableSpawner::RemoveMountable(int index) {
    _mountables.erase(index);
}

// Reads the save rather than `_mountables`, so it also answers before the mounts are spawned;
// without a current level it is false.
bool MountableSpawner::HasSavedMountables() const {
    const auto& save = SaveManager::I->CurrentLevel();
    const auto record = save ? save->MountableSpawners().Find(elementIndex) : nullptr;
    return record && !record->mountableIndexes.empty();
}
