/*
 * Keeps the player's tools and armor consistent with the saved refinery tiers, in both directions.
 * Loading checks the lists for repeated keys and then reconciles them: an item ahead of its
 * refinery raises the tier, and a tier ahead of the items grants the missing item. Unlocking
 * changes the list at once, while the work that needs item configurations runs in callbacks that
 * may come later. Tool tiers follow the unlocked tools, but armor tiers follow the equipped
 * pieces.
 */
#include "persistence/records/item_save.h"

#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "characters/inventory/player_inventory.h"
#include "persistence/legacy/item_save_data_old.h"
#include "persistence/legacy/save_manager_old.h"
#include "persistence/records/item_configurations.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"

namespace {

using ToolsByType = std::map<ToolType, Asset<ToolData>>;

constexpr ArmorType ARMOR_KINDS[] = {ArmorType::Chestplate, ArmorType::Helmet};

template <typename Kind>
std::optional<SavedItem<Kind>> CopyOf(const SavedItem<Kind>* item) {
    return item ? std::optional(*item) : std::nullopt;
}

template <typename Kind, typename Configuration>
void FindHighest(const ItemFamily<Kind>& family, Kind type, Action<Asset<Configuration>> callback) {
    using Highest = std::map<Kind, Asset<Configuration>>;
    // When no item of the kind is unlocked, highest[type] inserts an empty asset, and the callback
    // still runs with that.
    LoadHighestOfEachKind(family.UnlockedOf(type),
                          Action<Highest>::Unowned([type, callback](Highest highest) { callback(highest[type]); }));
}

/// Whether the tool's refinery was behind it.
bool RaiseTierPast(const ToolData& tool, ToolType type) {
    // Levels count from 0 and tiers from 1, so a tool of level 3 asks for tier 4. The refresh
    // event is raised only if the saved tier really rose.
    if (!RaiseSavedTier(tool.refineryType, tool.level + 1)) return false;
    EventManager::Events.RefreshTools[type].Raise();
    return true;
}

}  // namespace

void ItemSave::Describe(Fields& fields) {
    SaveBase::Describe(fields);
    _lists->Describe(fields);
}

void ItemSave::Initialize(SaveManager& manager, const SaveFileInfo& fileInfo, std::string_view data) {
    SaveBase::Initialize(manager, fileInfo, data);
    // A repeated key throws here, before synchronizing can grant items or raise tiers.
    _lists->tools.RequireDistinctKeys();
    _lists->armors.RequireDistinctKeys();
    SynchronizeTools();
    SynchronizeArmors();
}

void ItemSave::Migrate(std::string_view data) {
    // The import comes first because it replaces the lists that the later steps edit. The key
    // "PickaxeMage" is not in the rename table, so it passes through the 5.0.0 step unchanged and
    // the 5.0.1 step can still find it.
    if (HasLegacyFormat()) ImportLegacyFormat(data);
    // 5.0.0: the tool and armor keys take their current spelling, and repeats leave the lists.
    if (SavedBefore("5.0.0")) _lists->ValidateAllItems();
    // 5.0.1: the withdrawn "PickaxeMage" leaves the tools; if it was held, the best other pickaxe is.
    if (SavedBefore("5.0.1")) RemoveMagePickaxe();
}

void ItemSave::ImportLegacyFormat(std::string_view data) {
    _imported = SaveManagerOld::LoadSave<ItemSaveDataOld>(data, FileInfo().index);
    if (!_imported) return;
    _imported->ValidateAllItems();
    _imported->Setup();
    // Keys are validated and Setup has run before the lists are taken over. If loading gave
    // nothing, the record keeps its own lists.
    _lists = _imported->Lists();
}

void ItemSave::RemoveMagePickaxe() {
    const auto isMagePickaxe = [](const ToolSaveData& tool) { return tool.key == "PickaxeMage"; };
    // The key leaves the unlocked list before the search below, so the search cannot pick it
    // again.
    std::erase_if(_lists->tools.unlocked, isMagePickaxe);
    if (std::erase_if(_lists->tools.equipped, isMagePickaxe) == 0) return;
    const auto equip = [this](Asset<ToolData> highest) {
        if (highest) EquipTool(highest, false, false);
    };
    // The replacement comes from the unlocked tools, so it needs no unlocking. With no pickaxe
    // left, none is equipped.
    GetToolHighestLevel(ToolType::Pickaxe, {this, equip});
}

void ItemSave::SynchronizeTools() {
    // Kinds without an unlocked tool get an empty asset, so that SynchronizeTool also runs for
    // them and can grant a tool the refinery tier already implies.
    const auto synchronize = [this](ToolsByType highest) {
        for (const ToolType type : {ToolType::Pickaxe, ToolType::Axe, ToolType::Sword}) highest.try_emplace(type);
        for (const auto& [type, tool] : highest) SynchronizeTool(type, tool);
    };
    // The copy runs newest first, like the result of UnlockedOf. The parentheses matter: braces
    // would build a vector of two iterators.
    LoadHighestOfEachKind(std::vector(UnlockedTools().rbegin(), UnlockedTools().rend()), {this, synchronize});
}

void ItemSave::SynchronizeTool(ToolType type, const Asset<ToolData>& highest) {
    // This comes first, so that a better tool granted below stays equipped.
    if (highest) _lists->tools.RekeyEquipped(type, highest->Name());
    // If the tool was ahead of the refinery, the tiers now agree and there is nothing to grant.
    if (highest && RaiseTierPast(*highest, type)) return;

    // With a highest tool of level 3, ownedTier is 4. A saved tier of 6 then loads level 5, the
    // tool that belongs to tier 6. Without a tool ownedTier is 0, so any saved tier from 1 up
    // grants one.
    const int ownedTier = highest ? highest->level + 1 : 0;
    const int savedTier = SavedTier(highest ? highest->refineryType : RefineryOf(type));
    const auto grant = [this](Asset<ToolData> missing) {
        if (missing) UnlockTool(missing, {.equip = true, .save = true});
    };
    if (ownedTier < savedTier) LoadToolOfLevel(type, savedTier - 1, {this, grant});
}

void ItemSave::SynchronizeArmors() {
    const auto synchronize = [this](ArmorsByType highest) {
        for (const ArmorType type : ARMOR_KINDS) SynchronizeArmor(type, highest);
    };
    GetHighestUnlockedArmorsDictionary({this, synchronize});
}

void ItemSave::SynchronizeArmor(ArmorType type, const ArmorsByType& highest) {
    const int wornTier = TierFor(highest, type);
    // The tier is raised before it is read back, so the comparison below sees the updated value.
    // Worn tier 2 against saved tier 4 loads the piece of level 3.
    RaiseSavedTier(RefineryOf(type), wornTier);
    const int savedTier = SavedTier(RefineryOf(type));
    const auto grant = [this](Asset<ArmorData> missing) {
        if (missing) UnlockArmor(missing, {.equip = true, .save = true});
    };
    if (wornTier < savedTier) LoadArmorOfLevel(type, savedTier - 1, {this, grant});
}

void ItemSave::UnlockTool(const std::string& key, ToolType type, Unlocking how) {
    // A key that is already unlocked ends the call here, so it is neither equipped, spawned nor
    // marked, whatever the options say.
    if (!_lists->tools.Unlock(key, type)) return;
    // The key is captured by copy, since the caller's string may be gone when the tool arrives. If
    // loading yields nothing, only the tier step is skipped, because equipping needs just the key.
    const auto finish = [=, this](Asset<ToolData> tool) {
        if (tool) RaiseTierPast(*tool, type);
        if (how.equip) EquipTool(key, type, false, false);
        if (const auto inventory = PlayerInventory::Current(); inventory && how.spawn) inventory->SpawnToolsAndArmors();
        SaveIf(how.save);
    };
    LoadTool(type, key, {this, finish});
}

void ItemSave::UnlockTool(const Asset<ToolData>& toolData, Unlocking how) {
    UnlockTool(toolData->Name(), toolData->type, how);
}

void ItemSave::UnlockTools(int level, Unlocking how) {
    for (const ToolType type : {ToolType::Sword, ToolType::Pickaxe, ToolType::Axe}) {
        const auto unlock = [=, this](Asset<ToolData> tool) {
            if (!tool) return;
            // The spawn option is not passed on, since the inventory receives the tool directly
            // below. That also happens for a tool that was already unlocked.
            Hub().Items()->UnlockTool(tool->Name(), type, {.equip = how.equip, .save = how.save});
            if (const auto inventory = PlayerInventory::Current(); inventory && how.spawn) inventory->SetTool(tool);
        };
        LoadToolOfLevel(type, level, {this, unlock});
    }
}

void ItemSave::EquipTool(const std::string& key, ToolType type, bool unlock, bool save) {
    if (!_lists->tools.Equip(key, type)) return;
    // The empty options keep UnlockTool from equipping again, just as UnlockTool passes false for
    // unlock when it equips, so the two do not call each other in a circle.
    if (unlock) UnlockTool(key, type, {});
    SaveIf(save);
}

void ItemSave::EquipTool(const Asset<ToolData>& toolData, bool unlock, bool save) {
    EquipTool(toolData->Name(), toolData->type, unlock, save);
}

std::optional<ItemSave::ToolSaveData> ItemSave::GetToolEquipped(ToolType type) const {
    return CopyOf(_lists->tools.EquippedOf(type));
}

void ItemSave::GetToolHighestLevel(ToolType type, Action<Asset<ToolData>> callback) {
    FindHighest(_lists->tools, type, std::move(callback));
}

void ItemSave::UnlockArmor(const std::string& key, ArmorType type, Unlocking how) {
    if (!_lists->armors.Unlock(key, type)) return;
    // Equipping must come before the tiers are worked out below, because they are taken from the
    // equipped pieces. A piece unlocked without being equipped does not raise its refinery by
    // itself.
    if (how.equip) EquipArmor(key, type, false, false);
    const auto finish = [=, this](ArmorsByType highest) {
        for (const ArmorType kind : ARMOR_KINDS) {
            // With preUnlock, a worn chestplate of tier 3 asks for tier 4, while the helmet's
            // refinery gets no extra tier.
            const int tier = TierFor(highest, kind) + (how.preUnlock && kind == ArmorType::Chestplate ? 1 : 0);
            if (RaiseSavedTier(RefineryOf(kind), tier)) EventManager::Events.RefreshArmors[kind].Raise();
        }
        if (const auto inventory = PlayerInventory::Current(); inventory && how.spawn) inventory->SpawnToolsAndArmors();
        SaveIf(how.save);
    };
    GetHighestUnlockedArmorsDictionary({this, finish});
}

void ItemSave::UnlockArmor(const Asset<ArmorData>& armorData, Unlocking how) {
    UnlockArmor(armorData->Name(), armorData->type, how);
}

void ItemSave::EquipArmor(const std::string& key, ArmorType type, bool unlock, bool save) {
    if (!_lists->armors.Equip(key, type)) return;
    if (unlock) UnlockArmor(key, type, {});
    SaveIf(save);
}

void ItemSave::EquipArmor(const Asset<ArmorData>& armorData, bool unlock, bool save) {
    EquipArmor(armorData->Name(), armorData->type, unlock, save);
}

std::optional<ItemSave::ArmorSaveData> ItemSave::GetArmorEquipped(ArmorType type) const {
    return CopyOf(_lists->armors.EquippedOf(type));
}

void ItemSave::GetArmorHighestLevel(ArmorType type, Action<Asset<ArmorData>> callback) {
    FindHighest(_lists->armors, type, std::move(callback));
}

void ItemSave::GetHighestUnlockedArmorsDictionary(Action<ArmorsByType> callback) {
    // Passes the equipped list, where SynchronizeTools passes the unlocked one. An unlocked but
    // unworn piece therefore does not count.
    LoadHighestOfEachKind(EquippedArmors(), std::move(callback));
}
