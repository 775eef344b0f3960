#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_driver.h"
#include "engine/core/shared.h"

class AnimatorController;
class Pose;
struct AnimationClip;

/// Plays one clip at a time by name, without states. Its clips are the states of a controller.
class ClipPlayer : public AnimationDriver {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    /// In authored order.
    std::vector<std::string> ClipNames() const;
    /// Seconds at speed 1; 0 for an unknown clip.
    float ClipLength(std::string_view clipName) const;

    /// Starts from the beginning and shows it at once. False for an unknown clip.
    bool Play(const std::string& clipName);
    /// Leaves the pose as it is.
    void Stop() { _playing = nullptr; }
    bool IsPlaying() const { return _playing != nullptr; }

    void Describe(Fields& fields) override;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void Advance(float deltaTime) override;
    void Show(double from);

    Asset<AnimatorController> clips;
    bool playOnActivate = false;  ///< The first clip.

    std::unique_ptr<Pose> _pose;
    const AnimationClip* _playing = nullptr;
    double _time = 0;  ///< In plays.
};
