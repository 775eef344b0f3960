// The panel's keyboard shortcuts.

#include <array>

#include "audio_input/camera/camera_manager.h"
#include "audio_input/camera/game_camera.h"
#include "audio_input/controls/controls_manager.h"
#include "audio_input/controls/controls_types.h"
#include "characters/movement/pawn_movement.h"
#include "characters/player/player.h"
#include "daily/activities/daily_activity_screen.h"
#include "debug/debug_panel.h"
#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "persistence/records/quest_save.h"
#include "persistence/save_manager.h"
#include "shell/levels/level_manager.h"
#include "travel/portals/portal.h"
#include "travel/portals/portal_screen.h"
#include "ui/core/game_ui.h"
#include "ui/core/pop_up_type.h"
#include "ui/popups/pop_up_manager.h"
#include "world/level/level.h"

namespace {

constexpr int POPUP_ORDER = 30;

/// One row of the shortcut table; `modifier` is `std::nullopt` for a key pressed alone.
struct Shortcut {
    // `Matches` asks for a press of this key but only for the modifier to be held, so the modifier
    // can go down first and stay down across several shortcuts.
    Key key;
    std::optional<Key> modifier;
    // A plain function pointer, so the table's lambdas cannot capture; what they need comes
    // through `panel` or from globals.
    void (*run)(DebugPanel& panel);
};

// Does nothing while there is no `GameUI`.
void OpenPopUp(PopUpType type) {
    if (GameUI::I) GameUI::I->popPopUpManager->OpenPopUp(type, {}, {}, true, POPUP_ORDER);
}

/// A fresh stamp card at once, when the daily-activity screen is the current one.
void ResetDailyActivities() {
    using UI::Screens::DailyActivityScreen::DailyActivityScreen;
    // The screen type is asked first and the result of the cast is tested as well, so on another
    // screen the key has no effect.
    if (!GameUI::I || !GameUI::I->CurrentScreenIs(GameScreenType::DailyActivityScreen)) return;
    if (const auto screen = GameUI::I->CurrentScreen().As<DailyActivityScreen>()) screen->DebugReset();
}

void OpenScreen(GameScreenType type) {
    if (GameUI::I) GameUI::I->OpenScreen(type);
}

/// Once it is open, the hub's portal is the first one under the current level.
void OpenPortalHub() {
    if (!GameUI::I) return;
    // Captures nothing and looks up the level and the screen when it runs, not when the key is
    // pressed, so it uses whichever level is current by then.
    const auto setPortal = [] {
        const Ref<Level> level = LevelManager::CurrentLevel;
        const Ref<PortalScreen> screen = GameUI::I->GetPortalHubScreen();
        // With no level or no screen the portal is left as it was.
        if (level && screen) screen->SetPortal(level->GetComponentInChildren<Portal>());
    };
    GameUI::I->OpenScreen(GameScreenType::PortalHub, {}, Action<>::Unowned(setPortal));
}

/// Tried from the top; the first match runs.
const std::array SHORTCUTS{
    Shortcut{Key::R, Key::LeftShift, [](DebugPanel& panel) { panel.ResetAll(); }},
    Shortcut{Key::T, Key::LeftShift, [](DebugPanel& panel) { panel.ResetCurrentLevel(); }},
    Shortcut{Key::O, Key::LeftShift, [](DebugPanel& panel) { panel.ConstructAll(); }},
    Shortcut{Key::Minus, Key::LeftShift, [](DebugPanel& panel) { panel.ClearResources(); }},
    Shortcut{Key::Digit1, Key::LeftShift, [](DebugPanel& panel) { panel.RemovePrestige(); }},
    Shortcut{Key::Digit2, Key::LeftShift, [](DebugPanel& panel) { panel.AddPrestige(); }},
    Shortcut{Key::Digit3, Key::LeftShift, [](DebugPanel& panel) { panel.ResetHomeQuests(); }},
    Shortcut{Key::O, Key::RightShift, [](DebugPanel& panel) { panel.ConstructAll(); }},
    Shortcut{Key::R, std::nullopt, [](DebugPanel& panel) { panel.RestartLevel(); }},
    Shortcut{Key::Q, std::nullopt, [](DebugPanel& panel) { panel.PreviousLevel(); }},
    Shortcut{Key::A, std::nullopt, [](DebugPanel& panel) { panel.PreviousLevelByIndex(); }},
    Shortcut{Key::S, std::nullopt, [](DebugPanel& panel) { panel.NextLevelByIndex(); }},
    Shortcut{Key::F, std::nullopt, [](DebugPanel& panel) { panel.ToggleFastForward(); }},
    Shortcut{Key::T, std::nullopt, [](DebugPanel& panel) { panel.SetPanelActive(!panel.PanelEnabled()); }},
    Shortcut{Key::U, std::nullopt, [](DebugPanel& panel) { panel.ToggleUI(); }},
    Shortcut{Key::P, std::nullopt, [](DebugPanel& panel) { panel.ConstructNext(); }},
    Shortcut{Key::D, std::nullopt, [](DebugPanel& panel) { panel.UpgradeTools(); }},
    Shortcut{Key::G, std::nullopt, [](DebugPanel& panel) { panel.UpgradeArmors(); }},
    Shortcut{Key::X, std::nullopt, [](DebugPanel&) { OpenPopUp(PopUpType::TraderPopUp); }},
    Shortcut{Key::W, std::nullopt, [](DebugPanel& panel) { panel.CompleteObjective(); }},
    Shortcut{Key::Z, std::nullopt, [](DebugPanel& panel) { panel.ToggleGodMode(); }},
    Shortcut{Key::Digit4, std::nullopt, [](DebugPanel&) { OpenPortalHub(); }},
    Shortcut{Key::Digit5, std::nullopt, [](DebugPanel&) { OpenScreen(GameScreenType::SimpleMap); }},
    Shortcut{Key::Digit9, std::nullopt, [](DebugPanel& panel) { panel.GiveGoldenTools(); }},
    Shortcut{Key::Digit0, std::nullopt,
             [](DebugPanel& panel) {
                 // The quests are reset before the restart is asked for, so the restart does not
                 // come ahead of the reset.
                 panel.ResetQuests();
                 panel.RestartLevel();
             }},
    Shortcut{Key::Comma, std::nullopt, [](DebugPanel&) { OpenPopUp(PopUpType::GoldenTools); }},
    Shortcut{Key::Equals, std::nullopt, [](DebugPanel& panel) { panel.AddResources(); }},
    Shortcut{Key::K, std::nullopt, [](DebugPanel& panel) { panel.KillNearby(); }},
    Shortcut{Key::N, std::nullopt, [](DebugPanel&) { OpenScreen(GameScreenType::IAPShop); }},
    Shortcut{Key::C, std::nullopt, [](DebugPanel& panel) { panel.ToggleStopwatch(); }},
    Shortcut{Key::V, std::nullopt,
             [](DebugPanel& panel) {
                 // This key changes more than the puzzle: the season event save is overridden
                 // right after it.
                 panel.DebugRegeneratePuzzle();
                 SaveManager::I->OverrideSeasonEventSave({});
             }},
    Shortcut{Key::J, std::nullopt, [](DebugPanel& panel) { panel.DebugCompleteCurrentPuzzle(); }},
    Shortcut{Key::Space, std::nullopt, [](DebugPanel&) { ResetDailyActivities(); }},
};

// A row without a modifier needs both Shift keys up, which keeps R and LeftShift+R apart wherever
// they stand in the table. LeftShift+R reaches `ResetAll`, R alone reaches `RestartLevel`, and
// RightShift+R matches nothing, since no R row names RightShift.
bool Matches(const Shortcut& shortcut) {
    if (!Input::KeyPressed(shortcut.key)) return false;
    // Only the named modifier is checked, so with both Shift keys down O matches the LeftShift row
    // first.
    if (shortcut.modifier) return Input::KeyHeld(*shortcut.modifier);
    return !Input::KeyHeld(Key::LeftShift) && !Input::KeyHeld(Key::RightShift);
}

}  // namespace

// Shift is not counted, because the table uses it for its own rows. `RunShortcut` does not ask
// this itself: called with Control held and R pressed, it would still run the bare R row, so the
// test belongs before that call.
bool DebugPanel::ModifierHeld() {
    for (const Key key : {Key::LeftControl, Key::RightControl, Key::Alt, Key::Command}) {
        if (Input::KeyHeld(key)) return true;
    }
    return false;
}

// Runs at most one action per call. The arrows are read only when no row matched, so a call that
// runs a shortcut does not also move the player.
void DebugPanel::RunShortcut() {
    for (const Shortcut& shortcut : SHORTCUTS) {
        // Two keys pressed together run only the upper row: R with Q restarts the level and Q is
        // dropped.
        if (Matches(shortcut)) return shortcut.run(*this);
    }
    DriveWithArrows();
}

void DebugPanel::DriveWithArrows() {
    const Ref<Level> level = LevelManager::CurrentLevel;
    // The order matters: the level is tested before its player is asked for, and the camera
    // manager before its world camera, since the lines below use all of them unchecked.
    if (!level || !level->GetPlayer() || !ControlsManager::I || !CameraManager::I || !CameraManager::I->WorldCamera())
        return;
    if (ControlsManager::I->CurrentControlsType() != ControlsType::Touch) return;
    // Turns a key into 1 or 0, so opposite arrows cancel out: Left with Right gives x = 0.
    const auto held = [](Key key) { return Input::KeyHeld(key) ? 1.0f : 0.0f; };
    const float x = held(Key::RightArrow) - held(Key::LeftArrow);
    const float z = held(Key::UpArrow) - held(Key::DownArrow);
    // With no direction left, no move is sent at all, not even a zero one.
    if (x == 0 && z == 0) return;
    // Up with Right passes {1, 0, 1}, which is not normalised here; y stays 0, so the direction
    // has no vertical part.
    level->GetPlayer()->Movement()->MoveInDirectionRelativeToPoint(
        {x, 0, z}, CameraManager::I->WorldCamera()->GetTransform()->Position(), 1);
}
