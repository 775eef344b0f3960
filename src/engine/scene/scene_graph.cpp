/*
 * Owns the scene objects and carries out the changes to their tree: making, cloning, writing and
 * reading templates, linking and destroying. Objects are made detached and get their place through
 * `Link`. Cloning and reading build the whole structure before they fill any fields, so that
 * references within the tree have something to point to. Destruction runs the hooks first, then
 * ends lifetimes and moves the memory to `destroyed`, where it stays until `FreeDestroyed`; raw
 * pointers held in a running loop therefore stay readable. Hooks can change the tree at nearly any
 * call, which shapes many of the loops.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/template_bytes.h"
#include "engine/data/type_registry.h"
#include "engine/scene/tree_changes.h"

namespace {

struct Scheduled {
    Ref<SceneEntity> entity;
    float time;
};

// `objects` owns what exists, templates included, in no lasting order. `destroyed` owns what has
// ended its lifetime but may still be pointed to by code that is running.
struct Storage {
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Scheduled> scheduled;
    std::vector<std::unique_ptr<SceneEntity>> destroyed;
};

Storage& Store() {
    return ProcessWide<Storage>();
}

}  // namespace

SceneObject& SceneGraph::CreateDetached(std::string name) {
    auto& objects = Store().objects;
    SceneObject& object = *objects.emplace_back(std::make_unique<SceneObject>());
    object._name = std::move(name);
    // Keeps the rule that `objects[_ownerIndex]` is the object itself, by which `DestroyObject`
    // removes it without a search.
    object._ownerIndex = objects.size() - 1;
    return object;
}

SceneObject& SceneGraph::CopyStructure(SceneObject& original, Transform* parent, Cloner& cloner,
                                       std::vector<std::pair<Component*, Component*>>& twins) {
    // The template's objects and components lie apart in memory and are seldom in the cache when a level is cloned:
    // asking for those of this object and for its children's transforms at once overlaps the waits for them.
    for (const auto& owned : original._components) __builtin_prefetch(owned.get());
    for (Transform* child : original._transform->_children) __builtin_prefetch(child);
    SceneObject& copy = CreateDetached(original._name);
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._active = original._active;
    cloner.Add(original.GetLifetime(), &copy);
    for (const auto& owned : original._components) {
        Component& component = *owned;
        const RegisteredType* type = TypeRegistry::Find(typeid(component));
        if (!type) throw std::logic_error(TypeName(typeid(component)) + " is not registered and cannot be cloned");
        // A new object already has its transform, so that one is filled in place and only other
        // components are created.
        Component* twin = copy._transform;
        if (typeid(component) != typeid(Transform)) {
            // An object's one transform is the original's own; each of its other components is none.
            twin = copy.Attach(std::unique_ptr<Component>(static_cast<Component*>(type->create().release())),
                               &component == original._transform);
        }
        // The flag is set directly and not through `SetEnabled`, as the copy is still being put
        // together.
        twin->_enabled = component._enabled;
        // Records the pair by the original's lifetime, which is how `CloneDetached` finds the copy
        // of the entity it was asked for.
        cloner.Add(component.GetLifetime(), twin);
        twins.emplace_back(&component, twin);
    }
    Link(copy, parent, nullptr);
    for (Transform* child : original._transform->_children) {
        CopyStructure(*child->_object, copy._transform, cloner, twins);
    }
    return copy;
}

SceneEntity& SceneGraph::CloneDetached(SceneEntity& original) {
    Cloner cloner;
    // Each component of the tree with its copy, parents first and each object's in its order.
    std::vector<std::pair<Component*, Component*>> twins;
    CopyStructure(*original._object, nullptr, cloner, twins);
    // Waits until the whole structure is copied, since a field may refer to an object that comes
    // later in the tree. The hooks wait in turn until all records are copied, so none of them sees
    // a half-filled neighbour.
    for (const auto [component, twin] : twins) CopyRecord(*twin, *component, cloner);
    for (const auto [component, twin] : twins) twin->OnFieldsChanged();
    // For a component, its whole object is cloned with the subtree, and the component's twin is
    // returned.
    return *cloner.Find(original.GetLifetime());
}

void SceneGraph::WriteStructure(SceneObject& original, TemplateWriter& out,
                                std::unordered_map<const RegisteredType*, std::uint64_t>& types) {
    // The order of these writes is the format, and `ReadStructure` must read in the same order.
    // The calls of `AddEntity` must likewise follow the order in which it fills `in.entities`: the
    // object, its components, then its children.
    out.Text(original._name);
    out.Text(original._tag);
    out.Count(static_cast<std::uint32_t>(original._layer));
    out.Count(original._active ? 1 : 0);
    out.AddEntity(original);
    out.Count(original._components.size());
    for (const auto& owned : original._components) {
        Component& component = *owned;
        const RegisteredType* type = TypeRegistry::Find(typeid(component));
        if (!type) {
            out.Cannot(typeid(component), "a component that is not registered");
            return;
        }
        // A class by its name the first time, by its place among those named after.
        const auto [known, added] = types.emplace(type, types.size());
        // Zero announces a new class, and other numbers are its place plus one. For classes A, B,
        // A, B this writes 0 with the name A, 0 with the name B, then 1 and 2.
        out.Count(added ? 0 : known->second + 1);
        if (added) out.Text(type->qualifiedName);
        out.Count(component._enabled ? 1 : 0);
        out.AddEntity(component);
    }
    out.Count(original._transform->_children.size());
    for (Transform* child : original._transform->_children) WriteStructure(*child->_object, out, types);
}

void SceneGraph::WriteTemplate(SceneObject& root, TemplateWriter& out) {
    std::unordered_map<const RegisteredType*, std::uint64_t> types;
    WriteStructure(root, out, types);
    // The records follow in the order in which the structure lists the components, because
    // `Subtree` visits parents first and children in order, as `WriteStructure` does.
    for (Component* component : ComponentsBelow(root)) SaveRecord(*component, out);
}

SceneObject* SceneGraph::ReadStructure(Transform* parent, TemplateReader& in, std::vector<const RegisteredType*>& types,
                                       std::vector<Component*>& components) {
    std::string_view name;
    std::string tag;
    std::uint64_t layer = 0;
    std::uint64_t active = 0;
    std::uint64_t count = 0;
    // Null is returned only here, before an object is made, so a failed caller has nothing to
    // destroy in that case.
    if (!in.Text(name) || !in.Text(tag) || !in.Count(layer) || !in.Count(active) || !in.Items(count)) return nullptr;
    SceneObject& copy = CreateDetached(std::string(name));
    copy._tag = std::move(tag);
    // Undoes the cast of the writer, so negative layers survive: -1 is written as 4294967295 and
    // comes back as -1.
    copy._layer = static_cast<int>(static_cast<std::uint32_t>(layer));
    copy._active = active != 0;
    in.entities.push_back(&copy);
    for (std::uint64_t i = 0; i < count && !in.Failed(); ++i) {
        std::uint64_t known = 0;
        std::uint64_t enabled = 0;
        in.Count(known);
        if (known == 0) {
            std::string_view typeName;
            in.Text(typeName);
            const RegisteredType* type = TypeRegistry::Find(typeName);
            if (!type || type->kind != RegisteredType::Kind::Component) {
                in.Fail("no component class " + std::string(typeName));
                break;
            }
            type->usedByContent = true;
            // Added in the order of first appearance, which gives a class the same place as in the
            // writer's map.
            types.push_back(type);
        } else if (known > types.size()) {
            // With two classes named, 1 and 2 are valid and 3 fails here, before it could index
            // past the end.
            in.Fail("a component class past those named");
            break;
        }
        // A class just named is the last in the list; a known one is at its number less one.
        const RegisteredType* type = types[known == 0 ? types.size() - 1 : known - 1];
        Component* twin = copy._transform;
        if (*type->type != typeid(Transform)) {
            twin = copy.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(type->create().release())));
        }
        in.Count(enabled);
        twin->_enabled = enabled != 0;
        in.entities.push_back(twin);
        components.push_back(twin);
    }
    Link(copy, parent, nullptr);
    std::uint64_t children = 0;
    in.Items(children);
    for (std::uint64_t i = 0; i < children && !in.Failed(); ++i) ReadStructure(copy._transform, in, types, components);
    // Returned even if reading failed further down, so that `ReadTemplate` can destroy the part
    // that was made.
    return &copy;
}

SceneObject* SceneGraph::ReadTemplate(TemplateReader& in, const std::function<void(Ref<SceneObject>)>& made) {
    std::vector<const RegisteredType*> types;
    std::vector<Component*> components;
    SceneObject* root = ReadStructure(nullptr, in, types, components);
    // Called before any record is loaded, so that fields can already refer to the new root.
    if (root && !in.Failed() && made) made(root);
    for (Component* component : components) {
        if (in.Failed()) break;
        LoadRecord(*component, in);
    }
    // Bytes left over mean that the reader and the data disagree, so the tree is given up like any
    // other failure.
    if (!in.Failed() && !in.AtEnd()) in.Fail("bytes past the tree");
    if (in.Failed()) {
        if (root) DestroyNow(root);
        return nullptr;
    }
    // Runs only when all records are loaded, so a hook can read the fields of other components in
    // the tree.
    for (Component* component : components) component->OnFieldsChanged();
    return root;
}

std::vector<SceneObject*> SceneGraph::Subtree(SceneObject& root) {
    std::vector<SceneObject*> objects;
    std::vector<SceneObject*> open{&root};
    while (!open.empty()) {
        objects.push_back(open.back());
        open.pop_back();
        const auto& children = objects.back()->_transform->_children;
        // Children are pushed in reverse, so the first is popped first. A root with children A and
        // B, where A has a child C, gives root, A, C, B.
        for (auto child = children.rbegin(); child != children.rend(); ++child) open.push_back((*child)->_object);
    }
    return objects;
}

std::vector<Component*> SceneGraph::ComponentsBelow(SceneObject& root) {
    std::vector<Component*> components;
    for (SceneObject* object : Subtree(root)) {
        for (const auto& component : object->_components) components.push_back(component.get());
    }
    return components;
}

int SceneGraph::ObjectCount() {
    return static_cast<int>(Store().objects.size());
}

void SceneGraph::Unlink(SceneObject& object) {
    TreeChanges::Note();
    Transform& transform = *object._transform;
    if (transform._parent) std::erase(transform._parent->_children, &transform);
    // Only the root of a tree in a scene has `_scene` set; objects below it are found through
    // their parent.
    if (object._scene) std::erase(object._scene->_roots, &object);
    transform._parent = nullptr;
    object._scene = nullptr;
}

void SceneGraph::Link(SceneObject& object, Transform* parent, Scene* scene) {
    // Removes the object from its old list first, so it is never listed in two places. With
    // neither parent nor scene it stays detached, as a template's root does.
    Unlink(object);
    TreeChanges::Note();
    Transform& transform = *object._transform;
    if (parent) {
        transform._parent = parent;
        parent->_children.push_back(&transform);
    } else if (scene) {
        object._scene = scene;
        scene->_roots.push_back(&object);
    }
    // The world pose depends on the parent, so it has to count as changed even though the local
    // pose is the same.
    transform.MarkChanged();
    transform.OnLinked();
}

Scene* SceneGraph::SceneOf(const SceneObject& object) {
    const Transform* root = object._transform;
    while (root->_parent) root = root->_parent;
    return root->_object->_scene;
}

void SceneGraph::AfterMove(SceneObject& object, Transform* oldParent) {
    if (object._activeInHierarchy) {
        for (Component* component : ComponentsBelow(object)) {
            // A hook called earlier in this loop may have destroyed a later component of the list.
            // Its memory lasts, so it can still be asked.
            if (component->_created && !component->Destroyed()) Call(*component, &Component::OnParentChanged);
        }
    }
    RefreshActivation(object);
    NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(object._transform->_parent);
}

void SceneGraph::NotifyChildrenChanged(Transform* parent) {
    if (!parent || !parent->_object->_activeInHierarchy) return;
    const auto& components = parent->_object->_components;
    // Goes by index and reads the size anew each time, as a hook may add components and so move
    // the vector's storage.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->_created) Call(*components[i], &Component::OnChildrenChanged);
    }
}

void SceneGraph::ScheduleDestruction(SceneEntity& entity, float delay) {
    if (entity._doomed) return;
    // Without a delay the time is 0, which is due at the next `DestroyScheduled`. At time 10, a
    // delay of 2 is due from 12 on; a negative delay counts as none.
    Store().scheduled.push_back({&entity, delay > 0 ? Time::Now() + delay : 0});
    // A delayed entity is not marked as doomed, so it can still be scheduled again, even for an
    // earlier time.
    if (delay > 0) return;
    entity._doomed = true;
    if (&entity == entity._object) NotifyChildrenChanged(entity._object->_transform->_parent);
}

void SceneGraph::DestroyScheduled() {
    auto& scheduled = Store().scheduled;
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        // A copy, because hooks run by `DestroyEntity` may schedule more and move the vector's
        // storage. Entries added that way are reached by this same loop, and destroyed too if they
        // are due.
        const Scheduled entry = scheduled[i];
        if (entry.entity && entry.time <= Time::Now()) DestroyEntity(*entry.entity);
    }
    // Entries whose entity is gone are dropped, whichever call destroyed it. This also clears
    // repeated entries for one target; those not yet due stay.
    std::erase_if(scheduled, [](const Scheduled& entry) { return !entry.entity; });
}

void SceneGraph::DestroyEntity(SceneEntity& entity) {
    // An object cannot be without its transform, so destroying the transform destroys the object.
    if (&entity == entity._object || &entity == entity._object->_transform) {
        DestroyObject(*entity._object);
    } else {
        DestroyComponent(static_cast<Component&>(entity));
    }
}

void SceneGraph::TearDown(Component& component) {
    // The flag is set before any hook runs, so a hook that destroys its own component again ends
    // here.
    if (std::exchange(component._tornDown, true)) return;
    RefreshActivation(component);
    if (component._created) Call(component, &Component::Teardown);
    component.StopAllRoutines();
}

void SceneGraph::DestroyComponent(Component& component) {
    if (component._tornDown) return;
    component._doomed = true;
    TearDown(component);
    // The teardown hook may have destroyed the whole object, which has then already ended this
    // component's lifetime.
    if (component.Destroyed()) return;
    SceneObject& owner = *component._object;
    auto& components = owner._components;
    // Looked up only now, as hooks may have added or removed components and shifted the places.
    const auto owned = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    Bury(std::move(*owned));
    components.erase(owned);
    // Otherwise `FirstComponent` could go on handing out the dead component from its kept answers.
    owner.ForgetFoundComponents();
    TreeChanges::Note();
}

void SceneGraph::DestroyObject(SceneObject& object) {
    if (std::exchange(object._destroying, true)) return;
    object._doomed = true;
    RefreshActivation(object);

    // Hooks may move objects into or out of the subtree and add components to it, so go on until none is left that
    // has not had its turn. Each of those is a change of the tree: while a round's hooks make none, the subtree walked
    // for it is the subtree as it stands, and a whole level torn down is walked once.
    std::vector<SceneObject*> objects = Subtree(object);
    std::uint64_t walked = TreeChanges::Count();
    std::vector<Component*> components;
    for (bool more = true; more && !object.Destroyed();) {
        more = false;
        components.clear();
        for (SceneObject* below : objects) {
            for (const auto& component : below->_components) components.push_back(component.get());
        }
        for (Component* component : components) {
            // The list was gathered before this round's hooks ran, so a component may have had its
            // turn by now or been moved out of the subtree, in which case it is spared.
            if (component->_tornDown || !component->GetTransform()->IsChildOf(object._transform)) continue;
            TearDown(*component);
            more = true;
            if (object.Destroyed()) return;
        }
        if (TreeChanges::Count() == walked) break;
        objects = Subtree(object);
        walked = TreeChanges::Count();
    }
    if (object.Destroyed()) return;

    const bool changed = TreeChanges::Count() != walked;
    // Kept before `Unlink` clears it, as the old parent is notified at the end, when the object is
    // no longer among its children.
    Transform* parent = object._transform->_parent;
    Unlink(object);
    if (changed) objects = Subtree(object);
    Storage& store = Store();
    for (SceneObject* dead : objects) {
        for (const auto& component : dead->_components) component->EndLifetime();
        dead->EndLifetime();
        // A later call of `DestroyObject` on any object of the subtree then returns at once.
        dead->_destroying = true;
        const std::size_t index = dead->_ownerIndex;
        // Removes without shifting the rest: with five objects and index 1, the last moves from
        // place 4 to 1 and has its `_ownerIndex` set to 1, then the dead one is popped from the
        // end.
        std::swap(store.objects[index], store.objects.back());
        store.objects[index]->_ownerIndex = index;
        store.destroyed.push_back(std::move(store.objects.back()));
        store.objects.pop_back();
    }
    NotifyChildrenChanged(parent);
}

void SceneGraph::Bury(std::unique_ptr<Component> component) {
    component->EndLifetime();
    Store().destroyed.push_back(std::move(component));
}

void SceneGraph::FreeDestroyed() {
    // Destructors may destroy more.
    while (!Store().destroyed.empty()) std::exchange(Store().destroyed, {}).clear();
}

void SceneGraph::LogFailure(const Component& component, const std::exception& error) {
    Log::Error("{} on '{}' threw an exception: {}", TypeName(typeid(component)), component._object->Path(),
               error.what());
}
