#pragma once

#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/shared.h"

/// A stored list of shared entries, at most one per key, with a lookup by that key.
template <typename Entry, auto KeyMember>
class KeyedList {
public:
    using Key = std::remove_cvref_t<decltype(std::declval<Entry>().*KeyMember)>;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool Contains(const Key& key) const { return _cache.contains(key); }

    /// Absent when the key has no entry.
    Shared<Entry> Find(const Key& key) const {
        auto found = _cache.find(key);
        return found == _cache.end() ? Shared<Entry>() : found->second;
    }

    /// A missing entry is appended with its defaults.
    Shared<Entry> FindOrAdd(const Key& key) {
        if (auto entry = Find(key)) return entry;
        auto entry = MakeShared<Entry>();
        (*entry).*KeyMember = key;
        _entries.push_back(entry);
        _cache.emplace(key, entry);
        return entry;
    }

    /// Whether there was an entry.
    bool Remove(Key key) {
        std::erase_if(_entries, [&](const Shared<Entry>& entry) { return (*entry).*KeyMember == key; });
        return _cache.erase(key) > 0;
    }

    void Clear() {
        _entries.clear();
        _cache.clear();
    }

    /// The list as it is read and written. After a change through this, rebuild the cache.
    std::vector<Shared<Entry>>& Stored() { return _entries; }

    /// Throws when a key occurs twice.
    void RebuildCache() {
        _cache.clear();
        for (const auto& entry : _entries) {
            if (!_cache.emplace((*entry).*KeyMember, entry).second) throw std::runtime_error("A key is stored twice.");
        }
    }

    /// Of the entries that share a key, only the first stays.
    void RebuildCacheDroppingRepeats() {
        _cache.clear();
        std::vector<Shared<Entry>> kept;
        for (const auto& entry : _entries) {
            if (_cache.emplace((*entry).*KeyMember, entry).second) kept.push_back(entry);
        }
        _entries = std::move(kept);
    }

private:
    std::vector<Shared<Entry>> _entries;
    std::unordered_map<Key, Shared<Entry>> _cache;
};
