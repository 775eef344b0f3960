/*
 * Runs the screen for naming the home planet. Opening it pauses the pawns and switches the camera,
 * and closing it undoes both. While it is open, each change of the input is filtered, so Rename
 * can take the field's text as it stands. Both ways out go through Leave, but only Rename stores a
 * name, announces it and, for the first name, moves the tutorial on.
 */
#include "home/items/planet_rename_screen.h"

#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/text_field.h"
#include "home/planet/home_planet.h"
#include "home/tutorial/home_tutorial_manager.h"
#include "persistence/records/home_save.h"
#include "persistence/save_manager.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "ui/core/game_ui.h"
#include "ui/widgets/custom_button.h"
#include "world/level/level.h"
#include "world/level/level_camera_mode.h"

REGISTER_COMPONENT(PlanetRenameScreen, GameScreen);

void PlanetRenameScreen::Describe(Fields& fields) {
    GameScreen::Describe(fields);
    fields("inputField", inputField);
    fields("placeholderText", placeholderText);
    fields("closeButton", closeButton);
    fields.Method("Rename", &PlanetRenameScreen::Rename);
    fields.Method("CloseButton", &PlanetRenameScreen::CloseButton);
}

std::string PlanetRenameScreen::Filtered(std::string_view value) {
    std::string kept;
    for (const char c : value) {
        // Plain ASCII ranges are compared, so each byte of an accented letter in UTF-8 is dropped:
        // "Zoé 7" becomes "Zo 7".
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter || (c >= '0' && c <= '9') || c == ' ') kept += c;
    }
    return kept;
}

void PlanetRenameScreen::Open(bool animate) {
    // A second call while open must not wipe what the player has typed so far.
    if (Opened()) return;
    GameScreen::Open(animate);
    placeholderText->SetText("");
    const HomeSave& home = *SaveManager::I->Home();
    const bool firstName = home.TutorialStage() == HomeSave::TUTORIAL_STAGE_INITIAL;
    inputField->SetTextWithoutNotify(firstName ? "" : home.PlanetName());
    // Leaving without a name would leave the tutorial waiting for one, with the controls off and nothing to tap.
    if (firstName) closeButton->Disable({.animate = false, .showOrHide = true});
    if (const Ref<Level> level = LevelManager::CurrentLevel) {
        level->TogglePawnPause(true);
        level->SetCameraMode(LevelCameraMode::Rename);
    }
    inputField->SetCaretPosition(static_cast<int>(inputField->GetText().size()));
    // The screen can be opened many times, and removing the handler first keeps it from being
    // added twice.
    inputField->OnValueChanged().Remove(this, &PlanetRenameScreen::ValidateInput);
    inputField->OnValueChanged().Add(this, &PlanetRenameScreen::ValidateInput);
    StartRoutine(FocusLater());
}

Routine PlanetRenameScreen::FocusLater() {
    co_yield Wait::UnscaledSeconds(FOCUS_DELAY);
    // The screen may have been closed during the delay, and focus would then go to a field no
    // longer in use.
    if (Opened()) inputField->Focus();
}

void PlanetRenameScreen::ValidateInput(std::string value) {
    const std::string kept = Filtered(value);
    // The text is written back without notifying, as a normal set would call this handler again.
    if (kept != value) inputField->SetTextWithoutNotify(kept);
}

bool PlanetRenameScreen::InputFieldContainsOnlySpaces() {
    // An empty input counts as blank too, because nothing other than a space is found in it.
    const bool blank = inputField->GetText().find_first_not_of(' ') == std::string::npos;
    if (blank) inputField->SetTextWithoutNotify("");
    return blank;
}

void PlanetRenameScreen::Rename() {
    // A blank name keeps the screen open and changes nothing in the save.
    if (InputFieldContainsOnlySpaces()) return;
    HomeSave& home = *SaveManager::I->Home();
    home.SetPlanetName(inputField->GetText());
    // The name is marked for saving in the tutorial's first stage too, so that a quit does not lose it.
    home.Save(true);
    EventManager::Events.OnPlanetNameChanged.Raise();
    Leave();
    // Only the first naming advances the tutorial; a later rename just stores the name and leaves.
    if (home.TutorialStage() == HomeSave::TUTORIAL_STAGE_INITIAL) {
        HomeTutorialManager::Advance(HomeTutorialSteps::NamePlanet, HomeTutorialSteps::PrestigeAfterNamePlanet);
    }
}

void PlanetRenameScreen::CloseButton() {
    Leave();
}

void PlanetRenameScreen::Leave() {
    // The player returns to the editor if the planet is being edited, otherwise to normal play.
    GameUI::I->OpenScreen(HomePlanet::Editing() ? GameScreenType::HomeEditor : GameScreenType::Gameplay);
}

void PlanetRenameScreen::OnDeactivated() {
    GameScreen::OnDeactivated();
    // Undoes the hiding done for the first name, so that the next opening has its close button.
    if (closeButton) closeButton->Enable({.animate = false});
}

void PlanetRenameScreen::Close(bool animate) {
    // Closing a screen that is not open must not unpause the pawns or reset a camera mode that
    // something else has set.
    if (!Opened()) return;
    if (const Ref<Level> level = LevelManager::CurrentLevel) {
        level->TogglePawnPause(false);
        level->SetCameraMode(LevelCameraMode::Touch);
    }
    GameScreen::Close(animate);
}
