#pragma once

#include "foundation/utilities/toggling.h"

#include "world/level/level_element.h"

class Animator;
class AnimatorEventHandler;
class SharkFin;

/// Circles a swimmer with its fins and then bites. The player's movement calls it; its approach clip times the bite.
class Shark : public LevelElement, public IUpdate {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    void OnUpdate(float deltaTime, bool force) override;

    void Toggle(bool enable, Toggling how);
    void Attack();
    /// Ends an attack and hides at once.
    void Respawn();
    /// Replaces the fins with fresh copies of their template.
    void ChangeFins();

    bool Shown() const { return _shown; }
    bool Attacking() const { return _attacking; }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    void SpawnFins();
    void HideFins(bool animate, bool force);
    void FollowPlayer();
    void KillPlayer();
    void AppearSound();
    void CloseinSound();
    void WaterSound();

    Ref<Animator> animator;
    Ref<Animator> sharkBodyAnimator;
    Ref<AnimatorEventHandler> sharkBodyAnimatorEventHandler;
    Template<SharkFin> sharkFinTemplate;
    std::vector<Ref<Transform>> sharkFinPoints;  ///< What the fins chase.
    bool playJaws = true;

    std::vector<Ref<SharkFin>> _sharkFins;
    bool _shown = false;
    bool _attacking = false;
};
