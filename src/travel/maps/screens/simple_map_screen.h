#pragma once

#include <vector>

#include "audio_input/controls/controls_types.h"
#include "ui/core/game_screen.h"

class CanvasGroup;
class Image;
class RectTransform;
class ResourcePanel;
class SimpleMapTutorial;
class Slider;
class TicketPanel;
namespace UI::Elements {
class PlanetPickupPanel;
}
namespace UI::Screens::LevelMapScreen {
class LevelProgressPanel;
}
namespace UI::SimpleMap {
class SimpleMap;
class SimpleMapTile;
}  // namespace UI::SimpleMap

namespace UI::Screens::SimpleMapScreen {

/// The full screen of the simple map: zoom, find-position and legend buttons, the planet's progress and pickups, the
/// map tutorial, and the reward flight of a claimed secret. The game is paused behind it.
class SimpleMapScreen : public GameScreen {
public:
    static constexpr float ButtonZoomValue = 0.1f;

    void Initialize(Ref<GameUI> gameUI) override;
    void Open(bool animate) override;
    void Exit();
    void OnClickFindPosition();
    void OpenLegendButton();
    void ZoomIn();
    void ZoomOut();
    void ZoomSlider(float value);
    /// From a pinch: the orthographic size that it asks for.
    void ChangeSliderValue(float size);
    void OnSecretClaim(Ref<UI::SimpleMap::SimpleMapTile> tile);
    void ResourcesClaimed();

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    void ListenToSlider(bool listen);
    void BindZoomAction(bool bind);
    void FadeLegendIcons(float alpha);

    Ref<UI::Screens::LevelMapScreen::LevelProgressPanel> progressPanel;
    Ref<UI::Elements::PlanetPickupPanel> pickupPanel;
    Ref<CanvasGroup> screenCanvasGroup;
    Ref<Slider> zoomSlider;
    Ref<SimpleMapTutorial> tutorial;
    /// What lies over the map at the top: the map's tooltips open clear of them.
    std::vector<Ref<RectTransform>> covers;
    std::vector<Ref<Image>> legendIcons;
    float legendFadeDuration = 0.25f;  ///< Unscaled seconds.

    Ref<ResourcePanel> _resourcePanel;
    Ref<TicketPanel> _ticketPanel;
    ControlsType _previousControlsType = ControlsType::Touch;
    Ref<UI::SimpleMap::SimpleMap> _map;
};

}  // namespace UI::Screens::SimpleMapScreen
