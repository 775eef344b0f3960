#pragma once

#include "audio_input/controls/controls_base.h"
#include "audio_input/controls/preview_rotation_controls.h"

class SceneEntity;

/// A row of tabs that can be stepped through.
class ITabNavigation {
public:
    virtual ~ITabNavigation() = default;

    virtual void SelectNextTab() = 0;
    virtual void SelectPreviousTab() = 0;
};

/// The input mode of a screen with tabs: a swipe to the right selects the next, one to the left the previous.
/// A screen's own mode binds that screen in `Setup`.
class TabSwipeControls : public ControlsBase {
public:
    /// For the drag events of the screen's tab strip, so that dragging it is not also a swipe.
    void OnNavigationDragBegin() { _swipeEnabled = false; }
    void OnNavigationDragEnd();

    void OnPressed(TouchData& touchData) override;
    void Holding(TouchData& touchData) override;
    void OnReleased(TouchData& touchData) override;
    void OnSwiped(TouchData& touchData, Direction4 direction) override;

protected:
    /// Takes the first `ITabNavigation` on or below the screen, and its `PreviewRotator` if it has one.
    void BindScreen(Ref<SceneEntity> screen);

private:
    Ref<ITabNavigation> _tabs;
    std::optional<PreviewRotationControls> _previewRotationControls;
    bool _swipeEnabled = true;
};

/// Swipes through the inventory's tabs and spins its character.
class InventoryScreenControls : public TabSwipeControls {
public:
    void Setup(Ref<ControlsManager> manager) override;
};

/// Swipes through the pause screen's categories.
class PauseScreenControls : public TabSwipeControls {
public:
    void Setup(Ref<ControlsManager> manager) override;
};
