/*
 * Implements the item lists shared by tools and armor, as templates over the kind of item. Both
 * lists of a family keep their newest entry at the back, so lookups by kind run backwards.
 * Unlocking and equipping refuse a key their list already holds, while rekeying and validation can
 * create repeats and therefore remove them afterwards.
 */
#include "persistence/records/item_lists.h"

#include <ranges>
#include <stdexcept>
#include <unordered_set>

#include "engine/data/fields.h"

namespace {

/// Keeps the first item of each key; answers how many went.
template <typename Item>
std::size_t RemoveRepeatedKeys(std::vector<Item>& items) {
    std::unordered_set<std::string> seen;
    // insert reports false for a key already seen, so later items with that key go and the order
    // of the rest is kept.
    return std::erase_if(items, [&](const Item& item) { return !seen.insert(item.key).second; });
}

}  // namespace

template <typename Kind>
void SavedItem<Kind>::Describe(Fields& fields) {
    fields("k", key);
    fields("t", type);
}

template <typename Kind>
std::vector<SavedItem<Kind>> ItemFamily<Kind>::UnlockedOf(Kind type) const {
    std::vector<Item> items;
    std::copy_if(unlocked.rbegin(), unlocked.rend(), std::back_inserter(items),
                 [&](const Item& item) { return item.type == type; });
    return items;
}

template <typename Kind>
const SavedItem<Kind>* ItemFamily<Kind>::EquippedOf(Kind type) const {
    // The pointer leads into the equipped list, so it holds only until that list next changes.
    const auto found = std::ranges::find(equipped.rbegin(), equipped.rend(), type, &Item::type);
    return found == equipped.rend() ? nullptr : &*found;
}

template <typename Kind>
bool ItemFamily<Kind>::Unlock(const std::string& key, Kind type) {
    if (IsUnlocked(key)) return false;
    unlocked.push_back({key, type});
    return true;
}

template <typename Kind>
bool ItemFamily<Kind>::Equip(const std::string& key, Kind type) {
    if (IsEquipped(key)) return false;
    // The old item goes before the new one is added, because push_back may move the storage that
    // worn points into. The pointer difference is its index.
    if (const Item* worn = EquippedOf(type)) equipped.erase(equipped.begin() + (worn - equipped.data()));
    equipped.push_back({key, type});
    return true;
}

template <typename Kind>
void ItemFamily<Kind>::RekeyEquipped(Kind type, const std::string& key) {
    for (Item& item : equipped) {
        if (item.type == type) item.key = key;
    }
    // If several items of the kind were equipped, they now share one key and shrink to one.
    RemoveRepeatedKeys(equipped);
}

template <typename Kind>
void ItemFamily<Kind>::ValidateKeys() {
    for (std::vector<Item>* items : {&unlocked, &equipped}) {
        for (Item& item : *items) item.key = GetValidItemKey(item.key);
        RemoveRepeatedKeys(*items);
    }
}

template <typename Kind>
void ItemFamily<Kind>::RequireDistinctKeys() const {
    // The loop variable is a copy, so the check removes repeats from the copy and leaves the
    // record as it was.
    for (std::vector<Item> items : {unlocked, equipped}) {
        if (RemoveRepeatedKeys(items) > 0) throw std::runtime_error("An item key is stored twice.");
    }
}

// The member templates are defined in this source file, so other files can link only against the
// kinds instantiated here.
template struct SavedItem<ToolType>;
template struct SavedItem<ArmorType>;
template struct ItemFamily<ToolType>;
template struct ItemFamily<ArmorType>;

void ItemLists::ValidateAllItems() {
    tools.ValidateKeys();
    armors.ValidateKeys();
}

void ItemLists::Describe(Fields& fields) {
    fields("t", tools.unlocked);
    fields("y", tools.equipped);
    fields("a", armors.unlocked);
    fields("s", armors.equipped);
}
