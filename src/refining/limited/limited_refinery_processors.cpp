/*
 * Drives a refinery machine's animator, and for two of the three variants a loop sound, from the
 * entity's start and stop events. Each variant lets the base part initialize first, picks up a
 * batch that is already running, then subscribes; Teardown undoes the subscriptions. The first
 * scrubs one animator state with the batch's progress while it works, the second maps that
 * progress onto a start, repeated loops and an end, and the third sets only parameters and leaves
 * the motion to the animator.
 */
#include "refining/limited/limited_refinery_processors.h"

#include <cmath>

#include "audio_input/object_sounds/refinery_audio.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "refining/limited/limited_refinery_entity.h"

namespace Qivra::World::LimitedRefineries {
namespace {

const AnimatorId WORKING("Working");
const AnimatorId STAGE("Stage");
const AnimatorId SKIP("Skip");
const AnimatorId REFINE("Refine");
const AnimatorId REFINE_SEQUENCE_IN_PROGRESS("RefineSequenceInProgress");

void PlayLoop(const Ref<RefineryLoopAudio>& audio, bool play) {
    if (!audio) return;
    play ? audio->StartLoop() : audio->EndLoop();
}

}  // namespace

REGISTER_COMPONENT(LimitedRefineryProcessor);
REGISTER_COMPONENT(LimitedRefineryStateDrivenProcessor);
REGISTER_COMPONENT(TimedLimitedRefineryProcessor);

// The simple processor.

void LimitedRefineryProcessor::Describe(Fields& fields) {
    LimitedRefineryPart::Describe(fields);
    fields("animator", animator);
}

void LimitedRefineryProcessor::Validate(std::vector<std::string>& problems) {
    if (animator) animator->RequireStates({"Refine"}, problems);
    if (animator) animator->RequireParameters({"Working", "Stage", "Skip"}, problems);
}

void LimitedRefineryProcessor::Initialize(Shared<LimitedRefineryEntity> entity) {
    LimitedRefineryPart::Initialize(entity);
    // The subscription below hears only later starts, so a batch in progress has to be picked up
    // by hand.
    if (entity->Refining()) Started();
    entity->OnStarted.Add(this, &LimitedRefineryProcessor::Started);
    entity->OnStopped.Add(this, &LimitedRefineryProcessor::Stopped);
}

void LimitedRefineryProcessor::Started() {
    animator->SetBool(WORKING, true);
}

void LimitedRefineryProcessor::Stopped() {
    animator->SetBool(WORKING, false);
}

void LimitedRefineryProcessor::OnFrame() {
    // The flag that Started sets and Stopped clears doubles as the record of whether a batch runs,
    // so no separate field is kept.
    if (_entity && animator->GetBool(WORKING)) animator->Play(REFINE, -1, _entity->Progress());
}

void LimitedRefineryProcessor::Unlock() {
    LimitedRefineryPart::Unlock();
    animator->SetInteger(STAGE, 1);
}

void LimitedRefineryProcessor::UnlockInstantly() {
    LimitedRefineryPart::UnlockInstantly();
    animator->SetInteger(STAGE, 1);
    animator->SetTrigger(SKIP);
}

void LimitedRefineryProcessor::Teardown() {
    // The entity is shared and can outlive this part, so the handlers must go before the part
    // does. It is null when Initialize never ran.
    if (_entity) {
        _entity->OnStarted.Remove(this, &LimitedRefineryProcessor::Started);
        _entity->OnStopped.Remove(this, &LimitedRefineryProcessor::Stopped);
    }
    LimitedRefineryPart::Teardown();
}

// The state-driven processor.

void LimitedRefineryStateDrivenProcessor::ProcessorState::Describe(Fields& fields) {
    fields("type", type);
    fields("animatorStateName", animatorStateName);
    fields("animationClipName", animationClipName);
    fields("duration", duration).AtLeast(0);
}

void LimitedRefineryStateDrivenProcessor::Describe(Fields& fields) {
    LimitedRefineryPart::Describe(fields);
    fields("animator", animator);
    fields("states", states);
    fields.Optional("refineryLoopAudio", refineryLoopAudio);
    fields("onStateEnter", OnStateEnter);
    fields("onStateExit", OnStateExit);
}

void LimitedRefineryStateDrivenProcessor::Validate(std::vector<std::string>& problems) {
    if (!animator) return;
    animator->RequireParameters({"RefineSequenceInProgress", "Stage", "Skip"}, problems);
    for (const ProcessorState& state : states) {
        // An Idle entry may name no valid animator state, because OnFrame never plays that one
        // itself.
        if (state.type != ProcessorStateType::Idle) animator->RequireStates({state.animatorStateName}, problems);
    }
}

// Rounds up, so the loops cover the gap between start and end. A batch of 10 with start 1, loop 3
// and end 1 leaves 8: two whole loops fit and 2 remain, so the count is 3; with loop 4 it is
// exactly 2.
int LimitedRefineryStateDrivenProcessor::LoopCount(float batch, float start, float loop, float end) {
    const float between = batch - start - end;
    // Covers a gap no longer than one loop, a negative gap included, and a loop length of 0 that
    // would otherwise divide by zero.
    if (loop >= between || loop <= 0) return 1;
    const int whole = static_cast<int>(between / loop);
    return std::fmod(between, loop) > 0 ? whole + 1 : whole;
}

// Progress is a share of the whole authored sequence, not of the batch's seconds, so the sequence
// is squeezed or stretched to fit the batch. With batch 10, start 1, loop 3 and end 1 it is 1 + 9
// + 1 = 11 long; progress 0.5 gives time 5.5, which is 4.5 into the loops and so halfway through
// the second one.
std::pair<LimitedRefineryStateDrivenProcessor::ProcessorStateType, float> LimitedRefineryStateDrivenProcessor::StateAt(
    float progress, float batch, float start, float loop, float end) {
    const int loops = LoopCount(batch, start, loop, end);
    const float loopsEnd = start + loop * static_cast<float>(loops);
    const float time = progress * (loopsEnd + end);
    if (time < start) return {ProcessorStateType::Start, start > 0 ? time / start : 0};
    if (time >= loopsEnd) return {ProcessorStateType::End, end > 0 ? (time - loopsEnd) / end : 0};
    return {ProcessorStateType::Loop, loop > 0 ? std::fmod(time - start, loop) / loop : 0};
}

float LimitedRefineryStateDrivenProcessor::DurationOf(ProcessorStateType type) const {
    const auto found = _states.find(type);
    // A type with no entry counts as 0 long, which gives that phase no share of the batch.
    return found == _states.end() ? 0 : found->second.duration;
}

void LimitedRefineryStateDrivenProcessor::Initialize(Shared<LimitedRefineryEntity> entity) {
    LimitedRefineryPart::Initialize(entity);
    _states.clear();
    // Each entry is copied, so a clip's length replaces the duration in _states alone. The
    // authored duration stays when the clip's length is not known.
    for (ProcessorState state : states) {
        if (const auto length = animator->ClipLength(state.animationClipName)) state.duration = *length;
        // emplace keeps the first entry of a type, so a repeat is logged and dropped.
        if (!_states.emplace(state.type, state).second) Log::Error("{}: a processor state appears twice", Name());
    }
    if (entity->Refining()) Started();
    entity->OnStarted.Add(this, &LimitedRefineryStateDrivenProcessor::Started);
    entity->OnStopped.Add(this, &LimitedRefineryStateDrivenProcessor::Stopped);
}

void LimitedRefineryStateDrivenProcessor::Started() {
    animator->SetBool(REFINE_SEQUENCE_IN_PROGRESS, true);
    PlayLoop(refineryLoopAudio, true);
}

void LimitedRefineryStateDrivenProcessor::Stopped() {
    animator->SetBool(REFINE_SEQUENCE_IN_PROGRESS, false);
    PlayLoop(refineryLoopAudio, false);
}

void LimitedRefineryStateDrivenProcessor::OnFrame() {
    if (!_entity || !_entity->Initialized()) return;
    ProcessorStateType type = ProcessorStateType::Idle;
    float normalized = 0;
    if (animator->GetBool(REFINE_SEQUENCE_IN_PROGRESS)) {
        std::tie(type, normalized) =
            StateAt(_entity->Progress(), _entity->Duration(), DurationOf(ProcessorStateType::Start),
                    DurationOf(ProcessorStateType::Loop), DurationOf(ProcessorStateType::End));
    }
    const auto found = _states.find(type);
    // A type without an entry changes nothing and raises no events, so the previous state counts
    // as current until a known type comes.
    if (found == _states.end()) return;
    if (!_currentState || _currentState->type != type) {
        // Exit goes out before enter, and the first state ever entered has no exit before it.
        if (_currentState) OnStateExit.Raise(*_currentState);
        _currentState = found->second;
        OnStateEnter.Raise(*_currentState);
    }
    if (type != ProcessorStateType::Idle) animator->Play(AnimatorId(found->second.animatorStateName), -1, normalized);
}

void LimitedRefineryStateDrivenProcessor::Unlock() {
    LimitedRefineryPart::Unlock();
    animator->SetInteger(STAGE, 1);
}

void LimitedRefineryStateDrivenProcessor::UnlockInstantly() {
    LimitedRefineryPart::UnlockInstantly();
    animator->SetInteger(STAGE, 1);
    animator->SetTrigger(SKIP);
}

void LimitedRefineryStateDrivenProcessor::Teardown() {
    if (_entity) {
        _entity->OnStarted.Remove(this, &LimitedRefineryStateDrivenProcessor::Started);
        _entity->OnStopped.Remove(this, &LimitedRefineryStateDrivenProcessor::Stopped);
    }
    LimitedRefineryPart::Teardown();
}

// The timed processor.

void TimedLimitedRefineryProcessor::Describe(Fields& fields) {
    LimitedRefineryPart::Describe(fields);
    fields("animator", animator);
    fields.Optional("refineryLoopAudio", refineryLoopAudio);
}

// Unlike the other two processors this one has no step per frame: Working tells the animator that
// a batch runs, not how far along it is.
void TimedLimitedRefineryProcessor::Initialize(Shared<LimitedRefineryEntity> entity) {
    LimitedRefineryPart::Initialize(entity);
    if (entity->Refining()) Started();
    entity->OnStarted.Add(this, &TimedLimitedRefineryProcessor::Started);
    entity->OnStopped.Add(this, &TimedLimitedRefineryProcessor::Stopped);
}

void TimedLimitedRefineryProcessor::Started() {
    animator->SetBool(WORKING, true);
    PlayLoop(refineryLoopAudio, true);
}

void TimedLimitedRefineryProcessor::Stopped() {
    animator->SetBool(WORKING, false);
    PlayLoop(refineryLoopAudio, false);
}

void TimedLimitedRefineryProcessor::Unlock() {
    LimitedRefineryPart::Unlock();
    animator->SetInteger(STAGE, 1);
}

void TimedLimitedRefineryProcessor::UnlockInstantly() {
    LimitedRefineryPart::UnlockInstantly();
    animator->SetInteger(STAGE, 1);
    animator->SetTrigger(SKIP);
}

void TimedLimitedRefineryProcessor::Teardown() {
    if (_entity) {
        _entity->OnStarted.Remove(this, &TimedLimitedRefineryProcessor::Started);
        _entity->OnStopped.Remove(this, &TimedLimitedRefineryProcessor::Stopped);
    }
    LimitedRefineryPart::Teardown();
}

}  // namespace Qivra::World::LimitedRefineries
