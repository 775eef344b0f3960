#pragma once

#include "audio_input/controls/controls_types.h"
#include "audio_input/controls/touch_data.h"
#include "engine/core/ref.h"

class Camera;
class ControlsManager;

/// An input mode: what the `ControlsManager` reports each finger's life to. A mode overrides what it cares about.
class ControlsBase : public Tracked {
public:
    /// Once, right after the mode is made. An override calls this first.
    virtual void Setup(Ref<ControlsManager> manager);
    /// When the mode is replaced; the fingers that are down are released afterwards.
    virtual void Teardown() {}
    /// Every frame, before the touches.
    virtual void OnUpdate() {}

    virtual void OnPressed(TouchData& touchData) {}
    /// Every frame in which the finger stays down, moving or not.
    virtual void Holding(TouchData& touchData) {}
    virtual void OnReleased(TouchData& touchData) {}
    /// One of these two follows a quick release.
    virtual void OnTapped(TouchData& touchData) {}
    virtual void OnSwiped(TouchData& touchData, Direction4 direction) {}

    /// Where the camera's ray through the touch meets a plane; zero when it does not.
    Vector3 GetWorldPosition(const TouchData& touchData, const Vector3& planePoint, const Vector3& planeNormal) const;
    /// The same for the plane that faces the camera.
    Vector3 GetWorldPosition(const TouchData& touchData, const Vector3& planePoint) const;

protected:
    Ref<ControlsManager> controlsManager;
    Ref<Camera> worldCamera;
};
