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
    // At most half full, so that a search ends after a few slots.
    if (2 * (_count + 1) > _slots.size()) Grow();
    Insert(original.Id(), copy);
}

SceneEntity* Cloner::Find(Lifetime original) const {
    if (_slots.empty()) return nullptr;
    for (std::size_t at = Home(original.Id());; at = (at + 1) & (_slots.size() - 1)) {
        if (_slots[at].original == original.Id()) return _slots[at].copy;
        if (_slots[at].original == EMPTY) return nullptr;
    }
}
