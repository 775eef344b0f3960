#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/operation.h"
#include "engine/scene/scene_entity.h"

class DataNode;

/// The load of one address, which holds an asset or a template.
class AssetLoad : public Operation {
public:
    Asset<AssetObject> asset;
    Template<SceneObject> object;
};

/// Serves the addresses under a prefix from a module's own files or code. Define one as a static constant.
struct AssetProvider {
    /// The address is whole, with its prefix. Null when there is no such asset.
    using LoadFunction = Asset<AssetObject> (*)(const std::string& address);
    /// The addresses that the content check loads.
    using ListFunction = std::vector<std::string> (*)();

    /// Files in the content folder named by `prefix` ("models/") are left to the provider.
    AssetProvider(std::string_view prefix, LoadFunction load, ListFunction list = nullptr);
};

/// Loads assets and templates by address. An address gives the same object for the life of the process.
class Assets {
public:
    static bool Exists(std::string_view address);
    /// The name that an asset at `address` takes: its last segment without ".asset", unless its data gives one.
    static std::string NameOf(std::string_view address);

    /// Completes on a later frame, failure included, and logs nothing for an unknown address.
    static Shared<AssetLoad> Load(std::string_view address);
    /// While held, loads that were started wait, as on slow storage, and complete together once released.
    static void HoldLoads(bool held);
    /// Makes an address and all that it refers to ready; its progress can be polled.
    static Shared<Operation> DownloadDependencies(std::string_view address);

    /// Loads inside the call; absent when the address is unknown or holds something else.
    static Asset<AssetObject> Find(std::string_view address);
    template <class T>
    static Asset<T> Find(std::string_view address) {
        return Find(address).As<T>();
    }
    /// As `Find`, for content that must be there: throws otherwise.
    template <class T>
    static Asset<T> Get(std::string_view address) {
        Asset<T> asset = Find<T>(address);
        if (!asset) ThrowMissing(address, typeid(T));
        return asset;
    }

    static Template<SceneObject> FindTemplate(std::string_view address);
    /// Makes the template of an address in place of its build, handing its root to `made` as soon as the root is made
    /// and before its fields are read (as a build does, so that a template that refers back to it finds it); null
    /// when it does not, and then nothing of it is left.
    using TemplateSource = Ref<SceneObject> (*)(std::string_view address,
                                                const std::function<void(Ref<SceneObject>)>& made);
    /// While set, a template that is not kept is first asked of `source`, and built from its document only when that
    /// gives none; gives the source that was set before.
    static TemplateSource ReadTemplatesFrom(TemplateSource source);
    /// The addresses of the templates kept, sorted.
    static std::vector<std::string> TemplateAddresses();
    /// The address whose template this root is, or empty.
    static std::string AddressOfTemplate(const SceneObject& root);
    /// The template's root, or its component of type `T`; throws when there is none.
    template <class T = SceneObject>
    static Template<T> GetTemplate(std::string_view address) {
        Ref<T> found = EntityAs<T>(FindInTemplate(address, IsEntity<T>));
        if (!found) ThrowMissing(address, typeid(T));
        return found;
    }

    /// Puts an asset made by code under an address, in place of what was there.
    static void Add(std::string address, Asset<AssetObject> asset);
    /// Makes an asset from a map with an `asset:` key, or of the class `fallback` without one.
    static Asset<AssetObject> Create(const DataNode& data, const std::type_info& fallback);
    /// While on, an asset written in place keeps the data that `Create` made it from, for `SourceOf`: its fields may
    /// be turned into other state when they are read, so that only that data makes it again.
    static void KeepSources(bool keep);
    /// The data of an asset written in place while sources were kept; null for any other.
    static const DataNode* SourceOf(const AssetObject& asset);

    /// Every address that documents define or providers list.
    static std::vector<std::string> Addresses();
    /// Forgets everything loaded. Only between runs: templates die with it.
    static void Clear();
    /// Notes from now on the address of every asset and template that is made and kept into `addresses`, and stops
    /// with null: what an attempt has made, for `Forget` when it is given up. Gives the list noted into before.
    static std::vector<std::string>* NoteMade(std::vector<std::string>* addresses);
    /// Forgets the assets and templates at these addresses, as `Clear` does, so that finding them makes them anew.
    static void Forget(const std::vector<std::string>& addresses);

private:
    static SceneEntity* FindInTemplate(std::string_view address, EntityTest test);
    static Asset<AssetObject> Build(const DataNode& data, const std::type_info* fallback, const std::string& address);
    [[noreturn]] static void ThrowMissing(std::string_view address, const std::type_info& type);
};
