#pragma once

#include <map>
#include <string>

#include "persistence/legacy/save_data_old.h"
#include "persistence/records/item_lists.h"

class ArmorData;
class ToolData;

/// The tools and armor, format 3.0.1. Its repairs finish as configurations arrive, on lists that today's record
/// has taken over by then.
class ItemSaveDataOld : public SaveDataOld {
public:
    static constexpr SaveFormat FORMAT{"ItemSaveDataOld", "", "ItemSaveData", "3.0.1"};

    ItemSaveDataOld() : SaveDataOld(FORMAT) {}
    void Describe(Fields& fields) override;

    void ValidateAllItems() { _lists->ValidateAllItems(); }
    /// Brings the refinery tiers and the items into line, by the rules of its day.
    void Setup();
    const Shared<ItemLists>& Lists() const { return _lists; }

private:
    using ArmorsByType = std::map<ArmorType, Asset<ArmorData>>;

    void ImportOldestForm(std::string_view saveDataText) override;
    void SynchronizeTools();
    void SynchronizeTool(const ToolData& tool);
    void SynchronizeArmors(ArmorsByType highest);
    /// Both also equip the item and write the file.
    void UnlockTool(Asset<ToolData> tool);
    void UnlockArmor(Asset<ArmorData> armor);

    Shared<ItemLists> _lists = MakeShared<ItemLists>();
};
