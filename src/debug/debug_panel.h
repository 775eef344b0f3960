#pragma once

#include "debug/debug_switches.h"
#include "engine/scene/component.h"

class Canvas;

/// The developer panel: a scene of its own beside the game scene, in debug mode. Its control canvas (hidden at first)
/// holds the developer's controls and freezes the game while it is open; its info canvas is always on. On a keyboard
/// it answers shortcuts. The process-wide switches are those of `DebugPanelSwitches`.
class DebugPanel : public Component, public DebugPanelSwitches {
public:
    /// The registered panel; absent once the game scene is reloaded.
    static inline Ref<DebugPanel> I;

    void Describe(Fields& fields) override;

    void OpenPanel() { SetPanelActive(true); }
    void ClosePanel() { SetPanelActive(false); }
    void SetPanelActive(bool active);
    /// Off while a text input has the focus, so that typing an R does not restart the level.
    void ToggleShortcuts(bool enable) { _shortcutsDisabled = !enable; }
    /// Closes the panel and restarts the scene.
    void RestartLevel();

    bool PanelEnabled() const { return _panelEnabled; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void Teardown() override;

    /// The first matching shortcut runs.
    void RunShortcut();

    Ref<Canvas> controlCanvas;
    Ref<Canvas> infoCanvas;
    /// The control root.
    Ref<SceneObject> panel;

    bool _panelEnabled = false;
    bool _shortcutsDisabled = false;
    float _previousTimeScale = 1;
};
