/*
 * Declares the HUD block that shows the avatar, prestige level and experience bar. Initialize
 * comes first, since it reads the save and subscribes to the prestige events; Show and Hide then
 * only change visibility and refresh the content. The private part holds the last values taken
 * from the save, which updates are compared with, and one process handle per kind of movement.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/ui/ui_component.h"
#include "foundation/processes/process_handle.h"
#include "foundation/utilities/range.h"

class CanvasGroup;
class CharacterAvatarIcon;
class Image;
class Text;

/// The HUD block of the player's avatar beside the prestige level, crown and the experience bar of the level.
class CharacterPanel : public UiComponent {
public:
    static constexpr float ToggleDuration = 0.1f;         ///< Seconds of unscaled time.
    static constexpr float ShowProgressDuration = 0.2f;   ///< Seconds of unscaled time.
    static constexpr float FillDuration = 0.5f;           ///< Seconds of unscaled time.
    // Counted from the start of the fill, and HideProgressDuration is added to it before the bar
    // begins to close.
    static constexpr float HideProgressDelay = 1.0f;      ///< Seconds of unscaled time.
    static constexpr float HideProgressDuration = 0.35f;  ///< Seconds of unscaled time.

    /// Once, by the root interface.
    void Initialize();
    // showPrestige governs the prestige part alone; the avatar is refreshed either way.
    void Show(bool animate, bool showPrestige);
    // Does nothing while the panel is not active, so a Hide before the first Show leaves the alpha
    // as it was laid out.
    void Hide(bool animate);
    /// The avatar button.
    void OpenPauseScreen();
    /// The prestige button.
    void OpenPrestigePassScreen();

    // Turns true or false when a fade starts, not when it ends.
    bool Active() const { return _active; }
    /// Where prestige particles fly to.
    Ref<RectTransform> FlyPivot() const { return _prestigeProgressRect; }

    void Describe(Fields& fields) override;

private:
    void OnDeactivated() override;

    // animate plays the bar's sequence; force goes on even when level and experience are
    // unchanged.
    void UpdatePrestige(bool animate, bool force);
    void UpdatePrestigePanel(bool showPrestige);
    void UpdateAvatarIcon();
    void TryPopCrown();
    void PlayLevelIconPop();
    void IncreasePrestige(int amount, Action<> onDone);
    void DecreasePrestige(int amount, Action<> onDone);
    void ShowProgressBar(Action<> onDone);
    void FillTransition(Action<> onDone);
    void HideProgressBar();
    void HandleTutorial();
    void OnPrestigeChanged();
    void OnPrestigeApplied();
    void OnPrestigeSaved();
    void Subscribe(bool on);
    bool OnHomePlanet() const;
    void SetBarWidth(float width);
    void SetCrownX(float x);
    void SetFills(float value);

    Ref<CanvasGroup> _canvasGroup;
    Ref<SceneObject> _prestigePanel;
    Ref<RectTransform> _prestigeCrownIconRect;
    Ref<RectTransform> _prestigeProgressRect;
    Ref<Text> _levelText;
    // On a gain this fill shows the target at once, and _progressBarFillCurrent catches up with
    // it.
    Ref<Image> _progressBarFillNext;
    Ref<Image> _progressBarFillCurrent;
    Color _progressBarAddColor = Color::WHITE;
    Color _progressBarRemoveColor = Color::WHITE;
    float _progressBarWidth = 0;
    float _crownInitialPositionX = 0;
    float _crownProgressPositionX = 0;
    Curve _crownPulseCurve;
    Ref<SceneObject> _claimLabel;
    Ref<SceneObject> _exclamationMark;
    Ref<CharacterAvatarIcon> _characterAvatarIcon;

    // Share of the current level, from 0 to 1, and the target of the fill transition.
    float _prestigeProgress = 0;
    float _popCooldownEndTime = 0;  ///< Game time.
    // True from the start of the opening until the bar has closed to no width; not set on the home
    // planet.
    bool _progressBarShown = false;
    int _prestigeLevelCurrent = 0;
    // Held within _prestigeExperienceRange, so it can differ from the saved total until the level
    // catches up.
    int _prestigeExperienceCurrent = 0;
    // Total experience at which the current level starts and ends.
    RangeI _prestigeExperienceRange;
    bool _active = false;
    bool _subscribed = false;
    ProcessManagement::ProcessHandle _levelIconProcess{"CharacterPanel/Level Icon"};
    ProcessManagement::ProcessHandle _visibilityProcess{"CharacterPanel/Visibility"};
    ProcessManagement::ProcessHandle _progressBarShowProcess{"CharacterPanel/Progress Bar Show"};
    ProcessManagement::ProcessHandle _progressBarHideProcess{"CharacterPanel/Progress Bar Hide"};
    ProcessManagement::ProcessHandle _progressBarFillProcess{"CharacterPanel/Progress Bar Fill"};
};
