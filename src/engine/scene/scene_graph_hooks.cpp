#include <algorithm>
#include <array>

#include "engine/core/immortal.h"
#include "engine/scene/scene_graph.h"

namespace {

using Hook = Component::Hook;

constexpr std::array PASS_HOOKS{Hook::Frame, Hook::LateFrame, Hook::PhysicsStep};

/// The components that get one of the repeating hooks.
struct Pass {
    struct Member {
        Ref<Component> component;
        int order;
    };

    std::vector<Member> members;
    bool sorted = true;
};

struct HookLists {
    std::vector<Ref<Component>> unstarted;
    std::array<Pass, PASS_HOOKS.size()> passes;
};

/// Starts above 0, so that 0 can stand for a count never read.
std::uint64_t activationChanges = 1;

std::uint8_t Bit(Hook hook) {
    return 1 << static_cast<int>(hook);
}

}  // namespace

void SceneGraph::UpdateFlags(SceneObject& object, bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && object._active && !object._destroying;
    if (active == object._activeInHierarchy) return;
    object._activeInHierarchy = active;
    ++activationChanges;
    for (const auto& component : object._components) affected.push_back(component.get());
    for (Transform* child : object._transform->_children) UpdateFlags(*child->_object, active, affected);
}

std::uint64_t SceneEntity::ActivationChanges() {
    return activationChanges;
}

void SceneGraph::RefreshActivation(SceneObject& object) {
    const Transform* parent = object._transform->_parent;
    std::vector<Component*> affected;
    UpdateFlags(object, parent ? parent->_object->_activeInHierarchy : object._scene != nullptr, affected);
    if (!object._activeInHierarchy) {
        for (Component* component : affected) component->StopAllRoutines();
    }
    std::ranges::stable_sort(affected, {}, &Component::HookOrder);
    RunActivationHooks(affected);
}

void SceneGraph::RefreshActivation(Component& component) {
    RunActivationHooks(std::array{&component});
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
        if (wanted) Enlist(*component);
        Call(*component, wanted ? &Component::OnActivated : &Component::OnDeactivated);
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
    if (!std::exchange(pass.sorted, true)) std::ranges::stable_sort(pass.members, {}, &Pass::Member::order);
    for (std::size_t i = 0, count = pass.members.size(); i < count; ++i) {
        Component* component = pass.members[i].component.Get();
        if (component && component->_activated) Call(*component, method);
    }
    std::erase_if(pass.members, [hook](const Pass::Member& member) {
        Component* component = member.component.Get();
        if (component && component->_activated && component->Handles(hook)) return false;
        if (component) component->_listedHooks &= ~Bit(hook);
        return true;
    });
}

std::vector<Component*> SceneGraph::CreatedComponents() {
    std::vector<Component*> components;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        for (Component* component : ComponentsBelow(*root)) {
            if (component->_created && component->ActiveInHierarchy()) components.push_back(component);
        }
    }
    std::ranges::stable_sort(components, {}, &Component::HookOrder);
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
