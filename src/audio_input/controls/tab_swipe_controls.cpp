/*
 * Steps through a screen's tabs on sideways swipes and passes the touches on to the preview
 * rotation if the screen has a preview. A swipe is ignored while the tab strip is being dragged or
 * when its touch turned the preview. The two screen modes at the end differ only in the screen
 * that they bind.
 */
#include "audio_input/controls/tab_swipe_controls.h"

#include "audio_input/controls/controls_manager.h"
#include "ui/core/game_ui.h"
#include "ui/previews/preview_object.h"

void TabSwipeControls::BindScreen(Ref<SceneEntity> screen) {
    _tabs = screen->GetComponentInChildren<ITabNavigation>(true);
    if (const auto rotator = screen->GetComponentInChildren<PreviewRotator>(true))
        _previewRotationControls.emplace(rotator);
}

void TabSwipeControls::OnNavigationDragEnd() {
    // The forced release comes before swipes are enabled again, so the finger that dragged the
    // strip cannot also change the tab.
    controlsManager->Release(true);
    _swipeEnabled = true;
}

void TabSwipeControls::OnPressed(TouchData& touchData) {
    if (_previewRotationControls) _previewRotationControls->OnPressed(touchData);
}

void TabSwipeControls::Holding(TouchData& touchData) {
    if (_previewRotationControls) _previewRotationControls->Holding(touchData);
}

void TabSwipeControls::OnReleased(TouchData& touchData) {
    if (_previewRotationControls) _previewRotationControls->OnReleased(touchData);
}

void TabSwipeControls::OnSwiped(TouchData& touchData, Direction4 direction) {
    // `RotatingTouch` keeps its value after the release, until the next press, so it still
    // describes the touch that made this swipe.
    const bool turningPreview = _previewRotationControls && _previewRotationControls->RotatingTouch();
    if (!_tabs || !_swipeEnabled || turningPreview) return;
    if (direction == Direction4::Right) _tabs->SelectNextTab();
    if (direction == Direction4::Left) _tabs->SelectPreviousTab();
}

void InventoryScreenControls::Setup(Ref<ControlsManager> manager) {
    TabSwipeControls::Setup(manager);
    BindScreen(GameUI::I->GetInventoryScreen<GameScreen>());
}

void PauseScreenControls::Setup(Ref<ControlsManager> manager) {
    TabSwipeControls::Setup(manager);
    BindScreen(GameUI::I->GetPauseScreen<GameScreen>());
}
