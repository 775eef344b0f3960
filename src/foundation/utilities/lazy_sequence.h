/*
 * Wraps a producer function so that a range-based for can walk its result. Each begin() runs the
 * producer, which builds a whole vector, and the iterator keeps that vector alive through shared
 * ownership; end() is an empty iterator. Concat, DistinctBy and Rotate only store their sources
 * and settings in such a producer, so changes to a referenced source show up in the next walk, not
 * in one already under way.
 */
#pragma once

#include <memory>
#include <tuple>

#include "foundation/utilities/collection_ext.h"

/// A sequence that reads its sources anew whenever a walk over it begins.
template <typename T>
class LazySequence {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using pointer = const T*;

        Iterator() = default;
        explicit Iterator(std::vector<T> items) : _items(std::make_shared<const std::vector<T>>(std::move(items))) {}

        const T& operator*() const { return (*_items)[_index]; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_index;
            return before;
        }
        // Compares only how many items are left: after three steps over three items the count is
        // 0, which equals the empty end(). Iterators from different walks are equal too when their
        // counts match.
        bool operator==(const Iterator& other) const { return Remaining() == other.Remaining(); }

    private:
        // The subtraction is unsigned, so stepping beyond the last item would wrap to a huge
        // count; a walk has to stop at end().
        std::size_t Remaining() const { return _items ? _items->size() - _index : 0; }

        std::shared_ptr<const std::vector<T>> _items;
        std::size_t _index = 0;
    };

    explicit LazySequence(std::function<std::vector<T>()> produce) : _produce(std::move(produce)) {}

    Iterator begin() const { return Iterator(_produce()); }
    Iterator end() const { return {}; }

private:
    std::function<std::vector<T>()> _produce;
};

// A named source is held by reference and must outlive the sequence; a temporary one is moved in.
namespace CollectionExt {

template <typename Head, typename... Tail>
LazySequence<ElementOf<Head>> Concat(Head&& first, Tail&&... others) {
    // For a named argument Head deduces to a reference type and the tuple stores that reference;
    // for a temporary it deduces to a plain type and the tuple owns the value.
    std::tuple<Head, Tail...> sources(std::forward<Head>(first), std::forward<Tail>(others)...);
    return LazySequence<ElementOf<Head>>([sources = std::move(sources)] {
        std::vector<ElementOf<Head>> all;
        const auto append = [&](const auto& source) { all.insert(all.end(), std::begin(source), std::end(source)); };
        std::apply([&](const auto&... source) { (append(source), ...); }, sources);
        return all;
    });
}

/// Keeps the first element of each key.
template <typename Items, typename Selector>
LazySequence<ElementOf<Items>> DistinctBy(Items&& source, Selector keySelector) {
    return LazySequence<ElementOf<Items>>([held = std::tuple<Items>(std::forward<Items>(source)), keySelector] {
        std::vector<ElementOf<Items>> distinct;
        std::unordered_set<SelectedOf<Items, Selector>> seen;
        for (const auto& item : std::get<0>(held)) {
            // A repeated key makes insert report false, so keys 1, 2, 1 keep the first two items
            // in source order.
            if (seen.insert(std::invoke(keySelector, item)).second) distinct.push_back(item);
        }
        return distinct;
    });
}

/// Starts at `offset` and wraps round. An offset outside the collection leaves the order as it is.
template <typename Items>
LazySequence<ElementOf<Items>> Rotate(Items&& collection, int offset) {
    return LazySequence<ElementOf<Items>>([held = std::tuple<Items>(std::forward<Items>(collection)), offset] {
        auto rotated = ToList(std::get<0>(held));
        // With offset 1, the order a, b, c, d becomes b, c, d, a.
        if (HasIndex(rotated, offset)) std::rotate(rotated.begin(), rotated.begin() + offset, rotated.end());
        return rotated;
    });
}

}  // namespace CollectionExt
