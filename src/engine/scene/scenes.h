#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/operation.h"
#include "engine/scene/scene_object.h"

/// A group of root objects that are loaded and destroyed together.
class Scene : public Tracked {
public:
    explicit Scene(std::string address) : _address(std::move(address)) {}

    const std::string& Address() const { return _address; }
    std::vector<Ref<SceneObject>> Roots() const { return {_roots.begin(), _roots.end()}; }

    /// The first component of a type in this scene.
    template <class T>
    Ref<T> FindComponent(bool includeInactive = false) const {
        for (SceneObject* root : _roots) {
            if (!includeInactive && !root->IsActive()) continue;
            if (Ref<T> found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

private:
    friend class SceneGraph;

    std::string _address;
    std::vector<SceneObject*> _roots;
};

/// The load of a scene. It fails when the address is unknown.
class SceneLoad : public Operation {
public:
    /// While false, the load rests at a progress of 0.9.
    bool allowActivation = true;
    Ref<Scene> scene;  ///< Set when the load has succeeded.
};

namespace Scenes {

enum class Mode { Single, Additive };

/// Loads on a later frame. A single load first destroys all other scenes, but for the objects kept across scenes.
Shared<SceneLoad> Load(std::string_view address, Mode mode = Mode::Single);
/// Destroys a scene's objects inside the call.
void Unload(Ref<Scene> scene);
/// Says that the scene at the address is to be loaded after the loads asked for so far: unless its template of its
/// last build is kept, what its read from the scene pack does with plain data begins on workers as the next frame
/// finishes those loads, beside the old scenes' teardown (`ScenePack::PrepareAhead`).
void PrepareAhead(std::string_view address);

/// The scene that receives new root objects.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);
/// The roots of all scenes, kept objects included.
std::vector<Ref<SceneObject>> Roots();
/// All objects that exist, templates included.
int ObjectCount();

template <class T>
std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : Roots()) {
        if (!includeInactive && !root->IsActive()) continue;
        for (const Ref<T>& found : root->GetComponentsInChildren<T>(includeInactive)) all.push_back(found);
    }
    return all;
}

template <class T>
Ref<T> FindComponent(bool includeInactive = false) {
    const std::vector<Ref<T>> all = FindComponents<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace Scenes
