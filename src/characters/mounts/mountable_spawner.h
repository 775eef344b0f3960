#pragma once

#include <map>
#include <vector>

#include "world/level/level_element.h"

class Mountable;
class MountableData;
class Refinery;

/// Makes the mounts of one kind at one place: it numbers them, brings the saved ones back at their places, keeps at
/// most one, and can bring it back near the player after a respawn. A raft or ship refinery's refined event is wired
/// to `SpawnMountable`.
class MountableSpawner : public LevelElement, public ISavableElement {
public:
    static constexpr int MAX_MOUNTABLES = 1;

    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    int ElementIndex() const override { return elementIndex; }
    void SetElementIndex(int index) override { elementIndex = index; }

    /// The mount of a saved index; none when it lives already.
    Ref<Mountable> SpawnMountable(int index);
    /// A new mount with a new index, recorded in the save.
    void SpawnMountable();
    /// False while a mount stands closer than `closestMountableAllowed`.
    bool SpawnerAvailable() const;
    Ref<Transform> GetSpawnPoint() const;
    /// The raft refinery, else the ship refinery, whose refined event spawns for this spawner.
    Ref<Refinery> GetRefinery() const;
    /// Replaces the first mount without a rider, once the refinery's mount has been made.
    void Respawn();
    void RemoveMountable(int index);
    void SetRespawnPoint(Ref<Transform> point) { _respawnPoint = point; }
    bool RespawnOnPlayerRespawn() const { return respawnOnPlayerRespawn; }
    const std::map<int, Ref<Mountable>>& Mountables() const { return _mountables; }
    /// Whether the level save lists a mount of this spawner.
    bool HasSavedMountables() const;

    void Describe(Fields& fields) override;

private:
    void Teardown() override;

    int elementIndex = 0;
    Asset<MountableData> mountableData;
    float closestMountableAllowed = 5;
    std::vector<Ref<Transform>> spawnPoints;
    SceneEvent<> onMountableSpawned;
    bool respawnOnPlayerRespawn = false;

    std::map<int, Ref<Mountable>> _mountables;
    Ref<Transform> _respawnPoint;
    Ref<Refinery> _refinery;
};
