/*
 * Loads content once per key and shares the result among its requesters. A request starts a load,
 * joins the queue of a running one or is answered at once from a finished one; Complete and Fail
 * empty the queue in order. Two sets of keys follow the content of the current and the previous
 * level, so that a level change can drop what the new level did not ask for.
 * UpdatePreviousLevelAssets comes first in that change, then the new level's requests, then
 * UnloadUnusedAssets.
 */
#include <deque>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/sprite_asset.h"
#include "shell/assets/asset_manager.h"

/// The asset manager's process-wide state: one load for each key, however many ask for it.
class AssetCache {
public:
    using Loaded = AssetManager::Loaded;
    using Delivery = AssetManager::Delivery;

    struct LoadedAsset {
        std::string key;
        /// What the first requester asked for; no component test means an asset.
        const std::type_info* type = nullptr;
        EntityTest component = nullptr;

        // Set while the load runs; Complete takes it out.
        Shared<AssetLoad> operation;
        Loaded loaded;
        // Requests made and not given back. It starts at 1 for the request that creates the entry.
        int instances = 1;
        LoadedAssetState state = LoadedAssetState::Loading;
        // Requesters still waiting, oldest first.
        std::deque<Delivery> onLoaded;
    };

    static AssetCache& Get() { return ProcessWide<AssetCache>(); }

    Shared<LoadedAsset> Find(const std::string& key) const {
        const auto found = loadedAssets.find(key);
        return found == loadedAssets.end() ? nullptr : found->second;
    }
    void StartLoad(const Shared<LoadedAsset>& entry);

    std::map<std::string, Shared<LoadedAsset>> loadedAssets;
    std::set<std::string> currentLevelAssets;
    std::set<std::string> previousLevelAssets;

private:
    void Complete(LoadedAsset& entry);
    void Fail(LoadedAsset& entry);
    static void DeliverNext(LoadedAsset& entry);
};

void AssetCache::StartLoad(const Shared<LoadedAsset>& entry) {
    // emplace would keep an existing entry, so the caller must have found none for this key.
    loadedAssets.emplace(entry->key, entry);
    entry->operation = Assets::Load(entry->key);
    // The completion holds the entry itself, so that its requesters are answered even if the key is unloaded meanwhile.
    entry->operation->OnCompleted(Action<>::Unowned([entry] { Get().Complete(*entry); }));
}

void AssetCache::Complete(LoadedAsset& entry) {
    // The entry holds the operation, and the operation's completion holds the entry. Taking the
    // operation out opens that ring, and the local keeps the operation until this method ends.
    const Shared<AssetLoad> operation = std::exchange(entry.operation, nullptr);
    entry.loaded = {operation->asset, operation->object};

    // When a component is asked for, a bare asset is not enough: there must be a template to
    // search.
    const bool found = entry.loaded.object || (entry.loaded.asset && !entry.component);
    if (!found) return Fail(entry);
    if (entry.component && !entry.loaded.Find(entry.component)) {
        entry.onLoaded.pop_front();  // Whoever asked for the missing component is not called.
        return Fail(entry);
    }

    // The first requester is answered while the state is still Loading, so a request for the same
    // key made inside its callback joins the queue and is served by the loop below.
    DeliverNext(entry);
    entry.state = LoadedAssetState::Done;
    while (!entry.onLoaded.empty()) DeliverNext(entry);
}

void AssetCache::Fail(LoadedAsset& entry) {
    Log::Error("Failed to load asset: {0}, type: {1}", entry.key, TypeName(*entry.type));
    // After an unload the key may belong to a newer load, which must stay. The entry leaves the
    // map before the queue is answered, so a requester that asks again starts a fresh load instead
    // of joining the failed one.
    if (Find(entry.key) == &entry) {
        loadedAssets.erase(entry.key);
        currentLevelAssets.erase(entry.key);
    }
    entry.loaded = {};
    while (!entry.onLoaded.empty()) DeliverNext(entry);
}

void AssetCache::DeliverNext(LoadedAsset& entry) {
    // Taken off the queue before it runs, since the callback may append to the same queue.
    const Delivery delivery = std::move(entry.onLoaded.front());
    entry.onLoaded.pop_front();
    Guarded("The requester of " + entry.key, [&] { delivery(entry.loaded); });
}

namespace {

const FrameHook FORGET_ASSETS(FramePhase::Shutdown, [] {
    // Opens the ring between an entry and its running operation, which clearing the map alone
    // would leave closed.
    for (const auto& [key, entry] : AssetCache::Get().loadedAssets) entry->operation = nullptr;
    AssetCache::Get() = {};
});

/// Logs an empty key as a failure to do `what`.
bool Valid(const AssetKey& key, std::string_view what, std::string_view reference = "asset reference") {
    if (key.address.empty())
        Log::Error("Failed to {}: please provide a valid {}", what, key.isReference ? reference : "address");
    return !key.address.empty();
}

}  // namespace

SceneEntity* AssetManager::Loaded::Find(EntityTest test) const {
    if (!object) return nullptr;
    return test(object.Get()) ? object.Get() : object->FindEntity(test, Search::Self, true);
}

void AssetManager::Request(const AssetKey& key, const std::type_info& type, EntityTest component, bool dynamic,
                           Delivery delivery) {
    if (!Valid(key, "load asset", "asset reference ")) return;
    AssetCache& cache = AssetCache::Get();
    // Noted before the lookup, so content still loaded from the last level is kept when the new
    // level asks for it.
    if (dynamic) cache.currentLevelAssets.insert(key.address);

    const auto entry = cache.Find(key.address);
    if (!entry) {
        return cache.StartLoad(MakeShared<AssetCache::LoadedAsset>(AssetCache::LoadedAsset{
            .key = key.address, .type = &type, .component = component, .onLoaded = {std::move(delivery)}}));
    }
    // The type and component of a later request are not stored; LoadTemplate's delivery searches
    // the loaded template for its own component.
    ++entry->instances;
    if (entry->state == LoadedAssetState::Done) {
        delivery(entry->loaded);
    } else {
        entry->onLoaded.push_back(std::move(delivery));
    }
}

void AssetManager::LoadSpriteAsset(const AssetKey& key, Action<Asset<SpriteAsset>> callback) {
    // A sheet makes itself known to rich text when it is loaded.
    LoadAsset<SpriteAsset>(key, std::move(callback), false);
}

LoadedAssetState AssetManager::GetAssetState(const std::string& key) {
    if (!Valid(key, "get asset state")) return LoadedAssetState::None;
    // A failed key has left the map, so it reads None, like one that was not requested.
    const auto entry = AssetCache::Get().Find(key);
    return entry ? entry->state : LoadedAssetState::None;
}

void AssetManager::UnloadAsset(const AssetKey& key, bool updateCurrentLevelAssets, bool updatePreviousLevelAssets) {
    if (!Valid(key, "unload asset")) return;
    AssetCache& cache = AssetCache::Get();
    if (updateCurrentLevelAssets) cache.currentLevelAssets.erase(key.address);
    if (updatePreviousLevelAssets) cache.previousLevelAssets.erase(key.address);
    // Ignores the instance count. A load still running answers its waiting requesters even so,
    // while a new request for the key starts another load.
    cache.loadedAssets.erase(key.address);
}

void AssetManager::ReleaseAssetInstances(const AssetKey& key, int instances) {
    if (!Valid(key, "release asset requests")) return;
    const auto entry = AssetCache::Get().Find(key.address);
    if (!entry) return;
    entry->instances -= instances;
    // After three requests, giving back one leaves 2 and keeps the asset; giving back two more
    // reaches 0 and unloads it.
    if (entry->instances < 1) UnloadAsset(key);
}

void AssetManager::UpdatePreviousLevelAssets() {
    AssetCache& cache = AssetCache::Get();
    // Replaces the old previous set outright, so keys still in it are no longer followed and stay
    // loaded. UnloadUnusedAssets has to run between two calls.
    cache.previousLevelAssets = std::exchange(cache.currentLevelAssets, {});
}

void AssetManager::UnloadUnusedAssets() {
    AssetCache& cache = AssetCache::Get();
    for (const std::string& key : std::exchange(cache.previousLevelAssets, {})) {
        // With a and b from the previous level and b and c asked for now, a is dropped and b
        // stays.
        if (!cache.currentLevelAssets.contains(key)) cache.loadedAssets.erase(key);
    }
}
