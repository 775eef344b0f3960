/*
 * Translates item keys from older saves into the current numbered spelling and passes every other
 * key through unchanged. A compact table of ranges is expanded once into a hash map from old key
 * to new key, and lookups read only that map. No new key is also an old key, so translating a key
 * twice gives the same result as translating it once.
 */
#include <string_view>
#include <unordered_map>

#include "engine/core/text.h"
#include "persistence/records/item_lists.h"

namespace {

/// A run of old keys that became a run of numbered keys, in step.
struct Rename {
    // None still gives one pass of the loop in ExpandRenames, because its rows set first and last
    // to 0. Letter keeps character codes in first and last.
    enum Suffix { None, Number, Letter };

    std::string_view oldStem;
    Suffix suffix;
    int first;
    int last;
    std::string_view newStem;
    int firstNewNumber;
};

constexpr std::string_view AXE = "ToolDataAxe";
constexpr std::string_view PICKAXE = "ToolDataPickaxe";
constexpr std::string_view SWORD = "ToolDataSword";
constexpr std::string_view CHESTPLATE = "ArmorDataChestplate";
constexpr std::string_view HELMET = "ArmorDataHelmet";

// Rows with the same new stem number on without gap or overlap: Sword1 to Sword8 take 0 to 7,
// Excalibur takes 8, Excalibur2 to Excalibur8 take 9 to 15, and Sword9 goes on at 16. If two
// ranges overlapped, different old items would get one key and ValidateKeys would merge them.
constexpr Rename RENAMES[] = {
    {"Axe", Rename::Number, 1, 24, AXE, 0},
    {"AxeTop", Rename::None, 0, 0, AXE, 24},
    {"ToolDataAxeTier4", Rename::Letter, 'A', 'H', AXE, 25},
    {"ToolDataAxeTier5", Rename::Letter, 'A', 'H', AXE, 33},
    {"AxeTier6", Rename::Letter, 'A', 'H', AXE, 41},
    {"AxeTier7", Rename::Letter, 'A', 'I', AXE, 49},
    {"Pickaxe", Rename::Number, 1, 25, PICKAXE, 0},
    {"ToolDataPickaxeTier4", Rename::Letter, 'A', 'H', PICKAXE, 25},
    {"ToolDataPickaxeTier5", Rename::Letter, 'A', 'H', PICKAXE, 33},
    {"PickaxeTier6", Rename::Letter, 'A', 'I', PICKAXE, 41},
    {"PickaxeTier7", Rename::Letter, 'A', 'H', PICKAXE, 50},
    {"Sword", Rename::Number, 1, 8, SWORD, 0},
    {"Excalibur", Rename::None, 0, 0, SWORD, 8},
    {"Excalibur", Rename::Number, 2, 8, SWORD, 9},
    {"Sword", Rename::Number, 9, 16, SWORD, 16},
    {"ToolDataSwordTier4", Rename::Letter, 'A', 'H', SWORD, 24},
    {"ToolDataSwordTier5", Rename::Letter, 'A', 'I', SWORD, 32},
    {"SwordTier6", Rename::Letter, 'A', 'H', SWORD, 41},
    {"SwordTier7", Rename::Letter, 'A', 'H', SWORD, 49},
    {"Chestplate", Rename::Number, 1, 16, CHESTPLATE, 0},
    {"ArmorDataChestplateTier3", Rename::Letter, 'A', 'H', CHESTPLATE, 16},
    {"ArmorDataChestplateTier3IAlien", Rename::None, 0, 0, CHESTPLATE, 24},
    {"ArmorDataChestplateTier4", Rename::Letter, 'A', 'H', CHESTPLATE, 25},
    {"ChestpieceTier5", Rename::Letter, 'A', 'H', CHESTPLATE, 33},
    {"ChestpieceTier6", Rename::Letter, 'A', 'H', CHESTPLATE, 41},
    {"Helmet", Rename::Number, 1, 16, HELMET, 0},
    {"ArmorDataHelmetTier3", Rename::Letter, 'A', 'H', HELMET, 16},
    {"ArmorDataHelmetTier3IAlien", Rename::None, 0, 0, HELMET, 24},
    {"ArmorDataHelmetTier4", Rename::Letter, 'A', 'H', HELMET, 25},
    {"HelmetTier5", Rename::Letter, 'A', 'H', HELMET, 33},
    {"HelmetTier6", Rename::Letter, 'A', 'H', HELMET, 41},
};

std::unordered_map<std::string, std::string> ExpandRenames() {
    std::unordered_map<std::string, std::string> newKeys;
    for (const Rename& rename : RENAMES) {
        for (int step = rename.first; step <= rename.last; ++step) {
            std::string oldKey(rename.oldStem);
            if (rename.suffix == Rename::Number) oldKey += std::to_string(step);
            if (rename.suffix == Rename::Letter) oldKey += static_cast<char>(step);
            // The offset within the old range is added to the first new number: ToolDataAxeTier4C
            // lies 2 past 'A', so it becomes 25 + 2, ToolDataAxe27.
            newKeys[oldKey] = Format("{0}{1}", rename.newStem, rename.firstNewNumber + step - rename.first);
        }
    }
    return newKeys;
}

}  // namespace

std::string GetValidItemKey(const std::string& oldKey) {
    // Built on the first call and kept for the rest of the run.
    static const std::unordered_map<std::string, std::string> NEW_KEYS = ExpandRenames();
    const auto found = NEW_KEYS.find(oldKey);
    return found == NEW_KEYS.end() ? oldKey : found->second;
}
