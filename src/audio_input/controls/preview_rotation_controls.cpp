/*
 * Turns a drag that begins on the preview into a spin. The press, and later each hold in which the
 * finger has not moved, notes a place and time of rest, and the release measures the flick from
 * there. The press must come first, because it decides whether the release counts.
 */
#include "audio_input/controls/preview_rotation_controls.h"

#include "engine/core/time.h"
#include "ui/previews/preview_object.h"

namespace {

constexpr float FLICK_DISTANCE = 0.1f;
constexpr float FLICK_SECONDS = 1.25f;
constexpr float FLICK_TORQUE = 500;

}  // namespace

void PreviewRotationControls::OnPressed(const TouchData& touchData) {
    _rotatingTouch = _previewRotator->IsRotatingTouch();
    if (!_rotatingTouch) return;
    NoteRest(touchData);
    _previewRotator->SetRotating(true);
}

void PreviewRotationControls::Holding(const TouchData& touchData) {
    if (touchData.ScreenPosition == _lastSavedPosition) NoteRest(touchData);
    _lastSavedPosition = touchData.ScreenPosition;
}

void PreviewRotationControls::OnReleased(const TouchData& touchData) {
    if (!_rotatingTouch) return;
    if (const std::optional<Vector3> torque = FlickTorque(touchData)) {
        _previewRotator->AddPreviewTorque(*torque);
    } else {
        _previewRotator->ResetPreviewTorque();
    }
    _previewRotator->SetRotating(false);
}

std::optional<Vector3> PreviewRotationControls::FlickTorque(const TouchData& touchData) const {
    // Points from the finger back to its rest: a flick of 0.2 to the right gives `pull.x` -0.2 and
    // a torque of -100 about y. A vertical flick can pass the distance test too, but hardly turns
    // the preview.
    const Vector2 pull = _stationaryStartPosition - touchData.NormalizedPosition;
    if (Magnitude(pull) <= FLICK_DISTANCE || Time::Unscaled() - _stationaryStartTime >= FLICK_SECONDS)
        return std::nullopt;
    return Vector3{0, FLICK_TORQUE * pull.x, 0};
}

void PreviewRotationControls::NoteRest(const TouchData& touchData) {
    _stationaryStartPosition = touchData.NormalizedPosition;
    _stationaryStartTime = Time::Unscaled();
}
