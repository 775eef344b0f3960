/*
 * Connects the level map screen with the panel that chooses a fast travel waypoint on it. The
 * panel is given the screen through Initialize and the map through Setup, and keeps both next to
 * the current selection. The screen holds the panels and two canvas groups, and its shorthand
 * methods end in ToggleTutorialPanel or SetScreenVisibility, which take a target state and an
 * animate flag.
 */
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "ui/core/game_screen.h"

class CanvasGroup;
class CustomButton;
class Image;
class Sprite;
class Text;
namespace UI::Elements {
class PlanetPickupPanel;
}
namespace World::LevelMap {
class LevelMap;
class MapWaypoint;
}  // namespace World::LevelMap

namespace UI::Screens::LevelMapScreen {

// Declared ahead because the two classes refer to each other: the waypoint panel stores the
// screen, and the screen stores the panel.
class LevelMapScreen;
class LevelProgressPanel;

/// Picks a travel waypoint of the level map and fast travels the player there.
class LevelMapWaypointPanel : public Component {
public:
    void Initialize(Ref<LevelMapScreen> screen) { _screen = screen; }
    // The leading :: starts the lookup at the global namespace, so a World nested inside UI could
    // not be picked by mistake.
    void Setup(Ref<::World::LevelMap::LevelMap> map);
    void SelectWaypoint(Ref<::World::LevelMap::MapWaypoint> marker, bool targetCamera);
    void SelectWaypoint(int index, bool targetCamera);
    void SelectNextWaypoint();
    void SelectPreviousWaypoint();
    void FocusCameraOnSelectedWaypoint();
    void Travel();
    int SelectedWaypointIndex() const { return selectedWaypointIndex; }

    void Describe(Fields& fields) override;

private:
    void Highlight(bool enable) const;

    // Starts at -1, which is no valid index. SelectedWaypointIndex hands it out unchanged, so a
    // caller has to rule it out before indexing with it.
    int selectedWaypointIndex = -1;
    Ref<::World::LevelMap::MapWaypoint> selectedWaypoint;
    Ref<SceneObject> travelContent;
    Ref<SceneObject> noTravelContent;
    std::vector<Ref<Text>> selectedWaypointBiomeTexts;
    Ref<Text> travelLabel;
    Ref<CustomButton> travelButton;
    Ref<Image> travelButtonGraphics;
    Asset<Sprite> enabledTravelSprite;
    Asset<Sprite> disabledTravelSprite;

    Ref<::World::LevelMap::LevelMap> _map;
    Ref<LevelMapScreen> _screen;
    bool _fastTravelEnabled = false;
    Ref<::World::LevelMap::MapWaypoint> _baseWaypoint;
};

/// The full screen of the level map: the globe to turn and zoom, the planet's progress, the legend and fast travel.
/// The game is paused behind it.
class LevelMapScreen : public GameScreen {
public:
    static constexpr float TutorialVisibilityDuration = 0.2f;  ///< Unscaled seconds.
    static constexpr float ScreenVisibilityDuration = 0.1f;    ///< Unscaled seconds.
    static constexpr float ScreenSemiTransparentAlpha = 0.2f;

    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void Exit();
    void OpenLegendButton();
    void ToggleTutorialPanel(bool toggle, bool animate);
    void SetScreenVisibility(float alpha, bool animate);
    void SetScreenFullVisibility() { SetScreenVisibility(1, true); }
    // Dims the screen to an alpha of 0.2 and does not hide it; SetScreenFullVisibility is the way
    // back to 1.
    void SetScreenSemiTransparentVisibility() { SetScreenVisibility(ScreenSemiTransparentAlpha, true); }
    void OnTutorialCompleted() { ToggleTutorialPanel(false, true); }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void Listen(bool listen);
    Routine UpdateFogLater();

    Ref<LevelMapWaypointPanel> waypointPanel;
    Ref<LevelProgressPanel> progressPanel;
    Ref<UI::Elements::PlanetPickupPanel> pickupPanel;
    Ref<CanvasGroup> tutorialPanelCanvasGroup;
    Ref<CanvasGroup> screenCanvasGroup;

    Ref<::World::LevelMap::LevelMap> _map;
    // Kept apart from _screenFade, so either fade can be replaced without touching the other.
    Tween _tutorialFade;
    Tween _screenFade;
};

}  // namespace UI::Screens::LevelMapScreen
