#pragma once

#include "engine/ui/events/pointer_event.h"

// What sliders and scrollbars share: a part that moves within its parent, the track.

/// How far along the part's track the finger is; 0 to 1 while it is over it.
std::optional<float> FractionOfTrack(const RectTransform& part, int axis, const PointerEvent& event);
/// Anchors the part between two fractions of its track.
void SpanTrack(RectTransform& part, int axis, float from, float to);
