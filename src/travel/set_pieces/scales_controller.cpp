/*
 * Moves the animator's Blend parameter to one end over time, while the physics step watches the
 * same parameter and sounds a tick for each sufficient change. The two sides meet only in the
 * animator.
 */
#include "travel/set_pieces/scales_controller.h"

#include "audio_input/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"

namespace {

/// 0 is tipped to the left, 1 to the right.
constexpr int BLEND = AnimatorId::Hash("Blend");
constexpr float TICK_STEP = 0.07f;

}  // namespace

REGISTER_COMPONENT(ScalesController);

void ScalesController::Describe(Fields& fields) {
    fields("animator", animator);
    fields("speed", speed);
    fields.Method("TipRight", &ScalesController::TipRight);
    fields.Method("TipLeft", &ScalesController::TipLeft);
}

void ScalesController::OnPhysicsStep() {
    CompareBlendValue(animator->GetFloat(BLEND));
}

void ScalesController::CompareBlendValue(float input) {
    // From a reference of 0, a blend of 0.05 stays silent, while 0.08 ticks and becomes the new
    // reference.
    if (std::abs(input - _referenceValue) <= TICK_STEP) return;
    _referenceValue = input;
    if (input != 0 && SoundManager::I) SoundManager::I->ScaleTipTick();
}

void ScalesController::Tip(float blend) {
    // Two routines would fight over the parameter; the new one starts from wherever the old one
    // left it.
    _tipping.Stop();
    _tipping = StartRoutine(TipSequence(blend));
}

Routine ScalesController::TipSequence(float blend) {
    const float start = animator->GetFloat(BLEND);
    for (float progress = 0; progress < 1; progress += Time::Delta() * speed) {
        animator->SetFloat(BLEND, Math::Lerp(start, blend, progress));
        co_yield Wait::NextFrame();
    }
    // The loop ends without writing the exact target.
    animator->SetFloat(BLEND, blend);
}
