#include "engine/data/reader.h"

#include <algorithm>
#include <utility>

#include "engine/assets/content.h"

bool Reader::Fail(const DataNode& at, std::string_view message) {
    if (firstError.empty()) firstError = message;
    if (dialect == Dialect::Content) Content::ReportError(at.location, message);
    return false;
}

bool Reader::Expected(const DataNode& at, std::string_view what) {
    constexpr std::size_t LONGEST_QUOTE = 60;
    return Fail(at, "expected " + std::string(what) + ", found " + WriteJson(at).substr(0, LONGEST_QUOTE));
}

namespace {

/// A copy noted by the slot of its original's lifetime. An entry counts only for the clone that wrote it, and only
/// while the lifetime is the one noted, so nothing is cleared between clones.
struct CopyBySlot {
    std::uint64_t original = 0;
    std::uint64_t clone = 0;
    SceneEntity* copy = nullptr;
};

struct SlotTable {
    std::vector<CopyBySlot> copies;
    std::uint64_t lastClone = 0;
    bool held = false;
};

thread_local SlotTable slotTable;

std::uint32_t SlotOf(std::uint64_t id) {
    return static_cast<std::uint32_t>(id);
}

}  // namespace

Cloner::~Cloner() {
    if (_clone != 0) slotTable.held = false;
}

std::size_t Cloner::Home(std::uint64_t original) const {
    // Fibonacci hashing spreads the slot numbers, which lie close together, over the table.
    constexpr std::uint64_t SPREAD = 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>((original * SPREAD) >> 20) & (_slots.size() - 1);
}

void Cloner::Grow() {
    constexpr std::size_t FIRST_SIZE = 64;
    std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(std::max(FIRST_SIZE, _slots.size() * 2)));
    _count = 0;
    for (const Slot& slot : old) {
        if (slot.original != EMPTY) Insert(slot.original, slot.copy);
    }
}

void Cloner::Insert(std::uint64_t original, SceneEntity* copy) {
    std::size_t at = Home(original);
    while (_slots[at].original != EMPTY) at = (at + 1) & (_slots.size() - 1);
    _slots[at] = {original, copy};
    ++_count;
}

void Cloner::Add(Lifetime original, SceneEntity* copy) {
    if (_clone == 0 && !_ownTable) {
        if (slotTable.held) {
            _ownTable = true;
        } else {
            slotTable.held = true;
            _clone = ++slotTable.lastClone;
        }
    }
    const std::uint64_t id = original.Id();
    if (_clone != 0) {
        std::vector<CopyBySlot>& copies = slotTable.copies;
        const std::uint32_t slot = SlotOf(id);
        // Grown by half again, so that the slots of a growing heap of objects seldom move the table.
        if (slot >= copies.size()) copies.resize(std::max<std::size_t>(slot + 1, copies.size() * 3 / 2));
        copies[slot] = {id, _clone, copy};
        return;
    }
    // At most half full, so that a search ends after a few slots.
    if (2 * (_count + 1) > _slots.size()) Grow();
    Insert(id, copy);
}

SceneEntity* Cloner::Find(Lifetime original) const {
    const std::uint64_t id = original.Id();
    if (_clone != 0) {
        const std::vector<CopyBySlot>& copies = slotTable.copies;
        const std::uint32_t slot = SlotOf(id);
        if (slot >= copies.size()) return nullptr;
        const CopyBySlot& entry = copies[slot];
        return entry.clone == _clone && entry.original == id ? entry.copy : nullptr;
    }
    if (_slots.empty()) return nullptr;
    for (std::size_t at = Home(id);; at = (at + 1) & (_slots.size() - 1)) {
        if (_slots[at].original == id) return _slots[at].copy;
        if (_slots[at].original == EMPTY) return nullptr;
    }
}
