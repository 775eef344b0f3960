/*
 * Sets a gatherable node up, turns its billboard and handles its activation, deactivation and
 * return to the pool. `Initialize` draws fresh health and a regeneration rate before a savable
 * node loads its state. The health, the stage and the gathered flag set here are shared with the
 * code for hits and regrowth. Deactivation stops the animations only, while the return to the pool
 * also stops the regeneration routine, which runs on the level.
 */
#include "world/resources/resource.h"

#include "characters/combat/pawn_protect_controller.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "shell/config/resource_data.h"
#include "world/conditions/multiple_condition_event.h"
#include "world/level/billboard.h"
#include "world/level/level.h"
#include "world/resources/resource_sway.h"
#include "world/resources/resource_ui.h"

REGISTER_COMPONENT(Resource);

namespace {

/// A node within this much of its full health sways.
constexpr float IDLE_TOLERANCE = 0.01f;

}  // namespace

void Resource::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("elementIndex", elementIndex);
    fields("content", content);
    fields("colliderType", colliderType);
    fields.Optional("collider", collider);
    fields("colliders", colliders);
    fields("resourceData", resourceData);
    fields("resourceUI", resourceUI);
    fields("billboard", billboard);
    fields("billboardLookAt", billboardLookAt);
    fields("animationType", animationType);
    fields("idleAnimation", idleAnimation);
    fields("timer", timer);
    fields("savable", savable);
    fields.Optional("resourceStageStatic", resourceStageStatic);
    fields("resourceStages", resourceStages);
    fields("gatherStageEffects", gatherStageEffects);
    fields("gatherCompleteEffects", gatherCompleteEffects);
    fields("fullResourcesEffects", fullResourcesEffects);
    fields("onGather", onGather);
    fields("onGathered", onGathered);
    fields("onRegenerated", onRegenerated);
    fields("onRegenerate", onRegenerate);
    fields("onResetToInitialState", onResetToInitialState);
    fields.Inspect("healthCurrent", _healthCurrent);
    fields.Inspect("timeRemaining", _timeRemaining);
    fields.Method("ResetToInitialState", &Resource::ResetToInitialState);
    fields.Method("ToggleColliders", &Resource::ToggleColliders);
}

void Resource::Validate(std::vector<std::string>& problems) {
    // Only the collider setting that `colliderType` selects is checked; the other one may stay
    // empty.
    if (colliderType == ColliderType::Single ? !collider : colliders.empty()) {
        problems.emplace_back("the node has no collider to be hit");
    }
    if (resourceData && resourceData->toolType == ToolType::None) {
        problems.push_back("no tool gathers " + resourceData->key);
    }
}

void Resource::Initialize(Ref<Level> level, Action<> onInitialized) {
    // The data is set up for this level before `CurrentLevelData` is read below.
    resourceData->Setup(level->Id());
    SetLevel(level);
    RegisterMultipleConditionEventObject();

    _gathered = false;
    _regenerating = false;
    _currentStage = 0;
    // One draw fills both values, so the node starts exactly full: a draw of 7 gives 7 of 7.
    _healthTotal = _healthCurrent = resourceData->CurrentLevelData().health.GetRandom();
    // Until this is set `UsedUp` answers false, so the zero health of a node that is not set up
    // does not count as used up.
    _healthLoaded = true;
    _regenerationRateCurrent = resourceData->CurrentLevelData().regenerationRate.GetRandom();
    _regenerationDuration = _regenerationEndTime = _timeRemaining = 0;

    ToggleColliders(true);
    ResetResourceStages();
    if (resourceUI.Enabled()) resourceUI.Value()->Initialize(*this);
    // Loading comes after the defaults, the stages and the label are in place, so that none of
    // them overwrites what it restores.
    if (savable) LoadState();
    if (billboard.Enabled()) billboard.Value()->SetActive(true);
    // True only when label and billboard are the same transform. A billboard of its own keeps
    // turning even while the label is hidden.
    _billboardIsLabel = billboard.Enabled() && resourceUI.Enabled() && billboard.Value() && resourceUI.Value() &&
                        resourceUI.Value()->GetTransform() == billboard.Value();
    if (ActiveInHierarchy() && Full(IDLE_TOLERANCE)) IdleAnimation();
    LevelElement::Initialize(level, onInitialized);
}

void Resource::OnActivated() {
    // Before set-up both health values are 0, which `Full` would take for a full node.
    if (!Initialized()) return;
    if (Full(IDLE_TOLERANCE)) IdleAnimation();
    // A used-up node is not announced for protection when it becomes active.
    if (_healthCurrent > 0 && _protectController) _onStartProtect.Raise(this);
    LevelElement::OnActivated();
}

void Resource::OnLayerChanged() {
    ResourceSway::LayerChanged(*this);
}

void Resource::OnDeactivated() {
    _animationProcess.Kill();
    ResourceSway::Stop(*this);
    _buildProcess.Kill();
    if (_protectController) _onStopProtect.Raise(this);
    LevelElement::OnDeactivated();
}

void Resource::OnReturn() {
    if (!Initialized()) return;
    // The routine belongs to the level and would otherwise go on for a node that is back in the
    // pool.
    _regenerationSequenceRoutine.Stop();
    _healthLoaded = false;
    if (GetLevel()) GetLevel()->RemoveLevelElement(this);
    LevelElement::Teardown();
}

void Resource::OnLateStep(float deltaTime, bool force) {
    if (!billboard.Enabled() || !billboard.Value()) return;
    if (BillboardHidden()) {
        // Until the label shows again, as most of a planet's labels are hidden at any time.
        RestIn(ElementPass::LateStep);
        return;
    }
    TurnBillboard(*billboard.Value(), *GetTransform(), billboardLookAt);
}

// The label shows or hides in the physics step, before the late step of the same frame turns it, so a hidden label
// need not follow the camera; it tells its node when it shows (`OnLabelShown`).
bool Resource::BillboardHidden() const {
    if (!_billboardIsLabel) return false;
    const ResourceUI* label = resourceUI.Value().Get();
    return label && !label->GetCanvas()->Enabled();
}

void Resource::RegisterMultipleConditionEventObject() {
    MultipleConditionEvent::Register(this, GetMultipleConditionEvents());
}

std::vector<Ref<MultipleConditionEvent>> Resource::GetMultipleConditionEvents() const {
    return MultipleConditionEvent::WiredTo({&onGathered});
}

void Resource::InitializeProtector(Ref<Pawns::PawnProtectController> controller) {
    // Raised at once, so that the controller learns the present state and need not wait for the
    // next activation.
    _protectController = controller;
    (ActiveInHierarchy() ? _onStartProtect : _onStopProtect).Raise(this);
}

void Resource::ResetToInitialState() {
    // Refills to the health drawn at set-up; nothing is drawn anew.
    _healthCurrent = _healthTotal;
    _currentStage = 0;
    ResetResourceStages();
    ToggleColliders(true);
    // The idle animation is the callback here, so that it follows the regrowing one and does not
    // compete with it.
    RegenerateAnimation({this, &Resource::IdleAnimation});
    ResetFullResourceEffects();
    _gathered = false;
    onResetToInitialState.Raise();
    if (_protectController) _protectController->AddProtector(this);
}

void Resource::ToggleColliders(bool enable) {
    if (colliderType == ColliderType::Single) {
        collider->SetEnabled(enable);
        return;
    }
    for (const Ref<Collider>& each : colliders) each->SetEnabled(enable);
}

bool Resource::Full(float tolerance) const {
    // Callers choose how strict this is. At 99.995 of 100 health the node still sways, with a
    // tolerance of 0.01, but a hit on it does not count as the first, with 0.00001.
    return std::abs(_healthCurrent - _healthTotal) < tolerance;
}

Vector3 Resource::PickupPoint() const {
    // Measured along the node's own up, so that it also holds where the ground is not level with
    // the world's axes.
    return GetTransform()->Position() + GetTransform()->Up() * PickupSpawnHeight;
}
