/*
 * Turns model addresses into meshes and icons, and registers a provider for each of the two
 * prefixes. A mesh comes from the pack in use if that yields one, and is otherwise composed from
 * the definition in its model file. Files are parsed when first asked for and kept in a
 * process-wide map, on which definitions, the address list and icons rely. The pack is
 * process-wide too: `UsePack` opens it, and a scene has its meshes read ahead through it.
 */
#include "engine/render/models/model_library.h"

#include <algorithm>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/content.h"
#include "engine/core/immortal.h"
#include "engine/data/fields.h"
#include "engine/render/models/icon_painter.h"
#include "engine/render/models/model_composer.h"
#include "engine/render/models/model_pack.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_pack.h"

namespace {

const std::string MODEL_PREFIX = "models/";
const std::string ICON_PREFIX = "icons/";
constexpr int ICON_SIZE = 256;

using ModelFile = std::map<std::string, DataNode, std::less<>>;

/// The files read so far, by their address.
struct ModelFiles : std::map<std::string, ModelFile, std::less<>> {};

// A repeated name is reported, and the later model replaces the earlier one.
ModelFile ReadModelFile(const std::string& path) {
    ModelFile models;
    for (DataNode& document : Content::ParseFile(path)) {
        for (auto& [name, model] : document.Entries()) {
            if (models.contains(name))
                Content::ReportError(model.location, "the file already has a model '" + name + "'");
            models[name] = std::move(model);
        }
    }
    return models;
}

// The first ending that exists wins, so `nature.yaml` hides `nature.json`. The pointer stays good
// as more files are added, since the nodes of a `std::map` do not move. A miss is not remembered,
// so the next call looks again.
const ModelFile* FileAt(std::string_view address) {
    auto& files = ProcessWide<ModelFiles>();
    if (auto known = files.find(address); known != files.end()) return &known->second;
    for (const char* ending : {".yaml", ".json"}) {
        std::string path = MODEL_PREFIX + std::string(address) + ending;
        if (Content::FullPath(path)) return &files.emplace(address, ReadModelFile(path)).first->second;
    }
    return nullptr;
}

struct PackInUse {
    ModelPack pack;
    std::filesystem::path file;
};

Asset<AssetObject> LoadMesh(const std::string& address) {
    // The pack knows models without the prefix: "models/nature/oak" is asked for as "nature/oak".
    // A null from it, as when it is out of date, leads on to composing.
    if (Asset<Mesh> packed = ProcessWide<PackInUse>().pack.Named(address.substr(MODEL_PREFIX.size()))) return packed;
    const DataNode* model = Models::Definition(address.substr(MODEL_PREFIX.size()));
    return model ? ComposeModelMesh(*model) : nullptr;
}

std::vector<std::string> ListMeshes() {
    std::vector<std::string> addresses = Models::Addresses();
    for (std::string& address : addresses) address.insert(0, MODEL_PREFIX);
    return addresses;
}

Asset<AssetObject> LoadIcon(const std::string& address) {
    std::string name = address.substr(ICON_PREFIX.size());
    const DataNode* model = Models::Definition(name);
    if (!model) return nullptr;

    const DataNode& written = (*model)["icon"];
    IconPose pose;
    pose = {ReadContent(written["view"], pose.view), written["zoom"].Float(pose.zoom),
            written["focus"].Float(pose.focus)};
    // The mesh is found on the drawing thread; the painting reads only the mesh, on any thread.
    auto mesh = std::make_shared<Asset<Mesh>>();
    // Both closures share one slot, so `find` has to fill it before `paint` dereferences it.
    auto find = [name, mesh] { *mesh = Models::Find(name); };
    auto paint = [mesh, pose] { return PaintIcon((*mesh)->Data(), pose, ICON_SIZE); };
    return MakeShared<Sprite>(MakeShared<Texture>(ICON_SIZE, ICON_SIZE, find, paint));
}

const AssetProvider MESHES(MODEL_PREFIX, LoadMesh, ListMeshes);

/// A scene read from the scene pack takes the meshes that its template names from those read ahead of it.
const ScenePack::Ahead MESHES_AHEAD(
    [](const ScenePack::Named& named) {
        // Addresses of other assets are passed over; the keys of models written in place go on as
        // they are.
        std::vector<std::string> addresses;
        for (const std::string& address : named.addresses) {
            if (address.starts_with(MODEL_PREFIX)) addresses.push_back(address.substr(MODEL_PREFIX.size()));
        }
        ProcessWide<PackInUse>().pack.Prepare(addresses, named.keys);
    },
    [] { ProcessWide<PackInUse>().pack.DropPrepared(); });
const AssetProvider ICONS(ICON_PREFIX, LoadIcon);

}  // namespace

Asset<Mesh> Models::Find(std::string_view address) {
    return Assets::Find<Mesh>(MODEL_PREFIX + std::string(address));
}

std::vector<std::string> Models::Addresses() {
    std::vector<std::string> addresses;
    for (const std::string& path : Content::ListFiles(MODEL_PREFIX)) {
        // "models/nature.yaml" loses its ending and its prefix, and the model `oak` in it is
        // listed as "nature/oak".
        std::string fileAddress = path.substr(0, path.rfind('.')).substr(MODEL_PREFIX.size());
        if (const ModelFile* file = FileAt(fileAddress)) {
            for (const auto& [name, model] : *file) addresses.push_back(fileAddress + "/" + name);
        }
    }
    std::ranges::sort(addresses);
    return addresses;
}

const DataNode* Models::Definition(std::string_view address) {
    // The last slash parts file from model: "trees/nature/oak" is `oak` in the file
    // "trees/nature". Without a slash the answer is null before `slash + 1` is used.
    std::size_t slash = address.rfind('/');
    const ModelFile* file = slash == std::string_view::npos ? nullptr : FileAt(address.substr(0, slash));
    if (!file) return nullptr;
    auto model = file->find(address.substr(slash + 1));
    return model == file->end() ? nullptr : &model->second;
}

bool Models::UsePack(const std::filesystem::path& file) {
    PackInUse& inUse = ProcessWide<PackInUse>();
    if (inUse.file == file) return !inUse.pack.Empty();
    // Noted before opening, so a pack that failed to open is not tried again when the same path is
    // given next.
    inUse.file = file;
    return inUse.pack.Open(file);
}

Asset<Mesh> Models::FromPack(std::string_view key) {
    return ProcessWide<PackInUse>().pack.Written(key);
}
