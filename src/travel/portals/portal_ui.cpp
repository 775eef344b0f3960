/*
 * Drives the travel button of a portal's world label, which comes in two layouts; the UI type
 * given by `GameUI` picks the button and the animator at each use. InitializeFor has to run before
 * a press, since it stores the portal that the level's player is then sent through. ToggleButtons
 * keeps the visibility state and animates changes to it.
 */
#include "travel/portals/portal_ui.h"

#include "characters/player/player.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "shell/levels/level_manager.h"
#include "travel/portals/base_portal.h"
#include "travel/world_labels.h"
#include "ui/core/game_ui.h"
#include "ui/core/ui_type_provider.h"
#include "world/level/level.h"

REGISTER_COMPONENT(PortalUI);

void PortalUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("travelButton", travelButton);
    fields("travelButtonNew", travelButtonNew);
    fields("travelButtonAnimator", travelButtonAnimator);
    fields("travelButtonAnimatorNew", travelButtonAnimatorNew);
    fields("hideOnOpen", hideOnOpen);
    fields.Method("TravelButton", &PortalUI::OnTravelPressed);
}

UIType PortalUI::GetUIType() const {
    return GameUI::I->GetUITypeProvider().Get("PortalUI");
}

Ref<SceneObject> PortalUI::TravelButtonObject() const {
    return GetUIType() == UIType::New ? travelButtonNew : travelButton;
}

Ref<Animator> PortalUI::TravelButtonAnimator() const {
    return GetUIType() == UIType::New ? travelButtonAnimatorNew : travelButtonAnimator;
}

void PortalUI::InitializeFor(Ref<Level> level, Ref<BasePortal> portal) {
    (GetUIType() == UIType::New ? travelButton : travelButtonNew)->SetActive(false);
    _portal = portal;
    WorldLabels::UseWorldCamera(*canvas);
    // The state already starts as false, so without force this call would return before the
    // animator hears of it.
    ToggleButtons(false, true);
    Initialize(level);
}

void PortalUI::ToggleButtons(bool enable, bool force) {
    if (_buttonsEnabled == enable && !force) return;
    _buttonsEnabled = enable;
    if (TravelButtonObject()->ActiveInHierarchy()) WorldLabels::AnimateVisibility(*TravelButtonAnimator(), enable);
}

void PortalUI::TravelButton(bool teleport) {
    // The button is told to hide before the portal takes over.
    if (hideOnOpen) ToggleButtons(false);
    if (teleport) _portal->Teleport(LevelManager::CurrentLevel->GetPlayer());
}
