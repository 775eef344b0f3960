#pragma once

#include <unordered_set>
#include <vector>

#include "engine/scene/scene_object.h"

/// Lets a pooled object learn that it is handed out or taken back.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual void OnSpawn() = 0;
    virtual void OnReturn() = 0;
};

/// Reusable copies of templates. A template and its components name the same pool.
class PoolManager {
public:
    /// The copies of one template, reused last in, first out.
    class Pool : public Tracked {
    public:
        Pool(Ref<SceneObject> original, int sizeMin) : _template(original), _sizeMin(sizeMin) {}

        int ObjectCount() const { return static_cast<int>(_activeObjects.size() + _inactiveObjects.size()); }
        int InactiveCount() const { return static_cast<int>(_inactiveObjects.size()); }
        int SizeMin() const { return _sizeMin; }

        void IncreasePoolSize(int amount);
        Ref<SceneObject> GetObject(int sizeIncreaseStep, bool activate);
        /// Ignores what this pool has not handed out.
        void ReturnObject(Ref<SceneObject> instance);
        /// Takes back everything that was handed out.
        void ResetPool();
        /// A soft clean destroys expired copies beyond the minimum; a hard one all copies, handed out or not.
        void CleanPool(bool hard);

    private:
        struct InactiveObject {
            Ref<SceneObject> instance;
            float expiryTime;  ///< Game time.
        };

        void AddInactive(Ref<SceneObject> instance);
        Routine Park(Ref<SceneObject> instance);

        Ref<SceneObject> _template;
        int _sizeMin;
        std::vector<Ref<SceneObject>> _activeObjects;
        std::vector<InactiveObject> _inactiveObjects;
        /// Returned, but still under their old parent.
        std::unordered_set<Ref<SceneObject>> _objectsBeingReturned;
    };

    /// Copies are made and parked under this transform.
    static void Initialize(Ref<Transform> poolTransform);

    template <class T>
    static Ref<T> Spawn(const Ref<T>& original, int sizeInitial = 1, int sizeIncreaseStep = 1, int sizeMin = 0,
                        bool activate = true) {
        const Ref<SceneObject> instance =
            Validate(original, sizeInitial, sizeMin)->GetObject(sizeIncreaseStep, activate);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return instance;
        } else {
            return instance->GetComponent<T>();
        }
    }
    /// The template's pool, made and filled on first use.
    static Shared<Pool> Validate(Ref<SceneEntity> original, int sizeInitial, int sizeMin);
    /// An instance whose template has no pool goes to the trash.
    static void Return(Ref<SceneEntity> original, Ref<SceneEntity> instance);
    static Shared<Pool> GetPool(Ref<SceneEntity> original);
    /// A snapshot: returning or destroying a copy may make new pools.
    static std::vector<Shared<Pool>> AllPools();

    static void ResetPool(Ref<SceneEntity> original);
    static void ResetPools();
    static void CleanPool(Ref<SceneEntity> original, bool hard);
    /// A hard clean also forgets the pools.
    static void CleanPools(bool hard);
};
