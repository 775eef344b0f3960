#pragma once

#include "engine/core/scene_event.h"
#include "engine/scene/component.h"

class Animator;
class Player;

/// Walks the player into the home rocket and shuts the hatch. What follows is wired to `onLaunchEvent`.
class RocketLauncher : public Component {
public:
    static constexpr float TARGET_DISTANCE = 0.35f;  ///< Squared, from a waypoint.

    /// Lets the player board.
    void Enable();
    /// Launches, once.
    void Activate();

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    Routine LaunchSequence();
    Routine WalkAboard();
    void SetupRocketCamera() const;

    std::vector<Ref<Transform>> wayPoints;
    Ref<Animator> rocketAnimator;
    Ref<SceneObject> interactable;
    SceneEvent<> onLaunchEvent;

    Ref<Player> _player;
    bool _available = false;
    bool _active = false;
};
