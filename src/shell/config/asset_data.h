#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "characters/effects/debuff_types.h"
#include "engine/assets/asset.h"
#include "engine/core/action.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_entity.h"
#include "purchases/offers/offer_types.h"
#include "shell/config/rarity_type.h"
#include "shell/config/resource_type.h"
#include "shell/repositories/repository_collection.h"
#include "ui/language/language_info_data.h"

class BonusModifierCardData;
class DailyRewardsData;
class CharacterCollectionData;
class CharacterData;
class GraphicMaterial;
class HomePlanetOfferData;
class InfoPopup;
class HomeQuestCollectionData;
class LevelPlanetData;
class LevelRecord;
class Material;
class PlanetObjectiveData;
class ProductData;
class RefineryData;
class ResourceData;
class RPMData;
class SceneRecord;

namespace Data::Pawns {
class PawnData;
}
namespace Qivra::TilePass {
class TilePassLevelRewards;
}
namespace Data::PrestigeRewards {
class PrestigeRewardsData;
}
namespace Data::Repositories::EffectsRepository::Effects::Records {
class DebuffEffectRecord;
}
namespace Data::Repositories::PetsRepository {
class PetRecord;
}
namespace Qivra::Economy::Items {
class ItemRecord;
}
namespace Qivra::Economy::Items::Recipes {
class RecipeRecord;
}
namespace Qivra::World::LimitedRefineries {
class LimitedRefineryRecord;
}
namespace Qivra::World::LimitedRefineries::Levels {
class LimitedRefineryLevelCatalogRecord;
}
namespace Qivra::World::Stations {
class StationRecord;
}
namespace UI::World::NewRefineryUI {
class RefineryUI;
}

/// The combined mesh of a pile of one product.
struct PickupMeshData {
    void Describe(Fields& fields);

    std::string pickupProductKey;
    std::string pickupMeshAddress;
};

struct RefineryIcon {
    void Describe(Fields& fields);

    Asset<AssetObject> limitedRefineryRecord;
    AssetReference sprite;
};

/// The configuration catalogue: the content that is not addressed file by file, and the owner of the repositories.
/// Reach it through `AssetManager::Assets()`. What it loads belongs to the current level.
class AssetData : public AssetObject {
public:
    using RarityType = ::RarityType;
    using DebuffEffectRecord = Data::Repositories::EffectsRepository::Effects::Records::DebuffEffectRecord;
    using PetRecord = Data::Repositories::PetsRepository::PetRecord;

    /// Card backgrounds.
    struct RaritySpriteData {
        const Asset<Sprite>& Of(RarityType rarity) const;
        const Asset<Sprite>& Ticket() const { return epic; }
        const Asset<Sprite>& Prestige() const { return legendary; }
        void Describe(Fields& fields);

        Asset<Sprite> blank, common, uncommon, rare, epic, legendary, super;
    };

    /// A kind in none of the lists is common.
    struct ResourceRarityData {
        void Describe(Fields& fields);

        std::vector<ResourceType> uncommon, rare, epic, legendary, super;
    };

    struct LayerMasks {
        void Describe(Fields& fields);

        LayerMask gib, interactable, attackable, pawn, player, pawnSkin, ground, selectable, mountableFloor, xray,
            pathNodeBlockTriggers, pathNodeBlockColliders, lava, poison, land, water, hill, cave, vehiclePuzzle, puzzle,
            death, swamp, dungeon, vehicle, underwater, landMid, landHigh, bossWall;
    };

    /// What the interface needs of a resource without loading its configuration.
    struct ResourceUIData {
        ResourceType resourceType = ResourceType::None;
        bool showInInventory = false;
        bool showInResourcePanel = false;
        std::string spriteAsset;
    };

    /// Builds the look-up tables and the content repositories.
    void Initialize();

    /// An unknown level is logged and answers nothing.
    Asset<LevelPlanetData> GetLevelPlanetData(const std::string& levelId) const;
    std::string GetPlanetTitle(const std::string& levelId) const;
    void GetPlanetSprite(const std::string& levelId, Action<Asset<Sprite>> callback) const;
    Asset<LevelPlanetData> GetLastUnlockedPlanetData() const;
    Asset<LevelPlanetData> GetNextMainLevelData() const;
    /// Empty when no planet leads to the dungeon.
    std::string GetParentLevelId(const std::string& dungeonLevelId) const;
    Asset<LevelRecord> GetLevelRecord(const std::string& levelId) const;
    /// Nothing, silently, for an unknown key.
    Asset<SceneRecord> FindSceneRecord(const std::string& sceneKey) const;
    /// The levels that the remote configuration connects to a planet in place of the authored ones.
    const std::map<std::string, std::vector<std::string>>& LevelPlanetDataOverrides() const {
        return _levelPlanetDataOverrides;
    }

    void LoadResourceData(ResourceType type, Action<Asset<ResourceData>> callback) const;
    void LoadResourceData(const std::string& key, Action<Asset<ResourceData>> callback) const;
    void GetProductData(const std::string& key, const std::string& folder, Action<Asset<ProductData>> callback) const;
    /// From the key's own folder.
    void GetProductData(const std::string& key, Action<Asset<ProductData>> callback) const;
    /// The folder of a product, by the words in its key.
    static std::string GetType(std::string_view productKey);
    ResourceType GetProductDataResourceType(const std::string& productKey) const;
    std::optional<ResourceUIData> GetResourceUIData(ResourceType type) const;
    const std::map<ResourceType, ResourceUIData>& ResourceUIDataHash() const { return _resourceUIDataHash; }
    RarityType GetRarity(ResourceType type) const;
    Asset<Sprite> GetRarityCardSprite(ResourceType type) const { return rarityCardSprites.Of(GetRarity(type)); }

    void LoadPlayerPawnData(Action<Asset<Data::Pawns::PawnData>> callback) const;
    /// These three log what they do not find.
    Asset<CharacterData> GetCharacter(const std::string& key) const;
    Asset<PetRecord> GetPet(const std::string& id) const;
    Asset<DebuffEffectRecord> GetDefaultDebuffEffect(Data::PawnDebuffType type) const;

    /// Loads the table into `prestigeRewardsData` and initialises it, on every call.
    void LoadPrestigeRewards(Action<> onLoaded = {});
    Asset<PlanetObjectiveData> GetCurrentPlanetObjectiveData(const std::string& levelKey) const;
    /// Never calls back for a refinery without an icon.
    void LoadRefinerySprite(const std::string& limitedRefineryId, Action<Asset<Sprite>> callback) const;
    void GetTransparentMaterial(Action<Asset<Material>> callback) const;
    bool ContainsLanguage(TrelkitLanguage language) const;
    /// Whether the home save's chain position has passed the home quest chain.
    bool AllHomePlanetQuestsComplete() const;
    /// The home-planet offers by type; the first of a type holds.
    const std::map<HomePlanetOfferType, Asset<HomePlanetOfferData>>& PlanetOffersHash() const {
        return _planetOffersHash;
    }
    /// The first tile pass of the level, or nothing.
    Asset<Qivra::TilePass::TilePassLevelRewards> GetTilePassLevelRewards(const std::string& levelId) const;

    void Describe(Fields& fields) override;

    Template<InfoPopup> infoPopupUI, infoPopupWorld, infoPopupWorldOutline;
    Template<InfoPopup> infoPopupWorldDamagePlayer, infoPopupWorldDamageDefault;
    Template<UI::World::NewRefineryUI::RefineryUI> newRefineryUI;
    Asset<GraphicMaterial> uiGrayscaleMaterial, uiOverlayGrayscaleMaterial, uiOverlayMaterial;
    Asset<Sprite> loadingSprite, ticketSprite, tokenSprite, prestigeSprite;
    RaritySpriteData rarityCardSprites;
    LayerMasks layers;
    ResourceRarityData resourceRarities;
    std::vector<LanguageInfoData> languageInfoData;
    std::vector<Asset<LevelRecord>> levelRecords;
    std::vector<Asset<RPMData>> rpmData;
    std::vector<PickupMeshData> pickupMeshes;
    Asset<CharacterCollectionData> characterCollectionData;
    Asset<HomeQuestCollectionData> homeQuestCollectionData;
    Asset<BonusModifierCardData> bonusModifiersData;  ///< The booster wheel's reward table.
    Asset<DailyRewardsData> dailyRewardsData;         ///< The calendar's day cards.
    std::vector<Asset<PetRecord>> permanentPets;
    std::vector<std::string> objectiveTrackBlockingBiomeIds;
    /// Once this cutscene was seen, the home planet counts as reached.
    std::string homePlanetCutsceneKey = "RocketFly";
    Asset<RefineryData> universalToolAxeRefineryData, universalToolPickaxeRefineryData, universalToolSwordRefineryData;
    std::vector<Asset<Qivra::World::LimitedRefineries::LimitedRefineryRecord>> limitedRefineryRecords;
    std::vector<Asset<Qivra::World::LimitedRefineries::Levels::LimitedRefineryLevelCatalogRecord>>
        limitedRefineryLevelCatalogRecords;
    std::vector<Asset<Qivra::World::Stations::StationRecord>> stationRecords;
    std::vector<Asset<Qivra::Economy::Items::Recipes::RecipeRecord>> recipeRecords;
    std::vector<Asset<Qivra::Economy::Items::ItemRecord>> itemRecords;
    std::vector<Asset<Qivra::TilePass::TilePassLevelRewards>> tilePassLevelRewards;
    std::vector<Asset<HomePlanetOfferData>> planetOffers;

    Data::Repositories::RepositoryCollection repositories;
    /// Absent until `LoadPrestigeRewards` has completed.
    Asset<Data::PrestigeRewards::PrestigeRewardsData> prestigeRewardsData;

private:
    void CachePlanetOverrides();
    void CacheLevels();
    void CacheGoods();
    void CachePlanetOffers();

    AssetReference transparentMaterial;
    AssetReference playerReference;
    std::vector<Asset<LevelPlanetData>> planetDataCollection;
    std::vector<Asset<SceneRecord>> sceneRecords;
    std::vector<Asset<DebuffEffectRecord>> defaultDebuffEffects;
    std::vector<Asset<PlanetObjectiveData>> planetObjectiveDatas;
    std::vector<RefineryIcon> refineryIcons;

    std::map<std::string, std::vector<std::string>> _levelPlanetDataOverrides;
    std::map<std::string, Asset<SceneRecord>> _sceneRecordCollection;
    std::map<std::string, Asset<LevelPlanetData>> _levelPlanetDataCollection;
    std::map<std::string, Asset<LevelRecord>> _levelRecordCollection;
    std::map<std::string, ResourceType> _productDataResourceHash;
    std::map<ResourceType, ResourceUIData> _resourceUIDataHash;
    std::map<HomePlanetOfferType, Asset<HomePlanetOfferData>> _planetOffersHash;
};
