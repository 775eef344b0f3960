/*
 * Takes copies of templates from a pool, places them at spawn points and books their return for
 * the end of their lifetime. Initialize collects the construction sites above the spawner and sets
 * the first delay; from then on OnUpdate spawns whenever SpawnAvailable holds. Each spawn also
 * passes through ScheduleNext, which either sets the next cooldown or disables the spawner, so
 * looping decides whether another one follows.
 */
#include "world/spawning/object_spawner.h"

#include <algorithm>

#include "audio_input/object_sounds/trigger_sound_holder.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "foundation/processes/routine_ext.h"
#include "shell/levels/level_manager.h"
#include "shell/pools/pool_manager.h"
#include "world/carryables/movable_object.h"
#include "world/carryables/physics_object.h"
#include "world/construction/construction.h"
#include "world/level/level.h"

REGISTER_COMPONENT(ObjectSpawner);

namespace {

// The parent is set before the pose, so that the change of parent cannot disturb the place taken
// from the point.
void Place(SceneObject& copy, Ref<Transform> parent, const Transform& point) {
    copy.GetTransform()->SetParent(parent);
    copy.GetTransform()->SetPose(point.Position(), point.Rotation());
}

// Initialises what a fresh copy carries. A root element that is the movable object itself, or its
// physics object, is left out of the first call, since both get their own calls below and would
// otherwise be initialised twice. The physics object goes before the movable object.
void InitializeElements(const SceneObject& copy) {
    const Ref<Level> level = LevelManager::CurrentLevel;
    const Ref<MovableObject> movable = copy.GetComponentInChildren<MovableObject>();
    const Ref<LevelElement> root = copy.GetComponent<LevelElement>();
    const bool partOfMovable = movable && (root == movable || root == movable->GetPhysicsObject());
    if (root && !partOfMovable) root->Initialize(level);
    if (!movable) return;
    movable->GetPhysicsObject()->Initialize(level);
    movable->Initialize(level);
}

}  // namespace

void ObjectSpawner::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("looping", looping);
    fields("randomizeSpawnPoints", randomizeSpawnPoints);
    fields("spawnAtAllPositions", spawnAtAllPositions);
    fields("spawnObjects", spawnObjects);
    fields("spawnPoints", spawnPoints);
    fields("delay", delay);
    fields("cooldown", cooldown);
    fields("initializeOnSpawn", initializeOnSpawn);
    fields("objectLifetime", objectLifetime);
    fields.Optional("spawnParent", spawnParent);
    fields.Optional("sound", sound);
    fields.Method("SpawnObjectRemotely", &ObjectSpawner::SpawnObjectRemotely);
    fields.Method("SpawnObjectsRemotely", &ObjectSpawner::SpawnObjectsRemotely);
    fields.Method("SetAvailabilityCooldown", &ObjectSpawner::SetAvailabilityCooldown);
    fields.Method("Disable", &ObjectSpawner::Disable);
}

void ObjectSpawner::Initialize(Ref<Level> level, Action<> onInitialized) {
    SetLevel(level);
    _constructions = GetComponentsInParents<Construction>(true);
    for (const Ref<Construction>& site : _constructions)
        site->onCompleted.Add(this, &ObjectSpawner::CheckConstructions);
    // Sites may already be complete, in which case their event cannot be relied on, so the state
    // is read once here.
    CheckConstructions();
    SetAvailabilityCooldown(delay.GetRandom());

    // With nothing to spawn, the spawner leaves the level and never reaches the base
    // initialisation.
    if (spawnObjects.empty()) {
        Disable();
    } else {
        LevelElement::Initialize(level, onInitialized);
    }
}

void ObjectSpawner::OnActivated() {
    // Switching the spawner on again draws a new delay. Before initialisation this is skipped,
    // because Initialize draws its own.
    if (Initialized()) SetAvailabilityCooldown(delay.GetRandom());
    LevelElement::OnActivated();
}

void ObjectSpawner::Disable() {
    if (GetLevel()) GetLevel()->RemoveLevelElement(this);
    SetEnabled(false);
    SetActive(false);
    LevelElement::Teardown();
}

// Looks at all sites again after each completion. Without any site the test is true, so a
// free-standing spawner waits for its delay alone.
void ObjectSpawner::CheckConstructions() {
    _constructionsCompleted = std::ranges::all_of(_constructions, [](const auto& site) { return site->Completed(); });
}

void ObjectSpawner::SetAvailabilityCooldown(float seconds) {
    _spawnAvailableTime = Time::Now() + seconds;
}

bool ObjectSpawner::SpawnAvailable() const {
    return ActiveAndEnabled() && _constructionsCompleted && Initialized() && Time::Now() >= _spawnAvailableTime;
}

void ObjectSpawner::OnUpdate(float deltaTime, bool force) {
    if (!SpawnAvailable()) return;
    if (spawnAtAllPositions) {
        SpawnObjects(spawnParent);
    } else {
        SpawnObject(spawnParent);
    }
}

void ObjectSpawner::SpawnObjectRemotely() {
    // While looping is true, ScheduleNext sets a cooldown instead of disabling the spawner. With
    // looping false again afterwards, the next spawn from OnUpdate is the last.
    looping = true;
    SpawnObject(spawnParent);
    looping = false;
}

void ObjectSpawner::SpawnObjectsRemotely() {
    looping = true;
    SpawnObjects(spawnParent);
    looping = false;
}

void ObjectSpawner::SpawnObject(Ref<Transform> parent) {
    const Template<SceneObject> original = GetSpawnObject();
    const Ref<SceneObject> copy = PoolManager::Spawn(original);
    const Ref<Transform> point = GetSpawnPoint();
    if (sound) sound->SpawnObjectSound(point->Position());

    Place(*copy, parent, *point);
    // A pooled copy may still have the speed of its previous life.
    if (const Ref<Rigidbody> body = copy->GetComponent<Rigidbody>()) body->SetVelocity(Vec3::ZERO);
    // For a spawner that does not loop this already disables it, so BeginLife must work on a
    // disabled spawner.
    ScheduleNext();
    BeginLife(original, copy);
}

void ObjectSpawner::SpawnObjects(Ref<Transform> parent) {
    // The count only sets how many copies are made; GetSpawnPoint chooses the place. Without spawn
    // points no copy is made, yet ScheduleNext still runs.
    for (std::size_t count = 0; count < spawnPoints.size(); ++count) {
        const Template<SceneObject> original = GetSpawnObject();
        const Ref<SceneObject> copy = PoolManager::Spawn(original);
        Place(*copy, parent, *GetSpawnPoint());
        BeginLife(original, copy);
    }
    ScheduleNext();
}

void ObjectSpawner::ScheduleNext() {
    if (looping) {
        SetAvailabilityCooldown(cooldown.GetRandom());
    } else {
        Disable();
    }
}

void ObjectSpawner::BeginLife(Template<SceneObject> original, Ref<SceneObject> copy) const {
    // The countdown is started on the level manager and captures only the template and the copy,
    // so it does not depend on the spawner staying enabled.
    RoutineExt::StartDelayed(LevelManager::I, {copy, [original, copy] { ReturnToPool(original, copy); }},
                             objectLifetime);
    if (initializeOnSpawn) InitializeElements(*copy);
}

void ObjectSpawner::ReturnToPool(Template<SceneObject> original, Ref<SceneObject> copy) {
    PoolManager::Return(original, copy);
}

Template<SceneObject> ObjectSpawner::GetSpawnObject() const {
    return spawnObjects.empty() ? nullptr : spawnObjects[Random::Index(spawnObjects.size())];
}

Ref<Transform> ObjectSpawner::GetSpawnPoint() {
    if (spawnPoints.empty()) return GetTransform();

    Ref<Transform> point;
    if (randomizeSpawnPoints) {
        // Points are drawn from a bag that is refilled when empty. With A, B and C, the draws
        // could be B, A, C and then, from a full bag, C again: a repeat is possible only across a
        // refill.
        if (_availableSpawnPoints.empty()) _availableSpawnPoints = spawnPoints;
        const auto drawn = _availableSpawnPoints.begin() + Random::Index(_availableSpawnPoints.size());
        // Copied before the erase, which invalidates the iterator.
        point = *drawn;
        _availableSpawnPoints.erase(drawn);
    } else {
        // With three points the counter gives 0, 1, 2, 0 and so on, and it carries over from one
        // spawn to the next.
        point = spawnPoints[_currentSpawnPoint++ % spawnPoints.size()];
    }
    // An empty entry in the list stands for the spawner's own place.
    return point ? point : GetTransform();
}
