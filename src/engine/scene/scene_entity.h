#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/described.h"

class SceneEntity;
class SceneObject;
class Transform;

/// Tells whether an entity is of some class or interface.
using EntityTest = bool (*)(SceneEntity* entity);

template <class T>
bool IsEntity(SceneEntity* entity) {
    return dynamic_cast<T*>(entity) != nullptr;
}

template <class T>
Ref<T> EntityAs(SceneEntity* entity) {
    return ClassCast<T>(entity);
}

/// What scene objects and their components have in common: a component answers for the object that it is on.
class SceneEntity : public Described {
public:
    SceneEntity() = default;
    SceneEntity(const SceneEntity&) = delete;
    SceneEntity& operator=(const SceneEntity&) = delete;

    Ref<SceneObject> GetObject() const;
    Ref<Transform> GetTransform() const;
    const std::string& Name() const;

    /// The object's own flag.
    bool IsActive() const;
    /// True when the object and all above it are active and it is no template.
    bool ActiveInHierarchy() const;
    /// Runs the hooks of the whole subtree inside the call.
    void SetActive(bool active);

    /// Components are found by class, base or interface.
    template <class T>
    Ref<T> GetComponent() const {
        return EntityAs<T>(FindEntity(IsEntity<T>, Search::Self, true));
    }
    template <class T>
    Ref<T> GetComponentInParents(bool includeInactive = false) const {
        return EntityAs<T>(FindEntity(IsEntity<T>, Search::Parents, includeInactive));
    }
    /// Depth first, starting with the object itself.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return EntityAs<T>(FindEntity(IsEntity<T>, Search::Children, includeInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return CastAll<T>(FindEntities(IsEntity<T>, Search::Self, true));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParents(bool includeInactive = false) const {
        return CastAll<T>(FindEntities(IsEntity<T>, Search::Parents, includeInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return CastAll<T>(FindEntities(IsEntity<T>, Search::Children, includeInactive));
    }

    enum class Search { Self, Parents, Children };
    SceneEntity* FindEntity(EntityTest test, Search search, bool includeInactive) const;
    std::vector<SceneEntity*> FindEntities(EntityTest test, Search search, bool includeInactive) const;

    /// True from the call of `Destroy` on it or on an object above it.
    bool AwaitingDestruction() const;

    /// Grows whenever any object becomes active or inactive in its hierarchy: while it stays, every
    /// `ActiveInHierarchy` answers as it did.
    static std::uint64_t ActivationChanges();

protected:
    friend class SceneGraph;
    friend class SceneObject;

    SceneObject* _object = nullptr;
    bool _doomed = false;

private:
    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<SceneEntity*>& entities) {
        std::vector<Ref<T>> result;
        for (SceneEntity* entity : entities) result.push_back(EntityAs<T>(entity));
        return result;
    }
};

/// A handle to something that is there to be cloned: the root of an authored template, or a component on it. It can
/// be read but is not live. As a field it is given by address.
template <class T = SceneObject>
class Template : public Ref<T> {
public:
    using Ref<T>::Ref;
    Template() = default;
    Template(const Ref<T>& original) : Ref<T>(original) {}
};

template <class T>
struct std::hash<Template<T>> : std::hash<Ref<T>> {};

/// Destroys an object with its subtree, or one component, at the end of the frame in which the delay (game time) is
/// over. Absent and repeated targets are harmless.
void Destroy(Ref<SceneEntity> entity, float delay = 0);
/// Runs the hooks and makes all handles absent inside the call; the memory still lasts to the end of the frame.
void DestroyNow(Ref<SceneEntity> entity);
