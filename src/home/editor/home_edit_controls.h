#pragma once

#include "audio_input/controls/controls_base.h"
#include "engine/math/quaternion.h"
#include "engine/scene/layers.h"

class GameManager;
class HomePlanet;
class Level;

/// Input while the home editor is open: a drag turns the planet's view, a tap selects a ground tile.
class HomeEditControls : public ControlsBase {
public:
    static constexpr float DRAG_THRESHOLD = 0.001f;
    static constexpr float DRAG_DEGREES = 32;

    void Setup(Ref<ControlsManager> manager) override;
    void OnPressed(TouchData& touchData) override;
    void Holding(TouchData& touchData) override;
    void OnTapped(TouchData& touchData) override;

private:
    Ref<Level> _level;
    Ref<HomePlanet> _homePlanet;
    Ref<GameManager> _gameManager;
    LayerMask _groundMask;
    Quaternion _currentRotation = Quat::IDENTITY;
};
