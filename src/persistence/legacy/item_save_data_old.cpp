/*
 * Restores the saved tools and armor of an old format and brings refinery tiers and items into
 * line with each other. A record without a version takes its lists from the older form through
 * ImportOldestForm; Setup is a separate call that works on the lists filled by then. Tools are
 * settled first, from the assets that arrive during the loop, and armor once its configurations
 * have loaded. Both paths can load the item of the level that a saved tier calls for, and the
 * callback then unlocks it, equips it and writes the record.
 */
#include "persistence/legacy/item_save_data_old.h"

#include <ranges>

#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "engine/core/ordered_map.h"
#include "engine/data/fields.h"
#include "persistence/legacy/old_records.h"
#include "persistence/legacy/save_manager_old.h"
#include "persistence/records/item_configurations.h"
#include "persistence/records/item_save.h"
#include "persistence/save_manager.h"
#include "persistence/save_version.h"
#include "shell/events/event_manager.h"

namespace {

constexpr ArmorType ARMOR_KINDS[] = {ArmorType::Chestplate, ArmorType::Helmet};

template <typename Kind>
struct ItemPre_3_0_0 {
    std::string key;
    Kind type{};

    void Describe(Fields& fields) {
        fields("key", key);
        fields("type", type);
    }
};

template <typename Kind>
std::vector<SavedItem<Kind>> Converted(const std::vector<ItemPre_3_0_0<Kind>>& items) {
    std::vector<SavedItem<Kind>> converted;
    for (const auto& item : items) converted.push_back({item.key, item.type});
    return converted;
}

struct ItemSaveDataPre_3_0_0 : SaveDataPre_3_0_0 {
    static constexpr SaveFormat FORMAT{"ItemSaveDataPre_3_0_0", "", "ItemSaveData", "3.0.0"};

    ItemSaveDataPre_3_0_0() : SaveDataPre_3_0_0(FORMAT) {}

    // The saveVersion field is this form's own and separate from the savedVersion that the base
    // describes.
    void Describe(Fields& fields) override {
        SaveDataOld::Describe(fields);
        fields("resources", resources);
        fields("saveVersion", saveVersion);
        fields("unlockedTools", unlockedTools);
        fields("equippedTools", equippedTools);
        fields("unlockedArmors", unlockedArmors);
        fields("equippedArmors", equippedArmors);
    }

    // Runs while LoadSave initializes the record, so before ImportOldestForm copies its lists. The
    // two tools go to the item record of SaveManager and not into the lists here, and only the
    // second call asks for a save.
    void CheckBackwardsCompatibility(std::string_view) override {
        if (StoredBefore(saveVersion, "1.2.0")) {
            SaveManager::I->Items()->UnlockTool("Axe3", ToolType::Axe, {.equip = true});
            SaveManager::I->Items()->UnlockTool("Pickaxe3", ToolType::Pickaxe, {.equip = true, .save = true});
        }
        if (StoredBefore(saveVersion, "3.0.0")) HandOverResources();
    }

    void HandOverResources() {
        std::vector<ResourceSaveData> amounts;
        for (const auto& resource : resources | std::views::reverse)
            amounts.push_back({.type = resource.type, .amount = resource.amount});
        SaveManager::I->AddImportedResources(amounts);
        resources.clear();
    }

    std::vector<ResourceAmountPre_3_0_0> resources;
    std::optional<std::string> saveVersion;
    std::vector<ItemPre_3_0_0<ToolType>> unlockedTools;
    std::vector<ItemPre_3_0_0<ToolType>> equippedTools;
    std::vector<ItemPre_3_0_0<ArmorType>> unlockedArmors;
    std::vector<ItemPre_3_0_0<ArmorType>> equippedArmors;
};

/// Only the sword refinery was one tier ahead of its tool.
int OldTierOf(const ToolData& tool) {
    return tool.level + (tool.type == ToolType::Sword ? 1 : 0);
}

bool RaiseTierTo(const ToolData& tool) {
    if (!RaiseSavedTier(tool.refineryType, OldTierOf(tool))) return false;
    EventManager::Events.RefreshTools[tool.type].Raise();
    return true;
}

}  // namespace

void ItemSaveDataOld::Describe(Fields& fields) {
    SaveDataOld::Describe(fields);
    _lists->Describe(fields);
}

void ItemSaveDataOld::ImportOldestForm(std::string_view saveDataText) {
    const auto oldest = SaveManagerOld::LoadSave<ItemSaveDataPre_3_0_0>(saveDataText, Index());
    // Nothing of the oldest form could be read, so the lists stay as they are.
    if (!oldest) return;
    _lists->tools = {Converted(oldest->unlockedTools), Converted(oldest->equippedTools)};
    _lists->armors = {Converted(oldest->unlockedArmors), Converted(oldest->equippedArmors)};
}

void ItemSaveDataOld::Setup() {
    SynchronizeTools();
    LoadHighestOfEachKind(_lists->armors.equipped, {this, &ItemSaveDataOld::SynchronizeArmors});
}

void ItemSaveDataOld::SynchronizeTools() {
    // Only first tools count here, and only those that answer at once. Today's record repairs what this leaves.
    const auto firstTools = std::make_shared<OrderedMap<ToolType, Asset<ToolData>>>();
    // The callback shares ownership of the map, so a tool that arrives after the loop still finds
    // it alive.
    const auto collect = [firstTools](Asset<ToolData> tool) {
        if (!tool || tool->level > 0) return;
        Asset<ToolData>& best = (*firstTools)[tool->type];
        // On equal levels the tool already held stays. An entry is filled as soon as it is
        // created, so the loop below can dereference each one.
        if (!best || best->level < tool->level) best = tool;
    };
    for (const auto& tool : _lists->tools.unlocked | std::views::reverse)
        LoadTool(tool.type, tool.key, {this, collect});
    for (const auto& [type, tool] : *firstTools) SynchronizeTool(*tool);
}

void ItemSaveDataOld::SynchronizeTool(const ToolData& tool) {
    // Read before RaiseTierTo, which can change it. If nothing is raised, an axe of level 0 with a
    // saved tier of 3 gives 0 + 1 < 3 and loads the axe of level 2. A sword of level 0 counts as
    // tier 1, so a saved tier of 2 loads nothing.
    const int savedTier = SavedTier(tool.refineryType);
    if (!RaiseTierTo(tool) && OldTierOf(tool) + 1 < savedTier)
        LoadToolOfLevel(tool.type, savedTier - 1, {this, &ItemSaveDataOld::UnlockTool});
    _lists->tools.RekeyEquipped(tool.type, tool.Name());
}

void ItemSaveDataOld::SynchronizeArmors(ArmorsByType highest) {
    for (const ArmorType type : ARMOR_KINDS) {
        const int wornTier = TierFor(highest, type);
        RaiseSavedTier(RefineryOf(type), wornTier);
        // Read again after the raise. With a worn tier of 1 and a saved tier of 3, the armor of
        // level 2 is loaded.
        const int savedTier = SavedTier(RefineryOf(type));
        if (wornTier < savedTier) LoadArmorOfLevel(type, savedTier - 1, {this, &ItemSaveDataOld::UnlockArmor});
    }
    for (const auto& [type, armor] : highest) {
        if (_lists->armors.IsUnlocked(armor->Name())) _lists->armors.Equip(armor->Name(), type);
    }
}

void ItemSaveDataOld::UnlockTool(Asset<ToolData> tool) {
    // When Unlock refuses the tool, nothing is equipped or written.
    if (!tool || !_lists->tools.Unlock(tool->Name(), tool->type)) return;
    RaiseTierTo(*tool);
    _lists->tools.Equip(tool->Name(), tool->type);
    Save(false, true);
}

void ItemSaveDataOld::UnlockArmor(Asset<ArmorData> armor) {
    if (!armor || !_lists->armors.Unlock(armor->Name(), armor->type)) return;
    // The armor is unlocked at once, but equipping and writing wait until the highest equipped
    // pieces have loaded.
    const auto finish = [this, armor](ArmorsByType highest) {
        for (const ArmorType type : ARMOR_KINDS) RaiseSavedTier(RefineryOf(type), TierFor(highest, type));
        _lists->armors.Equip(armor->Name(), armor->type);
        Save(false, true);
    };
    LoadHighestOfEachKind(_lists->armors.equipped, {this, finish});
}
