#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_driver.h"
#include "engine/core/scene_event.h"
#include "engine/core/shared.h"

class AnimationSequence;
class Animator;
class Pose;

/// Plays a sequence once: its motion, its camera cuts and the states of the animators bound to its tracks.
class SequencePlayer : public AnimationDriver {
public:
    SequencePlayer();
    ~SequencePlayer() override;

    const Asset<AnimationSequence>& Sequence() const { return sequence; }
    float Duration() const;
    float Elapsed() const { return static_cast<float>(_time); }
    bool IsPlaying() const { return _playing; }

    /// Starts from the beginning and shows it at once.
    void Play();
    /// Raises `stopped` if it was playing.
    void Stop();

    std::vector<std::string> TrackNames() const;
    /// Lets a track drive this animator, not that of the node with the track's name. An unknown track is ignored.
    void Bind(std::string_view trackName, Ref<Animator> animator);

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

    /// At the end and on `Stop`; not when the player is deactivated or destroyed.
    SceneEvent<> stopped;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Advance(float deltaTime) override;
    void Show(double from);
    void CutCamera(double from);
    void CueAnimators(double from);
    Ref<Animator> AnimatorOf(const std::string& trackName) const;

    Asset<AnimationSequence> sequence;
    bool playOnActivate = false;

    std::unique_ptr<Pose> _pose;
    std::vector<std::pair<std::string, Ref<Animator>>> _bindings;
    bool _playing = false;
    double _time = 0;  ///< Seconds.
};
