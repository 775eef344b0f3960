#pragma once

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "shell/game/game_state.h"

class Fields;
class VirtualCamera;

ENUM(CameraTransitionType, Cut, Smooth);

/// A set of virtual cameras: the camera manager's defaults, or those of a level. Each may be absent.
struct VirtualCameras {
    Ref<VirtualCamera> GetVirtualCamera(GameState gameState) const;
    void Describe(Fields& fields);

    Ref<VirtualCamera> mainMenu, gameplay, levelComplete, levelMap, simpleMap;
};

/// What the game camera follows in one game state, and how it changes over to it.
struct CameraState {
    void Describe(Fields& fields);

    GameState gameState;
    Ref<VirtualCamera> camera;
    CameraTransitionType transition = CameraTransitionType::Cut;
};

/// The game camera's table of states.
class CameraStates : public Tracked {
public:
    /// Null for a value that is no game state.
    CameraState* GetCameraState(GameState gameState);
    /// An absent camera changes nothing. When the camera is destroyed, the state goes back to its default camera.
    /// The game camera takes it up at the next change of state.
    void SetVirtualCamera(GameState gameState, Ref<VirtualCamera> camera);
    void SetVirtualCameras(const VirtualCameras& cameras);

    void Describe(Fields& fields);

private:
    CameraState mainMenu{GameState::MainMenu};
    CameraState gameplay{GameState::Gameplay};
    CameraState levelComplete{GameState::LevelComplete};
};
