/*
 * Gives tracked objects a slot and a generation, so that a handle learns of its object's end by
 * comparing one number. A lifetime begins at the first `GetLifetime`; ending it raises the slot's
 * generation and frees the slot for reuse.
 */
#include "engine/core/tracked.h"

#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/type_name.h"

namespace {

struct SlotPool {
    std::mutex mutex;
    std::vector<std::uint32_t> free;
    std::uint32_t next = 1;  ///< Slot 0 is never alive.
};

}  // namespace

std::uint32_t Lifetime::generations[Lifetime::CAPACITY];

Tracked::~Tracked() {
    EndLifetime();
}

void Tracked::BeginLifetime() const {
    SlotPool& pool = ProcessWide<SlotPool>();
    const std::lock_guard lock(pool.mutex);
    // Another thread may have begun this lifetime while this one waited for the lock.
    if (!_lifetime.Empty()) return;
    if (pool.free.empty()) {
        if (pool.next == Lifetime::CAPACITY) throw std::length_error("Too many tracked objects");
        Lifetime::generations[pool.next] = 1;
        pool.free.push_back(pool.next++);
    }
    _lifetime._slot = pool.free.back();
    _lifetime._generation = Lifetime::generations[_lifetime._slot];
    pool.free.pop_back();
}

void Tracked::EndLifetime() {
    // An object that was never asked for its lifetime gets generation 1 in slot 0, whose stored
    // generation stays 0, so it reads as ended without using up a slot.
    if (_lifetime.Empty()) _lifetime._generation = 1;
    if (!_lifetime.Alive()) return;
    SlotPool& pool = ProcessWide<SlotPool>();
    const std::lock_guard lock(pool.mutex);
    // A slot whose generation wraps round is retired, so that no old handle can come back to life.
    if (++Lifetime::generations[_lifetime._slot] != 0) pool.free.push_back(_lifetime._slot);
}

void ThrowAbsent(const std::type_info& handle) {
    throw std::runtime_error("Use of an absent " + QualifiedTypeName(handle));
}
