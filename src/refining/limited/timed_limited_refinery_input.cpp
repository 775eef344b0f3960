/*
 * Turns the player's presence in a trigger zone into a production window. Entering runs a routine
 * that raises the gauge, and its completion starts the timer on the entity; staying stamps the
 * window anew, and leaving runs the routine that drains the gauge. Both routines share one process
 * handle and one fill amount, so a gauge that was interrupted goes on from where it stood.
 */
#include "refining/limited/timed_limited_refinery_input.h"

#include <algorithm>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "foundation/clock/satellite.h"
#include "refining/limited/timed_limited_refinery_entity.h"
#include "shell/assets/asset_manager.h"
#include "shell/config/asset_data.h"
#include "shell/game/game_manager.h"

namespace Qivra::World::LimitedRefineries {
namespace {

const AnimatorId WORKING("Working");
const AnimatorId ACTIVE("Active");
const AnimatorId STAGE("Stage");
const AnimatorId SKIP("Skip");

}  // namespace

REGISTER_COMPONENT(ResourceTimedLimitedRefineryInput);

void ResourceTimedLimitedRefineryInput::Describe(Fields& fields) {
    LimitedRefineryPart::Describe(fields);
    fields("animator", animator);
    fields("interactionZoneAnimator", interactionZoneAnimator);
    fields("canvas", canvas);
    fields("fill", fill);
    fields("fillDownDuration", fillDownDuration);
    fields.Inspect("fillAmount", _fillAmount);
    fields.Method("Enter", &ResourceTimedLimitedRefineryInput::Enter);
    fields.Method("Exit", &ResourceTimedLimitedRefineryInput::Exit);
}

// Gives nothing when the entity is not a timed one, so callers test the result before use.
Shared<TimedLimitedRefineryEntity> ResourceTimedLimitedRefineryInput::Timed() const {
    return _entity.As<TimedLimitedRefineryEntity>();
}

void ResourceTimedLimitedRefineryInput::Initialize(Shared<LimitedRefineryEntity> entity) {
    LimitedRefineryPart::Initialize(entity);
    canvas->SetCamera(CameraManager::I->WorldCamera()->GetCamera());
    _clock = GameManager::I->satellite;
    SetFillAmount(0);
}

void ResourceTimedLimitedRefineryInput::Teardown() {
    // FillUp reads _entity and _clock between frames, so it has to stop before the part is torn
    // down.
    _fillProcess.Kill();
    LimitedRefineryPart::Teardown();
}

void ResourceTimedLimitedRefineryInput::SetFillAmount(float amount) {
    // The clamp removes the overshoot of a long frame, so the gauge ends at exactly 1 or 0.
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
    fill->SetFillAmount(_fillAmount);
}

bool ResourceTimedLimitedRefineryInput::CanInteract(const Ref<Collider>& collider) const {
    return collider && AssetManager::Assets().layers.player.Contains(collider->GetObject()->Layer());
}

// A locked refinery ignores the player. StartTimer is the completion callback, so the window opens
// only after FillUp has run to its end.
void ResourceTimedLimitedRefineryInput::Enter() {
    if (!_entity || !_entity->Unlocked()) return;
    animator->SetBool(WORKING, true);
    interactionZoneAnimator->SetBool(WORKING, true);
    _fillProcess.Run(FillUp(), {this, &ResourceTimedLimitedRefineryInput::StartTimer});
}

// Leaving does not close an open window. It ends the repeated stamping, so the window runs down
// from its last stamp.
void ResourceTimedLimitedRefineryInput::Exit() {
    animator->SetBool(WORKING, false);
    interactionZoneAnimator->SetBool(WORKING, false);
    _fillProcess.Run(Empty());
}

void ResourceTimedLimitedRefineryInput::StartTimer() {
    if (const auto timed = Timed()) timed->StartTimer();
}

Routine ResourceTimedLimitedRefineryInput::FillUp() {
    while (_fillAmount < 1) {
        // The delay is read each frame, so a level change applies at once. With a delay of 2 s, a
        // gauge at 0.4 needs another 1.2 s; a delay of 0 fills it in one step.
        const float delay = static_cast<float>(_entity->GetLevel().delayBeforeTimerStart);
        SetFillAmount(delay > 0 ? _fillAmount + Time::UnscaledDelta() / delay : 1);
        co_yield Wait::NextFrame();
    }
    // The start stamp comes from the clock, so a full gauge waits here until the clock can be
    // read.
    co_yield Wait::Until([this] { return _clock->Available(); });
}

Routine ResourceTimedLimitedRefineryInput::Empty() {
    while (_fillAmount > 0) {
        // fillDownDuration is the time for a full gauge: at 0.5 s, a gauge at 0.4 is empty after
        // 0.2 s.
        SetFillAmount(fillDownDuration > 0 ? _fillAmount - Time::UnscaledDelta() / fillDownDuration : 0);
        co_yield Wait::NextFrame();
    }
}

void ResourceTimedLimitedRefineryInput::OnTriggerEnter(Ref<Collider> other) {
    if (CanInteract(other)) Enter();
}

void ResourceTimedLimitedRefineryInput::OnTriggerStay(Ref<Collider> other) {
    // While the gauge is still moving, a window left from an earlier visit keeps running down;
    // only a finished fill lets staying renew it.
    if (!CanInteract(other) || _fillProcess.Running()) return;
    if (const auto timed = Timed(); timed && timed->TimerRunning()) timed->SyncTimer();
}

void ResourceTimedLimitedRefineryInput::OnTriggerExit(Ref<Collider> other) {
    if (CanInteract(other)) Exit();
}

void ResourceTimedLimitedRefineryInput::Unlock() {
    LimitedRefineryPart::Unlock();
    interactionZoneAnimator->SetBool(ACTIVE, true);
    animator->SetInteger(STAGE, 1);
}

void ResourceTimedLimitedRefineryInput::UnlockInstantly() {
    LimitedRefineryPart::UnlockInstantly();
    interactionZoneAnimator->SetBool(ACTIVE, true);
    animator->SetInteger(STAGE, 1);
    animator->SetTrigger(SKIP);
}

}  // namespace Qivra::World::LimitedRefineries
