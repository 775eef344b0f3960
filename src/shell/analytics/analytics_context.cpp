/*
 * Gathers the player's state into one snapshot, kept both as JSON text and as a dictionary, and
 * hands it to the callback given to one of three entry points. A request first notes the place,
 * then starts five equipment look-ups whose answers share the snapshot. The last answer adds the
 * progress values and runs the entry point's own step, which may append home and resource members
 * before delivering. A request made before the save manager or its item save exists is dropped,
 * and its callback never runs.
 */
#include "shell/analytics/analytics_context.h"

#include "characters/equipment/armor_data.h"
#include "characters/equipment/tool_data.h"
#include "engine/core/text.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/item_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "persistence/stored_values.h"
#include "shell/analytics/json_text.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"

namespace Analytics {
namespace {

/// One context in the making, as text and as dictionary at once.
struct Snapshot {
    template <class Value>
    void Add(const std::string& name, const Value& value) {
        json.Add(name, value);
        if constexpr (std::is_integral_v<Value>) {
            // Braces refuse a narrowing conversion, so an unsigned 64-bit value fails to compile
            // instead of turning negative.
            dictionary.emplace_back(name, std::int64_t{value});
        } else {
            dictionary.emplace_back(name, std::string(value));
        }
    }

    JsonText json{", "};
    Platform::AnalyticsDictionary dictionary;
    // Has to equal the number of look-ups GatherBaseData starts: with more of them the callback
    // would run early and then again, with fewer it would never run.
    int pendingLookups = 5;
    Action<Snapshot&> onReady;
};

void AddPlace(Snapshot& snapshot) {
    const std::string& saveId = SaveManager::I->Game()->CurrentLevelSaveId();
    const auto level = AssetManager::Repositories().levelRepository->GetWithSaveId(saveId);
    const auto planet = LevelManager::CurrentPlanetData();
    snapshot.Add("level_key", level ? level->id : "");
    snapshot.Add("planet_name", planet ? planet->title : "Loading screen");
}

// Runs after the last look-up, so these values are as of delivery, while those of AddPlace are as
// of the request.
void AddProgress(Snapshot& snapshot) {
    const SaveManager& saves = *SaveManager::I;
    snapshot.Add("milestone", saves.Game()->MilestoneIndex());
    snapshot.Add("soft_currency", saves.Resources()->GetResourceAmount(ResourceType::Coin));
    snapshot.Add("hard_currency", saves.Game()->RewardTickets());
    snapshot.Add("hex", saves.CurrentLevel() ? saves.CurrentLevel()->ConstructedHexes() : 0);
    snapshot.Add("skin", saves.Skins()->CharacterCurrent());
    snapshot.Add("home_prestige", saves.Prestige()->PrestigeLevel());
}

/// Takes the answer to one equipment look-up; the last answer finishes the context.
template <class Item>
Action<Asset<Item>> Lookup(const Shared<Snapshot>& snapshot, const char* member) {
    const auto answer = [snapshot, member](Asset<Item> item) {
        // The level is sent one higher than stored: 2 goes out as 3. Without an item the member is
        // left out, but the look-up still counts as answered.
        if (item) snapshot->Add(member, item->level + 1);
        if (--snapshot->pendingLookups > 0) return;
        AddProgress(*snapshot);
        snapshot->onReady(*snapshot);
    };
    return {SaveManager::I, answer};
}

template <class Function>
void GatherBaseData(Function onReady) {
    if (!SaveManager::I || !SaveManager::I->Items()) return;
    // Each look-up holds a share of the snapshot, which keeps it alive until the last answer has
    // come.
    const auto snapshot = MakeShared<Snapshot>();
    // Has to be set before the look-ups start, because the last answer calls it.
    snapshot->onReady = Action<Snapshot&>::Unowned(std::move(onReady));
    AddPlace(*snapshot);

    ItemSave& items = *SaveManager::I->Items();
    items.GetToolHighestLevel(ToolType::Axe, Lookup<ToolData>(snapshot, "axe_level"));
    items.GetToolHighestLevel(ToolType::Pickaxe, Lookup<ToolData>(snapshot, "pickaxe_level"));
    items.GetToolHighestLevel(ToolType::Sword, Lookup<ToolData>(snapshot, "sword_level"));
    items.GetArmorHighestLevel(ArmorType::Helmet, Lookup<ArmorData>(snapshot, "helmet_level"));
    items.GetArmorHighestLevel(ArmorType::Chestplate, Lookup<ArmorData>(snapshot, "chestPlate_level"));
}

// Writes to the text alone, so the dictionary never carries home members. A home that is not
// activated adds nothing.
void AddHomeInfo(JsonText& json) {
    const HomeSave& home = *SaveManager::I->Home();
    if (!home.Activated()) return;

    // Sums the built number over the selected keys: 2 of one and 3 of another give 5.
    const auto built = [&home](const std::vector<std::string>& keys) {
        int count = 0;
        for (const std::string& key : keys) count = SaturatingSum(count, home.GetBuiltItem(key));
        return count;
    };
    // The counts come from the save as stored, so a damaged one may hold any value.
    json.Add("home_tiles",
             SaturatingSum(SaturatingSum(home.AdditionalTiles(), home.PrestigeTiles()), home.OfferTiles()))
        .Add("home_resource", built(home.SelectedResources()))
        .Add("home_decors", built(home.SelectedDecorations()))
        .Add("home_workers", built(home.SelectedSlaves()))
        .Add("home_refineries", built(home.SelectedRefineries()));
}

}  // namespace

void AnalyticsContext::ShortContext(TextCallback onReady) {
    GatherBaseData([onReady](Snapshot& snapshot) {
        AddHomeInfo(snapshot.json);
        onReady(snapshot.json.Text());
    });
}

void AnalyticsContext::ShortContextDictionary(Action<const Platform::AnalyticsDictionary&> onReady) {
    GatherBaseData([onReady](Snapshot& snapshot) { onReady(snapshot.dictionary); });
}

void AnalyticsContext::FullContext(TextCallback onReady) {
    GatherBaseData([onReady](Snapshot& snapshot) {
        AddHomeInfo(snapshot.json);
        for (const auto& resource : SaveManager::I->Resources()->Resources()) {
            // These are the stored amounts, so the coins listed here can differ from
            // soft_currency, which also counts what is still queued.
            if (resource->amount != 0) snapshot.json.Add(EnumName(resource->type), resource->amount);
        }
        onReady(snapshot.json.Text());
    });
}

}  // namespace Analytics
