/*
 * Answers questions about the game's configuration: levels, planets, resources, products,
 * characters, pets and offers. Initialize turns configured lists, remote overrides and content
 * addresses into maps, and lookups that use those maps find nothing before it has run. Other
 * lookups walk the configured lists directly and return the first match. Heavier content is
 * requested through AssetManager as dynamic, so it belongs to the current level and reaches the
 * caller by callback. A failed lookup gives an empty value, in some methods with a logged error.
 */
#include "shell/config/asset_data.h"

#include "characters/config/character_data.h"
#include "characters/config/pawn_data.h"
#include "characters/effects/effect_records.h"
#include "characters/pets/pet_records.h"
#include "daily/booster_wheel/bonus_modifier_card_data.h"
#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "home/offers/home_planet_offer_data.h"
#include "home/quests/home_quest_collection_data.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "progression/objectives/objective_data.h"
#include "progression/prestige/prestige_rewards_data.h"
#include "progression/tile_pass/tile_pass_rewards.h"
#include "shell/config/product_data.h"
#include "shell/config/resource_data.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

namespace {

/// Indexes records by key. Empty entries and repeated keys are logged and skipped.
template <class Record, class KeyOf>
std::map<std::string, Asset<Record>> Index(const std::vector<Asset<Record>>& records, KeyOf keyOf,
                                           std::string_view missing, std::string_view repeated) {
    std::map<std::string, Asset<Record>> index;
    for (const Asset<Record>& record : records) {
        // Tested first because keyOf dereferences the record. keyOf may be a data member or a
        // member function, as std::invoke accepts both. Of two records with the same key the
        // earlier one stays.
        if (!record) {
            Log::Error(missing);
        } else if (const std::string& key = std::invoke(keyOf, *record); !index.emplace(key, record).second) {
            Log::Error("{}{}", repeated, key);
        }
    }
    return index;
}

// Returns a copy. A missing key gives a value-initialized result: a null asset, or the zero value
// of an enum.
template <class Map>
typename Map::mapped_type ValueOrDefault(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace

const Asset<Sprite>& AssetData::RaritySpriteData::Of(RarityType rarity) const {
    const std::array byRarity{&common, &uncommon, &rare, &epic, &legendary, &super};
    // The array order must match the numeric order of RarityType. A value outside the six entries
    // makes at() throw instead of reading past the end.
    return *byRarity.at(static_cast<std::size_t>(rarity));
}

void AssetData::Initialize() {
    // Runs before CacheLevels, so the override table is already filled when the planets get their
    // RemoteUpdate call.
    CachePlanetOverrides();
    CacheLevels();
    repositories.Initialize();
    CacheGoods();
    CachePlanetOffers();
    if (bonusModifiersData) bonusModifiersData->Setup();
}

void AssetData::CachePlanetOverrides() {
    const std::string& text = Remotes::Config().levelPlanetDataOverrides;
    // Cleared first, so a repeated call rebuilds the table instead of reporting its own old keys
    // as duplicates.
    _levelPlanetDataOverrides.clear();
    for (const auto& planet : Data::Repositories::ReadRemoteObject<LevelPlanetDataRemote>(text).data) {
        if (!_levelPlanetDataOverrides.emplace(planet.levelKey, planet.connectedLevels).second) {
            Log::Error("Collection already Contains level data override {}", planet.levelKey);
        }
    }
}

void AssetData::CacheLevels() {
    _sceneRecordCollection = Index(sceneRecords, &SceneRecord::sceneKey, "Collection has missing Scene Record",
                                   "Collection already Contains scene record ");
    _levelPlanetDataCollection =
        Index(planetDataCollection, &LevelPlanetData::Id, "Collection has missing Level Planet Data",
              "Collection already contains level planet data ");
    // Goes through the index rather than the configured list, so empty entries are skipped and a
    // planet listed twice is updated once.
    for (const auto& [id, planet] : _levelPlanetDataCollection) planet->RemoteUpdate();
    _levelRecordCollection = Index(levelRecords, &LevelRecord::id, "Collection has missing Level Record",
                                   "Collection already contains level record ");
}

void AssetData::CachePlanetOffers() {
    _planetOffersHash.clear();
    for (const Asset<HomePlanetOfferData>& offer : planetOffers) {
        // An empty offer is skipped without a log; a second offer of the same type is logged and
        // the first one stays.
        if (offer && !_planetOffersHash.emplace(offer->OfferType(), offer).second)
            Log::Error("Collection already Contains home planet offer {}", EnumName(offer->OfferType()));
    }
}

void AssetData::CacheGoods() {
    for (const std::string& address : Content::Addresses()) {
        // Goods outside these two folders, such as a product under Axes/, do not enter the maps
        // below.
        if (!address.starts_with("LevelResources/") && !address.starts_with("EventLevelResources/")) continue;
        if (const auto resource = Assets::Find<ResourceData>(address)) {
            // emplace keeps the first entry, so when both folders hold a resource of the same
            // type, the address listed first decides.
            _resourceUIDataHash.emplace(
                resource->type, ResourceUIData{resource->type, resource->showInInventory, resource->showInResourcePanel,
                                               resource->spriteAsset});
        } else if (const auto product = Assets::Find<ProductData>(address); product && product->resourceData) {
            _productDataResourceHash.emplace(product->key, product->resourceData->type);
        }
    }
}

Asset<LevelPlanetData> AssetData::GetLevelPlanetData(const std::string& levelId) const {
    const auto planet = ValueOrDefault(_levelPlanetDataCollection, levelId);
    if (!planet) Log::Error("No Level Planet Data {}", levelId);
    return planet;
}

std::string AssetData::GetPlanetTitle(const std::string& levelId) const {
    // A missing planet is logged by this lookup, and the title is then empty.
    const auto planet = GetLevelPlanetData(levelId);
    return planet ? planet->title : "";
}

void AssetData::GetPlanetSprite(const std::string& levelId, Action<Asset<Sprite>> callback) const {
    if (const auto planet = GetLevelPlanetData(levelId)) return planet->LoadSprite(callback);
    // The callback is answered with null for an unknown planet, so the caller is not left waiting.
    callback(nullptr);
}

Asset<LevelPlanetData> AssetData::GetLastUnlockedPlanetData() const {
    return GetLevelPlanetData(LevelManager::I->GetLastUnlockedLevelId());
}

Asset<LevelPlanetData> AssetData::GetNextMainLevelData() const {
    const std::string next = LevelManager::I->GetNextLevelId();
    // An empty id means there is no next level. It is caught here because the lookup would log it
    // as an error.
    return next.empty() ? nullptr : GetLevelPlanetData(next);
}

std::string AssetData::GetParentLevelId(const std::string& dungeonLevelId) const {
    // Walks the configured list, so it works without the index. If several planets connect the
    // dungeon, the first one is its parent.
    for (const auto& planet : planetDataCollection) {
        if (planet && planet->DungeonConnected(dungeonLevelId)) return planet->Id();
    }
    return {};
}

Asset<LevelRecord> AssetData::GetLevelRecord(const std::string& levelId) const {
    const auto record = ValueOrDefault(_levelRecordCollection, levelId);
    if (!record) Log::Error("No Level Record {}", levelId);
    return record;
}

Asset<SceneRecord> AssetData::FindSceneRecord(const std::string& sceneKey) const {
    // A missing scene record is not logged, unlike a missing level record.
    return ValueOrDefault(_sceneRecordCollection, sceneKey);
}

void AssetData::LoadResourceData(ResourceType type, Action<Asset<ResourceData>> callback) const {
    LoadResourceData(EnumName(type), callback);
}

void AssetData::LoadResourceData(const std::string& key, Action<Asset<ResourceData>> callback) const {
    // The key "Wood" loads LevelResources/ResourceDataWood.asset; this path has no event variant.
    AssetManager::LoadAsset<ResourceData>("LevelResources/ResourceData" + key + ".asset", callback, true);
}

void AssetData::GetProductData(const std::string& key, const std::string& folder,
                               Action<Asset<ProductData>> callback) const {
    AssetManager::LoadAsset<ProductData>(folder + "/" + key + ".asset", callback, true);
}

void AssetData::GetProductData(const std::string& key, Action<Asset<ProductData>> callback) const {
    // The folder follows from the key: "IronSword" is loaded from Swords/IronSword.asset.
    GetProductData(key, GetType(key), callback);
}

std::string AssetData::GetType(std::string_view productKey) {
    static constexpr std::pair<const char*, const char*> FOLDERS[] = {
        {"Axe", "Axes"},          {"Pickaxe", "Pickaxes"}, {"Sword", "Swords"},      {"Helmet", "Armors"},
        {"Chestplate", "Armors"}, {"Armor", "Armors"},     {"Chestpiece", "Armors"},
    };
    // The event prefix is put before the folder, whatever the kind: "EventIronSword" gives
    // EventSwords, and "EventCoin", which matches no word, gives EventLevelResources.
    const std::string prefix = ContainsText(productKey, "Event") ? "Event" : "";
    // The first word found in the key decides, so the order of the table matters for a key that
    // contains several.
    for (const auto& [word, folder] : FOLDERS) {
        if (ContainsText(productKey, word)) return prefix + folder;
    }
    return prefix + "LevelResources";
}

ResourceType AssetData::GetProductDataResourceType(const std::string& productKey) const {
    // An unknown key yields the zero value of ResourceType, which the caller cannot tell from a
    // real resource with that value.
    return ValueOrDefault(_productDataResourceHash, productKey);
}

std::optional<AssetData::ResourceUIData> AssetData::GetResourceUIData(ResourceType type) const {
    const auto found = _resourceUIDataHash.find(type);
    // Unlike the product lookup, this one reports an unknown type as an empty optional.
    return found == _resourceUIDataHash.end() ? std::nullopt : std::optional(found->second);
}

RarityType AssetData::GetRarity(ResourceType type) const {
    const auto lists = [type](const auto& kinds) { return std::ranges::count(kinds, type) > 0; };
    // Checked from the lowest rarity up, so a type in both the rare and the epic list counts as
    // rare. A type in none of the lists is common.
    if (lists(resourceRarities.uncommon)) return RarityType::Uncommon;
    if (lists(resourceRarities.rare)) return RarityType::Rare;
    if (lists(resourceRarities.epic)) return RarityType::Epic;
    if (lists(resourceRarities.legendary)) return RarityType::Legendary;
    if (lists(resourceRarities.super)) return RarityType::Super;
    return RarityType::Common;
}

void AssetData::LoadPlayerPawnData(Action<Asset<Data::Pawns::PawnData>> callback) const {
    // AssetManager drops a request with an empty key without calling back, so an unset reference
    // is answered here.
    if (!playerReference) return callback(nullptr);
    AssetManager::LoadAsset<Data::Pawns::PawnData>(playerReference, callback, true);
}

Asset<Qivra::TilePass::TilePassLevelRewards> AssetData::GetTilePassLevelRewards(const std::string& levelId) const {
    for (const auto& rewards : tilePassLevelRewards) {
        if (rewards && rewards->LevelId() == levelId) return rewards;
    }
    return nullptr;
}

Asset<CharacterData> AssetData::GetCharacter(const std::string& key) const {
    // The collection and its entries are dereferenced without a test, so they must be set.
    for (const auto& character : characterCollectionData->characterData) {
        if (character->key == key) return character;
    }
    Log::Error("Character {} not found!", key);
    return nullptr;
}

Asset<AssetData::PetRecord> AssetData::GetPet(const std::string& id) const {
    for (const auto& pet : permanentPets) {
        if (pet && pet->Id() == id) return pet;
    }
    Log::Error("Pet {} not found!", id);
    return nullptr;
}

Asset<AssetData::DebuffEffectRecord> AssetData::GetDefaultDebuffEffect(Data::PawnDebuffType type) const {
    // The entries of this list must be set, since they are read without a test.
    for (const auto& debuff : defaultDebuffEffects) {
        if (debuff->type == type) return debuff;
    }
    Log::Error("Default Debuff Effect not found for type: {0}", type);
    return nullptr;
}

void AssetData::LoadPrestigeRewards(Action<> onLoaded) {
    AssetManager::LoadAsset<Data::PrestigeRewards::PrestigeRewardsData>(
        Data::PrestigeRewards::PrestigeRewardsData::ADDRESS,
        {this,
         [this, onLoaded](Asset<Data::PrestigeRewards::PrestigeRewardsData> table) {
             // When the load fails, onLoaded is not called and the table stored before stays in
             // place.
             if (!table) return;
             prestigeRewardsData = table;
             // Runs on each successful call, also when the table comes from the cache. It precedes
             // onLoaded, so the caller finds the table stored and initialized.
             table->Initialize();
             onLoaded();
         }},
        true);
}

Asset<PlanetObjectiveData> AssetData::GetCurrentPlanetObjectiveData(const std::string& levelKey) const {
    for (const auto& chain : planetObjectiveDatas) {
        if (chain->LevelId() == levelKey) return chain;
    }
    // A level without an objective chain gives null and no log.
    return nullptr;
}

void AssetData::LoadRefinerySprite(const std::string& limitedRefineryId, Action<Asset<Sprite>> callback) const {
    for (const RefineryIcon& icon : refineryIcons) {
        // Matches by the name of the linked record and loads the first icon that fits. The
        // callback is not called when none does.
        if (icon.limitedRefineryRecord->Name() != limitedRefineryId) continue;
        return AssetManager::LoadAsset<Sprite>(icon.sprite, callback, true);
    }
}

void AssetData::GetTransparentMaterial(Action<Asset<Material>> callback) const {
    AssetManager::LoadAsset<Material>(transparentMaterial, callback, true);
}

bool AssetData::AllHomePlanetQuestsComplete() const {
    const auto chainLength = static_cast<int>(homeQuestCollectionData->HomeQuestDatas().size());
    // With a chain of four quests, indexes 0 to 3 mean that one is still open and 4 means all are
    // done. The comparison also holds for a saved index beyond the end, and an empty chain counts
    // as complete from index 0.
    return SaveManager::I->Home()->CurrentQuestIndex() >= chainLength;
}

bool AssetData::ContainsLanguage(TrelkitLanguage language) const {
    return std::ranges::count(languageInfoData, language, &LanguageInfoData::language) > 0;
}
