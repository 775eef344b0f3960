#pragma once

#include "audio_input/controls/controls_base.h"
#include "engine/core/action.h"
#include "engine/core/scene_event.h"

class GameManager;
class Level;
namespace UI::SimpleMap {
class SimpleMap;
class SimpleMapCamera;
}  // namespace UI::SimpleMap

namespace Controls {

/// The input mode of the simple map: a drag pans it, a swipe lets it glide on and a pinch asks the screen to zoom.
class SimpleMapControls : public ControlsBase {
public:
    static constexpr float MoveSensitivity = 40;
    static constexpr float MinDragThreshold = 0.001f;
    static constexpr float DefaultZoomSensitivity = 0.01f;

    /// Raised when a finger leaves the map, and on every frame of a hold.
    static inline SceneEvent<> OnStopedDragging, OnTap;

    void Setup(Ref<ControlsManager> manager) override;
    void OnPressed(TouchData& touchData) override;
    void Holding(TouchData& touchData) override;
    void OnReleased(TouchData& touchData) override;
    void OnSwiped(TouchData& touchData, Direction4 direction) override;

    static float ZoomSensitivity();

    /// Takes the orthographic size that a pinch asks for.
    Action<float> ZoomAction;

private:
    Ref<GameManager> _gameManager;
    Ref<Level> _level;
    Ref<UI::SimpleMap::SimpleMap> _simpleMap;
    Ref<UI::SimpleMap::SimpleMapCamera> _simpleMapCamera;
};

}  // namespace Controls
