/*
 * Loads tool and armor configurations through their repositories and relates them to refineries
 * and their saved tiers. The search for the highest level starts one load per item and gathers the
 * answers in shared state, so its result may arrive after the call has returned. The tier
 * functions work at once on the main game record, which must be reachable through the save
 * manager.
 */
#include "persistence/records/item_configurations.h"

#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "shell/repositories/armor_repository.h"
#include "shell/repositories/tool_repository.h"

namespace {

void Load(const SavedItem<ToolType>& tool, Action<Asset<ToolData>> callback) {
    LoadTool(tool.type, tool.key, std::move(callback));
}

void Load(const SavedItem<ArmorType>& armor, Action<Asset<ArmorData>> callback) {
    Data::Repositories::ArmorsRepository::ArmorRepository::LoadArmorData(armor.key, std::move(callback));
}

template <typename Kind, typename Configuration>
void LoadHighest(const std::vector<SavedItem<Kind>>& items, Action<std::map<Kind, Asset<Configuration>>> callback) {
    // Shared by all the answers of one search and kept alive by them, since they may come after
    // this function has returned.
    struct Search {
        std::map<Kind, Asset<Configuration>> highest;
        std::size_t awaited;
    };
    // Without items no answer would ever count down to 0, and the callback would never come.
    if (items.empty()) return callback({});

    const auto search = std::make_shared<Search>(Search{{}, items.size()});
    const auto onAnswer = Action<Asset<Configuration>>::Unowned([search, callback](Asset<Configuration> answer) {
        if (answer) {
            // The lookup creates an empty slot for a kind seen for the first time. Only a strictly
            // higher level replaces the best: answers of level 2, 5 and 5 keep the first 5.
            Asset<Configuration>& best = search->highest[answer->type];
            if (!best || answer->level > best->level) best = answer;
        }
        // Failed loads count too, or the search would never finish; a kind whose items all fail is
        // absent from the result.
        if (--search->awaited == 0) callback(search->highest);
    });
    // The full count is set before this loop because an answer may come during the call; counting
    // up here could finish the search too early.
    for (const SavedItem<Kind>& item : items) Load(item, onAnswer);
}

}  // namespace

void LoadTool(ToolType type, const std::string& key, Action<Asset<ToolData>> callback) {
    Data::Repositories::ToolsRepository::ToolRepository::LoadToolData(type, key, std::move(callback));
}

void LoadToolOfLevel(ToolType type, int level, Action<Asset<ToolData>> callback) {
    Data::Repositories::ToolsRepository::ToolRepository::LoadToolData(type, level, std::move(callback));
}

void LoadArmorOfLevel(ArmorType type, int level, Action<Asset<ArmorData>> callback) {
    Data::Repositories::ArmorsRepository::ArmorRepository::LoadArmorData(type, level, std::move(callback));
}

void LoadHighestOfEachKind(std::vector<SavedItem<ToolType>> tools,
                           Action<std::map<ToolType, Asset<ToolData>>> callback) {
    LoadHighest(tools, std::move(callback));
}

void LoadHighestOfEachKind(std::vector<SavedItem<ArmorType>> armors,
                           Action<std::map<ArmorType, Asset<ArmorData>>> callback) {
    LoadHighest(armors, std::move(callback));
}

RefineryType RefineryOf(ToolType type) {
    switch (type) {
        case ToolType::Axe: return RefineryType::Axe;
        case ToolType::Pickaxe: return RefineryType::Pickaxe;
        case ToolType::Sword: return RefineryType::Sword;
        default: return RefineryType::None;
    }
}

RefineryType RefineryOf(ArmorType type) {
    switch (type) {
        case ArmorType::Chestplate: return RefineryType::TailorChestplate;
        case ArmorType::Helmet: return RefineryType::TailorHelmet;
        default: return RefineryType::None;
    }
}

int TierFor(const std::map<ArmorType, Asset<ArmorData>>& worn, ArmorType type) {
    const auto piece = worn.find(type);
    // Levels start at 0 and tier 0 means nothing worn, so a piece of level 0 gives tier 1 and one
    // of level 2 gives tier 3.
    return piece == worn.end() ? 0 : piece->second->level + 1;
}

int SavedTier(RefineryType refinery) {
    return SaveManager::I->Game()->GetRefineryTierSaveData(refinery)->tierCurrent;
}

bool RaiseSavedTier(RefineryType refinery, int tier) {
    // Never lowers a tier: a saved 3 stays for a requested 2 or 3, and only 4 or more is written.
    if (SavedTier(refinery) >= tier) return false;
    SaveManager::I->Game()->SetRefineryTier(refinery, tier);
    return true;
}
