/*
 * Turns addresses into shared assets and templates and keeps what it makes, so that a later
 * request gets the same object. `Find` and `FindTemplate` look among the kept ones first and then
 * at the content documents; the first falls back on the providers, while the second asks a set
 * template source before it reads a document. `Load` only queues an address, and a hook in the
 * input phase of a frame runs both lookups for it. All of this shares one process-wide `Cache`,
 * which `Clear` and `Forget` empty wholly or in part.
 */
#include "engine/assets/assets.h"

#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/assets/content.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/data/fields.h"
#include "engine/scene/engine.h"
#include "engine/scene/node_builder.h"

namespace {

struct Provider {
    std::string prefix;
    AssetProvider::LoadFunction load;
    AssetProvider::ListFunction list;
};

struct Cache {
    std::vector<Provider> providers;
    std::map<std::string, Asset<AssetObject>, std::less<>> assets;
    std::map<std::string, Template<SceneObject>, std::less<>> templates;
    // In the order asked for. An address asked for twice has two entries, each with a load of its
    // own.
    std::vector<std::pair<std::string, Shared<AssetLoad>>> pending;
    bool held = false;
    /// Assets refer to each other in cycles, so letting go of them would free nothing and only hide them.
    std::vector<Asset<AssetObject>> forgotten;
    bool keepSources = false;
    /// The data of assets written in place, while each lives.
    std::unordered_map<const AssetObject*, std::pair<std::weak_ptr<AssetObject>, DataNode>> sources;
    // The caller's list, not owned: it must live until `NoteMade` is given another or null.
    std::vector<std::string>* made = nullptr;
    Assets::TemplateSource templateSource = nullptr;
};

Cache& Store() {
    return ProcessWide<Cache>();
}

/// True when the document, or the one that it uses, names an asset class.
bool DefinesAsset(const DataNode& document) {
    // Bounds the walk along `use`, so that documents that use each other in a circle end it. If A
    // uses B and B names the class, the first pass moves from A to B and the second stops there
    // with true.
    constexpr int LONGEST_CHAIN = 32;
    const DataNode* link = &document;
    for (int i = 0; link && !link->Has("asset") && i < LONGEST_CHAIN; ++i) link = Content::Find((*link)["use"].Text());
    return link && link->Has("asset");
}

// Asks in the order of registration. A provider that gives null passes the address on to the next
// with a matching prefix, and an empty prefix matches every address.
Asset<AssetObject> FromProviders(const std::string& address) {
    for (const Provider& provider : Store().providers) {
        if (!address.starts_with(provider.prefix)) continue;
        if (Asset<AssetObject> asset = provider.load(address)) return asset;
    }
    return nullptr;
}

void FinishLoads() {
    if (Store().held) return;
    // The queue is taken out before the loop, so a load started while another is being built lands
    // in a fresh list for a later run and does not disturb this one.
    for (const auto& [address, load] : std::exchange(Store().pending, {})) {
        Guarded(address, [&] {
            load->asset = Assets::Find(address);
            load->object = Assets::FindTemplate(address);
        });
        // Either lookup is enough. An unknown address finishes as failed, so that whoever polls it
        // does not wait for good.
        load->Finish(load->asset || load->object);
    }
}

const FrameHook FINISH_LOADS{FramePhase::Input, FinishLoads};
const FrameHook DROP_LOADS{FramePhase::Shutdown, [] { Store().pending.clear(); }};

}  // namespace

AssetProvider::AssetProvider(std::string_view prefix, LoadFunction load, ListFunction list) {
    if (!prefix.empty()) Content::ReserveFolder(prefix);
    // With an empty prefix no folder is reserved, but the provider is still asked about addresses
    // without a document.
    Store().providers.push_back({std::string(prefix), load, list});
}

void Assets::HoldLoads(bool held) {
    Store().held = held;
}

bool Assets::Exists(std::string_view address) {
    // A document counts without being built, even if its build would fail. For any other address
    // `Find` runs, so the question can make a provider load the asset.
    return Content::Has(address) || Find(address);
}

Shared<AssetLoad> Assets::Load(std::string_view address) {
    return Store().pending.emplace_back(address, MakeShared<AssetLoad>()).second;
}

Shared<Operation> Assets::DownloadDependencies(std::string_view address) {
    // All content is local, so being ready is being loaded.
    return Load(address);
}

Asset<AssetObject> Assets::Find(std::string_view address) {
    if (const auto cached = Store().assets.find(address); cached != Store().assets.end()) return cached->second;
    const std::string key(address);
    if (const DataNode* document = Content::Find(address)) {
        // A document settles the matter: when it defines no asset the answer is null and no
        // provider is asked. `Build` keeps the asset itself, since it is given the key.
        return DefinesAsset(*document) ? Build(*document, nullptr, key) : nullptr;
    }
    const Asset<AssetObject> provided = FromProviders(key);
    // Only a hit is kept, so a missing address is asked of the providers again each time.
    if (provided) Add(key, provided);
    return provided;
}

Template<SceneObject> Assets::FindTemplate(std::string_view address) {
    auto& templates = Store().templates;
    if (const auto cached = templates.find(address); cached != templates.end()) return cached->second;
    // Both the source and `BuildTemplate` get this to keep a root, so that keeping and noting go
    // together.
    const auto keep = [&](Ref<SceneObject> root) {
        templates.emplace(address, root);
        if (Store().made) Store().made->emplace_back(address);
    };
    if (Store().templateSource) {
        if (Ref<SceneObject> read = Store().templateSource(address, keep)) return read;
    }
    const DataNode* document = Content::Find(address);
    // The same test as in `Find`, turned round: a document is built either as an asset or as a
    // template.
    if (!document || DefinesAsset(*document)) return nullptr;
    return BuildTemplate(*document, address, keep);
}

Assets::TemplateSource Assets::ReadTemplatesFrom(TemplateSource source) {
    return std::exchange(Store().templateSource, source);
}

std::vector<std::string> Assets::TemplateAddresses() {
    std::vector<std::string> addresses;
    for (const auto& [address, kept] : Store().templates) addresses.push_back(address);
    return addresses;
}

std::string Assets::AddressOfTemplate(const SceneObject& root) {
    for (const auto& [address, kept] : Store().templates) {
        // Compares identity, so an instance copied from a template has no address here.
        if (kept.Get() == &root) return address;
    }
    return {};
}

SceneEntity* Assets::FindInTemplate(std::string_view address, EntityTest test) {
    SceneObject* root = FindTemplate(address).Get();
    // A null root is returned before `test` can see it. The root itself is tried before its
    // children.
    return !root || test(root) ? root : root->FindEntity(test, SceneEntity::Search::Children, true);
}

std::string Assets::NameOf(std::string_view address) {
    constexpr std::string_view ENDING = ".asset";
    if (address.ends_with(ENDING)) address.remove_suffix(ENDING.size());
    // "items/sword.asset" gives "sword". Without a slash `rfind` gives `npos`, which plus one is
    // 0, so the whole text is kept.
    return std::string(address.substr(address.rfind('/') + 1));
}

// The asset must not be null. Its address and name are filled in only while empty, so one added
// under a second address keeps those of the first.
void Assets::Add(std::string address, Asset<AssetObject> asset) {
    if (asset->_address.empty()) asset->_address = address;
    if (asset->_name.empty()) asset->_name = NameOf(address);
    if (Store().made) Store().made->push_back(address);
    Store().assets[std::move(address)] = std::move(asset);
}

Asset<AssetObject> Assets::Create(const DataNode& data, const std::type_info& fallback) {
    // The empty address keeps the asset out of the cache: it lives only as long as something holds
    // it.
    Asset<AssetObject> asset = Build(data, &fallback, {});
    if (asset && Store().keepSources) Store().sources[asset.Get()] = {asset.Pointer(), data};
    return asset;
}

void Assets::KeepSources(bool keep) {
    Store().keepSources = keep;
    if (!keep) Store().sources.clear();
}

const DataNode* Assets::SourceOf(const AssetObject& asset) {
    const auto kept = Store().sources.find(&asset);
    // The key is a bare pointer, and a new asset may be placed where a dead one was. The weak
    // pointer tells them apart, since it has expired with the old one.
    if (kept == Store().sources.end() || kept->second.first.lock().get() != &asset) return nullptr;
    return &kept->second.second;
}

Asset<AssetObject> Assets::Build(const DataNode& data, const std::type_info* fallback, const std::string& address) {
    // Works on an expanded copy. `asset` and `assetName` are taken out of it, so that only real
    // fields reach `ReadRecord`.
    DataNode fields = Content::Expand(data);
    const std::optional<DataNode> className = fields.Take("asset");
    const RegisteredType* type = nullptr;
    // A class named in the data wins over `fallback`, which counts only when there is no `asset`
    // key.
    if (className || fallback) type = className ? TypeRegistry::Find(className->Text()) : TypeRegistry::Find(*fallback);
    if (!type || type->kind != RegisteredType::Kind::Asset) {
        const std::string name = className ? className->Text() : fallback ? TypeName(*fallback) : "";
        Content::ReportError(data.location, "unknown or ambiguous asset class '" + name + "'");
        return nullptr;
    }
    type->usedByContent = true;

    // The cast is unchecked and relies on the test of `kind` above.
    const Asset<AssetObject> asset = std::static_pointer_cast<AssetObject>(std::shared_ptr(type->create()));
    // Has to come before `Add`, which would otherwise derive a name from the address.
    if (const auto name = fields.Take("assetName")) asset->_name = name->Text();
    // Known before its fields are read, since they may lead back to it.
    if (!address.empty()) Add(address, asset);
    Reader reader;
    ReadRecord(*asset, fields, reader);
    // Runs once all fields are read. The asset is already kept by then if it has an address.
    Guarded(data.location.ToString(), [&] { asset->OnFieldsChanged(); });
    return asset;
}

std::vector<std::string> Assets::Addresses() {
    std::vector<std::string> addresses = Content::Addresses();
    for (const Provider& provider : Store().providers) {
        if (!provider.list) continue;
        for (std::string& address : provider.list()) addresses.push_back(std::move(address));
    }
    return addresses;
}

void Assets::Clear() {
    Cache& cache = Store();
    // The map is emptied first, so that a lookup made while the roots are destroyed finds none of
    // them.
    for (const auto& [address, root] : std::exchange(cache.templates, {})) DestroyNow(root);
    for (const auto& [address, asset] : std::exchange(cache.assets, {})) cache.forgotten.push_back(asset);
}

std::vector<std::string>* Assets::NoteMade(std::vector<std::string>* addresses) {
    // Giving back the former list lets a nested attempt restore it when done.
    return std::exchange(Store().made, addresses);
}

void Assets::Forget(const std::vector<std::string>& addresses) {
    Cache& cache = Store();
    // An address that is not kept, or is listed twice, does no harm: the second search finds
    // nothing.
    for (const std::string& address : addresses) {
        if (const auto kept = cache.templates.find(address); kept != cache.templates.end()) {
            DestroyNow(kept->second);
            cache.templates.erase(kept);
        }
        if (const auto kept = cache.assets.find(address); kept != cache.assets.end()) {
            cache.forgotten.push_back(kept->second);
            cache.assets.erase(kept);
        }
    }
}

void Assets::ThrowMissing(std::string_view address, const std::type_info& type) {
    throw std::runtime_error("There is no " + TypeName(type) + " at the address '" + std::string(address) + "'");
}
