/*
 * Keeps one pool for each template and hands its copies out again instead of making new ones.
 * GetObject moves a copy from the inactive list to the active one, ReturnObject moves it back, and
 * Park changes its parent at the end of the frame. The pools and the holder share one process-wide
 * state, which is reset at shutdown. Initialize belongs before the first spawn, since the holder
 * is the parent of new copies and also runs Park.
 */
#include "shell/pools/pool_manager.h"

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "shell/pools/trash_manager.h"

namespace {

/// Seconds of game time for which an unused copy is kept.
constexpr float EXPIRY_SECONDS = 20;

struct PoolState {
    OrderedMap<Ref<SceneObject>, Shared<PoolManager::Pool>> pools;
    Ref<Transform> poolHolder;
};

PoolState& State() {
    return ProcessWide<PoolState>();
}

const FrameHook FORGET_POOLS(FramePhase::Shutdown, [] { State() = {}; });

}  // namespace

std::vector<Shared<PoolManager::Pool>> PoolManager::AllPools() {
    std::vector<Shared<Pool>> all;
    for (const auto& [original, pool] : State().pools) all.push_back(pool);
    return all;
}

void PoolManager::Pool::IncreasePoolSize(int amount) {
    for (int i = 0; i < amount; ++i) {
        const Ref<SceneObject> copy = Instantiate(_template, State().poolHolder);
        copy->SetActive(false);
        AddInactive(copy);
    }
}

void PoolManager::Pool::AddInactive(Ref<SceneObject> instance) {
    // A copy returned at game time 100 expires at 120; each return starts the time afresh.
    _inactiveObjects.push_back({instance, Time::Now() + EXPIRY_SECONDS});
}

Ref<SceneObject> PoolManager::Pool::GetObject(int sizeIncreaseStep, bool activate) {
    // Copies may have been destroyed while they lay here. Only the end of the list is cleared, up
    // to the first usable copy.
    while (!_inactiveObjects.empty()) {
        const Ref<SceneObject>& last = _inactiveObjects.back().instance;
        if (last && !last->AwaitingDestruction()) break;
        _inactiveObjects.pop_back();
    }
    // At least one copy is made even for a step of 0, so the back() below has an element.
    if (_inactiveObjects.empty()) IncreasePoolSize(std::max(sizeIncreaseStep, 1));

    const Ref<SceneObject> instance = _inactiveObjects.back().instance;
    _inactiveObjects.pop_back();
    // Cancels a pending Park, which would otherwise pull a copy handed out again in the same frame
    // back under the holder.
    _objectsBeingReturned.erase(instance);
    _activeObjects.push_back(instance);

    if (activate) instance->SetActive(true);
    if (const auto poolable = instance->GetComponent<IPoolable>()) poolable->OnSpawn();
    return instance;
}

void PoolManager::Pool::ReturnObject(Ref<SceneObject> instance) {
    // The erase doubles as the check: a foreign copy, or one returned twice, is not in the active
    // list.
    if (!instance || std::erase(_activeObjects, instance) == 0) return;
    _objectsBeingReturned.insert(instance);
    // The lists are settled before the callbacks below, so a nested return of the same copy does
    // nothing.
    AddInactive(instance);

    instance->SetActive(false);
    if (const auto poolable = instance->GetComponent<IPoolable>()) poolable->OnReturn();
    if (State().poolHolder) State().poolHolder->StartRoutine(Park(instance));
}

Routine PoolManager::Pool::Park(Ref<SceneObject> instance) {
    // Not at once: the old parent may be in the middle of being switched off or destroyed.
    co_yield Wait::EndOfFrame();
    if (_objectsBeingReturned.erase(instance) > 0 && instance) instance->GetTransform()->SetParent(State().poolHolder);
}

void PoolManager::Pool::ResetPool() {
    // Walks a copy of the list, since ReturnObject erases from the original. Going backwards keeps
    // the order of reuse: with A, B and C handed out, A is returned last and so is handed out
    // first again.
    const auto handedOut = _activeObjects;
    for (auto instance = handedOut.rbegin(); instance != handedOut.rend(); ++instance) ReturnObject(*instance);
}

void PoolManager::Pool::CleanPool(bool hard) {
    // Backwards, so that an erase does not shift the entries still to be visited. The count is
    // read anew each time: with five expired copies and a minimum of three, two go and three stay.
    for (int i = InactiveCount() - 1; i >= 0; --i) {
        const auto [instance, expiryTime] = _inactiveObjects[i];
        const bool surplus = InactiveCount() > _sizeMin && expiryTime < Time::Now();
        if (instance && !hard && !surplus) continue;
        _inactiveObjects.erase(_inactiveObjects.begin() + i);
        Destroy(instance);
    }

    if (hard) {
        // The list is emptied first, so a copy returned during its own destruction is no longer
        // found in it.
        for (const Ref<SceneObject>& instance : std::exchange(_activeObjects, {})) Destroy(instance);
    } else {
        std::erase_if(_activeObjects, [](const Ref<SceneObject>& instance) { return !instance; });
    }
}

void PoolManager::Initialize(Ref<Transform> poolTransform) {
    State().poolHolder = poolTransform;
}

// The sizes count only when the pool is made; for an existing pool they are ignored.
Shared<PoolManager::Pool> PoolManager::Validate(Ref<SceneEntity> original, int sizeInitial, int sizeMin) {
    if (auto pool = GetPool(original)) return pool;
    const auto pool = MakeShared<Pool>(original->GetObject(), sizeMin);
    State().pools[original->GetObject()] = pool;
    pool->IncreasePoolSize(sizeInitial);
    return pool;
}

Shared<PoolManager::Pool> PoolManager::GetPool(Ref<SceneEntity> original) {
    if (!original) return nullptr;
    const auto found = State().pools.find(original->GetObject());
    return found == State().pools.end() ? nullptr : found->second;
}

void PoolManager::Return(Ref<SceneEntity> original, Ref<SceneEntity> instance) {
    if (!original || !instance) return;
    if (const auto pool = GetPool(original)) return pool->ReturnObject(instance->GetObject());
    Log::Warning("Pool not found for prefab ({0})", original->Name());
    TrashManager::Trash(instance, true);
}

void PoolManager::ResetPool(Ref<SceneEntity> original) {
    if (const auto pool = GetPool(original)) pool->ResetPool();
}

void PoolManager::ResetPools() {
    // Rebuilds the map without the pools whose template has been destroyed.
    for (const auto& [original, pool] : std::exchange(State().pools, {})) {
        if (original) State().pools[original] = pool;
    }
    for (const auto& pool : AllPools()) pool->ResetPool();
}

void PoolManager::CleanPool(Ref<SceneEntity> original, bool hard) {
    if (const auto pool = GetPool(original)) pool->CleanPool(hard);
}

void PoolManager::CleanPools(bool hard) {
    for (const auto& pool : AllPools()) pool->CleanPool(hard);
    if (hard) State().pools = {};
}
