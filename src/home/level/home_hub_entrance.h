#pragma once

#include "engine/assets/asset.h"
#include "ui/world/world_ui.h"
#include "world/level/level_element.h"

class Animator;
class CameraManager;
class HomeHubData;
class HomeHubEntrance;
class HomeLevel;

/// The label over the door of a home planet room: the room's name and the button that goes through.
class HomeHubEntranceUI : public WorldUI {
public:
    using WorldUI::Initialize;
    void Initialize(Ref<HomeHubEntrance> hubEntrance);
    /// Grows the button in while the player stands in the doorway.
    void ToggleButtons(bool enable);
    void TravelButton();

    void Describe(Fields& fields) override;

private:
    Ref<Animator> travelButtonAnimator;

    Ref<HomeHubEntrance> _hubEntrance;
};

/// The door of a room of the home planet: into the room from the planet, or with `exit` out of it again.
class HomeHubEntrance : public LevelElement, public IUpdate, public IInteractable {
public:
    void Initialize(Ref<Level> level, Action<> onInitialized = {}) override;
    /// Goes through the door: into the room of `data`, or out of it for an exit.
    void Travel();

    void OnUpdate(float deltaTime, bool force) override;
    void OnInteractionEnter(Ref<Pawn> pawn) override;
    void OnInteractionStay(Ref<Pawn> pawn) override {}
    void OnInteractionExit(Ref<Pawn> pawn) override;

    const Asset<HomeHubData>& Data() const { return data; }
    bool LeadsOut() const { return exit; }

    void Describe(Fields& fields) override;

private:
    Asset<HomeHubData> data;
    bool exit = false;         ///< Whether the door leads out of the room.
    Ref<Transform> billboard;  ///< Turned to face the camera.
    Ref<HomeHubEntranceUI> ui;

    Ref<CameraManager> _cameraManager;
    Ref<::HomeLevel> _homeLevel;
};
