// The panel's actions on the display: the interface and the world's labels, the orientation, the graphics switches
// and the performance overlay.

#include "debug/benchmark_ui.h"
#include "debug/debug_panel.h"
#include "engine/render/screen.h"
#include "engine/render/shader_values.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "shell/events/event_manager.h"
#include "shell/game/game_manager.h"
#include "travel/xray/xray_manager.h"
#include "ui/core/game_ui.h"

namespace {

constexpr char LOW_END_KEYWORD[] = "LOW_END";
// The keyword is negative: enabling it means that the point lights are off.
constexpr char POINT_LIGHTS_OFF_KEYWORD[] = "POINT_LIGHTS_OFF";

}  // namespace

void DebugPanel::ToggleUI() {
    if (!GameUI::I) return;
    const Ref<SceneObject> canvas = GameUI::I->canvas->GetObject();
    canvas->SetActive(!canvas->IsActive());
}

// The panel closes even when there is no game interface. The open screen is closed before its
// canvas is hidden, and the game is unpaused last so that play goes on without an interface.
void DebugPanel::DisableUI() {
    ClosePanel();
    if (!GameUI::I) return;
    GameUI::I->CloseCurrentScreen(true);
    GameUI::I->canvas->GetObject()->SetActive(false);
    if (GameManager::I) GameManager::I->Unpause();
}

void DebugPanel::ToggleWorldUI() {
    // Flipped before the event is raised, so listeners that read the flag see the new state.
    worldUIDisabled = !worldUIDisabled;
    EventManager::Debug.OnWorldUIToggle.Raise();
}

// Any orientation other than portrait, not just the left landscape, goes back to portrait.
void DebugPanel::ToggleOrientation() {
    Screen::SetOrientation(Screen::GetOrientation() == Screen::Orientation::Portrait
                               ? Screen::Orientation::LandscapeLeft
                               : Screen::Orientation::Portrait);
}

// The shader keyword itself holds the state; there is no separate flag to keep in step, and
// CheckGraphics reads the keyword back for the label.
void DebugPanel::ToggleGraphics() {
    ShaderGlobals().SetKeyword(LOW_END_KEYWORD, !ShaderGlobals().KeywordEnabled(LOW_END_KEYWORD));
    CheckGraphics();
}

void DebugPanel::CheckGraphics() {
    graphicsLabel->SetText(ShaderGlobals().KeywordEnabled(LOW_END_KEYWORD) ? "Graphics: Low-End" : "Graphics: Full");
}

void DebugPanel::TogglePointLights() {
    ShaderGlobals().SetKeyword(POINT_LIGHTS_OFF_KEYWORD, !ShaderGlobals().KeywordEnabled(POINT_LIGHTS_OFF_KEYWORD));
}

// No mode is passed, so the label is taken from the manager's mode after the call.
void DebugPanel::ToggleDithering() {
    if (XRayManager::I) XRayManager::I->SetDithering();
    CheckDithering();
}

// The label's words differ from the mode names: Fast is shown as Low, Quality as Medium and Ultra
// as High. Without a manager the label is blank.
void DebugPanel::CheckDithering() {
    if (!XRayManager::I) return ditheringLabel->SetText("");
    switch (XRayManager::I->DitherMode()) {
        case XRayManager::DitherModes::Fast: return ditheringLabel->SetText("Dithering: Low");
        case XRayManager::DitherModes::Quality: return ditheringLabel->SetText("Dithering: Medium");
        case XRayManager::DitherModes::Ultra: return ditheringLabel->SetText("Dithering: High");
    }
}

void DebugPanel::TogglePerformanceData() {
    if (BenchmarkUI::I && BenchmarkUI::I->HasOverlay()) {
        BenchmarkUI::I->SetOverlayVisible(!BenchmarkUI::I->OverlayVisible());
    }
    CheckPerformanceData();
}

// Shows Off both when the overlay is hidden and when there is none to show.
void DebugPanel::CheckPerformanceData() {
    const bool shown = BenchmarkUI::I && BenchmarkUI::I->HasOverlay() && BenchmarkUI::I->OverlayVisible();
    performanceLabel->SetText(shown ? "Performance Data: On" : "Performance Data: Off");
}
