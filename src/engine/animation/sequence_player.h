#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_driver.h"
#include "engine/core/scene_event.h"

class Animator;
class DataNode;
class Pose;
class Reader;
struct AnimationSequence;

/// A sequence as a field: written in place, read once, and shared by the clones.
using SharedSequence = std::shared_ptr<const AnimationSequence>;
bool ReadValue(SharedSequence& sequence, const DataNode& node, Reader& reader);

/// Plays a sequence once: its motion, its camera cuts and the states of the animators bound to its tracks.
class SequencePlayer : public AnimationDriver {
public:
    SequencePlayer();
    ~SequencePlayer() override;

    bool HasSequence() const { return sequence != nullptr; }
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
    void OnStarted() override;
    void OnDeactivated() override;
    void Advance(float deltaTime) override;
    void Show(double from);
    void CutCamera(double from);
    void CueAnimator(const std::string& trackName, double from);
    Ref<Animator> AnimatorOf(const std::string& trackName) const;

    SharedSequence sequence;
    bool playOnStart = false;

    std::unique_ptr<Pose> _pose;
    std::vector<std::pair<std::string, Ref<Animator>>> _bindings;
    bool _playing = false;
    double _time = 0;  ///< Seconds.
};
