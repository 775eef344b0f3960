#pragma once

#include "engine/scene/component.h"
#include "ui/core/pop_up_type.h"

class Canvas;
class GameScreen;
class PopUpManager;
namespace UI::OrientationSwitch {
class CanvasScalerOrientationListener;
}

/// The base of every popup. It is loaded from the address that is its type's name, initialised once while inactive, and
/// reused for the rest of the level. While it is open the header is hidden. Overrides call the base.
class PopUp : public Component {
public:
    virtual void Initialize(Ref<PopUpManager> popUpManager);
    virtual void Open(bool onTop, int orderInLayer);
    virtual void Close();

    PopUpType Type() const { return type; }
    Ref<Canvas> GetCanvas() const { return canvas; }
    bool Opened() const { return _opened; }
    void SetOpened(bool opened) { _opened = opened; }
    /// Lets the queue go on although the popup stays open; the next `Open` clears it.
    bool Skip() const { return _skip; }
    void SetSkip(bool skip) { _skip = skip; }

    /// Offers `Close` to content.
    void Describe(Fields& fields) override;

protected:
    virtual void HandleHeaderOnOpen();

    /// Each puts one header panel back as it was when the popup opened.
    void ToggleResourcePanel();
    void ToggleTicketPanel();
    void ToggleCharacterPanel();

    /// For subclasses, which clear it around their own animations.
    bool ButtonsEnabled() const { return _buttonsEnabled; }
    void SetButtonsEnabled(bool enabled) { _buttonsEnabled = enabled; }

    Ref<PopUpManager> _popUpManager;
    Ref<UI::OrientationSwitch::CanvasScalerOrientationListener> canvasScalerOrientationListener;

private:
    void SaveHeaderState();
    void HandleHeaderOnClose();

    PopUpType type = PopUpType::None;
    Ref<Canvas> canvas;

    bool _opened = false;
    bool _skip = false;
    bool _buttonsEnabled = false;
    bool _previousResourcePanelState = false;
    int _previousResourcePanelMaxResourceCount = 0;
    bool _previousTicketPanelState = false;
    bool _previousCharacterPanelState = false;
    Ref<GameScreen> _screenAtOpen;  ///< The header state above belongs to it.
};
