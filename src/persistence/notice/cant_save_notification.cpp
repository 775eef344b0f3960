#include "persistence/notice/cant_save_notification.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "ui/orientation/canvas_scaler_orientation_listener.h"

REGISTER_COMPONENT(CantSaveNotification);

void CantSaveNotification::Describe(Fields& fields) {
    fields("contentObject", contentObject);
    fields.Method("Show", &CantSaveNotification::Show);
}

void CantSaveNotification::OnCreated() {
    Hide();
    StartRoutine(Listen());
}

Routine CantSaveNotification::Listen() {
    // Start-up empties the event bus.
    while (!GameManager::I || !GameManager::I->Ready()) co_yield Wait::NextFrame();
    // Scaled like the screens, so that the strip also takes its sideways place when the device turns.
    UI::OrientationSwitch::CanvasScalerOrientationListener::SetUpCanvasScaler(*this);
    EventManager::Events.OnOutOfSpace.Add(this, &CantSaveNotification::Show);
    EventManager::Events.OnGameSaved.Add(this, &CantSaveNotification::Hide);
}

void CantSaveNotification::Show() {
    contentObject->SetActive(true);
}

void CantSaveNotification::Hide() {
    contentObject->SetActive(false);
}
