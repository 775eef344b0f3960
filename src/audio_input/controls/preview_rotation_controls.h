#pragma once

#include <optional>

#include "audio_input/controls/touch_data.h"
#include "engine/core/ref.h"

class PreviewRotator;

/// The part of a screen's input mode that lets a flick spin the screen's 3D preview.
class PreviewRotationControls {
public:
    explicit PreviewRotationControls(Ref<PreviewRotator> previewRotator) : _previewRotator(previewRotator) {}

    void OnPressed(const TouchData& touchData);
    void Holding(const TouchData& touchData);
    void OnReleased(const TouchData& touchData);

    /// The last press began on the preview.
    bool RotatingTouch() const { return _rotatingTouch; }
    /// The spin that a release now would give; none unless the finger has moved far and fast since it last rested.
    std::optional<Vector3> FlickTorque(const TouchData& touchData) const;

private:
    void NoteRest(const TouchData& touchData);

    Ref<PreviewRotator> _previewRotator;
    Vector2 _stationaryStartPosition;  ///< Normalised.
    float _stationaryStartTime = 0;    ///< Unscaled.
    Vector2 _lastSavedPosition;        ///< Pixels.
    bool _rotatingTouch = false;
};
