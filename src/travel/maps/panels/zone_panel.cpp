/*
 * Shows the zone's name and pickup counts, either permanently or as a panel that slides in after a
 * pickup and out again. Pickup events and a new tracker both lead to OnPickupExecuted, which
 * restarts ZoneTransition from its beginning. That routine moves and fades the panel, waits, and
 * refills it from the tracker data through UpdatePanel. `_active` decides which way a transition
 * starts.
 */
#include "travel/maps/panels/zone_panel.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "shell/events/event_manager.h"
#include "shell/levels/level_manager.h"
#include "shell/levels/level_planet_data.h"
#include "travel/maps/panels/planet_pickup_panel.h"
#include "travel/maps/trackers/pickup_tracking.h"
#include "world/level/level.h"

namespace UI::Elements {

REGISTER_COMPONENT(ZonePanel);

void ZonePanel::Describe(Fields& fields) {
    fields("enableZoneNameText", enableZoneNameText);
    fields("alwaysShown", alwaysShown);
    fields("rectTransform", rectTransform);
    fields("canvasGroup", canvasGroup);
    fields("zoneNameText", zoneNameText);
    fields("panelMoveUpPosition", panelMoveUpPosition);
    fields("panelMoveDownPosition", panelMoveDownPosition);
    fields("pickupPanel", pickupPanel);
    fields.Optional("showCurve", showCurve);
    fields.Optional("hideCurve", hideCurve);
    fields.Optional("moveCurve", moveCurve);
    fields.Inspect("Active", _active);
}

void ZonePanel::Setup() {
    const Ref<Level> level = LevelManager::CurrentLevel;
    const auto planet = level ? level->GetLevelPlanetData() : nullptr;
    // Without tracker data there is nothing to count: the object goes off and no event is
    // subscribed.
    if (!planet || !planet->dungeonPickupTrackerData) return GetObject()->SetActive(false);
    zoneNameText->SetActive(enableZoneNameText);
    // Setup may run again; the flag keeps one pickup from being handled twice.
    if (!_listening) EventManager::Events.OnPickUpExecuted.Add(this, &ZonePanel::OnPickupExecuted);
    _listening = true;
    if (!alwaysShown) Hide(false, true);
}

void ZonePanel::Teardown() {
    _activateProcess.Kill();
    _visibilityProcess.Kill();
    _slide.Kill();
    EventManager::Events.OnPickUpExecuted.Remove(this, &ZonePanel::OnPickupExecuted);
    Component::Teardown();
}

void ZonePanel::DungeonPickupTrackerSetup(const Asset<Data::Trackers::PlanetPickupTrackerData>& pickupTrackerData) {
    if (!pickupTrackerData) return;
    _pickupTrackerData = pickupTrackerData;
    OnPickupExecuted(nullptr);
}

// The argument is not read, so DungeonPickupTrackerSetup can pass null. `_slide` is killed
// separately from the routine, so that an old move cannot pull against the new one.
void ZonePanel::OnPickupExecuted(Ref<Pickup> pickup) {
    _activateProcess.Kill();
    _slide.Kill();
    _activateProcess.Run(ZoneTransition());
}

Routine ZonePanel::ZoneTransition() {
    if (alwaysShown) {
        UpdatePanel();
        co_return;
    }
    // A panel that is up fades out where it stands and then fades in again, with no second opened
    // event; a hidden one is put at its start position first.
    if (_active) {
        co_yield Fade(0, hideCurve);
    } else {
        Hide(false, true);
        rectTransform->SetAnchoredPosition(panelMoveDownPosition);
        EventManager::UI.OnZonePanelOpened.Raise();
    }
    co_yield SlideAndFade(panelMoveUpPosition, 1, showCurve);
    co_yield Wait::Seconds(VisibleWaitTime);
    co_yield SlideAndFade(panelMoveDownPosition, 0, hideCurve);
    EventManager::UI.OnZonePanelClosed.Raise();
    UpdatePanel();
}

// Ends when both tweens have: at normal speed after 0.3 s, as the fade takes 0.2 s. The move runs
// in game time and the fade in unscaled time, so a pause holds the move but not the fade.
Routine ZonePanel::SlideAndFade(Vector2 to, float alpha, Curve curve) {
    _active = alpha > 0;
    _slide = Tween::AnchoredMove(rectTransform, to, MoveDuration).SetEase(moveCurve);
    const Tween fade = Tween::Fade(canvasGroup, alpha, VisibilityDuration).SetEase(curve).SetUnscaled();
    co_yield Wait::While([this, fade] { return _slide.Active() || fade.Active(); });
}

Routine ZonePanel::Fade(float alpha, Curve curve) {
    _active = alpha > 0;
    const Tween fade = Tween::Fade(canvasGroup, alpha, VisibilityDuration).SetEase(curve).SetUnscaled();
    co_yield Wait::While([fade] { return fade.Active(); });
}

void ZonePanel::Show(bool animate, bool force) {
    if (_active && !force) return;
    _active = true;
    if (animate) return _visibilityProcess.Run(Fade(1, showCurve));
    _visibilityProcess.Kill();
    canvasGroup->SetAlpha(1);
    pickupPanel->RebuildLayoutGroup();
}

void ZonePanel::Hide(bool animate, bool force) {
    if (!_active && !force) return;
    _active = false;
    if (animate) return _visibilityProcess.Run(Fade(0, hideCurve));
    _visibilityProcess.Kill();
    // Alpha alone hides the panel; its object stays active.
    canvasGroup->SetAlpha(0);
    pickupPanel->RebuildLayoutGroup();
}

void ZonePanel::RebuildLayoutGroup() {
    pickupPanel->RebuildLayoutGroup();
}

void ZonePanel::UpdatePanel() {
    if (!_pickupTrackerData) return;
    zoneNameText->SetText(_pickupTrackerData->NameKey());
    pickupPanel->UpdatePickupSlots(_pickupTrackerData->CreatePickupTrackStatusCollection());
    // UpdatePickupSlots returns before its own rebuild when there are no pickups, so it is done
    // here as well.
    pickupPanel->RebuildLayoutGroup();
}

}  // namespace UI::Elements
