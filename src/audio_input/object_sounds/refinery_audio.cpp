/*
 * Turns a refinery's wired events into sounds placed at its own object. The build sound always
 * goes straight through, while the start, action and end sounds pass one shared rate limit. The
 * looping kind instead gives its own audio source a clip of the action sound and resets the volume
 * in every late frame while it plays.
 */
#include "audio_input/object_sounds/refinery_audio.h"

#include "audio_input/sound/sound.h"
#include "audio_input/sound/sound_data.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/transform.h"

REGISTER_COMPONENT(RefineryAudio);
REGISTER_COMPONENT(RefineryLoopAudio);

namespace {

// Far past the default range of 15, so a loop without a player to hear it fades out but keeps
// running.
constexpr float DISTANCE_WITHOUT_PLAYER = 900;

}  // namespace

void RefineryAudio::Describe(Fields& fields) {
    fields.Optional("build", build);
    fields.Optional("refineStart", refineStart);
    fields.Optional("refineAction", refineAction);
    fields.Optional("refineEnd", refineEnd);
    fields.Method("Build", &RefineryAudio::Build);
    fields.Method("RefineStart", &RefineryAudio::RefineStart);
    fields.Method("RefineActionOneshot", &RefineryAudio::RefineActionOneshot);
    fields.Method("RefineEnd", &RefineryAudio::RefineEnd);
}

void RefineryAudio::Build() {
    Sound::PlaySound(build, this);
}

// At time 5.0 the reference becomes 5.1; a call at 5.05 is refused and leaves it there. All three
// refine sounds share it, so whichever comes first holds back the others.
bool RefineryAudio::PlaybackAvailable() {
    if (Time::Now() < _cooldownReference) return false;
    _cooldownReference = Time::Now() + Interval;
    return true;
}

void RefineryAudio::PlayLimited(const Asset<SoundData>& sound) {
    if (PlaybackAvailable()) Sound::PlaySound(sound, this);
}

void RefineryLoopAudio::Describe(Fields& fields) {
    RefineryAudio::Describe(fields);
    fields.Optional("source", source);
    fields.Method("StartLoop", &RefineryLoopAudio::StartLoop);
    fields.Method("EndLoop", &RefineryLoopAudio::EndLoop);
}

void RefineryLoopAudio::StartLoop() {
    if (!refineAction || !source) return;
    source->SetClip(refineAction->GetNewRandomClip());
    source->Play();
}

void RefineryLoopAudio::EndLoop() {
    if (refineAction && source) source->Stop();
}

void RefineryLoopAudio::OnLateFrame() {
    // StartLoop sets no volume; it comes from here and follows the player.
    if (!refineAction || !source || !source->IsPlaying()) return;
    const float distance = Sound::PlayerDistance(GetTransform()->Position()).value_or(DISTANCE_WITHOUT_PLAYER);
    source->SetVolume(Sound::DistanceVolume(refineAction->sourceData, distance));
}

void RefineryLoopAudio::Teardown() {
    EndLoop();
}
