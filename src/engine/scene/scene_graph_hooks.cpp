#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/tree_changes.h"

namespace {

using Hook = Component::Hook;

constexpr std::array PASS_HOOKS{Hook::Frame, Hook::LateFrame, Hook::PhysicsStep};

/// The components that get one of the repeating hooks.
struct Pass {
    struct Member {
        Ref<Component> component;
        int order;
        bool resting = false;
    };

    std::vector<Member> members;
    bool sorted = true;
    /// Whether a member may have left since the list was last swept: deactivated, and so also destroyed, or found not
    /// to override the hook.
    bool unswept = false;
};

/// The passes that a component rests from, by the component's lifetime; only resting components are held.
using Resting = std::unordered_map<std::uint64_t, std::uint8_t>;

struct HookLists {
    std::vector<Ref<Component>> unstarted;
    std::array<Pass, PASS_HOOKS.size()> passes;
    Resting resting;
};

/// Starts above 0, so that 0 can stand for a count never read.
std::uint64_t activationChanges = 1;
std::uint64_t treeChanges = 1;

std::uint8_t Bit(Hook hook) {
    return 1 << static_cast<int>(hook);
}

constexpr std::uint8_t ALL_PASSES = 0xff;
/// A component's hint of its place in a pass keeps the place less multiples of this.
constexpr std::size_t PLACES_IN_HINT = 0x10000;

/// Orders the items by their keys, keeping their order among equal keys, as `std::ranges::stable_sort` would. The
/// components of a level share a handful of hook orders, so where the keys are few each item is moved once, into the
/// place that the counts of the keys before its own give it, rather than through the merges of a sort.
template <class Item, class KeyOf>
void StableSortByKey(std::vector<Item>& items, KeyOf keyOf) {
    constexpr std::size_t FEW_KEYS = 16;
    if (items.size() < 2) return;
    std::array<std::pair<int, std::size_t>, FEW_KEYS> counts;  // Each key and, once placed, its next place.
    std::size_t keys = 0;
    for (const Item& item : items) {
        const int key = keyOf(item);
        std::size_t index = 0;
        while (index < keys && counts[index].first != key) ++index;
        if (index == keys) {
            if (keys == FEW_KEYS) {
                std::ranges::stable_sort(items, {}, keyOf);
                return;
            }
            counts[keys++] = {key, 0};
        }
        ++counts[index].second;
    }
    if (keys == 1) return;
    std::sort(counts.begin(), counts.begin() + keys);
    for (std::size_t index = 0, place = 0; index < keys; ++index) place += std::exchange(counts[index].second, place);
    std::vector<Item> sorted(items.size());
    for (Item& item : items) {
        const int key = keyOf(item);
        std::size_t index = 0;
        while (counts[index].first != key) ++index;
        sorted[counts[index].second++] = std::move(item);
    }
    // Back into the list itself, which keeps the room that it has grown to for those that join later.
    std::ranges::move(sorted, items.begin());
}

/// Sorts by hook order (`order` reads it), keeping the tree order among equals, and asks each component for its order
/// once: a level's scene comes on and goes with tens of thousands of them.
void SortByHookOrder(std::vector<Component*>& components, int (*order)(const Component&)) {
    if (components.size() < 2) return;
    std::vector<std::pair<int, Component*>> keyed;
    keyed.reserve(components.size());
    for (Component* component : components) keyed.emplace_back(order(*component), component);
    StableSortByKey(keyed, [](const std::pair<int, Component*>& pair) { return pair.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) components[i] = keyed[i].second;
}

}  // namespace

void SceneGraph::UpdateFlags(SceneObject& object, bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && object._active && !object._destroying;
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    ++activationChanges;
    ++treeChanges;
    // A level's new objects lie apart in memory: asking for the children's transforms before the walk reaches them
    // overlaps the waits for them.
    for (Transform* child : object._transform->_children) __builtin_prefetch(child);
    for (const auto& component : object._components) affected.push_back(component.get());
    for (Transform* child : object._transform->_children) UpdateFlags(*child->_object, active, affected);
}

std::uint64_t SceneEntity::ActivationChanges() {
    return activationChanges;
}

std::uint64_t TreeChanges::Count() {
    return treeChanges;
}

void TreeChanges::Note() {
    ++treeChanges;
}

void SceneGraph::RefreshActivation(SceneObject& object) {
    const Transform* parent = object._transform->_parent;
    std::vector<Component*> affected;
    UpdateFlags(object, parent ? parent->_object->_activeInHierarchy : object._scene != nullptr, affected);
    if (!object._activeInHierarchy) {
        for (Component* component : affected) component->StopAllRoutines();
    }
    SortByHookOrder(affected, [](const Component& component) { return component.HookOrder(); });
    RunActivationHooks(affected);
}

void SceneGraph::RefreshActivation(Component& component) {
    RunActivationHooks(std::array{&component});
}

bool* SceneGraph::RestingFlag(Component& component, Hook hook) {
    if (!(component._listedHooks & Bit(hook))) return nullptr;
    std::vector<Pass::Member>& members = ProcessWide<HookLists>().passes[static_cast<int>(hook)].members;
    const Lifetime lifetime = component.GetLifetime();
    const auto holds = [&](std::size_t place) { return members[place].component.GetLifetime() == lifetime; };
    std::uint16_t& hint = component._passPlaces[static_cast<int>(hook)];
    for (std::size_t place = hint; place < members.size(); place += PLACES_IN_HINT) {
        if (holds(place)) return &members[place].resting;
    }
    for (std::size_t place = 0; place < members.size(); ++place) {
        if (!holds(place)) continue;
        hint = static_cast<std::uint16_t>(place);
        return &members[place].resting;
    }
    return nullptr;
}

void SceneGraph::NotePlaces(Hook hook) {
    std::vector<Pass::Member>& members = ProcessWide<HookLists>().passes[static_cast<int>(hook)].members;
    for (std::size_t place = 0; place < members.size(); ++place) {
        if (Component* component = members[place].component.Get()) {
            component->_passPlaces[static_cast<int>(hook)] = static_cast<std::uint16_t>(place);
        }
    }
}

void SceneGraph::RestFrom(Component& component, Hook hook) {
    if (!component._activated) return;
    Resting& resting = ProcessWide<HookLists>().resting;
    std::uint8_t& hooks = resting[component.GetLifetime().Id()];
    if (hooks & Bit(hook)) return;
    if (bool* flag = RestingFlag(component, hook)) {
        *flag = true;
        hooks |= Bit(hook);
    }
    if (hooks == 0) resting.erase(component.GetLifetime().Id());
}

void SceneGraph::WakeFor(Component& component, std::uint8_t hooks) {
    Resting& resting = ProcessWide<HookLists>().resting;
    if (resting.empty()) return;
    const auto known = resting.find(component.GetLifetime().Id());
    if (known == resting.end()) return;
    std::uint8_t& restingHooks = known->second;
    for (Hook hook : PASS_HOOKS) {
        if (!(restingHooks & hooks & Bit(hook))) continue;
        if (bool* flag = RestingFlag(component, hook)) *flag = false;
        restingHooks &= ~Bit(hook);
    }
    if (restingHooks == 0) resting.erase(known);
}

void SceneGraph::WakeFor(Component& component, Hook hook) {
    WakeFor(component, Bit(hook));
}

void SceneGraph::RunActivationHooks(std::span<Component* const> components) {
    const auto live = [](const Component& c) { return c._object->_activeInHierarchy && !c._tornDown; };
    for (Component* component : components) {
        if (component->_created || !live(*component)) continue;
        component->_created = true;
        Call(*component, &Component::OnCreated);
    }
    for (Component* component : components) {
        const bool wanted = component->_created && component->_enabled && live(*component);
        if (wanted == component->_activated) continue;
        // What destroyed itself when it was created, as a second singleton does, goes no further.
        if (wanted && !component->_started && (component->_doomed || component->_object->_doomed)) continue;
        component->_activated = wanted;
        if (!wanted) Leave(*component);
        if (wanted) Enlist(*component);
        WakeBeside(*component);
        Call(*component, wanted ? &Component::OnActivated : &Component::OnDeactivated);
    }
}

/// The sweep at the end of each pass drops the deactivated component; until then it stays listed, awake, so that it
/// comes back in its place if it is activated again first.
void SceneGraph::Leave(Component& component) {
    for (Hook hook : PASS_HOOKS) {
        if (component._listedHooks & Bit(hook)) ProcessWide<HookLists>().passes[static_cast<int>(hook)].unswept = true;
    }
    WakeFor(component, ALL_PASSES);
}

/// What rests may wait for another part of its object, as a label's clearance waits for its canvas to come on.
void SceneGraph::WakeBeside(const Component& component) {
    if (ProcessWide<HookLists>().resting.empty()) return;
    for (const auto& sibling : component._object->_components) {
        if (sibling.get() != &component) WakeFor(*sibling, ALL_PASSES);
    }
}

void SceneGraph::Enlist(Component& component) {
    HookLists& lists = ProcessWide<HookLists>();
    if (!component._started) {
        lists.unstarted.push_back(&component);
        return;
    }
    for (Hook hook : PASS_HOOKS) {
        if (!component.Handles(hook) || (component._listedHooks & Bit(hook))) continue;
        component._listedHooks |= Bit(hook);
        Pass& pass = lists.passes[static_cast<int>(hook)];
        const int order = component.HookOrder();
        if (!pass.members.empty() && order < pass.members.back().order) pass.sorted = false;
        component._passPlaces[static_cast<int>(hook)] = static_cast<std::uint16_t>(pass.members.size());
        pass.members.push_back({&component, order});
    }
}

void SceneGraph::StartComponents() {
    auto& unstarted = ProcessWide<HookLists>().unstarted;
    while (!unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            if (!component || !component->_activated || component->_started) continue;
            if (component->AwaitingDestruction()) continue;
            component->_started = true;
            Enlist(*component);
            Call(*component, &Component::OnStarted);
        }
    }
}

void SceneGraph::RunPass(Hook hook) {
    StartComponents();
    const auto method = hook == Hook::Frame       ? &Component::OnFrame
                        : hook == Hook::LateFrame ? &Component::OnLateFrame
                                                  : &Component::OnPhysicsStep;
    Pass& pass = ProcessWide<HookLists>().passes[static_cast<int>(hook)];
    if (!std::exchange(pass.sorted, true)) {
        StableSortByKey(pass.members, [](const Pass::Member& member) { return member.order; });
        NotePlaces(hook);
    }
    for (std::size_t i = 0, count = pass.members.size(); i < count; ++i) {
        if (pass.members[i].resting) continue;
        Component* component = pass.members[i].component.Get();
        if (!component || !component->_activated) continue;
        Call(*component, method);
        if (!component->Handles(hook)) pass.unswept = true;
    }
    // Only a deactivation or a hook found not overridden can take a member out, and each marks the list.
    if (!std::exchange(pass.unswept, false)) return;
    std::erase_if(pass.members, [hook](const Pass::Member& member) {
        Component* component = member.component.Get();
        if (component && component->_activated && component->Handles(hook)) return false;
        if (component) component->_listedHooks &= ~Bit(hook);
        return true;
    });
    NotePlaces(hook);
}

std::vector<Component*> SceneGraph::CreatedComponents() {
    std::vector<Component*> components;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        for (Component* component : ComponentsBelow(*root)) {
            if (component->_created && component->ActiveInHierarchy()) components.push_back(component);
        }
    }
    SortByHookOrder(components, [](const Component& component) { return component.HookOrder(); });
    return components;
}

void SceneGraph::NotifyPause(bool paused) {
    for (Component* component : CreatedComponents()) {
        if (!component->Destroyed()) Call(*component, &Component::OnApplicationPause, paused);
    }
}

void SceneGraph::NotifyFocus(bool focused) {
    for (Component* component : CreatedComponents()) {
        if (!component->Destroyed()) Call(*component, &Component::OnApplicationFocus, focused);
    }
}

void SceneGraph::NotifyQuit() {
    for (Component* component : CreatedComponents()) {
        if (!component->Destroyed()) Call(*component, &Component::OnApplicationQuit);
    }
}
