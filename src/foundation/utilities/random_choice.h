#pragma once

#include <span>

#include "engine/core/random.h"
#include "foundation/utilities/collection_ext.h"

// Choices from the shared random source. An empty collection costs no draw.
namespace CollectionExt {

template <typename Items>
int GetRandomIndexOrValue(const Items& items, int defaultValue = -1) {
    return IsNullOrEmpty(items) ? defaultValue : Random::Range(0, Count(items));
}

/// Throws for an empty collection.
template <typename Items>
ElementOf<Items> GetRandomElement(const Items& items) {
    if (!IsNullOrEmpty(items)) return ElementAt(items, GetRandomIndexOrValue(items));
    if constexpr (requires { items.capacity(); }) {
        throw std::out_of_range("list is empty!");
    } else if constexpr (requires { std::data(items); }) {
        throw std::out_of_range("array is empty!");
    } else {
        throw std::out_of_range("collection is empty!");
    }
}

template <typename Items>
ElementOf<Items> GetRandomOrValue(const Items& items, ElementOf<Items> defaultValue) {
    return IsNullOrEmpty(items) ? defaultValue : GetRandomElement(items);
}

template <typename Items>
ElementOf<Items> GetRandomOrDefault(const Items& items) {
    return GetRandomOrValue(items, {});
}

/// An only element is chosen even when it is the ignored one.
template <typename Items>
ElementOf<Items> GetRandomOrDefaultIgnoringIndex(const Items& items, int indexToIgnore) {
    if (!HasIndex(items, indexToIgnore)) return GetRandomOrDefault(items);
    if (Count(items) == 1) return First(items);
    const int drawn = Random::Range(0, Count(items) - 1);
    return ElementAt(items, drawn < indexToIgnore ? drawn : drawn + 1);
}

template <typename T>
T PopRandom(std::vector<T>& list) {
    const int index = GetRandomIndexOrValue(list);
    if (index < 0) throw std::out_of_range("list is empty");
    T chosen = std::move(list[index]);
    list.erase(list.begin() + index);
    return chosen;
}

template <typename Items>
void Shuffle(Items& items) {
    const int count = Count(items);
    for (int index = 0; index < count - 1; ++index) Swap(items, index, Random::Range(index, count));
}

/// An index with a chance in proportion to its weight; -1 when no weight is positive. An infinite one always wins.
int GetRandomWeightedIndex(std::span<const float> weights);

template <typename Items, typename Selector>
int GetRandomWeightedIndex(const Items& items, Selector weightSelector) {
    std::vector<float> weights;
    for (const auto& item : items) weights.push_back(static_cast<float>(std::invoke(weightSelector, item)));
    return GetRandomWeightedIndex(weights);
}

template <typename Items, typename Selector>
ElementOf<Items> GetRandomWeightedOrDefault(const Items& items, Selector weightSelector) {
    return ElementAtOrDefault(items, GetRandomWeightedIndex(items, weightSelector));
}

}  // namespace CollectionExt
