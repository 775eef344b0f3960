#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"

class Player;
class Transform;

/// Makes scenery that stands between the world camera and the player see-through around him. The shaders clear the
/// scenery away; this decides when, eases the strength in and out and feeds the shader globals.
class XRayManager : public Component {
public:
    NESTED_ENUM(DitherModes, Fast, Quality, Ultra);

    static inline Ref<XRayManager> I;

    /// Once the level is ready: binds the player and the world camera, writes the shader globals and switches on.
    void Initialize();
    void Toggle(bool enable);
    /// Steps to the next dithering quality, Fast, Quality, Ultra and round again, and switches the shader keywords.
    void SetDithering();

    DitherModes DitherMode() const { return ditherMode; }
    bool Active() const { return _active; }
    float CurrentIntensity() const { return _currentIntensity; }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    bool debugHits = false;
    float xRayTransitionSpeed = 5;  ///< Of the easing, per second.
    float xRayRadius = 0.5f;
    float xRayFloor = 0.5f;
    float xRayAngle = 1;
    float xRayFalloff = 0;
    DitherModes ditherMode = DitherModes::Quality;

    bool _active = false;
    bool _initialized = false;
    Ref<Player> _player;
    Ref<Transform> _cameraTransform;
    float _currentIntensity = 0;  ///< 0 to 1, as the shaders have it.
    float _targetIntensity = 0;   ///< 0 or 1.
};
