#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/core/immortal.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_pack.h"

namespace {

constexpr float PROGRESS_BEFORE_ACTIVATION = 0.9f;
/// The game's own scene and the two levels that a player goes back and forth between.
constexpr std::size_t KEPT_SCENES = 3;

struct PendingLoad {
    Shared<SceneLoad> operation;
    std::string address;
    Scenes::Mode mode;
};

/// A scene as its document built it, not live, to be cloned when the scene is loaded again: a clone copies the
/// fields that the build read from text, without expanding the document's `use` chains, rewriting its shorthands
/// and composing its models once more.
struct SceneTemplate {
    std::string address;
    int revision = 0;  ///< Of the content that it was built from.
    Ref<SceneObject> root;
};

struct SceneList {
    Scene kept{""};
    std::vector<std::unique_ptr<Scene>> loaded;
    Ref<Scene> active;
    std::vector<PendingLoad> pending;
    std::vector<SceneTemplate> templates;  ///< The scene loaded last at the back.
    std::string ahead;                     ///< Of `PrepareAhead`, until the loads are next finished.
};

SceneList& All() {
    return ProcessWide<SceneList>();
}

void DestroyRoots(Scene& scene) {
    // Hooks may add roots while the old ones go.
    for (auto roots = scene.Roots(); !roots.empty(); roots = scene.Roots()) {
        for (const Ref<SceneObject>& root : roots) {
            if (root && root->GetScene() == &scene) DestroyNow(root);
        }
        if (scene.Roots() == roots) break;
    }
}

void DestroyTemplates() {
    for (const SceneTemplate& kept : std::exchange(All().templates, {})) {
        if (kept.root) DestroyNow(kept.root);
    }
}

/// Whether the scene's template of its last build is kept, and the content the same since it was built.
bool KeptCurrent(std::string_view address) {
    const std::vector<SceneTemplate>& templates = All().templates;
    const auto kept = std::ranges::find(templates, address, &SceneTemplate::address);
    return kept != templates.end() && kept->root && kept->revision == Content::Revision();
}

/// What `ScenePack::Current` said of the scene's entry, if it was asked at this revision of the content.
enum class PackEntry { Unasked, Current, NotCurrent };

/// A new root for the scene, cloned from the template of its last build while the content stayed the same; null when
/// it has to be built and its document is gone or is no scene. `document` is the scene's, or null when it was not
/// read yet.
SceneObject* BuildScene(const DataNode* document, const std::string& address, PackEntry pack) {
    std::vector<SceneTemplate>& templates = All().templates;
    auto kept = std::ranges::find(templates, address, &SceneTemplate::address);
    if (kept != templates.end() && (!kept->root || kept->revision != Content::Revision())) {
        if (kept->root) DestroyNow(kept->root);
        templates.erase(kept);
        kept = templates.end();
    }
    if (kept == templates.end()) {
        if (templates.size() == KEPT_SCENES) {
            if (templates.front().root) DestroyNow(templates.front().root);
            templates.erase(templates.begin());
        }
        const int revision = Content::Revision();
        // The content build's template of the scene, while the files that it was built from are unchanged.
        Ref<SceneObject> root =
            pack == PackEntry::NotCurrent ? nullptr : ScenePack::Read(address, pack == PackEntry::Current);
        if (!root) {
            if (!document) document = Content::Find(address);
            if (!document || document->Has("asset")) return nullptr;
            root = BuildTemplate(*document, address);
        }
        templates.push_back({address, revision, root});
        kept = templates.end() - 1;
    } else {
        std::rotate(kept, kept + 1, templates.end());
        kept = templates.end() - 1;
    }
    return &SceneGraph::ObjectOf(SceneGraph::CloneDetached(*kept->root));
}

void UnloadLoadedScenes() {
    while (!All().loaded.empty()) Scenes::Unload(All().loaded.back().get());
}

void Finish(const PendingLoad& load) {
    // A kept template, or a current entry of the scene pack, is what the scene's document built and still builds, as
    // the content is the same: the document is read only where the scene is to be built from it.
    const int revision = Content::Revision();
    const bool kept = KeptCurrent(load.address);
    const bool asked = !kept && Content::Has(load.address);
    const bool packed = asked && ScenePack::Current(load.address);
    const DataNode* document = kept || packed ? nullptr : Content::Find(load.address);
    if (!kept && !packed && (!document || document->Has("asset"))) return load.operation->Finish(false);

    const bool single = load.mode == Scenes::Mode::Single;
    if (single) UnloadLoadedScenes();
    const Ref<Scene> scene = All().loaded.emplace_back(std::make_unique<Scene>(load.address)).get();
    if (single) All().active = scene;
    load.operation->scene = scene;

    // The entry's files are read once: the unload's hooks may have changed the content, and only then are they read
    // again.
    const PackEntry pack = !asked || revision != Content::Revision() ? PackEntry::Unasked
                           : packed                                  ? PackEntry::Current
                                                                     : PackEntry::NotCurrent;
    SceneObject* root = BuildScene(document, load.address, pack);
    if (!root) return load.operation->Finish(false);
    SceneGraph::Link(*root, nullptr, scene.Get());
    SceneGraph::RefreshActivation(*root);
    load.operation->Finish(true);
}

}  // namespace

Shared<SceneLoad> Scenes::Load(std::string_view address, Mode mode) {
    return All().pending.emplace_back(PendingLoad{MakeShared<SceneLoad>(), std::string(address), mode}).operation;
}

void Scenes::PrepareAhead(std::string_view address) {
    All().ahead = address;
}

void Scenes::Unload(Ref<Scene> scene) {
    if (!scene) return;
    DestroyRoots(*scene);
    if (!scene) return;
    // A root that is left asked for this from one of its own last hooks; it ends its destruction elsewhere.
    for (const Ref<SceneObject>& root : scene->Roots()) SceneGraph::Link(*root, nullptr, &All().kept);
    std::erase_if(All().loaded, [unloaded = scene.Get()](const auto& loaded) { return loaded.get() == unloaded; });
}

Ref<Scene> Scenes::Active() {
    return &SceneGraph::ActiveScene();
}

void Scenes::SetActive(Ref<Scene> scene) {
    All().active = scene;
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
    std::vector<Ref<SceneObject>> roots = All().kept.Roots();
    for (const auto& scene : All().loaded) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
    return roots;
}

int Scenes::ObjectCount() {
    return SceneGraph::ObjectCount();
}

Scene& SceneGraph::ActiveScene() {
    SceneList& list = All();
    if (list.loaded.empty()) list.loaded.push_back(std::make_unique<Scene>(""));
    if (!list.active) list.active = list.loaded.front().get();
    return *list.active;
}

Scene& SceneGraph::KeptScene() {
    return All().kept;
}

void SceneGraph::FinishSceneLoads() {
    if (const std::string ahead = std::exchange(All().ahead, {}); !ahead.empty() && !KeptCurrent(ahead)) {
        ScenePack::PrepareAhead(ahead);
    }
    std::vector<PendingLoad> ready;
    for (PendingLoad& load : std::exchange(All().pending, {})) {
        load.operation->SetProgress(PROGRESS_BEFORE_ACTIVATION);
        const bool waits = !load.operation->allowActivation && Content::Has(load.address);
        (waits ? All().pending : ready).push_back(std::move(load));
    }
    for (const PendingLoad& load : ready) Guarded("Loading a scene", [&] { Finish(load); });
}

void SceneGraph::UnloadAllScenes() {
    UnloadLoadedScenes();
    DestroyRoots(All().kept);
    UnloadLoadedScenes();
    All().pending.clear();
    All().ahead.clear();
    DestroyTemplates();
}
