/*
 * Drives a state machine over a shared controller and writes the result to the scene through a
 * pose. The machine is made on first use, so parameters and state requests set before the first
 * update are kept, and without a controller these calls do nothing or read as zero. Each advance
 * first steps the machine, then writes the pose, then tells behaviours about state changes and
 * lastly raises clip events. Machine and pose have separate lifetimes: deactivation may drop the
 * machine alone, while a rebind drops both.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_events.h"
#include "engine/animation/pose.h"
#include "engine/animation/state_machine.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(Animator);

namespace {

const NodeShorthand SHORTHAND("animator", [](const DataNode& value, DataNode& node) {
    NodeShorthand::AddDefaults(node, "Animator", DataNode::Map({{"controller", value}}));
});

template <class Test>
void Require(std::string_view what, std::initializer_list<std::string_view> names, std::vector<std::string>& problems,
             Test has) {
    // Adds one problem per missing name, such as "its animator lacks the state 'Run'". The tests
    // below are false without a controller, so every name is then reported.
    for (const std::string_view name : names) {
        if (!has(name)) problems.push_back(Format("its animator lacks the {0} '{1}'", what, name));
    }
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    AnimationDriver::Describe(fields);
    fields.Optional("controller", controller);
    fields("keepState", keepState);
    fields.Method("SetTrigger", &Animator::SetNamedTrigger);
    fields.Method("SetBool", &Animator::SetNamedBool);
    // Integers and floats share one setter because the machine takes every parameter as a float.
    fields.Method("SetInteger", &Animator::SetNamedValue);
    fields.Method("SetFloat", &Animator::SetNamedValue);
    fields.Method("Play", &Animator::PlayNamed);
}

void Animator::OnFieldsChanged() {
    // Only ever switches unscaled time on; a controller without the flag leaves the present
    // setting alone.
    if (controller && controller->unscaled) SetUnscaledTime(true);
}

void Animator::Validate(std::vector<std::string>& problems) {
    if (!controller) return;
    Pose::Validate(controller->properties, *GetObject(), problems);
    for (const auto& clip : controller->clips) ValidateClipEvents(*clip, *GetObject(), problems);
}

void Animator::RequireStates(std::initializer_list<std::string_view> names, std::vector<std::string>& problems) const {
    // Asks about layer 0 only, through the default argument of HasState.
    Require("state", names, problems, [this](auto name) { return controller && controller->HasState(name); });
}

void Animator::RequireParameters(std::initializer_list<std::string_view> names,
                                 std::vector<std::string>& problems) const {
    Require("parameter", names, problems, [this](auto name) { return controller && controller->HasParameter(name); });
}

void Animator::RequireEvents(std::initializer_list<std::string_view> names, std::vector<std::string>& problems) const {
    Require("event", names, problems, [this](auto name) { return controller && controller->HasEvent(name); });
}

// Other components may set the animated nodes while this one is inactive (a button resets its scale when it comes
// back); the kept state wins over them, as a fresh start would.
void Animator::OnActivated() {
    AnimationDriver::OnActivated();
    // A machine that still exists here has kept its state through the deactivation. It may report
    // no movement at the next advance, so the flag forces the pose to be written anyway.
    _reposeDue = _machine != nullptr;
}

void Animator::OnDeactivated() {
    AnimationDriver::OnDeactivated();
    // Disabling just the component also leads here, but then the object is still active in the
    // hierarchy and the machine stays. The pose is kept in either case.
    if (!keepState && !ActiveInHierarchy()) _machine.reset();
}

void Animator::SetController(Asset<AnimatorController> value) {
    if (value == controller) return;
    // Must come before the swap: the old pose was built from the old controller's properties and
    // has to put its nodes back to rest.
    Rebind();
    controller = std::move(value);
    OnFieldsChanged();
}

void Animator::Rebind() {
    // Moving the pose into a local empties the member, so the next advance that moves builds a new
    // one and finds the nodes again.
    if (const auto pose = std::move(_pose)) pose->Write(pose->Rest());
    _machine.reset();
}

StateMachine* Animator::Machine() const {
    // Const getters may create the machine too, which is why the member is mutable.
    if (!_machine && controller) _machine = std::make_unique<StateMachine>(*controller);
    return _machine.get();
}

float Animator::GetFloat(AnimatorId id) const {
    return Machine() ? _machine->Parameter(id) : 0;
}

void Animator::SetFloat(AnimatorId id, float value) {
    if (Machine()) _machine->SetParameter(id, value);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    return Machine() ? _machine->Current(layer) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::NextState(int layer) const {
    return Machine() ? _machine->Next(layer) : AnimatorStateInfo{};
}

bool Animator::InTransition(int layer) const {
    return Machine() && _machine->InTransition(layer);
}

const AnimationClip* Animator::CurrentClip(int layer) const {
    return Machine() ? _machine->CurrentClip(layer) : nullptr;
}

std::string Animator::CurrentClipName(int layer) const {
    const AnimationClip* clip = CurrentClip(layer);
    return clip ? clip->name : std::string();
}

std::optional<float> Animator::ClipLength(std::string_view clipName) const {
    const AnimationClip* clip = controller ? controller->FindClip(clipName) : nullptr;
    return clip ? std::optional(clip->length) : std::nullopt;
}

void Animator::Play(AnimatorId state, int layer, float normalizedTime) {
    CrossFade(state, 0, layer, normalizedTime);
}

void Animator::CrossFade(AnimatorId state, float seconds, int layer, float normalizedTime) {
    if (Machine()) _machine->Request(state, layer, seconds, normalizedTime);
}

std::vector<std::string> Animator::StateKeys() const {
    std::vector<std::string> keys;
    if (!controller) return keys;
    for (const AnimatorLayer& layer : controller->layers) {
        for (const AnimatorState& state : layer.states) {
            // A key carried by several states is listed once for each of them.
            if (!state.key.empty()) keys.push_back(state.key);
        }
    }
    return keys;
}

void Animator::AddStateBehaviour(std::string key, std::shared_ptr<StateBehaviour> behaviour) {
    _behaviours.emplace_back(std::move(key), std::move(behaviour));
}

void Animator::Update(float deltaTime) {
    // A negative speed counts as zero, so time never runs backwards here.
    if (ActiveInHierarchy()) Advance(deltaTime * Math::Max(0, Speed()));
}

void Animator::Advance(float deltaTime) {
    if (!Machine()) return;
    StateMachine::Report report;
    // Clears the flag as it is read, so a kept state is rewritten once per reactivation.
    const bool reposed = std::exchange(_reposeDue, false);
    // The machine stands on the left of the "or" so that it advances even when a repose is due.
    const bool moved = _machine->Advance(deltaTime, report) || reposed;
    if (!moved && report.Empty()) return;

    // From here on, hooks and listeners may reset this animator or swap its controller.
    const Asset<AnimatorController> playing = controller;
    // The copy of the controller handle keeps the states that the report points to alive if a hook
    // swaps the controller. Writing the pose before the hooks run lets them see the nodes already
    // in place.
    if (moved) {
        if (!_pose) _pose = std::make_unique<Pose>(controller->properties, *GetObject());
        _machine->Sample(*_pose);
    }
    for (const auto& [state, entered] : report.changes) {
        if (!state->key.empty()) NotifyBehaviours(state->key, entered);
    }
    for (const std::string& event : report.events) {
        // Checked before each event, since a hook or an earlier event may have destroyed this
        // animator.
        if (!Destroyed()) RaiseClipEvent(event, *GetObject());
    }
}

void Animator::NotifyBehaviours(const std::string& key, bool entered) {
    // Walks a copy, because a hook may add behaviours and so reallocate the list. One added
    // meanwhile first hears of the next change. Each call is guarded separately, so an exception
    // in one does not keep the others from being told.
    for (const auto& [wanted, behaviour] : std::vector(_behaviours)) {
        if (wanted == key) Guarded(key, [&] { entered ? behaviour->OnStateEnter() : behaviour->OnStateExit(); });
    }
}
