/*
 * Wraps the standard algorithms in short calls that work on whole collections with `int` indices.
 * Most positional reads come down to `ElementAt`, which checks the index through `HasIndex` and
 * `Count`, so bounds are decided in one place. Reads hand back copies of elements, while the
 * adding, removing and sorting calls change the caller's collection in place. Where nothing is
 * found, the `OrValue` and `OrDefault` forms give a substitute, and the plain forms throw.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/math/vector.h"

/// Everyday operations on lists, arrays and other sequences. Selectors may be member pointers.
/// Random choice is in random_choice.h, the lazy sequences in lazy_sequence.h.
namespace CollectionExt {

// The plain value type, without reference or const, so functions that return it give a copy that
// outlives changes to the collection.
template <typename Items>
using ElementOf = std::iter_value_t<decltype(std::begin(std::declval<const Items&>()))>;
template <typename Items, typename Selector>
using SelectedOf = std::decay_t<std::invoke_result_t<Selector&, const ElementOf<Items>&>>;

template <typename Items>
int Count(const Items& items) {
    // Sequences without a size are walked from end to end, so the count then costs linear time and
    // needs iterators that can be passed over more than once.
    if constexpr (requires { std::size(items); }) {
        return static_cast<int>(std::size(items));
    } else {
        return static_cast<int>(std::distance(std::begin(items), std::end(items)));
    }
}

template <typename Items>
bool IsNullOrEmpty(const Items& items) {
    return std::begin(items) == std::end(items);
}
// An absent collection counts as empty; a present one is handed to the overload above.
template <typename Items>
bool IsNullOrEmpty(const std::optional<Items>& items) {
    return !items || IsNullOrEmpty(*items);
}

template <typename Items>
bool HasIndex(const Items& items, int index) {
    return index >= 0 && index < Count(items);
}

template <typename Items, typename Item>
bool Contains(const Items& items, const Item& item) {
    return std::find(std::begin(items), std::end(items), item) != std::end(items);
}

/// -1 when the item is not there.
template <typename Items, typename Item>
int IndexOf(const Items& items, const Item& item) {
    const auto found = std::find(std::begin(items), std::end(items), item);
    return found == std::end(items) ? -1 : static_cast<int>(std::distance(std::begin(items), found));
}

/// Throws for an index outside the collection, as `First` and `Last` do for an empty one.
template <typename Items>
ElementOf<Items> ElementAt(const Items& items, int index) {
    if (!HasIndex(items, index)) throw std::out_of_range("index");
    // `std::next` steps one by one where the iterators cannot jump, so reaching a late element of
    // a linked list is slow.
    return *std::next(std::begin(items), index);
}

template <typename Items>
ElementOf<Items> First(const Items& items) {
    return ElementAt(items, 0);
}

template <typename Items>
ElementOf<Items> Last(const Items& items) {
    // An empty collection gives index -1, which `ElementAt` rejects.
    return ElementAt(items, Count(items) - 1);
}

template <typename Items>
ElementOf<Items> ElementAtOrValue(const Items& items, int index, ElementOf<Items> defaultValue) {
    return HasIndex(items, index) ? ElementAt(items, index) : defaultValue;
}

template <typename Items>
ElementOf<Items> ElementAtOrDefault(const Items& items, int index) {
    return ElementAtOrValue(items, index, {});
}

/// The index wraps round; a negative one throws unless the collection is empty.
template <typename Items>
ElementOf<Items> ElementAtOrDefaultCircular(const Items& items, int index) {
    // Comes first because the remainder below would divide by zero. With 3 elements, index 7 gives
    // 7 % 3 = 1.
    if (IsNullOrEmpty(items)) return {};
    return ElementAt(items, index < 0 ? index : index % Count(items));
}

template <typename Items, typename Predicate>
ElementOf<Items> FirstOrValue(const Items& source, Predicate predicate, ElementOf<Items> defaultValue = {}) {
    // `std::ref` keeps the algorithm from copying the predicate, so one with state keeps it in a
    // single object, and it also lets a member pointer be called.
    const auto found = std::find_if(std::begin(source), std::end(source), std::ref(predicate));
    return found == std::end(source) ? defaultValue : *found;
}

/// The conditional adds and the removals answer whether the list changed.
template <typename T, typename Condition>
bool AddIf(std::vector<T>& list, std::type_identity_t<T> item, Condition condition) {
    if (!std::invoke(condition, item)) return false;
    list.push_back(std::move(item));
    return true;
}

// `std::type_identity_t` leaves `T` to be deduced from the list alone, so a string literal can be
// added to a list of strings.
template <typename T>
bool AddIfNotContains(std::vector<T>& list, std::type_identity_t<T> item) {
    // The lambda compares its own argument, because `item` has already been moved from when the
    // condition runs.
    return AddIf(list, std::move(item), [&](const T& added) { return !Contains(list, added); });
}

/// The predicate tests the elements already in the list, not the item.
template <typename T, typename Predicate>
bool AddIfNotContains(std::vector<T>& list, std::type_identity_t<T> item, Predicate predicate) {
    return AddIf(list, std::move(item), [&](const T&) { return std::ranges::none_of(list, predicate); });
}

// The reference holds only until the list next reallocates or the element is moved or erased.
template <typename T>
T& AddReturn(std::vector<T>& list, std::type_identity_t<T> item) {
    return list.emplace_back(std::move(item));
}

template <typename T, typename Predicate>
bool RemoveFirst(std::vector<T>& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <typename T, typename Predicate>
bool RemoveLast(std::vector<T>& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list.rbegin(), list.rend(), predicate);
    if (found == list.rend()) return false;
    // The base of a reverse iterator points one past its element. In {4, 7, 9} with 7 found,
    // `base()` is at 9, and the step back lands on 7.
    list.erase(std::prev(found.base()));
    return true;
}

template <typename T>
bool RemoveFirst(std::vector<T>& list) {
    return RemoveFirst(list, [](const T&) { return true; });
}

// An empty list answers false here, whereas `PopLast` throws.
template <typename T>
bool RemoveLast(std::vector<T>& list) {
    return RemoveLast(list, [](const T&) { return true; });
}

/// Removes the first element equal to the item.
template <typename T>
bool Remove(std::vector<T>& list, const std::type_identity_t<T>& item) {
    // `item` may refer to an element of this same list, since it is not read again once the erase
    // begins.
    return RemoveFirst(list, [&](const T& element) { return element == item; });
}

template <typename T>
T PopFirst(std::vector<T>& list) {
    // `First` throws on an empty list before anything is erased. The copy is needed because the
    // erase shifts the later elements down over the front one.
    T first = First(list);
    list.erase(list.begin());
    return first;
}

template <typename T>
T PopLast(std::vector<T>& list) {
    T last = Last(list);
    list.pop_back();
    return last;
}

/// Drops absent handles, those of destroyed objects included.
template <typename T>
bool RemoveNulls(std::vector<T>& list) {
    return std::erase_if(list, [](const T& element) { return !element; }) > 0;
}

template <typename Items>
std::vector<ElementOf<Items>> WithoutNulls(const Items& items) {
    // Works on a copy, so the source keeps its empty entries.
    std::vector<ElementOf<Items>> present(std::begin(items), std::end(items));
    RemoveNulls(present);
    return present;
}

template <typename Items>
void Swap(Items& items, int indexA, int indexB) {
    // Both indices are checked before the swap, so a throw leaves the collection as it was.
    if (!HasIndex(items, indexA)) throw std::out_of_range("indexA");
    if (!HasIndex(items, indexB)) throw std::out_of_range("indexB");
    std::iter_swap(std::begin(items) + indexA, std::begin(items) + indexB);
}

/// An action that takes an index too visits only the positions there were at the start, so it may append.
template <typename Items, typename Visitor>
void ForEach(const Items& items, Visitor action) {
    if constexpr (std::is_invocable_v<Visitor&, ElementOf<Items>, int>) {
        // Each element is fetched anew by position and passed as a copy, so an append that
        // reallocates the storage does no harm. An action that shrinks the collection below
        // `count` makes `ElementAt` throw.
        for (int index = 0, count = Count(items); index < count; ++index) action(ElementAt(items, index), index);
    } else {
        for (const auto& item : items) action(item);
    }
}

template <typename Items, typename Visitor>
void ForEachReversed(const Items& items, Visitor action) {
    // Walking from the end lets an action remove the element it is given: only positions already
    // visited shift.
    for (int index = Count(items) - 1; index >= 0; --index) {
        if constexpr (std::is_invocable_v<Visitor&, ElementOf<Items>, int>) {
            action(ElementAt(items, index), index);
        } else {
            action(ElementAt(items, index));
        }
    }
}

template <typename Items, typename Selector = std::identity>
SelectedOf<Items, Selector> Sum(const Items& source, Selector selector = {}) {
    // The total has the selector's result type, so whole numbers are added as whole numbers,
    // starting from a value-initialised total.
    SelectedOf<Items, Selector> sum{};
    for (const auto& item : source) sum += std::invoke(selector, item);
    return sum;
}

/// Not a number for an empty sequence.
template <typename Items, typename Selector = std::identity>
auto Average(const Items& source, Selector selector = {}) {
    // Dividing by a float keeps the fraction for whole numbers: 1 and 2 give 1.5, not 1.
    return Sum(source, selector) / static_cast<float>(Count(source));
}

/// Among equal keys the earliest element wins.
template <typename Items, typename Selector>
ElementOf<Items> MinByOrDefault(const Items& items, Selector keySelector) {
    return IsNullOrEmpty(items) ? ElementOf<Items>{} : *std::ranges::min_element(items, {}, keySelector);
}

template <typename Items, typename Selector>
ElementOf<Items> MaxByOrDefault(const Items& items, Selector keySelector) {
    return IsNullOrEmpty(items) ? ElementOf<Items>{} : *std::ranges::max_element(items, {}, keySelector);
}

template <typename Items, typename Selector>
SelectedOf<Items, Selector> MinOrValue(const Items& items, Selector selector, SelectedOf<Items, Selector> value) {
    // `value` is used only for an empty collection and does not limit the result otherwise:
    // selected values 5 and 8 with `value` 3 give 5. The selector is called once more on the
    // winning element.
    return IsNullOrEmpty(items) ? value : std::invoke(selector, *std::ranges::min_element(items, {}, selector));
}

template <typename Items, typename Selector>
SelectedOf<Items, Selector> MinOrDefault(const Items& items, Selector selector) {
    return MinOrValue(items, selector, {});
}

template <typename Items, typename Selector>
SelectedOf<Items, Selector> MaxOrDefault(const Items& items, Selector selector) {
    if (IsNullOrEmpty(items)) return {};
    return std::invoke(selector, *std::ranges::max_element(items, {}, selector));
}

/// `count` is only the capacity to start with.
template <typename Items>
std::vector<ElementOf<Items>> ToList(const Items& source, int count = 0) {
    // A negative count would turn into a huge unsigned size in `reserve`.
    if (count < 0) throw std::out_of_range("count");
    std::vector<ElementOf<Items>> list;
    list.reserve(count);
    for (const auto& item : source) list.push_back(item);
    return list;
}

/// Exactly `count` elements: default values follow a shorter sequence, and a longer one throws.
template <typename Items>
std::vector<ElementOf<Items>> ToArray(const Items& source, int count) {
    auto array = ToList(source, count);
    // Must precede the resize, which would silently cut a longer sequence. Numbers {5, 6} with a
    // count of 4 become {5, 6, 0, 0}; with a count of 1 they throw.
    if (Count(array) > count) throw std::out_of_range("index");
    array.resize(count);
    return array;
}

template <typename Items, typename Hash = std::hash<ElementOf<Items>>, typename Equal = std::equal_to<>>
auto ToHashSet(const Items& source, Hash hash = {}, Equal comparer = {}) {
    // Of equal elements only one is kept, and their order is lost. A custom `comparer` needs a
    // `hash` that gives equal elements equal hashes. The 0 is just the least number of buckets to
    // start with.
    return std::unordered_set<ElementOf<Items>, Hash, Equal>(std::begin(source), std::end(source), 0, hash, comparer);
}

/// Orders elements by a key; `keyComparer` tells whether one key comes before another.
template <typename Selector, typename Comparer>
struct SortByComparer {
    Selector keySelector;
    Comparer keyComparer;
    bool reverse = false;

    template <typename T>
    bool operator()(const T& x, const T& y) const {
        // Reversing swaps the arguments instead of negating the answer, so equal keys still come
        // neither before nor after each other, as sorting requires. With keys 5 and 3 reversed,
        // the test becomes 3 < 5, which puts 5 first.
        return keyComparer(std::invoke(keySelector, reverse ? y : x), std::invoke(keySelector, reverse ? x : y));
    }
};

/// Both sorts are stable.
template <typename Items, typename Selector, typename Comparer = std::less<>>
void SortBy(Items& items, Selector keySelector, Comparer comparer = {}) {
    std::stable_sort(std::begin(items), std::end(items), SortByComparer<Selector, Comparer>{keySelector, comparer});
}

template <typename Items, typename Selector, typename Comparer = std::less<>>
void SortByDescending(Items& items, Selector keySelector, Comparer comparer = {}) {
    // Elements with equal keys stay in their original order, which sorting upwards and then
    // reversing the list would not give.
    std::stable_sort(std::begin(items), std::end(items),
                     SortByComparer<Selector, Comparer>{keySelector, comparer, true});
}

}  // namespace CollectionExt
