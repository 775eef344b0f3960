#pragma once

#include <vector>

#include "foundation/utilities/range.h"
#include "world/level/level_element.h"

class Construction;
class TriggerSoundHolder;

/// Places pooled copies of templates, once or again and again, as soon as the sites that it stands on are built. Each
/// copy goes back to its pool after a fixed lifetime.
class ObjectSpawner : public LevelElement, public IUpdate {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnUpdate(float deltaTime, bool force) override;

    bool SpawnAvailable() const;
    virtual void SpawnObject(Ref<Transform> parent);
    /// One copy for each spawn point.
    void SpawnObjects(Ref<Transform> parent);
    /// Both spawn at once and keep the spawner on, but leave it no longer looping.
    void SpawnObjectRemotely();
    void SpawnObjectsRemotely();
    void SetAvailabilityCooldown(float seconds);
    /// Switches the spawner off for good.
    void Disable();

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;

    Ref<Transform> GetSpawnPoint();
    Template<SceneObject> GetSpawnObject() const;
    static void ReturnToPool(Template<SceneObject> original, Ref<SceneObject> copy);

    bool looping = false;
    bool randomizeSpawnPoints = false;  ///< Each point once before any repeats; otherwise they take turns.
    bool spawnAtAllPositions = false;
    Ref<Transform> spawnParent;
    std::vector<Template<SceneObject>> spawnObjects;
    std::vector<Ref<Transform>> spawnPoints;
    Ref<TriggerSoundHolder> sound;
    RangeF delay;  ///< Seconds before the first spawn.
    RangeF cooldown;
    bool initializeOnSpawn = false;
    float objectLifetime = 5;  ///< Seconds of game time.

private:
    void CheckConstructions();
    void BeginLife(Template<SceneObject> original, Ref<SceneObject> copy) const;
    void ScheduleNext();

    float _spawnAvailableTime = 0;  ///< Game time.
    bool _constructionsCompleted = false;
    std::vector<Ref<Construction>> _constructions;
    std::size_t _currentSpawnPoint = 0;
    std::vector<Ref<Transform>> _availableSpawnPoints;
};
