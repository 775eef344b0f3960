/*
 * Defines the kinds of home quest: the texts and pictures each one shows, the assets it has to
 * load for them, and the events that count towards it. LoadAssets turns a stored key into asset
 * fields and ends in Loaded, which marks the quest as ready and runs the callback; an invalid key
 * is logged instead and the callback does not run. Titles, descriptions and sprites read those
 * fields and have fallbacks for a missing asset. Validate compares an event with the stored
 * settings and returns the progress it brings, or nothing when the event belongs to another quest.
 */
#include "home/quests/home_quest_data.h"

#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "home/items/ground_tile_data.h"
#include "home/items/home_refinery_data.h"
#include "home/items/home_resource_data.h"
#include "home/items/home_slave_data.h"
#include "home/level/home_level.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_planet_data.h"
#include "shell/levels/level_record.h"
#include "ui/widgets/labels.h"

// The names after the first are the quest classes that a kind derives from, nearest first.
REGISTER_BASE_ASSET(HomeQuestData);
REGISTER_ASSET(HomeQuestDataTravel, HomeQuestData);
REGISTER_ASSET(HomeQuestDataCollect, HomeQuestData);
REGISTER_ASSET(HomeQuestDataBuildItem, HomeQuestData);
REGISTER_ASSET(HomeQuestDataBuildTile, HomeQuestData);
REGISTER_ASSET(HomeQuestDataCompletePlanet, HomeQuestData);
REGISTER_ASSET(HomeQuestDataUpgradeResource, HomeQuestData);
REGISTER_BASE_ASSET(HomeQuestDataUpgradeSlave, HomeQuestData);
REGISTER_ASSET(HomeQuestDataUpgradeSlaveTool, HomeQuestDataUpgradeSlave, HomeQuestData);
REGISTER_ASSET(HomeQuestDataUpgradeSlaveRange, HomeQuestDataUpgradeSlave, HomeQuestData);
REGISTER_ASSET(HomeQuestDataUpgradeSlaveCapacity, HomeQuestDataUpgradeSlave, HomeQuestData);
REGISTER_BASE_ASSET(HomeQuestDataUpgradeRefinery, HomeQuestData);
REGISTER_ASSET(HomeQuestDataUpgradeRefineryProduction, HomeQuestDataUpgradeRefinery, HomeQuestData);
REGISTER_ASSET(HomeQuestDataUpgradeRefineryConversion, HomeQuestDataUpgradeRefinery, HomeQuestData);

namespace {

/// Shown where an item that the quest names has not loaded.
constexpr const char* MISSING_TEXT = "404";

// A missing planet or title gives an empty text here, not the 404 that items show.
std::string PlanetTitle(const Asset<LevelPlanetData>& planet) {
    return planet && !planet->title.empty() ? Localize(planet->title) : std::string{};
}

std::string ItemTitle(const Asset<HomeItemData>& item) {
    return item ? item->Title() : MISSING_TEXT;
}

Asset<Sprite> ItemSprite(const Asset<HomeItemData>& item) {
    return item ? item->GetSprite() : Asset<Sprite>{};
}

/// Whether the edit reports an item of class `T` with that asset name.
template <class T>
bool NamesItem(const HomeQuestEventData& data, const std::string& key) {
    // Null when the event carries another kind of value, such as a collected resource. The class
    // is tested as well as the name, so an item of another class with the same name does not
    // count.
    const auto* item = std::get_if<Asset<HomeItemData>>(&data);
    return item && item->Is<T>() && (*item)->Name() == key;
}

/// The key of each line kind's title: the worker and refinery kinds of one line differ in nothing else.
struct LineTitleKey {
    std::type_index kind;
    std::string_view key;
};

const LineTitleKey LINE_TITLE_KEYS[] = {
    {typeid(HomeQuestDataUpgradeSlaveTool), "questUpgradeTool"},
    {typeid(HomeQuestDataUpgradeSlaveRange), "questUpgradeRange"},
    {typeid(HomeQuestDataUpgradeSlaveCapacity), "upgradeStorage"},
    {typeid(HomeQuestDataUpgradeRefineryProduction), "questProductionTime"},
    {typeid(HomeQuestDataUpgradeRefineryConversion), "questConversionRate"},
};

/// The localised title of the quest's line kind; a quest of the bare line keeps the stored title.
std::string LineTitle(const HomeQuestData& quest) {
    for (const LineTitleKey& entry : LINE_TITLE_KEYS) {
        // The typeid of a reference gives the quest's real class, not HomeQuestData: a
        // HomeQuestDataUpgradeSlaveRange finds the second row and gets questUpgradeRange.
        if (entry.kind == std::type_index(typeid(quest))) return Localize(entry.key);
    }
    // The qualified name calls the base version directly. A plain quest.Title() would go to the
    // override that called LineTitle and recurse without end.
    return quest.HomeQuestData::Title();
}

}  // namespace

// Base

void HomeQuestData::Describe(Fields& fields) {
    fields("requiredAmount", requiredAmount);
    fields("prestigeReward", prestigeReward);
    fields.Inspect("assetsLoaded", _assetsLoaded);
}

// With nothing to fetch, the load is complete at once and the callback runs before this returns.
void HomeQuestData::LoadAssets(Action<> callback) {
    Loaded(callback);
}

void HomeQuestData::Loaded(const Action<>& callback) {
    // Set first, so that whatever the callback runs already sees the quest as loaded.
    _assetsLoaded = true;
    callback();
}

// Leaves _assetsLoaded alone and takes no callback, so a loader that returns through here reports
// no completion to its caller.
void HomeQuestData::LogLoadFailure(std::string_view reason) const {
    Log::Error("Home quest asset loading failed ({}), {}", Name(), reason);
}

// Loads one item into a field of the quest. The lambda keeps a reference to that field and may run
// after this returns, so the target must be a member and not a local variable; the callback is
// captured by value for the same reason.
template <class T>
void HomeQuestData::LoadItem(const std::string& address, Asset<T>& into, const Action<>& callback) {
    AssetManager::LoadAsset<T>(address,
                               {this,
                                [this, &into, callback](Asset<T> item) {
                                    // Written even when the load failed, so the quest shows the
                                    // fallback and not an item from before.
                                    into = item;
                                    if (item) Loaded(callback);
                                }},
                               true);
}

void HomeQuestData::LoadPlanet(const std::string& levelId, Asset<LevelPlanetData>& planet, Asset<Sprite>& sprite,
                               const Action<>& callback) {
    planet = AssetManager::Assets().GetLevelPlanetData(levelId);
    if (!planet) return LogLoadFailure("invalid LevelPlanetData key");
    // Unlike LoadItem, this completes even when the picture comes back empty.
    planet->LoadSprite({this, [this, &sprite, callback](Asset<Sprite> icon) {
                            sprite = icon;
                            Loaded(callback);
                        }});
}

// Travel

void HomeQuestDataTravel::Describe(Fields& fields) {
    HomeQuestData::Describe(fields);
    fields("planetKey", planetKey);
}

std::string HomeQuestDataTravel::Title() const {
    return Localize("teleportTo");
}

std::string HomeQuestDataTravel::Description() const {
    return PlanetTitle(_planetData);
}

void HomeQuestDataTravel::LoadAssets(Action<> callback) {
    LoadPlanet(planetKey, _planetData, _planetSprite, callback);
}

std::optional<int> HomeQuestDataTravel::Validate(const HomeQuestEventData& data) const {
    const auto* planet = std::get_if<Asset<LevelPlanetData>>(&data);
    // The order matters: the kind of event, then the planet in it, is tested before the id is
    // read.
    if (!planet || !*planet || (*planet)->Id() != planetKey) return std::nullopt;
    return 1;
}

// Collect

void HomeQuestDataCollect::Describe(Fields& fields) {
    HomeQuestData::Describe(fields);
    fields("homeSlaveDataKey", homeSlaveDataKey);
    fields("resourceType", resourceType);
}

std::string HomeQuestDataCollect::Title() const {
    return Localize("waitForGather");
}

std::string HomeQuestDataCollect::Description() const {
    return _resourceData && !_resourceData->title.empty() ? Localize(_resourceData->title) : MISSING_TEXT;
}

Asset<Sprite> HomeQuestDataCollect::PrimarySprite() const {
    // The main picture is the worker's, while the description names the resource.
    return ItemSprite(_homeSlaveData);
}

void HomeQuestDataCollect::LoadAssets(Action<> callback) {
    // Both settings are tested before either load starts, so a bad one leaves nothing half loaded.
    if (homeSlaveDataKey.empty()) return LogLoadFailure("invalid HomeSlaveData key");
    if (resourceType == ResourceType::None) return LogLoadFailure("invalid ResourceType");
    AssetManager::LoadAsset<HomeSlaveData>("Slaves/" + homeSlaveDataKey + ".asset",
                                           {this,
                                            [this, callback](Asset<HomeSlaveData> slave) {
                                                _homeSlaveData = slave;
                                                CallbackWhenLoaded(callback);
                                            }},
                                           true);
    // A record without its picture still completes the load; one without a record leaves it unloaded.
    Icons::LoadResource(resourceType, ResourcePicture::Icon, this,
                        {this,
                         [this, callback](Asset<Sprite> sprite) {
                             _resourceSprite = sprite;
                             CallbackWhenLoaded(callback);
                         }},
                        {this, [this](const Asset<ResourceData>& data) { _resourceData = data; }},
                        {this, [this, callback] { CallbackWhenLoaded(callback); }});
}

// Both loads end here, so the callback may run twice; the panel only refreshes the second time.
void HomeQuestDataCollect::CallbackWhenLoaded(const Action<>& callback) {
    // On a first load, the one that ends first finds the other's field empty and stops here; the
    // later one completes the quest.
    if (_homeSlaveData && _resourceData) Loaded(callback);
}

std::optional<int> HomeQuestDataCollect::Validate(const HomeQuestEventData& data) const {
    const auto* collected = std::get_if<ResourceInfo>(&data);
    if (!collected || collected->resourceType != resourceType) return std::nullopt;
    // Progress is the amount itself: an event with 25 of the type counts 25, where building or
    // upgrading an item counts 1.
    return collected->amount;
}

// Build item

void HomeQuestDataBuildItem::Describe(Fields& fields) {
    HomeQuestData::Describe(fields);
    fields("homeItemDataKey", homeItemDataKey);
    fields("homeItemDirectory", homeItemDirectory);
}

std::string HomeQuestDataBuildItem::Title() const {
    return Localize("build");
}

std::string HomeQuestDataBuildItem::Description() const {
    return ItemTitle(_homeItemData);
}

Asset<Sprite> HomeQuestDataBuildItem::PrimarySprite() const {
    return ItemSprite(_homeItemData);
}

void HomeQuestDataBuildItem::LoadAssets(Action<> callback) {
    if (homeItemDataKey.empty()) return LogLoadFailure("invalid HomeItemData key");
    // Without the directory the address below would begin with a slash. Directory Slaves and key
    // Example give Slaves/Example.asset.
    if (homeItemDirectory.empty()) return LogLoadFailure("invalid HomeItemDirectory");
    LoadItem(homeItemDirectory + "/" + homeItemDataKey + ".asset", _homeItemData, callback);
}

std::optional<int> HomeQuestDataBuildItem::Validate(const HomeQuestEventData& data) const {
    // HomeItemData is the class the item kinds share, so the name decides here; the upgrade quests
    // ask for one class of item.
    if (!NamesItem<HomeItemData>(data, homeItemDataKey)) return std::nullopt;
    return 1;
}

// Build tile

std::string HomeQuestDataBuildTile::Title() const {
    return Localize("build");
}

std::string HomeQuestDataBuildTile::Description() const {
    return Localize("moreTiles");
}

Asset<Sprite> HomeQuestDataBuildTile::PrimarySprite() const {
    return _groundTileData ? _groundTileData->GetSprite() : Asset<Sprite>{};
}

void HomeQuestDataBuildTile::LoadAssets(Action<> callback) {
    // The tile data comes from the running home level, so this quest can load only while that
    // level is current; it then completes at once.
    const Ref<HomeLevel> level = HomeLevel::Current();
    if (!level)
        return Log::Error("Home quest asset loading failed ({}), the current level is not the home level", Name());
    _groundTileData = level->GenericTileData();
    Loaded(callback);
}

// Complete planet

void HomeQuestDataCompletePlanet::Describe(Fields& fields) {
    HomeQuestData::Describe(fields);
    fields("levelRecord", levelRecord);
}

std::string HomeQuestDataCompletePlanet::Title() const {
    return Localize("complete");
}

std::string HomeQuestDataCompletePlanet::Description() const {
    return PlanetTitle(_planetData);
}

void HomeQuestDataCompletePlanet::LoadAssets(Action<> callback) {
    // levelRecord has to be set. Its id finds the planet here, while Validate compares its saveID,
    // a separate field.
    LoadPlanet(levelRecord->id, _planetData, _planetSprite, callback);
}

// Only the quest's own level counts, and only once: the home level offers every unlocked level at every load.
std::optional<int> HomeQuestDataCompletePlanet::Validate(const HomeQuestEventData& data) const {
    const auto* saveId = std::get_if<std::string>(&data);
    if (!saveId || *saveId != levelRecord->saveID) return std::nullopt;
    // The saved amount is the memory of an earlier count; once it is above 0 the same level is
    // turned away.
    if (SaveManager::I->Home()->GetQuestAmount(Name()) > 0) return std::nullopt;
    return 1;
}

// Upgrade resource

void HomeQuestDataUpgradeResource::Describe(Fields& fields) {
    HomeQuestData::Describe(fields);
    fields("homeResourceDataKey", homeResourceDataKey);
}

std::string HomeQuestDataUpgradeResource::Title() const {
    return Localize("upgrade");
}

std::string HomeQuestDataUpgradeResource::Description() const {
    return ItemTitle(_homeResourceData);
}

Asset<Sprite> HomeQuestDataUpgradeResource::PrimarySprite() const {
    return ItemSprite(_homeResourceData);
}

void HomeQuestDataUpgradeResource::LoadAssets(Action<> callback) {
    // An empty key would still make an address, LevelResources/.asset, so it is caught before the
    // load.
    if (homeResourceDataKey.empty()) return LogLoadFailure("invalid HomeResourceData key");
    LoadItem("LevelResources/" + homeResourceDataKey + ".asset", _homeResourceData, callback);
}

std::optional<int> HomeQuestDataUpgradeResource::Validate(const HomeQuestEventData& data) const {
    if (!NamesItem<HomeResourceData>(data, homeResourceDataKey)) return std::nullopt;
    return 1;
}

// Upgrade worker

std::string HomeQuestDataUpgradeSlave::Title() const {
    // Shared by the worker kinds: LineTitle reads the real class from the object and picks the
    // text by it.
    return LineTitle(*this);
}

void HomeQuestDataUpgradeSlave::Describe(Fields& fields) {
    HomeQuestData::Describe(fields);
    fields("homeSlaveDataKey", homeSlaveDataKey);
}

std::string HomeQuestDataUpgradeSlave::Description() const {
    return ItemTitle(_homeSlaveData);
}

Asset<Sprite> HomeQuestDataUpgradeSlave::PrimarySprite() const {
    return ItemSprite(_homeSlaveData);
}

void HomeQuestDataUpgradeSlave::LoadAssets(Action<> callback) {
    if (homeSlaveDataKey.empty()) return LogLoadFailure("invalid HomeSlaveData key");
    LoadItem("Slaves/" + homeSlaveDataKey + ".asset", _homeSlaveData, callback);
}

std::optional<int> HomeQuestDataUpgradeSlave::Validate(const HomeQuestEventData& data) const {
    // Looks at the worker alone: the event names the item and not which of its upgrades was
    // bought.
    if (!NamesItem<HomeSlaveData>(data, homeSlaveDataKey)) return std::nullopt;
    return 1;
}

// Upgrade refinery

std::string HomeQuestDataUpgradeRefinery::Title() const {
    // For a production quest this gives questProductionTime, for a conversion quest
    // questConversionRate, each localised.
    return LineTitle(*this);
}

void HomeQuestDataUpgradeRefinery::Describe(Fields& fields) {
    HomeQuestData::Describe(fields);
    fields("homeRefineryDataKey", homeRefineryDataKey);
}

std::string HomeQuestDataUpgradeRefinery::Description() const {
    return ItemTitle(_homeRefineryData);
}

Asset<Sprite> HomeQuestDataUpgradeRefinery::PrimarySprite() const {
    return ItemSprite(_homeRefineryData);
}

void HomeQuestDataUpgradeRefinery::LoadAssets(Action<> callback) {
    if (homeRefineryDataKey.empty()) return LogLoadFailure("invalid HomeRefineryData key");
    // The callback runs only if a refinery arrives; until then the description and the picture use
    // their fallbacks.
    LoadItem("Refineries/" + homeRefineryDataKey + ".asset", _homeRefineryData, callback);
}

std::optional<int> HomeQuestDataUpgradeRefinery::Validate(const HomeQuestEventData& data) const {
    // As with the worker, production and conversion are not told apart here.
    if (!NamesItem<HomeRefineryData>(data, homeRefineryDataKey)) return std::nullopt;
    return 1;
}
