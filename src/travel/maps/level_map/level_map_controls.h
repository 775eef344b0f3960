#pragma once

#include "audio_input/controls/controls_base.h"

class GameManager;
class Level;
namespace World::LevelMap {
class LevelMap;
class LevelMapCamera;
}  // namespace World::LevelMap

namespace Controls {

/// The input mode of the level map: a drag turns the globe, a pinch zooms.
class LevelMapControls : public ControlsBase {
public:
    static constexpr float RotateLockDuration = 0.25f;  ///< Unscaled seconds after a pinch.
    static constexpr float RotateSensitivity = 500;
    static constexpr float MinDragThreshold = 0.001f;

    void Setup(Ref<ControlsManager> manager) override;
    void OnPressed(TouchData& touchData) override;
    void Holding(TouchData& touchData) override;
    void OnReleased(TouchData& touchData) override;

    static float ZoomSensitivity();
    bool RotationLocked() const { return _rotationLocked; }

private:
    Ref<GameManager> _gameManager;
    Ref<Level> _level;
    Ref<World::LevelMap::LevelMap> _levelMap;
    Ref<World::LevelMap::LevelMapCamera> _levelMapCamera;
    bool _rotationLocked = false;
    float _unlockTime = -1;  ///< Unscaled time at which a lock from a pinch ends; below 0 for none.
};

}  // namespace Controls
