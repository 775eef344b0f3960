/*
 * Declares a panel that shows one zone's pickup counts, with its timings, its content settings and
 * the state of its transitions. Content fills the settings through Describe; the fields after them
 * hold what changes while the panel runs.
 */
#pragma once

#include "engine/animation/tween.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "foundation/processes/process_handle.h"
#include "foundation/utilities/curves.h"

class CanvasGroup;
class Pickup;
class RectTransform;
class Text;
namespace Data::Trackers {
class PlanetPickupTrackerData;
}

namespace UI::Elements {

class PlanetPickupPanel;

/// The zone's name and its pickup panel on the main menu. It stays shown, or slides in for a while after each pickup.
class ZonePanel : public Component {
public:
    static constexpr float VisibleWaitTime = 10;       ///< Seconds of game time.
    static constexpr float VisibilityDuration = 0.2f;  ///< Unscaled seconds.
    static constexpr float MoveDuration = 0.3f;        ///< Seconds of game time.

    void Initialize() {}
    void Setup();
    void DungeonPickupTrackerSetup(const Asset<Data::Trackers::PlanetPickupTrackerData>& pickupTrackerData);
    void Show(bool animate, bool force);
    void Hide(bool animate, bool force);
    void RebuildLayoutGroup();
    void UpdatePanel();
    void OnPickupExecuted(Ref<Pickup> pickup);
    bool Active() const { return _active; }

    void Describe(Fields& fields) override;

private:
    void Teardown() override;
    Routine ZoneTransition();
    Routine SlideAndFade(Vector2 to, float alpha, Curve curve);
    Routine Fade(float alpha, Curve curve);

    bool enableZoneNameText = true;
    // When true, a pickup refreshes the panel in place, without sliding, waiting or raising the
    // opened and closed events.
    bool alwaysShown = true;
    Ref<RectTransform> rectTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> zoneNameText;
    // Anchored position while shown; the panel slides here from panelMoveDownPosition and back.
    Vector2 panelMoveUpPosition;
    Vector2 panelMoveDownPosition;
    Ref<PlanetPickupPanel> pickupPanel;
    Curve showCurve = Curves::CreateLinearCurve();
    Curve hideCurve = Curves::CreateLinearCurve();
    Curve moveCurve = Curves::CreateLinearCurve();

    // True from the start of a fade-in and false from the start of a fade-out, before the alpha
    // has got there.
    bool _active = false;
    bool _listening = false;
    // Null until DungeonPickupTrackerSetup gets a valid tracker; UpdatePanel does nothing till
    // then.
    Asset<Data::Trackers::PlanetPickupTrackerData> _pickupTrackerData;
    // Kept apart from `_visibilityProcess`: ZoneTransition calls Hide, which kills that one and
    // would otherwise stop the routine it is called from.
    ProcessHandle _activateProcess{"ZonePanel/Activate"};
    ProcessHandle _visibilityProcess{"ZonePanel/Visibility"};
    Tween _slide;
};

}  // namespace UI::Elements
