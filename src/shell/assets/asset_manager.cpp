/*
 * Holds the configuration assets and hands them out through static accessors that read the
 * instance I. Initialize builds the catalogue, the shop, the pools and the portal overrides, in
 * that order, and the two level lists translate between keys and numbers. Apart from HasIAPShop,
 * the configuration accessors need the instance to exist.
 */
#include "shell/assets/asset_manager.h"

#include "characters/config/character_data.h"
#include "persistence/records/skin_save.h"
#include "persistence/save_manager.h"
#include "purchases/store/shop_data.h"
#include "shell/config/asset_data.h"
#include "shell/config/curve_data.h"
#include "shell/pools/pool_manager.h"
#include "shell/publisher/remotes.h"
#include "shell/repositories/remote_table.h"

REGISTER_COMPONENT(AssetManager);

void LevelIndexes::Describe(Fields& fields) {
    fields("levelKey", levelKey);
    fields("index", index);
}

void AssetManager::Describe(Fields& fields) {
    fields("assetData", assetData);
    fields("curveData", curveData);
    fields.Optional("iapShopData", iapShopData);
    fields("planetIndexes", planetIndexes);
    fields("dungeonIndexes", dungeonIndexes);
    fields("levelIndexes", levelIndexes);
}

void AssetManager::OnCreated() {
    // The object outlives a scene change only when this component claims I.
    if (ClaimInstance(I)) GetObject()->KeepAcrossScenes();
}

AssetData& AssetManager::Assets() {
    return *I->assetData;
}

bool AssetManager::HasIAPShop() {
    return I && I->iapShopData;
}

const Asset<ShopData>& AssetManager::IAPShopAsset() {
    return I->iapShopData;
}

ShopData& AssetManager::IAPShop() {
    // Dereferences the shop without a test, so ask HasIAPShop first where it may be absent.
    return *I->iapShopData;
}

const CurveData& AssetManager::Curves() {
    return *I->curveData;
}

Data::Repositories::RepositoryCollection& AssetManager::Repositories() {
    return Assets().repositories;
}

void AssetManager::Initialize() {
    if (_initialized) return;
    assetData->Initialize();
    if (iapShopData) iapShopData->Initialize();
    PoolManager::Initialize(GetTransform());
    CachePortalOverrides();
    // Set last, so Initialized() stays false until the steps above are done.
    _initialized = true;
}

void AssetManager::CachePortalOverrides() {
    const auto remote = Data::Repositories::ReadRemoteObject<PortalRemote>(Remotes::Config().portalOverrides);
    // emplace keeps the first record of a repeated level key.
    for (const PortalOverrideData& portal : remote.data) _portalOverrides.emplace(portal.levelKey, portal);
}

int AssetManager::GetLevelIndex(std::string_view key) const {
    for (const auto* list : {&dungeonIndexes, &levelIndexes}) {
        const auto found = std::ranges::find(*list, key, &LevelIndexes::levelKey);
        // Returns the number stored with the key, not the position in the list.
        if (found != list->end()) return found->index;
    }
    return -1;
}

std::string AssetManager::GetLevelId(int index) const {
    // The list order settles shared numbers: if 5 stands in both, the dungeon's key is returned.
    for (const auto* list : {&dungeonIndexes, &levelIndexes}) {
        const auto found = std::ranges::find(*list, index, &LevelIndexes::index);
        if (found != list->end()) return found->levelKey;
    }
    return {};
}

std::string AssetManager::CurrentCharacterAddress() {
    return CharacterData::AddressOf(SaveManager::I->Skins()->CharacterCurrent());
}
