/*
 * Shows the planet's name on the base flag's label and widens the label to reveal a rename icon.
 * Initialize measures the narrow width, which Expand adds to and Collapse returns to, so it has to
 * run before either. The name follows the planet name event, and both changes of width share one
 * animation handle, which is stopped on deactivation.
 */
#include "home/items/home_base_flag_ui.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "foundation/utilities/curves.h"
#include "home/planet/home_planet.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "ui/core/game_ui.h"
#include "ui/transitions/transitions.h"
#include "world/level/level.h"

REGISTER_COMPONENT(HomeBaseFlagUI, WorldUI);

namespace {

constexpr float DURATION = 0.1f;

}  // namespace

void HomeBaseFlagUI::Describe(Fields& fields) {
    WorldUI::Describe(fields);
    fields("titleText", titleText);
    fields("renameIconWidth", renameIconWidth);
    fields("backgroundImageRect", backgroundImageRect);
    fields("renameIconImage", renameIconImage);
    fields.Inspect("expanded", _expanded);
    fields.Method("RenameButton", &HomeBaseFlagUI::RenameButton);
}

void HomeBaseFlagUI::Initialize(Ref<Level> level, Action<> onInitialized) {
    // The label must still be narrow here, as this width is the base for both ends of the
    // animation.
    _width = backgroundImageRect->SizeDelta().x;
    Refresh();
    // Removing first keeps a repeated Initialize from registering the handler twice.
    EventManager::Events.OnPlanetNameChanged.Remove(this, &HomeBaseFlagUI::Refresh);
    EventManager::Events.OnPlanetNameChanged.Add(this, &HomeBaseFlagUI::Refresh);
    WorldUI::Initialize(level, onInitialized);
}

void HomeBaseFlagUI::Refresh() {
    titleText->SetText(SaveManager::I->Home()->PlanetName());
}

void HomeBaseFlagUI::Animate(float width, float iconAlpha) {
    // The animation starts from the present size and colour, so a label that turns back halfway
    // does not jump. Only the width and the icon's alpha change.
    const Vector2 size = backgroundImageRect->SizeDelta();
    Color icon = renameIconImage->GetColor();
    const Color start = icon;
    icon.a = iconAlpha;
    _animationProcess.Run(Routines(
        TransitionSizeDelta(backgroundImageRect, DURATION, size, {width, size.y}, Curves::smooth).GetTransition(),
        TransitionGraphicColor(renameIconImage, DURATION, start, icon, Curves::smooth).GetTransition()));
}

void HomeBaseFlagUI::Expand() {
    // Up to and including the resources stage of the tutorial the label stays narrow. The flag is
    // left unset then, so the Collapse that follows does nothing.
    if (_expanded || SaveManager::I->Home()->TutorialStage() <= HomeSave::TUTORIAL_STAGE_RESOURCES) return;
    _expanded = true;
    // A label 300 wide grows to 420 with the default icon width.
    Animate(_width + renameIconWidth, 1);
}

void HomeBaseFlagUI::Collapse() {
    if (!_expanded) return;
    _expanded = false;
    Animate(_width, 0);
}

void HomeBaseFlagUI::RenameButton() {
    // The press is checked against the tutorial on its own, since it does not depend on the label
    // being widened.
    if (SaveManager::I->Home()->TutorialStage() <= HomeSave::TUTORIAL_STAGE_RESOURCES) return;
    // Any edit mode of the planet is ended before the rename screen opens over it.
    if (const Ref<HomePlanet> planet = GetLevel()->GetHomePlanet()) planet->SetEditMode(HomePlanet::EditModeType::None);
    GameUI::I->OpenScreen(GameScreenType::PlanetRename);
}

void HomeBaseFlagUI::OnDeactivated() {
    _animationProcess.Kill();
    WorldUI::OnDeactivated();
}
