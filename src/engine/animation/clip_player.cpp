/*
 * Plays single clips from a controller without running its states. Starting a clip and advancing
 * it both end in one step that gathers the events passed, writes the pose and then raises the
 * events. The pose is built at the first play and reused afterwards.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_events.h"
#include "engine/animation/pose.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(ClipPlayer);

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::Describe(Fields& fields) {
    AnimationDriver::Describe(fields);
    fields("clips", clips);
    fields("playOnActivate", playOnActivate);
    fields.Method("Play", &ClipPlayer::Play);
    fields.Method("Stop", &ClipPlayer::Stop);
}

std::vector<std::string> ClipPlayer::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& clip : clips->clips) names.push_back(clip->name);
    return names;
}

float ClipPlayer::ClipLength(std::string_view clipName) const {
    const AnimationClip* clip = clips->FindClip(clipName);
    return clip ? clip->length : 0;
}

bool ClipPlayer::Play(const std::string& clipName) {
    const AnimationClip* clip = clips->FindClip(clipName);
    if (!clip) return false;
    if (!_pose) _pose = std::make_unique<Pose>(clips->properties, *GetObject());
    _playing = clip;
    _time = 0;
    // The span starts below 0 so that events at the very beginning fall inside it.
    Show(-1);
    return true;
}

void ClipPlayer::OnActivated() {
    AnimationDriver::OnActivated();
    if (playOnActivate) Play(clips->clips.front()->name);
}

void ClipPlayer::OnDeactivated() {
    AnimationDriver::OnDeactivated();
    Stop();
}

void ClipPlayer::Advance(float deltaTime) {
    // Time is counted in plays: half a second of a two-second clip adds 0.25. The exchange hands
    // over the old time as the start of the span.
    if (_playing) Show(std::exchange(_time, _time + deltaTime / _playing->length));
}

void ClipPlayer::Show(double from) {
    const AnimationClip& clip = *_playing;
    std::vector<std::string> events;
    clip.CollectEvents(from, _time, events);
    // Stops before any event is raised, so a listener that starts another clip is not stopped
    // afterwards. The local reference still serves for the last pose.
    if (!clip.loops && _time >= 1) Stop();
    _pose->Show(clip, _time);
    for (const std::string& event : events) {
        if (!Destroyed()) RaiseClipEvent(event, *GetObject());
    }
}
