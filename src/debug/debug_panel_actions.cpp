// The panel's actions on levels, resources, tools and armor.

#include <algorithm>
#include <filesystem>

#include "characters/equipment/armor_data.h"
#include "characters/equipment/equipment_types.h"
#include "characters/equipment/tool_data.h"
#include "characters/inventory/player_inventory.h"
#include "characters/player/player.h"
#include "debug/debug_panel.h"
#include "debug/debug_panel_lists.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/text/sprite_asset.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/text_field.h"
#include "persistence/records/game_save.h"
#include "persistence/records/home_save.h"
#include "persistence/records/item_configurations.h"
#include "persistence/records/item_save.h"
#include "persistence/records/level_save.h"
#include "persistence/records/objective_save.h"
#include "persistence/records/prestige_save.h"
#include "persistence/records/resource_save.h"
#include "persistence/save_manager.h"
#include "progression/prestige/prestige.h"
#include "refining/refineries/refinery_type.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_type.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/repositories/level_repository.h"
#include "shell/repositories/repository_collection.h"
#include "ui/core/game_ui.h"
#include "ui/rewards/particle_settings.h"
#include "ui/widgets/labels.h"
#include "world/level/level.h"

namespace {

// The same amount goes to every resource type that AddResources does not skip.
constexpr int ADDED_RESOURCES = 100000;
constexpr int ADDED_CRATES = 10;
constexpr int ADDED_TOKENS = 100;
constexpr int DAILY_REWARD_STEP_BACK = 259200;  ///< Three days, in seconds.
// A divisor and not a percentage: one press adds or removes a fifth of the current prestige
// level's experience.
constexpr int PRESTIGE_SHARE = 5;
// Limits only the particles that are drawn. The prestige added is not held down by it.
constexpr int MAX_PRESTIGE_PARTICLES = 10;
constexpr float PRESTIGE_PARTICLE_SPACING = 0.015f;  ///< Unscaled seconds.
constexpr int HOME_TUTORIAL_DONE = 2;

// Dereferences the save manager without a null check, so every action that goes through here needs
// the manager to exist already.
SaveManager& Hub() {
    return *SaveManager::I;
}

// The kind's name fills both the folder and the file name, and the level follows without padding:
// an Axe at level 3 gives "Axes/ToolDataAxe3.asset". UpgradeTools tests the result, because a
// level may have no asset.
Asset<ToolData> ToolOfLevel(ToolType type, int level) {
    return Assets::Find<ToolData>(Format("{0}s/ToolData{0}{1}.asset", EnumName(type), level));
}

// Unlike the tools, armor kinds share one folder: a Helmet at level 2 gives
// "Armors/ArmorDataHelmet2.asset".
Asset<ArmorData> ArmorOfLevel(ArmorType type, int level) {
    return Assets::Find<ArmorData>(Format("Armors/ArmorData{0}{1}.asset", EnumName(type), level));
}

// The checks run from left to right, so a missing level or player gives false instead of a null
// access.
bool PlayerAlive() {
    const Ref<Level> level = LevelManager::CurrentLevel;
    return level && level->GetPlayer() && level->GetPlayer()->Alive();
}

/// Makes the level of a save id current; false when no level has it.
bool SetLevelBySaveId(const std::string& saveId) {
    // Save ids and level ids are separate keys: the repository finds the record by the first, and
    // SetLevel takes the second.
    const Shared<LevelEntity> entity = AssetManager::Repositories().levelRepository->GetWithSaveId(saveId);
    if (!entity) {
        Log::Error("There is no level with the save id \"{}\"", saveId);
        return false;
    }
    Hub().Game()->SetLevel(entity->id);
    return true;
}

/// The planets of the catalogue's level records, in their order, whose type is `Default`.
std::vector<Asset<LevelPlanetData>> DefaultPlanets() {
    std::vector<Asset<LevelPlanetData>> planets;
    const AssetData& catalogue = AssetManager::Assets();
    for (const Asset<LevelRecord>& record : catalogue.levelRecords) {
        // Null records and records without planet data are both passed over, so callers can use
        // each returned planet without a null check.
        if (!record) continue;
        const Asset<LevelPlanetData> planet = catalogue.GetLevelPlanetData(record->id);
        if (planet && planet->type == PlanetType::Default) planets.push_back(planet);
    }
    return planets;
}

}  // namespace

// Resets the level's objectives together with its save, then restarts the scene. Without a current
// level save it does nothing.
void DebugPanel::ResetCurrentLevel() {
    const Shared<LevelSave>& level = Hub().CurrentLevel();
    if (!level) return;
    // Copied before anything is reset, because the objective reset and the override must both work
    // on the same id.
    const std::string saveId = Hub().Game()->CurrentLevelSaveId();
    Hub().Objectives()->ResetPlanetObjectiveSaveData(saveId);
    Hub().OverrideCurrentLevelSave(saveId);
    // The hub is asked again instead of using the reference from above, so the write goes to the
    // record that is current after the override. It has to come before the restart.
    Hub().CurrentLevel()->Save(true);
    GameManager::I->RestartScene();
}

void DebugPanel::ConstructAll() {
    if (LevelManager::CurrentLevel) LevelManager::CurrentLevel->CompleteAllConstructions();
}

void DebugPanel::ConstructNext() {
    if (LevelManager::CurrentLevel) LevelManager::CurrentLevel->CompleteNextConstructions();
}

// An id that no level has is logged by SetLevelBySaveId and leaves the running level alone,
// without a restart.
void DebugPanel::PreviousLevel() {
    if (SetLevelBySaveId(Hub().Game()->PreviousLevelSaveId())) RestartLevel();
}

void DebugPanel::PreviousLevelByIndex() {
    if (SetLevelBySaveId(Hub().Game()->CurrentLevelSaveId())) RestartLevel();
}

void DebugPanel::NextLevelByIndex() {
    // Without a level manager the id stays empty and takes the same error path as having no next
    // level.
    const std::string next = LevelManager::I ? LevelManager::I->GetNextLevelId() : std::string();
    if (next.empty()) return Log::Error("There is no level after the current one");
    MoveToLevel(next);
}

// The typed text is used as a level id, not as a position in a list. Trimming keeps stray spaces
// around it from spoiling the lookup.
void DebugPanel::LevelByIndex() {
    MoveToLevel(Trim(levelInput->GetText()));
}

// Shared by the next-level and typed-level actions. An id unknown to the repository returns before
// SetLevel, without a message, so the game save is not pointed at a level that does not exist.
void DebugPanel::MoveToLevel(const std::string& levelId) {
    if (!AssetManager::Repositories().levelRepository->Get(levelId)) return;
    Hub().Game()->SetLevel(levelId);
    RestartLevel();
}

// The stage is stored and saved before the restart, so the restarted level starts from the new
// value.
void DebugPanel::SkipTutorial() {
    Hub().Home()->SetTutorialStage(HOME_TUTORIAL_DONE);
    Hub().Home()->Save(true);
    RestartLevel();
}

void DebugPanel::ResetHomeQuests() {
    Hub().Home()->ResetQuests();
    Hub().Home()->Save(true);
    RestartLevel();
}

void DebugPanel::AddResources() {
    for (const ResourceType type : EnumValues<ResourceType>()) {
        // None is not a resource, and crates have an action of their own, AddResourceCrates.
        if (type == ResourceType::None || type == ResourceType::ResourceCrate) continue;
        // The empty options request neither a save nor a refresh for the single type; the call
        // after the loop asks for both once.
        Hub().Resources()->AddResource(type, ADDED_RESOURCES, {});
    }
    // Adding zero wood changes no amount. The call is here for its options, which save and refresh
    // once for the whole batch.
    Hub().Resources()->AddResource(ResourceType::Wood, 0, {.save = true, .refresh = true});
}

// Both the amounts and the queue are emptied before the one save, so the written record reflects
// both.
void DebugPanel::ClearResources() {
    Hub().Resources()->ClearResources();
    Hub().Resources()->ClearQueue();
    Hub().Resources()->Save(true);
}

void DebugPanel::AddTickets(int amount) {
    Hub().Game()->AddTickets(amount, false);
}

void DebugPanel::AddResourceCrates() {
    Hub().Resources()->AddResource(ResourceType::ResourceCrate, ADDED_CRATES, {.save = true, .refresh = true});
}

void DebugPanel::AddResourceTokens() {
    Hub().Resources()->AddResource(ResourceType::Token, ADDED_TOKENS, {.save = true, .refresh = true});
}

void DebugPanel::AddCustomResources() {
    AddCustomResourcesValue(ReadWholeNumber(resourceInput));
}

// A negative amount takes resources away, but no more than are owned: with 30 owned, -50 becomes
// -30 and leaves 0, while -10 stays -10. Positive amounts pass unchanged.
void DebugPanel::AddCustomResourcesValue(int amount) {
    const auto type = static_cast<ResourceType>(_resourceIndex);
    const int owned = Hub().Resources()->GetResourceAmount(type);
    Hub().Resources()->AddResource(type, std::max(amount, -owned), {.save = true, .refresh = true});
}

// The new time is counted from the server clock and not from the stored value, so repeated presses
// do not add up: at server time 1000000 the stored value becomes 740800 however often it is
// pressed.
void DebugPanel::IncreaseDailyRewards() {
    Hub().Game()->SetDailyRewardEpochTime(GameManager::I->CurrentServerTime() - DAILY_REWARD_STEP_BACK);
    Hub().Game()->Save(true);
}

void DebugPanel::AddPrestige() {
    // Worked out from the level held before the addition. If that level takes 1000 experience, 200
    // is added.
    const int amount = Prestige::GetPrestigeLevelExperience(Hub().Prestige()->PrestigeLevel()) / PRESTIGE_SHARE;
    Hub().Prestige()->AddPrestige(amount, true);
    // The prestige is already added here. The rest is the particle effect, which needs the
    // interface to draw it and a living player to start from.
    if (!GameUI::I || !PlayerAlive()) return;
    const ParticleSettings settings(GameUI::I->GetPrestigeParticlePoint());
    // One particle for each point up to the cap: 4 points give 4 particles, 200 points give 10.
    GameUI::I->SpawnParticleCircle(settings, std::min(amount, MAX_PRESTIGE_PARTICLES),
                                   LevelManager::CurrentLevel->GetPlayer()->GetTransform()->Position(),
                                   PRESTIGE_PARTICLE_SPACING,
                                   Action<>::Unowned([] { EventManager::Events.OnPrestigeApplied.Raise(); }));
}

// The share comes from the level at the time of this press. After an AddPrestige that raised the
// level, it can therefore differ from the amount that was added.
void DebugPanel::RemovePrestige() {
    Hub().Prestige()->AddPrestige(
        -Prestige::GetPrestigeLevelExperience(Hub().Prestige()->PrestigeLevel()) / PRESTIGE_SHARE, true);
}

// Moves the axe, pickaxe and sword up one level each, as far as their maximums, and equips what it
// unlocks. It needs a living player. Each kind is handled on its own, so one that is finished or
// lacks an asset does not stop the others.
void DebugPanel::UpgradeTools() {
    if (!PlayerAlive()) return;
    const std::vector<ToolType> kinds = EnumValues<ToolType>();
    // Runs through the kinds backwards, so the first kind of the enumeration is the last one
    // unlocked and equipped.
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) {
        const ToolType type = *kind;
        // Kinds without a configured maximum get -1 and are skipped by the check below.
        const int maximum = type == ToolType::Axe       ? maxAxeLevel
                            : type == ToolType::Pickaxe ? maxPickAxeLevel
                            : type == ToolType::Sword   ? maxSwordLevel
                                                        : -1;
        if (maximum < 0) continue;
        // Ends as one above the highest owned level: owning levels 0, 1 and 2 gives 3. With
        // nothing owned it stays 0, the first level. Owned keys whose asset is not found do not
        // count.
        int next = 0;
        for (const ItemSave::ToolSaveData& owned : Hub().Items()->GetUnlockedTools(type)) {
            const auto data = Assets::Find<ToolData>(Format("{0}s/{1}.asset", EnumName(type), owned.key));
            if (data) next = std::max(next, data->level + 1);
        }
        // The maximum itself can still be unlocked: with a maximum of 3, a next level of 3 passes
        // and 4 is skipped.
        if (next > maximum) continue;
        const Asset<ToolData> tool = ToolOfLevel(type, next);
        if (!tool) continue;
        Hub().Items()->UnlockTool(tool, {.equip = true});
        // The save record and the player's inventory are updated separately; without this the new
        // tool would only be set in the record here.
        if (PlayerInventory::Current()) PlayerInventory::Current()->SetTool(tool);
    }
    Hub().Items()->Save(true);
    Hub().Game()->Save(true);
}

// Follows the same steps as UpgradeTools: find the highest owned level of each kind, unlock the
// one above it, and save once at the end.
void DebugPanel::UpgradeArmors() {
    if (!PlayerAlive()) return;
    // Only these two kinds are listed, and the choice of maximum below relies on that: anything
    // other than a chestplate gets the helmet's maximum. A new kind needs its own case there.
    for (const ArmorType type : {ArmorType::Chestplate, ArmorType::Helmet}) {
        const int maximum = type == ArmorType::Chestplate ? maxChestPlateLevel : maxHelmetLevel;
        int next = 0;
        for (const ItemSave::ArmorSaveData& owned : Hub().Items()->GetUnlockedArmor(type)) {
            const auto data = Assets::Find<ArmorData>(Format("Armors/{0}.asset", owned.key));
            if (data) next = std::max(next, data->level + 1);
        }
        if (next > maximum) continue;
        const Asset<ArmorData> armor = ArmorOfLevel(type, next);
        if (!armor) continue;
        Hub().Items()->UnlockArmor(armor, {.equip = true});
        if (PlayerInventory::Current()) PlayerInventory::Current()->SetArmor(armor);
    }
    Hub().Items()->Save(true);
    Hub().Game()->Save(true);
}

// The refinery tiers live in the game save and the tools in the item save, so both records are
// written.
void DebugPanel::ClearTools() {
    Hub().Items()->ClearTools();
    Hub().Game()->ClearRefineryTiers();
    Hub().Items()->Save(true);
    Hub().Game()->Save(true);
}

void DebugPanel::ClearArmors() {
    Hub().Items()->ClearArmors();
    Hub().Game()->ClearRefineryTiers();
    Hub().Items()->Save(true);
    Hub().Game()->Save(true);
}

// Does not unlock the items themselves. It empties the item record and raises the refinery tiers
// to their top, then restarts the level.
void DebugPanel::MakeArmorToolsMax() {
    Hub().Items()->ClearTools();
    Hub().Items()->ClearArmors();
    GameSave& game = *Hub().Game();
    // Tiers count from 1 while item levels count from 0, hence the added one: a maximum level of 4
    // is tier 5.
    game.SetRefineryTier(RefineryType::Axe, maxAxeLevel + 1);
    game.SetRefineryTier(RefineryType::Pickaxe, maxPickAxeLevel + 1);
    game.SetRefineryTier(RefineryType::Sword, maxSwordLevel + 1);
    game.SetRefineryTier(RefineryType::TailorHelmet, maxHelmetLevel + 1);
    game.SetRefineryTier(RefineryType::TailorChestplate, maxChestPlateLevel + 1);
    Hub().Items()->Save(true);
    game.Save(true);
    RestartLevel();
}

// Sets one tool kind's refinery tier from the typed number. The clearing is saved before the
// number is read, so a rejected number still leaves the tools cleared, and the level is not
// restarted.
void DebugPanel::MakeToolCustomLevel() {
    Hub().Items()->ClearTools();
    Hub().Game()->ClearRefineryUpgrades();
    Hub().Items()->Save(true);
    Hub().Game()->Save(true);
    const auto type = static_cast<ToolType>(_toolIndex);
    const int maximum = type == ToolType::Axe       ? maxAxeLevel
                        : type == ToolType::Pickaxe ? maxPickAxeLevel
                        : type == ToolType::Sword   ? maxSwordLevel
                                                    : -1;
    const int value = ReadWholeNumber(toolLevelInput);
    // Accepts tiers from 1 to the maximum level plus one: with a maximum of 4, 1 to 5 pass, and 0
    // and 6 are refused. A kind without a maximum is refused whatever the number.
    if (maximum < 0 || value < 1 || value > maximum + 1) return;
    Hub().Game()->SetRefineryTier(RefineryOf(type), value);
    RestartLevel();
}

// The armor counterpart of MakeToolCustomLevel, with the same order of steps and the same range of
// tiers.
void DebugPanel::MakeArmorCustomLevel() {
    Hub().Items()->ClearArmors();
    Hub().Game()->ClearRefineryUpgrades();
    Hub().Items()->Save(true);
    Hub().Game()->Save(true);
    const auto type = static_cast<ArmorType>(_armorIndex);
    const int maximum = type == ArmorType::Chestplate ? maxChestPlateLevel
                        : type == ArmorType::Helmet   ? maxHelmetLevel
                                                      : -1;
    const int value = ReadWholeNumber(armorLevelInput);
    if (maximum < 0 || value < 1 || value > maximum + 1) return;
    Hub().Game()->SetRefineryTier(RefineryOf(type), value);
    RestartLevel();
}

void DebugPanel::SwitchToolIndex(bool next) {
    const int count = static_cast<int>(EnumValues<ToolType>().size());
    // Stepping back adds count - 1 instead of subtracting 1, because the remainder of a negative
    // number is negative in C++. With 4 kinds, going back from 0 gives (0 + 3) % 4 = 3. The index
    // is cast straight to the enumeration, so its values must run from 0 without gaps.
    _toolIndex = (_toolIndex + (next ? 1 : count - 1)) % count;
    ShowItemKinds();
}

void DebugPanel::SwitchArmorIndex(bool next) {
    const int count = static_cast<int>(EnumValues<ArmorType>().size());
    _armorIndex = (_armorIndex + (next ? 1 : count - 1)) % count;
    ShowItemKinds();
}

// Refreshes the three labels together from the stored indices, so each switching method can call
// it whichever index it changed.
void DebugPanel::ShowItemKinds() {
    resourceLabel->SetText(EnumName(static_cast<ResourceType>(_resourceIndex)));
    toolLabel->SetText(EnumName(static_cast<ToolType>(_toolIndex)));
    armorLabel->SetText(EnumName(static_cast<ArmorType>(_armorIndex)));
}

void DebugPanel::ClearRefineryUpgrades() {
    Hub().Game()->ClearRefineryUpgrades();
    Hub().Game()->Save(true);
}

void DebugPanel::ShowResourcePanel() {
    resourcePanel->Show();
}

// Takes the choice made for the resource panel. None only closes the panel and keeps the earlier
// selection.
void DebugPanel::SetupResource(ResourceType resource) {
    resourcePanel->Hide();
    if (resource == ResourceType::None) return;
    _resourceIndex = static_cast<int>(resource);
    ShowItemKinds();
    ShowResourceSprite();
}

// Wraps around at both ends like SwitchToolIndex. If it lands on None, ShowResourceSprite clears
// the sprite.
void DebugPanel::SwitchResource(bool next) {
    _resourceIndex = (_resourceIndex + (next ? 1 : _resourceTypeCount - 1)) % _resourceTypeCount;
    ShowItemKinds();
    ShowResourceSprite();
}

void DebugPanel::ShowResourceSprite() {
    const auto type = static_cast<ResourceType>(_resourceIndex);
    if (type == ResourceType::None) return resourceSpriteLabel->SetText("");
    const auto data = AssetManager::Assets().GetResourceUIData(type);
    // A resource without interface data falls back on its enumeration name as the sheet name. The
    // same name serves for the path and, later, the tag.
    const std::string sheet = data ? data->spriteAsset : std::string(EnumName(type));
    // The tag shows once its sheet is loaded, and only while its resource is still the selected one.
    AssetManager::LoadSpriteAsset("SpriteAssets/LevelResources/" + sheet + ".asset",
                                  {this, [this, type, sheet](Asset<SpriteAsset>) {
                                       // The load may finish after another resource has been
                                       // picked; a late result for the old one is dropped here so
                                       // it cannot replace the newer tag.
                                       if (static_cast<ResourceType>(_resourceIndex) != type) return;
                                       resourceSpriteLabel->SetText(Labels::SpriteTag(sheet));
                                   }});
}

// Without a level the labels keep their text; with a level but no planet data they are blanked.
void DebugPanel::ShowLevelLabels() {
    const Ref<Level> level = LevelManager::CurrentLevel;
    if (!level) return;
    const Asset<LevelPlanetData>& planet = level->GetLevelPlanetData();
    levelIdLabel->SetText(planet ? planet->Id() : "");
    levelAssetLabel->SetText(planet ? planet->Name() : "");
}

void DebugPanel::FillTeleportList() {
    std::size_t row = 0;
    for (const Asset<LevelPlanetData>& planet : DefaultPlanets()) {
        // Planets beyond the last row are each logged and skipped, which also keeps the row access
        // in range.
        if (row >= planetsToTeleport.size()) {
            Log::Error("The teleport list has no row for the planet {}", planet->Id());
            continue;
        }
        planetsToTeleport.at(row++)->Setup(planet);
    }
    // `row` now stands on the first unused row. With 5 planets and 8 rows, rows 5 to 7 are hidden.
    for (; row < planetsToTeleport.size(); ++row) planetsToTeleport.at(row)->GetObject()->SetActive(false);
}

// Fills rows in the same order as FillTeleportList, but leaves the rows that get no planet as they
// are.
void DebugPanel::FillPlanetResources() {
    std::size_t row = 0;
    for (const Asset<LevelPlanetData>& planet : DefaultPlanets()) {
        if (row >= planetResources.size()) {
            Log::Error("The planet-resource list has no row for the planet {}", planet->Id());
            continue;
        }
        planetResources.at(row++)->Setup(planet);
    }
}
