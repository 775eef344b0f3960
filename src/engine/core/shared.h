#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/tracked.h"

/// A shared-owning handle for assets, save entries and entities. `->` on an empty one throws. `T` need only be
/// declared.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> object) : _object(std::move(object)) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Shared(const Shared<U>& other) : _object(other.Pointer()) {}

    T* Get() const { return _object.get(); }
    T* operator->() const {
        if (!_object) ThrowAbsent(typeid(Shared));
        return _object.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _object != nullptr; }

    /// The object as another class or interface; empty when it is none.
    template <class U>
    Shared<U> As() const {
        return std::dynamic_pointer_cast<U>(_object);
    }
    template <class U>
    bool Is() const {
        return dynamic_cast<U*>(Get()) != nullptr;
    }

    const std::shared_ptr<T>& Pointer() const { return _object; }

    template <class U>
    bool operator==(const Shared<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* object) const { return Get() == object; }

private:
    std::shared_ptr<T> _object;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// A handle to an asset: a class derived from `AssetObject`.
template <class T>
using Asset = Shared<T>;

template <class T>
struct std::hash<Shared<T>> {
    std::size_t operator()(const Shared<T>& shared) const { return std::hash<T*>()(shared.Get()); }
};
