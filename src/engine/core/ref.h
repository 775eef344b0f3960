#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/class_cast.h"
#include "engine/core/tracked.h"

/// A weak, checked handle to a `Tracked` object or to one of its interfaces. It reads as absent once the target is
/// destroyed, and `->` on an absent one throws. `T` need only be declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : _object(object), _lifetime(LifetimeOf(object)) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _object(other.Get()), _lifetime(other.GetLifetime()) {}

    Ref(T* object, Lifetime lifetime) : _object(object), _lifetime(lifetime) {}

    /// The target, or null. Good for the running call; never store it.
    T* Get() const { return _lifetime.Alive() ? _object : nullptr; }
    T* operator->() const {
        if (!_lifetime.Alive()) ThrowAbsent(typeid(Ref));
        return _object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _lifetime.Alive(); }

    /// The target as another class or interface; absent when it is none.
    template <class U>
    Ref<U> As() const {
        U* cast = ClassCast<U>(Get());
        return cast ? Ref<U>(cast, _lifetime) : Ref<U>();
    }
    template <class U>
    bool Is() const {
        return ClassCast<U>(Get()) != nullptr;
    }
    template <class U>
    bool IsExactly() const {
        return _lifetime.Alive() && typeid(*_object) == typeid(U);
    }

    Lifetime GetLifetime() const { return _lifetime; }

    /// Handles compare by identity, also after the target has gone.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _lifetime == other.GetLifetime();
    }
    template <class U>
    bool operator==(const U* object) const {
        return object ? _lifetime == LifetimeOf(object) : !_lifetime.Alive();
    }
    bool operator==(std::nullptr_t) const { return !_lifetime.Alive(); }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
struct std::hash<Ref<T>> {
    std::size_t operator()(const Ref<T>& ref) const { return ref.GetLifetime().Id(); }
};
