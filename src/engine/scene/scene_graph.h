#pragma once

#include <functional>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scenes.h"

struct RegisteredType;
class TemplateReader;
class TemplateWriter;

/// The engine's side of scene objects: ownership, activation, hooks and destruction. Memory is only freed between
/// frames, so plain pointers collected before calling hooks stay valid; their state is tested again before each call.
class SceneGraph {
public:
    /// A new object in no scene, and so not live.
    static SceneObject& CreateDetached(std::string name);
    /// Copies an object with its subtree, not yet live, and gives the counterpart of `original`.
    static SceneEntity& CloneDetached(SceneEntity& original);
    /// Writes a template's tree as the clone copies it: its objects, their components and every field that the copy
    /// copies. Faults in `out.faults` say why it could not be written whole.
    static void WriteTemplate(SceneObject& root, TemplateWriter& out);
    /// Makes the tree that `WriteTemplate` wrote, not yet live, as a clone of it makes it; null when the bytes do not
    /// read whole (`in.Fault()` says why), and then nothing of it is left. `made` is given the root once the tree's
    /// objects and components are made, before their fields are read.
    static SceneObject* ReadTemplate(TemplateReader& in, const std::function<void(Ref<SceneObject>)>& made = {});
    /// The object and all below it, parents first.
    static std::vector<SceneObject*> Subtree(SceneObject& root);
    static SceneObject& ObjectOf(const SceneEntity& entity) { return *entity._object; }
    static int ObjectCount();

    /// Moves an object under a parent or, without one, among a scene's roots. Runs no hooks.
    static void Link(SceneObject& object, Transform* parent, Scene* scene);
    static Scene* SceneOf(const SceneObject& object);
    /// Runs the hooks that follow from a `Link`.
    static void AfterMove(SceneObject& object, Transform* oldParent);
    static void NotifyChildrenChanged(Transform* parent);

    /// Brings the subtree in line with its flags and its place.
    static void RefreshActivation(SceneObject& object);
    static void RefreshActivation(Component& component);

    static void StartComponents();
    /// One of `Frame`, `LateFrame` and `PhysicsStep`.
    static void RunPass(Component::Hook hook);
    /// Takes a component out of the repeating pass of `hook` (`Frame`, `LateFrame` or `PhysicsStep`) until `WakeFor`,
    /// for one whose hook would do nothing until something happens to it: the pass passes over it at the cost of a
    /// flag beside it in the pass's list, and it keeps its place in the order. A component that is not in the pass yet
    /// stays awake. Its deactivation wakes it, and so does any other component of its object that is activated or
    /// deactivated, such as a canvas that comes on.
    static void RestFrom(Component& component, Component::Hook hook);
    /// A woken component that comes later in a running pass is called in it.
    static void WakeFor(Component& component, Component::Hook hook);
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    static void ScheduleDestruction(SceneEntity& entity, float delay);
    static void DestroyEntity(SceneEntity& entity);
    static void DestroyScheduled();
    /// Keeps a component that has left its object until `FreeDestroyed`.
    static void Bury(std::unique_ptr<Component> component);
    static void FreeDestroyed();

    static Scene& ActiveScene();
    static Scene& KeptScene();
    static void FinishSceneLoads();
    static void UnloadAllScenes();

    /// Calls a hook and logs what it throws.
    template <class... Parameters, class... Arguments>
    static void Call(Component& component, void (Component::*hook)(Parameters...), Arguments&&... arguments) {
        try {
            (component.*hook)(arguments...);
        } catch (const std::exception& error) {
            LogFailure(component, error);
        }
    }

private:
    static void LogFailure(const Component& component, const std::exception& error);
    static void UpdateFlags(SceneObject& object, bool parentActive, std::vector<Component*>& affected);
    static void RunActivationHooks(std::span<Component* const> components);
    static void Enlist(Component& component);
    static void Leave(Component& component);
    static void WakeBeside(const Component& component);
    /// The resting flag of the component's entry in the pass's list, or null. It looks first where the component
    /// was last noted to stand.
    static bool* RestingFlag(Component& component, Component::Hook hook);
    /// Notes each member's place in the pass's list, after the list was sorted or swept.
    static void NotePlaces(Component::Hook hook);
    /// Each of the hooks given by their bits.
    static void WakeFor(Component& component, std::uint8_t hooks);
    static std::vector<Component*> ComponentsBelow(SceneObject& root);
    static std::vector<Component*> CreatedComponents();
    static void Unlink(SceneObject& object);
    static void TearDown(Component& component);
    static void DestroyObject(SceneObject& object);
    static void DestroyComponent(Component& component);
    /// Copies the objects and components of the subtree, and notes each component with its copy in `twins`, in the
    /// order of `ComponentsBelow`.
    static SceneObject& CopyStructure(SceneObject& original, Transform* parent, class Cloner& cloner,
                                      std::vector<std::pair<Component*, Component*>>& twins);
    static void WriteStructure(SceneObject& original, TemplateWriter& out,
                               std::unordered_map<const RegisteredType*, std::uint64_t>& types);
    static SceneObject* ReadStructure(Transform* parent, TemplateReader& in, std::vector<const RegisteredType*>& types,
                                      std::vector<Component*>& components);
};
