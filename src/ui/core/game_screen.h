#pragma once

#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "ui/core/game_screen_type.h"

class Animator;
class AnimatorEventHandler;
class CanvasGroup;
class GameUI;
namespace UI::OrientationSwitch {
class CanvasScalerOrientationListener;
}

/// The base of every full screen. It is loaded from the address that is its type's name, initialised once while
/// inactive, and then opened and closed by `GameUI`. Overrides call the base.
class GameScreen : public Component {
public:
    NESTED_ENUM(ToggleSequenceType, None = 0, Open = 1, Close = 2);

    static constexpr float ToggleDuration = 0.1f;  ///< Unscaled seconds.
    static constexpr float UnloadCooldown = 20;    ///< Seconds of game time.

    virtual void Initialize(Ref<GameUI> gameUI);
    virtual void Open(bool animate);
    virtual void Close(bool animate);
    /// Every frame of play, on the current screen only.
    virtual void OnUpdate() {}

    GameScreenType Type() const { return type; }
    bool Opened() const { return _opened; }
    /// Whether it is fading or animating in or out.
    bool Toggling() const { return _toggling; }
    bool UnloadAfterTime() const { return unloadAfterTime; }
    bool PausePopUpSequence() const { return pausePopUpSequence; }
    /// Reference units that the header's resource counters stand further down over this screen, in the current
    /// orientation: clear of the texts that the screen keeps at its top right.
    float ResourceCountersDrop() const;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

protected:
    void OnDeactivated() override;

    Ref<GameUI> _gameUI;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Animator> animator;
    Ref<AnimatorEventHandler> animatorEventHandler;
    Ref<UI::OrientationSwitch::CanvasScalerOrientationListener> canvasScalerOrientationListener;

private:
    bool Animates(ToggleSequenceType step) const;
    void StartToggle(bool open);
    void StopToggle();
    void FinishToggle(bool open);
    Routine Unload();

    GameScreenType type = GameScreenType::MainMenu;
    ToggleSequenceType toggleSequence = static_cast<ToggleSequenceType>(3);  ///< Both flags.
    bool playCustomAnimations = false;  ///< Through `animator`, in place of the fade.
    bool unloadAfterTime = false;
    bool pauseGame = false;
    bool pausePopUpSequence = false;
    float resourceCountersDrop = 0;  ///< Reference units, upright only; sideways the counters have room.

    bool _opened = false;
    bool _toggling = false;
    ProcessHandle _toggleProcess{"GameScreen/Toggle"};
    ProcessHandle _unloadProcess{"GameScreen/Unload"};
};
