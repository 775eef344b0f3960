#pragma once

#include "engine/core/scene_event.h"
#include "engine/scene/component.h"

class Animator;
class Player;
class VirtualCamera;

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
    /// The camera that watches the launch: it looks at the player while he boards, and at `climb` once it lifts off.
    VirtualCamera& Onlooker() const;

    std::vector<Ref<Transform>> wayPoints;
    Ref<Animator> rocketAnimator;
    /// Rises with the rocket without its wobble; absent, the camera keeps to the seat that the player left.
    Ref<Transform> climb;
    Ref<SceneObject> interactable;
    SceneEvent<> onLaunchEvent;

    Ref<Player> _player;
    bool _available = false;
    bool _active = false;
};
