/*
 * Keeps a hub room closed until the prestige level opens it, and shows a label in the world
 * meanwhile. Initialize asks Prestige about the room: an open room goes straight to Unlock, while
 * for a closed one the listed colliders are switched off, the label is filled in and prestige
 * changes are listened to. A later change asks Prestige again and ends in Unlock once the room is
 * open. Pawns that enter and leave the interaction drive the label through Show and Hide.
 */
#include "home/level/interactable_locked.h"

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "engine/data/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "progression/prestige/prestige.h"
#include "shell/events/event_manager.h"
#include "ui/transitions/transitions.h"
#include "world/level/level.h"

REGISTER_COMPONENT(LockedUI);
REGISTER_COMPONENT(InteractableLocked);

namespace {

const Vector3 ENABLED_SCALE{1, 1, 1};
const Vector3 DISABLED_SCALE{0, 0, 0};

const char* RoomTitleKey(HubType type) {
    switch (type) {
        case HubType::Armory: return "armory";
        case HubType::Refineries: return "refineries";
        case HubType::Mounts: return "mounts";
        // Any other hub type, such as Tavern, has no key here, and Setup then leaves the title
        // text as it was.
        default: return nullptr;
    }
}

}  // namespace

// The label

void LockedUI::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("content", content);
    fields("roomTitle", roomTitle);
    fields("unlockLevelLabel", unlockLevelLabel);
    fields("animationCurve", animationCurve);
    fields.Inspect("initialized", initialized);
}

void LockedUI::OnCreated() {
    if (CameraManager::I) canvas->SetCamera(CameraManager::I->WorldCamera()->GetCamera());
}

void LockedUI::OnDeactivated() {
    // The running scale works on this component's content, so it is stopped before the component
    // goes inactive.
    _toggleButtonsProcess.Kill();
    Component::OnDeactivated();
}

void LockedUI::Initialize() {
    // The exchange returns the old flag: the first call reads false and goes on, later calls read
    // true and leave.
    if (std::exchange(initialized, true)) return;
    ToggleButtons(false, false);
}

void LockedUI::Setup(HubType type) {
    unlockLevelLabel->SetText(fmt::format("{0}", Prestige::HubRoomUnlockLevel(type)));
    if (const char* key = RoomTitleKey(type)) roomTitle->SetKey(key);
}

// The start scale is fixed rather than read from the content. A Hide that comes 0.1 s into a Show
// therefore begins at scale 1, not at the size reached so far, and takes the full 0.3 s down to 0.
void LockedUI::ToggleButtons(bool enable, bool force) {
    const Vector3 from = enable ? DISABLED_SCALE : ENABLED_SCALE;
    const Vector3 to = enable ? ENABLED_SCALE : DISABLED_SCALE;
    _toggleButtonsProcess.Run(
        TransitionLocalScale(content, TOGGLE_DURATION, from, to, animationCurve, {}, CustomTransition::Type::Linear)
            .GetTransition());
}

// The lock

void InteractableLocked::Describe(Fields& fields) {
    LevelElement::Describe(fields);
    fields("type", type);
    fields.Optional("billboard", billboard);
    fields("lockedUI", lockedUI);
    fields("disableCollidersWhenLocked", disableCollidersWhenLocked);
    fields("interactionInactiveCollider", interactionInactiveCollider);
    fields("interactionActiveCollider", interactionActiveCollider);
}

bool InteractableLocked::CheckUnlockedState() const {
    return Prestige::HubRoomUnlocked(type);
}

void InteractableLocked::Initialize(Ref<Level> level, Action<> onInitialized) {
    if (Initialized()) return;
    // Has to precede the unlock check, because Unlock takes the level from GetLevel to remove this
    // element from it.
    SetLevel(level);
    // An open room costs nothing: the lock leaves the level at once, so the level's set-up does not wait for it.
    if (CheckUnlockedState()) return Unlock();
    ToggleLockedObjects(false);
    if (billboard) billboard->GetObject()->SetActive(true);
    lockedUI->Initialize();
    lockedUI->Setup(type);
    interactionInactiveCollider->SetEnabled(true);
    interactionActiveCollider->SetEnabled(false);
    // Reached only while the room is locked; OnDeactivated takes the subscription off again.
    EventManager::Events.OnPrestigeLevelChanged.Add(this, &InteractableLocked::PrestigeLevelChanged);
    LevelElement::Initialize(level, std::move(onInitialized));
}

// Frees the colliders first, then leaves the level's elements, and deactivates the object last.
// Runs from Initialize for a room already open and from PrestigeLevelChanged for one that opens
// during play.
void InteractableLocked::Unlock() {
    ToggleLockedObjects(true);
    if (const Ref<Level> level = GetLevel()) level->RemoveLevelElement(this);
    GetObject()->SetActive(false);
}

void InteractableLocked::ToggleLockedObjects(bool enable) {
    for (const Ref<Collider>& collider : disableCollidersWhenLocked) {
        // Entries left empty in the list are skipped.
        if (collider) collider->SetEnabled(enable);
    }
}

void InteractableLocked::PrestigeLevelChanged() {
    // Once open it stays open until the next load, whatever happens to the level later.
    if (CheckUnlockedState()) Unlock();
}

void InteractableLocked::OnDeactivated() {
    EventManager::Events.OnPrestigeLevelChanged.Remove(this, &InteractableLocked::PrestigeLevelChanged);
    LevelElement::OnDeactivated();
}

void InteractableLocked::OnInteractionEnter(Ref<Pawn> pawn) {
    lockedUI->Show();
}

void InteractableLocked::OnInteractionExit(Ref<Pawn> pawn) {
    lockedUI->Hide();
}

void InteractableLocked::OnLateStep(float deltaTime, bool force) {
    // Copying the camera's rotation, instead of aiming at its position, keeps the billboard
    // parallel to the screen.
    if (billboard && CameraManager::I) billboard->SetRotation(CameraManager::I->WorldCameraRotation());
}
