#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "persistence/records/item_lists.h"
#include "persistence/save_base.h"

class ArmorData;
class ItemSaveDataOld;
class ToolData;

/// The player's tools and armor. It keeps the tiers of the refineries that make them in step with what is owned.
class ItemSave : public SaveBase {
public:
    static constexpr SaveFormat FORMAT{"ItemSave", "", "ItemSaveData", "5.0.1"};

    using ToolSaveData = SavedItem<ToolType>;
    using ArmorSaveData = SavedItem<ArmorType>;
    using ArmorsByType = std::map<ArmorType, Asset<ArmorData>>;

    ItemSave() : SaveBase(FORMAT) {}

    void Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) override;
    void Describe(Fields& fields) override;

    /// How a newly unlocked tool or armour piece is taken on: `UnlockTool(tool, {.equip = true, .save = true})`.
    struct Unlocking {
        bool equip = false;      ///< Wear it at once.
        bool save = false;       ///< Mark the record once it is done.
        bool spawn = false;      ///< Dress the player's model again; `UnlockTools` hands the tools to the inventory.
        bool preUnlock = false;  ///< Armour only: count the chestplate's refinery one tier higher.
    };

    /// Does nothing for a key that is unlocked. Equipping and marking wait for the tool's configuration.
    void UnlockTool(const std::string& key, ToolType type, Unlocking how);
    void UnlockTool(const Asset<ToolData>& toolData, Unlocking how);
    /// Unlocks the sword, the pickaxe and the axe of a level.
    void UnlockTools(int level, Unlocking how);
    void EquipTool(const std::string& key, ToolType type, bool unlock, bool save);
    void EquipTool(const Asset<ToolData>& toolData, bool unlock, bool save);
    std::optional<ToolSaveData> GetToolEquipped(ToolType type) const;
    /// Newest first.
    std::vector<ToolSaveData> GetUnlockedTools(ToolType type) const { return _lists->tools.UnlockedOf(type); }
    bool IsToolUnlocked(const std::string& key) const { return _lists->tools.IsUnlocked(key); }
    bool IsToolEquipped(const std::string& key) const { return _lists->tools.IsEquipped(key); }
    /// Calls back once, now or later; with nothing when no tool of the kind is unlocked.
    void GetToolHighestLevel(ToolType type, Action<Asset<ToolData>> callback);

    void UnlockArmor(const std::string& key, ArmorType type, Unlocking how);
    void UnlockArmor(const Asset<ArmorData>& armorData, Unlocking how);
    void EquipArmor(const std::string& key, ArmorType type, bool unlock, bool save);
    void EquipArmor(const Asset<ArmorData>& armorData, bool unlock, bool save);
    std::optional<ArmorSaveData> GetArmorEquipped(ArmorType type) const;
    std::vector<ArmorSaveData> GetUnlockedArmor(ArmorType type) const { return _lists->armors.UnlockedOf(type); }
    bool IsArmorUnlocked(const std::string& key) const { return _lists->armors.IsUnlocked(key); }
    bool IsArmorEquipped(const std::string& key) const { return _lists->armors.IsEquipped(key); }
    void GetArmorHighestLevel(ArmorType type, Action<Asset<ArmorData>> callback);
    /// Looks at the equipped pieces only.
    void GetHighestUnlockedArmorsDictionary(Action<ArmorsByType> callback);

    /// None of these marks.
    void ClearUnlockedTools() { _lists->tools.unlocked.clear(); }
    void ClearEquippedTools() { _lists->tools.equipped.clear(); }
    void ClearTools() { _lists->tools = {}; }
    void ClearUnlockedArmors() { _lists->armors.unlocked.clear(); }
    void ClearEquippedArmors() { _lists->armors.equipped.clear(); }
    void ClearArmors() { _lists->armors = {}; }

    /// "t", "y", "a" and "s"
    const std::vector<ToolSaveData>& UnlockedTools() const { return _lists->tools.unlocked; }
    const std::vector<ToolSaveData>& EquippedTools() const { return _lists->tools.equipped; }
    const std::vector<ArmorSaveData>& UnlockedArmors() const { return _lists->armors.unlocked; }
    const std::vector<ArmorSaveData>& EquippedArmors() const { return _lists->armors.equipped; }

private:
    void Migrate(std::string_view data) override;
    void ImportLegacyFormat(std::string_view data);
    void RemoveMagePickaxe();

    void SynchronizeTools();
    void SynchronizeTool(ToolType type, const Asset<ToolData>& highest);
    void SynchronizeArmors();
    void SynchronizeArmor(ArmorType type, const ArmorsByType& highest);

    Shared<ItemLists> _lists = MakeShared<ItemLists>();
    /// Shares the lists, and goes on repairing them as its configurations arrive.
    Shared<ItemSaveDataOld> _imported;
};
