/*
 * Shows a strip when a save finds too little storage and hides it at the next announced save.
 * OnCreated keeps the strip's layout, hides it and starts Listen, which subscribes to both events
 * once the game is ready. While the strip is visible, OnLateFrame puts it where the orientation
 * and the current level call for.
 */
#include "persistence/notice/cant_save_notification.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_data.h"
#include "shell/levels/level_manager.h"
#include "ui/orientation/canvas_scaler_orientation_listener.h"
#include "ui/orientation/orientation_listeners.h"
#include "ui/orientation/screen_extension.h"

REGISTER_COMPONENT(CantSaveNotification);

void CantSaveNotification::Describe(Fields& fields) {
    fields("contentObject", contentObject);
    fields("homePlanetLandscapeData", homePlanetLandscapeData);
    fields.Method("Show", &CantSaveNotification::Show);
}

void CantSaveNotification::OnCreated() {
    const Ref<RectTransform> rect = contentObject->GetComponent<RectTransform>();
    // Kept before OnLateFrame can move the strip; it is the fallback when the object has no
    // orientation listener.
    _ownPlace = {rect->AnchoredPosition(), rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), rect->SizeDelta(), {}};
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

bool CantSaveNotification::AtHomeSideways() {
    if (ScreenExtension::IsPortrait()) return false;
    const Shared<LevelData> level = LevelManager::CurrentLevelData();
    // Without a current level, the strip keeps its usual place.
    return level && level->Type() == LevelType::Home;
}

void CantSaveNotification::OnLateFrame() {
    if (!contentObject->IsActive()) return;
    const Ref<RectTransform> rect = contentObject->GetComponent<RectTransform>();
    // Elsewhere the place of the current orientation holds, which a turn of the device gives it again.
    const auto listener = contentObject->GetComponent<UI::OrientationSwitch::RectTransformOrientationListener>();
    // Chosen anew each frame, so after the player leaves home the next frame returns the strip to
    // the listener's place or its own.
    const RectTransformData& place = AtHomeSideways() ? homePlanetLandscapeData
                                     : listener       ? listener->GetCurrentOrientationData()
                                                      : _ownPlace;
    // The layout is marked dirty only when one of these five values differs, which spares needless
    // layout work in each frame.
    if (rect->AnchoredPosition() == place.anchoredPosition && rect->AnchorMin() == place.anchorsMin &&
        rect->AnchorMax() == place.anchorsMax && rect->Pivot() == place.pivot && rect->SizeDelta() == place.sizeDelta)
        return;
    place.ApplyTo(*rect);
    Layout::MarkDirty(rect);
}
