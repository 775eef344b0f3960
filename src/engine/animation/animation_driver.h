#pragma once

#include "engine/scene/component.h"

/// A component that is advanced in the animation phase of every frame in which it is active.
class AnimationDriver : public Component {
public:
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// In unscaled time it also runs while the game is paused.
    bool UnscaledTime() const { return unscaled; }
    void SetUnscaledTime(bool value) { unscaled = value; }

    void Describe(Fields& fields) override;

    static void AdvanceAll();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    virtual void Advance(float deltaTime) = 0;

    float speed = 1;
    bool unscaled = false;

    std::size_t _listIndex = 0;
};
