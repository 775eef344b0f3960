#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "persistence/records/item_lists.h"
#include "refining/refineries/refinery_type.h"

class ArmorData;
class ToolData;

// What today's item record and the one from before 4.0 both ask of the tool and armor configurations.
// Each callback comes once, at once or later; a configuration that does not load comes as nothing.

void LoadTool(ToolType type, const std::string& key, Action<Asset<ToolData>> callback);
void LoadToolOfLevel(ToolType type, int level, Action<Asset<ToolData>> callback);
void LoadArmorOfLevel(ArmorType type, int level, Action<Asset<ArmorData>> callback);

/// The highest level of each kind among these items; on a tie, the one that loads first.
void LoadHighestOfEachKind(std::vector<SavedItem<ToolType>> tools,
                           Action<std::map<ToolType, Asset<ToolData>>> callback);
void LoadHighestOfEachKind(std::vector<SavedItem<ArmorType>> armors,
                           Action<std::map<ArmorType, Asset<ArmorData>>> callback);

/// The refinery that makes a kind of item; `None` when none does.
RefineryType RefineryOf(ToolType type);
RefineryType RefineryOf(ArmorType type);

/// The tailor's tier that matches what is worn: one above its level, or 0.
int TierFor(const std::map<ArmorType, Asset<ArmorData>>& worn, ArmorType type);

/// The tier in the main record.
int SavedTier(RefineryType refinery);
/// Raises that tier if it is lower, and answers whether it was.
bool RaiseSavedTier(RefineryType refinery, int tier);
