/*
 * Shows a node's state on screen: which stage object is visible for its health, what appears when
 * it is used up, and how its content moves when idle, hit, regrown or built. Health picks the
 * stage through RefreshStage, which hands over to ShowUsedUp at zero. The idle sway and
 * _animationProcess both drive the same content, so the idle, hit and regrowth animations each
 * stop the sway or the process before they start.
 */
#include "engine/scene/scene_object.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/curve_data.h"
#include "ui/transitions/transitions.h"
#include "world/resources/resource.h"
#include "world/resources/resource_sway.h"

namespace {

using Axis = CustomTransition::Axis;

Routine Turn(Ref<Transform> target, Axis axis, const Curve& curve) {
    return TransitionLocalRotation(target, axis, curve).GetTransition();
}

Routine Scale(Ref<Transform> target, Axis axis, const Curve& curve) {
    return TransitionLocalScale(target, axis, curve).GetTransition();
}

}  // namespace

// Shows the one stage at _currentStage, which must be set beforehand, and hides the used-up look.
void Resource::ResetResourceStages() {
    for (int stage = 0; stage < std::ssize(resourceStages); ++stage) {
        resourceStages[stage]->SetActive(stage == _currentStage);
    }
    if (resourceStageStatic) resourceStageStatic->SetActive(false);
}

void Resource::RefreshStage() {
    if (_healthCurrent <= 0) {
        ShowUsedUp();
        return;
    }
    const int count = static_cast<int>(resourceStages.size());
    // With 4 stages and 30 of 100 health, 0.7 * 4 floors to 2, so the third stage shows. The loop
    // only moves forward: health that rises again does not bring an earlier stage back here.
    const int target = Math::ToInt(std::floor((1 - _healthCurrent / _healthTotal) * static_cast<float>(count)));
    // A sliver of health rounds up to the count, and the node must still be seen.
    for (; _currentStage < Math::Min(target, count - 1); ++_currentStage)
        resourceStages[_currentStage]->SetActive(false);
    if (_currentStage < count) resourceStages[_currentStage]->SetActive(true);
}

void Resource::ShowUsedUp() {
    for (const Ref<SceneObject>& stage : resourceStages) stage->SetActive(false);
    _gathered = false;
    _onStopProtect.Raise(this);
    ToggleColliders(false);
    if (resourceStageStatic) resourceStageStatic->SetActive(true);

    if (gatherCompleteEffects.Enabled()) {
        for (const Effect& effect : gatherCompleteEffects.Value()) {
            // An effect whose own object is missing or inactive in the scene is left out.
            if (effect.effect && effect.effect->ActiveInHierarchy())
                EffectManager::Spawn(effect, GetTransform(), false);
        }
    }
    ResetFullResourceEffects();
}

void Resource::ResetFullResourceEffects() {
    if (!fullResourcesEffects.Enabled()) return;
    for (const Effect& effect : fullResourcesEffects.Value()) effect.effect->SetActive(true);
}

// Kinds other than wood have no sway: for them this only ends the running animation.
void Resource::IdleAnimation() {
    if (!idleAnimation) return;
    _animationProcess.Kill();
    if (animationType == AnimationType::Wood) ResourceSway::Start(*this, content);
}

void Resource::HitAnimation(Action<> callback) {
    ResourceSway::Stop(*this);
    const CurveData& curves = AssetManager::Curves();
    if (animationType == AnimationType::Wood) {
        // The scale curve drives all three axes here, so a size left by an interrupted regrowth is
        // overwritten; the other kinds only turn and need the reset below.
        _animationProcess.Run(Routines(Scale(content, Axis::All, curves.resourceWoodHitScale),
                                       Turn(content, Axis::Y, curves.resourceWoodHitRotationY)),
                              callback);
        return;
    }
    // The hit may have cut the regrowth short.
    if (_animationProcess.Running()) content->SetLocalScale(Vec3::ONE);
    _animationProcess.Run(Routines(Turn(content, Axis::X, curves.resourceDefaultHitRotationX),
                                   Turn(content, Axis::Y, curves.resourceDefaultHitRotationY),
                                   Turn(content, Axis::Z, curves.resourceDefaultHitRotationZ)),
                          callback);
}

void Resource::RegenerateAnimation(Action<> callback) {
    ResourceSway::Stop(*this);
    const CurveData& curves = AssetManager::Curves();
    if (animationType == AnimationType::Wood) {
        _animationProcess.Run(Routines(Scale(content, Axis::X, curves.resourceWoodRegenerateScaleX),
                                       Scale(content, Axis::Y, curves.resourceWoodRegenerateScaleY),
                                       Scale(content, Axis::Z, curves.resourceWoodRegenerateScaleZ),
                                       Turn(content, Axis::Y, curves.resourceWoodRegenerateRotationY)),
                              callback);
        return;
    }
    _animationProcess.Run(Routines(Scale(content, Axis::X, curves.resourceDefaultRegenerateScaleX),
                                   Scale(content, Axis::Y, curves.resourceDefaultRegenerateScaleY),
                                   Scale(content, Axis::Z, curves.resourceDefaultRegenerateScaleZ)),
                          callback);
}

void Resource::BuildAnimation() {
    // Runs in its own process, so neither a hit nor the Kill in IdleAnimation ends it.
    _buildProcess.Run(Scale(content, Axis::All, AssetManager::Curves().itemBuild));
}
