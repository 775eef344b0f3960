#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "characters/equipment/equipment_types.h"

class Fields;

/// A saved tool or armor piece.
template <typename Kind>
struct SavedItem {
    std::string key;  ///< "k": the asset name of its configuration
    Kind type{};      ///< "t"

    void Describe(Fields& fields);
};

/// The unlocked and the equipped items of one family: tools, or armor.
template <typename Kind>
struct ItemFamily {
    using Item = SavedItem<Kind>;

    std::vector<Item> unlocked;  ///< In unlock order.
    std::vector<Item> equipped;  ///< At most one of each kind.

    bool IsUnlocked(const std::string& key) const { return std::ranges::count(unlocked, key, &Item::key) > 0; }
    bool IsEquipped(const std::string& key) const { return std::ranges::count(equipped, key, &Item::key) > 0; }
    /// Newest first.
    std::vector<Item> UnlockedOf(Kind type) const;
    /// Null when none is.
    const Item* EquippedOf(Kind type) const;

    /// Each answers whether it changed anything.
    bool Unlock(const std::string& key, Kind type);
    bool Equip(const std::string& key, Kind type);
    /// Gives what is equipped of this kind another key.
    void RekeyEquipped(Kind type, const std::string& key);

    /// Replaces the keys of older versions; items that end up with one key become one.
    void ValidateKeys();
    /// Throws when a list holds a key twice.
    void RequireDistinctKeys() const;
};

/// The four lists of the item file, in today's format and in the one before 4.0.
struct ItemLists {
    ItemFamily<ToolType> tools;
    ItemFamily<ArmorType> armors;

    void ValidateAllItems();
    void Describe(Fields& fields);
};

/// Today's key for an item key of an older version; any other key stays as it is.
std::string GetValidItemKey(const std::string& oldKey);
