#pragma once

#include <cstdint>
#include <typeinfo>

#include "engine/core/class_cast.h"

class Tracked;

/// Names one life of one tracked object. It stays comparable and hashable after the object has gone.
class Lifetime {
public:
    /// False for the empty lifetime and once the object is destroyed.
    bool Alive() const { return _generation != 0 && generations[_slot] == _generation; }
    /// True when there was an object and it is destroyed.
    bool Ended() const { return _generation != 0 && generations[_slot] != _generation; }
    bool Empty() const { return _generation == 0; }
    std::uint64_t Id() const { return std::uint64_t{_generation} << 32 | _slot; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    static constexpr std::uint32_t CAPACITY = 1 << 22;
    static std::uint32_t generations[CAPACITY];

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Base of everything that a `Ref` may point at, or that may own an `Action` or a `Routine`.
/// A copy is a new object with a life of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Lifetime GetLifetime() const {
        if (_lifetime.Empty()) BeginLifetime();
        return _lifetime;
    }
    /// True between the object's destruction and the release of its memory.
    bool Destroyed() const { return _lifetime.Ended(); }

protected:
    /// Makes every handle read as absent while the memory stays valid.
    void EndLifetime();

private:
    void BeginLifetime() const;

    mutable Lifetime _lifetime;
};

/// The lifetime of a tracked object, which may be seen through one of its interfaces.
template <class T>
Lifetime LifetimeOf(const T* object) {
    const auto* tracked = ClassCast<const Tracked>(object);
    return tracked ? tracked->GetLifetime() : Lifetime{};
}

/// Throws the error for the use of an absent handle; `handle` is the handle's own type.
[[noreturn]] void ThrowAbsent(const std::type_info& handle);
