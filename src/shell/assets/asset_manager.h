#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "travel/portals/portal_remote.h"

class AssetData;
class CurveData;
class ShopData;
class SpriteAsset;

namespace Data::Repositories {
struct RepositoryCollection;
}

ENUM(LoadedAssetState, None, Loading, Done);

/// A level's key with the number that old saves knew it by.
struct LevelIndexes {
    void Describe(Fields& fields);

    std::string levelKey;
    int index = 0;
};

/// Receives a loaded asset, or nothing when the load failed.
template <class T>
using AssetCallback = std::type_identity_t<Action<Asset<T>>>;
/// Receives a component of a loaded template, or nothing when the load failed.
template <class T>
using TemplateCallback = std::type_identity_t<Action<Template<T>>>;

/// Names cached content, by address or by reference.
struct AssetKey {
    AssetKey(std::string address) : address(std::move(address)) {}
    AssetKey(const char* address) : address(address) {}
    AssetKey(const AssetReference& reference) : address(reference.address), isReference(true) {}

    std::string address;
    bool isReference = false;
};

/// The one door through which the game loads content, and the holder of the configuration catalogue.
///
/// A callback runs inside the call when the key is loaded and on a later frame otherwise; it never runs for an empty
/// key. `dynamic` content belongs to the current level and is released when the next level does not ask for it.
class AssetManager : public Component {
public:
    static inline Ref<AssetManager> I;

    static AssetData& Assets();
    static const CurveData& Curves();
    /// The shop catalogue: every offer record, with the store's products.
    static ShopData& IAPShop();
    static const Asset<ShopData>& IAPShopAsset();
    /// Whether there is one: managers made by tests may have none.
    static bool HasIAPShop();
    static Data::Repositories::RepositoryCollection& Repositories();
    static bool Initialized() { return I && I->_initialized; }

    /// Builds the catalogue and the repositories; later calls do nothing.
    void Initialize();

    template <class T>
    static void LoadAsset(const AssetKey& key, AssetCallback<T> callback, bool dynamic) {
        Request(key, typeid(T), nullptr, dynamic,
                Delivery::Unowned([callback](const Loaded& loaded) { callback(loaded.asset.template As<T>()); }));
    }
    /// Delivers the template's component of type `T`, or its root for `SceneObject`.
    template <class T>
    static void LoadTemplate(const AssetKey& key, TemplateCallback<T> callback, bool dynamic) {
        Request(key, typeid(T), IsEntity<T>, dynamic, Delivery::Unowned([callback](const Loaded& loaded) {
                    callback(Template<T>(EntityAs<T>(loaded.Find(IsEntity<T>))));
                }));
    }
    /// Loads a sheet of inline icons for good and makes it known to rich text. The callback runs on failure too.
    static void LoadSpriteAsset(const AssetKey& key, Action<Asset<SpriteAsset>> callback = {});

    static LoadedAssetState GetAssetState(const std::string& key);
    /// Releases at once, however many requests were made.
    static void UnloadAsset(const AssetKey& key, bool updateCurrentLevelAssets = true,
                            bool updatePreviousLevelAssets = true);
    /// Gives requests back; the last one releases.
    static void ReleaseAssetInstances(const AssetKey& key, int instances = 1);

    /// The two halves of a level change: before the new level loads its content, and after.
    static void UpdatePreviousLevelAssets();
    static void UnloadUnusedAssets();

    /// -1 and the empty text for what is not listed. Dungeons come first.
    int GetLevelIndex(std::string_view key) const;
    std::string GetLevelId(int index) const;
    const std::vector<int>& PlanetIndexes() const { return planetIndexes; }
    static std::string CurrentCharacterAddress();
    /// By the key of the level that holds the portal.
    const std::map<std::string, PortalOverrideData>& PortalOverrides() const { return _portalOverrides; }

    void Describe(Fields& fields) override;

private:
    friend class AssetCache;

    /// What a key turned out to hold; neither after a failure.
    struct Loaded {
        /// The template's root or its component that passes the test.
        SceneEntity* Find(EntityTest test) const;

        Asset<AssetObject> asset;
        Template<SceneObject> object;
    };
    using Delivery = Action<const Loaded&>;

    static void Request(const AssetKey& key, const std::type_info& type, EntityTest component, bool dynamic,
                        Delivery delivery);

    void OnCreated() override;
    void CachePortalOverrides();

    Asset<AssetData> assetData;
    Asset<CurveData> curveData;
    Asset<ShopData> iapShopData;
    std::vector<int> planetIndexes;
    std::vector<LevelIndexes> dungeonIndexes;
    std::vector<LevelIndexes> levelIndexes;

    bool _initialized = false;
    std::map<std::string, PortalOverrideData> _portalOverrides;
};
