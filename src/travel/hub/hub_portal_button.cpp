/*
 * Dresses one button of the ring and carries out the journey behind it. The three setups store
 * what their role needs and meet in Show, which sets the look, the labels and the pointer. A press
 * then goes by the stored role: a teleport inside the level, a change to the home level, or a
 * restart in the level of the return point.
 */
#include "travel/hub/hub_portal_button.h"

#include "characters/player/player.h"
#include "engine/data/fields.h"
#include "engine/render/particle_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "persistence/records/game_save.h"
#include "persistence/save_manager.h"
#include "platform/texts/texts.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/game/game_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/widgets/info_popup.h"
#include "world/level/level.h"

namespace {

constexpr char HOME_LEVEL[] = "LevelHome";
constexpr float TITLE_ON_TOP_FROM_Y = 200;
/// The pointer's distance from its button when that is level with the centre, and how much nearer it can come.
constexpr float POINTER_DISTANCE = 350;
constexpr float POINTER_PULL = 70;

}  // namespace

REGISTER_COMPONENT(HubPortalButton);

void HubPortalButton::Describe(Fields& fields) {
    fields("rectTransform", rectTransform);
    fields("icon", icon);
    fields("title", title);
    fields("infoPopup", infoPopup);
    fields("pointerHolder", pointerHolder);
    fields("lockRectTransform", lockRectTransform);
    fields("pointerRectTransform", pointerRectTransform);
    fields("topLabelPoint", topLabelPoint);
    fields("bottomLabelPoint", bottomLabelPoint);
    fields("activeTextColor", activeTextColor);
    fields("disabledTextColor", disabledTextColor);
    fields("overlayMaterial", overlayMaterial);
    fields("grayscaleOverlayMaterial", grayscaleOverlayMaterial);
    fields.Method("TeleportButtonPressed", &HubPortalButton::TeleportButtonPressed);
}

void HubPortalButton::SetPosition(Vector2 anchoredPosition) {
    rectTransform->SetAnchoredPosition(anchoredPosition);
}

void HubPortalButton::Setup(const HubPortalData& destination, bool activated) {
    _portalData = destination;
    Show(Role::Hub, destination.buttonData, activated);
}

void HubPortalButton::Setup(const DynamicPortalData& entry) {
    _dynamicPortalData = entry;
    Show(Role::Dynamic, entry.buttonData, entry.Unlocked());
}

void HubPortalButton::SetupAsReturn(const PortalButtonData& buttonData) {
    Show(Role::Return, buttonData, true);
}

// The role and the activated flag stored here are what TeleportButtonPressed goes by later, so
// setting a button up again also changes what a press does.
void HubPortalButton::Show(Role role, const PortalButtonData& buttonData, bool activated) {
    _role = role;
    _portalActivated = activated;
    icon->SetSprite(buttonData.sprite);
    icon->SetMaterial(activated ? overlayMaterial : grayscaleOverlayMaterial);
    title->SetKey(buttonData.name);
    title->SetColor(activated ? activeTextColor : disabledTextColor);
    lockRectTransform->SetActive(!activated);
    PlaceLabels();
    AimPointer();
}

// Title and lock take opposite points, so they don't cover each other. In a ring of four with
// radius 740, the top button (y = 740) has its title above and its lock below; the right one (y =
// 0) has them the other way round.
void HubPortalButton::PlaceLabels() {
    const bool titleOnTop = rectTransform->AnchoredPosition().y > TITLE_ON_TOP_FROM_Y;
    title->GetRectTransform()->SetAnchoredPosition((titleOnTop ? topLabelPoint : bottomLabelPoint)->AnchoredPosition());
    lockRectTransform->SetAnchoredPosition((titleOnTop ? bottomLabelPoint : topLabelPoint)->AnchoredPosition());
}

void HubPortalButton::AimPointer() {
    const Vector2 outwards = Normalized(rectTransform->AnchoredPosition());
    // The angle is counted from the x axis: a button at (0, 740) turns the holder by 90 degrees,
    // one at (740, 0) by none.
    pointerHolder->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(outwards.y, outwards.x))});
    // Level with the centre |y| is 0 and x is -350; straight above or below it is 1 and x is -280.
    const float x = POINTER_PULL * std::abs(outwards.y) - POINTER_DISTANCE;
    pointerRectTransform->SetAnchoredPosition({x, pointerRectTransform->AnchoredPosition().y});
}

void HubPortalButton::TeleportButtonPressed() {
    // A locked button still takes the press, but only to show the popup.
    if (!_portalActivated) return infoPopup->Show(Localize("lockedExclamation"));
    switch (_role) {
        case Role::Hub: return TeleportWithinHub();
        case Role::Dynamic: return TravelHome();
        case Role::Return: return TravelBack();
    }
}

void HubPortalButton::TeleportWithinHub() {
    LevelManager::CurrentLevel->GetPlayer()->Teleport(_portalData.exitPoint, true,
                                                      {_portalData.onTeleportEndedParticle, &ParticleSystem::Play});
}

void HubPortalButton::TravelHome() {
    // Has to run while the level being left is still the current one.
    LevelManager::CurrentLevel->SaveDynamicPortalPosition();
    if (_dynamicPortalData.hubSpawnIndex != DynamicPortalData::HOME_PLANET) return;
    // Tracked before the change of level, so that CurrentLevelId still names the level the player
    // leaves.
    Analytics::AnalyticsTracker::TrackTravel(HOME_LEVEL, LevelManager::CurrentLevelId());
    GameManager::I->ChangeLevel(HOME_LEVEL, -1);
}

void HubPortalButton::TravelBack() {
    // A reference into the save, so clearing active below changes the record itself. That spends
    // the return point, while its levelId stays readable for the lines that follow.
    GameSave::ReturnPoint& returnPoint = SaveManager::I->Game()->ReturnPointValue();
    returnPoint.active = false;
    LevelManager::ReturnToDynamicPoint = true;
    Analytics::AnalyticsTracker::TrackTravel(returnPoint.levelId, LevelManager::CurrentLevelId());
    // RestartScene takes no level, so the target has to be in the save before it is called.
    SaveManager::I->Game()->SetLevel(returnPoint.levelId);
    GameManager::I->RestartScene();
}
