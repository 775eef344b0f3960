/*
 * Plays an AnimationSequence on its object: the pose of its clip, camera cuts, state changes of
 * animators, and clip events. Play and Advance both go through Show, which handles what lies after
 * `from` and up to _time. Each step begins where the last one ended, so a cue is not taken twice
 * in one run. Play passes -1, because cues at time 0 would otherwise be missed.
 */
#include "engine/animation/sequence_player.h"

#include <algorithm>

#include "engine/animation/animation_sequence.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_events.h"
#include "engine/animation/pose.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(SequencePlayer);

namespace {

constexpr float STATE_FADE = 0.15f;

/// The last cue after `from` and up to `to`, or null.
const AnimationSequence::Cue* DueCue(const std::vector<AnimationSequence::Cue>& cues, double from, double to) {
    // The cues must be sorted by time. With cues at 0, 1 and 2, a step from 0.5 to 2 gives the one
    // at 2 and passes over 1; the next step from 2 does not give it again.
    const auto later = std::ranges::upper_bound(cues, to, {}, &AnimationSequence::Cue::time);
    return later != cues.begin() && (later - 1)->time > from ? &*(later - 1) : nullptr;
}

}  // namespace

bool ReadValue(SharedSequence& sequence, const DataNode& node, Reader& reader) {
    if (!node.IsMap()) return reader.Expected(node, "a sequence");
    sequence = std::make_shared<AnimationSequence>(node);
    return true;
}

SequencePlayer::SequencePlayer() = default;
SequencePlayer::~SequencePlayer() = default;

void SequencePlayer::Describe(Fields& fields) {
    AnimationDriver::Describe(fields);
    fields("sequence", sequence);
    fields("playOnStart", playOnStart);
    fields("stopped", stopped);
    fields.Method("Play", &SequencePlayer::Play);
    fields.Method("Stop", &SequencePlayer::Stop);
}

void SequencePlayer::Validate(std::vector<std::string>& problems) {
    if (!sequence) return problems.push_back("has no sequence");
    SceneObject& root = *GetObject();
    Pose::Validate(sequence->properties, root, problems);
    ValidateClipEvents(sequence->clip, root, problems);
    for (const AnimatedProperty& property : sequence->properties) {
        // Pose::Validate complains about nodes only when none exists, so each missing one is named
        // here.
        if (!property.node.empty() && !root.Find(property.node)) problems.push_back("has no node " + property.node);
    }
    for (const auto& cut : sequence->cameras) {
        if (!root.Find(cut.name)) problems.push_back("has no camera " + cut.name);
    }
}

float SequencePlayer::Duration() const {
    return sequence ? sequence->clip.length : 0;
}

std::vector<std::string> SequencePlayer::TrackNames() const {
    std::vector<std::string> names;
    if (!sequence) return names;
    for (const auto& track : sequence->tracks) names.push_back(track.name);
    return names;
}

void SequencePlayer::Bind(std::string_view trackName, Ref<Animator> animator) {
    std::erase_if(_bindings, [trackName](const auto& binding) { return binding.first == trackName; });
    _bindings.emplace_back(trackName, animator);
    // An animator bound during play has missed its cues. Starting at -1 finds the last one up to
    // now and enters that state without a fade.
    if (_playing && sequence) CueAnimator(std::string(trackName), -1);
}

Ref<Animator> SequencePlayer::AnimatorOf(const std::string& trackName) const {
    for (const auto& [name, animator] : _bindings) {
        // A binding goes before the search by name, even if its animator is empty.
        if (name == trackName) return animator;
    }
    const Ref<SceneObject> node = GetObject()->Find(trackName);
    return node ? node->GetComponentInChildren<Animator>(true) : nullptr;
}

void SequencePlayer::OnStarted() {
    if (playOnStart && !_playing) Play();
}

void SequencePlayer::OnDeactivated() {
    AnimationDriver::OnDeactivated();
    // Deactivation ends the run without raising stopped.
    _playing = false;
}

void SequencePlayer::Play() {
    _playing = true;
    _time = 0;
    if (sequence) Show(-1);
}

void SequencePlayer::Stop() {
    // The flag is cleared before the signal, so a handler may call Play for a new run, and a
    // second Stop raises nothing.
    if (std::exchange(_playing, false)) stopped.Raise();
}

void SequencePlayer::Advance(float deltaTime) {
    if (!_playing) return;
    // Show gets the old time while _time already holds the new one, capped at the end. With a
    // length of 2, a step of 0.2 from 1.9 shows exactly 2, and then the run stops.
    if (sequence) Show(std::exchange(_time, Math::Min(_time + deltaTime, Duration())));
    if (_time >= Duration()) Stop();
}

void SequencePlayer::Show(double from) {
    const AnimationClip& clip = sequence->clip;
    std::vector<std::string> events;
    // The clip counts time in plays: with a length of 4, the step from 1 to 2 seconds becomes 0.25
    // to 0.5.
    clip.CollectEvents(from / clip.length, _time / clip.length, events);
    // The pose is built on the first show and kept for later runs, so its rest values are those
    // the objects had then.
    if (!_pose) _pose = std::make_unique<Pose>(sequence->properties, *GetObject());
    _pose->Show(clip, _time / clip.length);
    CutCamera(from);
    for (const auto& track : sequence->tracks) CueAnimator(track.name, from);
    for (const std::string& event : events) {
        // Events come last because their handlers may do anything; once one has destroyed the
        // player, the others are not raised.
        if (!Destroyed()) RaiseClipEvent(event, *GetObject());
    }
}

void SequencePlayer::CutCamera(double from) {
    const auto* cut = DueCue(sequence->cameras, from, _time);
    if (!cut) return;
    for (const auto& camera : sequence->cameras) {
        // A cut turns on its own camera and turns off all others that the sequence names.
        if (const Ref<SceneObject> node = GetObject()->Find(camera.name)) node->SetActive(camera.name == cut->name);
    }
}

void SequencePlayer::CueAnimator(const std::string& trackName, double from) {
    const auto track = std::ranges::find(sequence->tracks, trackName, &AnimationSequence::Track::name);
    const auto* cue = track != sequence->tracks.end() ? DueCue(track->states, from, _time) : nullptr;
    if (!cue) return;
    // A negative `from` means a jump into the sequence, where the state is entered at once; cues
    // passed during play fade in.
    if (const Ref<Animator> animator = AnimatorOf(trackName)) animator->CrossFade(cue->name, from < 0 ? 0 : STATE_FADE);
}
