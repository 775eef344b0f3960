#include "debug/debug_panel.h"

#include "debug/debug_manager.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "shell/game/game_manager.h"
#include "ui/core/game_ui.h"

REGISTER_COMPONENT(DebugPanel);

namespace {

bool ModifierHeld() {
    for (const Key key : {Key::LeftControl, Key::RightControl, Key::Alt, Key::Command}) {
        if (Input::KeyHeld(key)) return true;
    }
    return false;
}

}  // namespace

void DebugPanel::Describe(Fields& fields) {
    fields("controlCanvas", controlCanvas);
    fields("infoCanvas", infoCanvas);
    fields("panel", panel);
    fields.Method("OpenPanel", &DebugPanel::OpenPanel);
    fields.Method("ClosePanel", &DebugPanel::ClosePanel);
    fields.Method("RestartLevel", &DebugPanel::RestartLevel);
    fields.Method("ToggleShortcuts", &DebugPanel::ToggleShortcuts);
}

void DebugPanel::OnCreated() {
    if (I && I != this) I->DestroyObject();
    I = this;
    if (GameUI::I && GameUI::I->uiCamera) {
        controlCanvas->SetCamera(GameUI::I->uiCamera);
        infoCanvas->SetCamera(GameUI::I->uiCamera);
    }
    isPanelOpened = false;
    controlCanvas->GetObject()->SetActive(false);
    infoCanvas->GetObject()->SetActive(true);
    // TODO(debug): the overlays by their switches, the progress-info and achievement toggles, and the milestone and
    // objective listeners.
}

void DebugPanel::OnStarted() {
    if (!DebugManager::DebugMode()) return;
    // TODO(debug): the version, factor and snapshot labels, the coloured buttons, the console and the pickers.
}

void DebugPanel::Teardown() {
    if (I == this) I = nullptr;
}

void DebugPanel::SetPanelActive(bool active) {
    if (!DebugManager::DebugMode()) {
        if (GetObject()->ActiveInHierarchy()) {
            panel->SetActive(false);
            _panelEnabled = false;
        }
        return;
    }
    _panelEnabled = active;
    controlCanvas->GetObject()->SetActive(active);
    if (active) {
        _previousTimeScale = Time::Scale();
        Time::SetScale(0);
    } else if (_previousTimeScale > 0) {
        Time::SetScale(_previousTimeScale);
    }
    isPanelOpened = active;
    // TODO(debug): the debug-save and snapshot controls, the resource sprite and the level and progress labels.
}

void DebugPanel::RestartLevel() {
    ClosePanel();
    if (GameManager::I) GameManager::I->RestartScene();
}

void DebugPanel::OnFrame() {
    if (!DebugManager::DebugMode()) return;
    if (_shortcutsDisabled) {
        if (Input::KeyHeld(Key::LeftShift) && Input::KeyPressed(Key::R)) RestartLevel();
        return;
    }
    if (!ModifierHeld()) RunShortcut();
    // TODO(debug): the frame-rate text, the run timer, the periodic snapshot and the stopwatch label.
}

void DebugPanel::RunShortcut() {
    // TODO(debug): the Left Shift rows (R, T, O, Minus, 1, 2, 3) and Right Shift + O come first.
    if (Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift)) return;
    if (Input::KeyPressed(Key::R)) return RestartLevel();
    if (Input::KeyPressed(Key::T)) return SetPanelActive(!_panelEnabled);
    // TODO(debug): the other rows of the shortcut table, from Q to the arrow keys.
}
