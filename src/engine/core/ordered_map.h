/*
 * Pairs a linked list, which holds the entries in order, with a hash index from key to list
 * position, so that lookup needs no walk and iteration follows insertion. Insertion and erasure
 * change both, and the two must agree at the end of a call: one index item for each list entry.
 * The set stores bare keys and the map stores pairs with a constant key; both build on the same
 * base, which alone touches the list and the index.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

/// Hashed entries kept in insertion order. References and iterators stay valid until their own entry is erased.
template <typename Key, typename Entry, typename Hash>
class OrderedEntries {
public:
    using key_type = Key;
    using value_type = Entry;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    OrderedEntries() = default;
    OrderedEntries(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) insert(entry);
    }
    // Rebuilds the index entry by entry: a copied index would hold iterators into the other
    // object's list.
    OrderedEntries(const OrderedEntries& other) {
        for (const Entry& entry : other) insert(entry);
    }
    // Moving a list keeps its nodes, so the iterators in the moved index still point at the right
    // entries.
    OrderedEntries(OrderedEntries&&) noexcept = default;
    // The argument is already a copy or a moved value, so swapping is enough, also for
    // self-assignment. List iterators follow their nodes through a swap, which keeps the index
    // valid.
    OrderedEntries& operator=(OrderedEntries other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool contains(const Key& key) const { return _index.contains(key); }

    iterator find(const Key& key) {
        auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const {
        auto found = _index.find(key);
        return found == _index.end() ? end() : const_iterator(found->second);
    }

    /// Leaves an entry that is already there as it is.
    std::pair<iterator, bool> insert(Entry entry) {
        // A repeated key keeps its old place: inserting a, b, a gives a, b. Only erasing a first
        // and inserting it again gives b, a.
        if (auto found = find(KeyOf(entry)); found != end()) return {found, false};
        auto added = _entries.insert(end(), std::move(entry));
        // Reads the key from the stored entry, since `entry` has been moved from.
        _index.emplace(KeyOf(*added), added);
        return {added, true};
    }

    iterator erase(const_iterator position) {
        // The index goes first, because the key is read from the list entry, which the next line
        // destroys.
        _index.erase(KeyOf(*position));
        return _entries.erase(position);
    }
    /// Whether the key was there.
    bool erase(const Key& key) {
        auto found = find(key);
        if (found == end()) return false;
        erase(found);
        return true;
    }
    void clear() {
        _index.clear();
        _entries.clear();
    }

private:
    static const Key& KeyOf(const Entry& entry) {
        if constexpr (std::is_same_v<Key, Entry>) {
            return entry;
        } else {
            return entry.first;
        }
    }

    std::list<Entry> _entries;
    // Holds its own copy of the key beside the position of the entry in `_entries`.
    std::unordered_map<Key, iterator, Hash> _index;
};

/// A set that iterates in insertion order.
template <typename Key, typename Hash = std::hash<Key>>
class OrderedSet : public OrderedEntries<Key, Key, Hash> {
public:
    using OrderedEntries<Key, Key, Hash>::OrderedEntries;
};

/// A map that iterates in insertion order.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class OrderedMap : public OrderedEntries<Key, std::pair<const Key, Value>, Hash> {
public:
    using mapped_type = Value;
    using OrderedEntries<Key, std::pair<const Key, Value>, Hash>::OrderedEntries;

    /// Null when the key is absent.
    Value* Find(const Key& key) {
        auto found = this->find(key);
        return found == this->end() ? nullptr : &found->second;
    }
    const Value* Find(const Key& key) const {
        auto found = this->find(key);
        return found == this->end() ? nullptr : &found->second;
    }
    // Returns a copy, so the result does not depend on the entry staying in the map; the fallback
    // is not inserted.
    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }

    /// Throws when the key is absent.
    Value& at(const Key& key) { return Required(Find(key)); }
    const Value& at(const Key& key) const { return Required(Find(key)); }

    Value& operator[](const Key& key) {
        Value* found = Find(key);
        // An absent key is added at the end with a value-initialised value, so even a read through
        // this operator can grow the map.
        return found ? *found : this->insert({key, Value{}}).first->second;
    }
    /// Leaves an entry that is already there as it is.
    auto emplace(Key key, Value value) { return this->insert({std::move(key), std::move(value)}); }

private:
    // `T` is deduced as `Value` or `const Value`, so one check serves both forms of `at`.
    template <typename T>
    static T& Required(T* value) {
        if (!value) throw std::out_of_range("The key is not in the map");
        return *value;
    }
};
