/*
 * Converts between places on a parent rectangle and fractions of its length along one axis, 0 for
 * x and 1 for y.
 */
#include "engine/ui/widgets/track.h"

#include "engine/ui/rect_transform.h"

std::optional<float> FractionOfTrack(const RectTransform& part, int axis, const PointerEvent& event) {
    const Ref<RectTransform> track = RectOf(part.Parent());
    const auto point = track ? event.LocalPoint(*track) : std::nullopt;
    // A track without length would divide by zero.
    if (!point || track->Size()[axis] <= 0) return std::nullopt;
    return (*point - track->GetRect().Min())[axis] / track->Size()[axis];
}

void SpanTrack(RectTransform& part, int axis, float from, float to) {
    Vector2 low = part.AnchorMin();
    Vector2 high = part.AnchorMax();
    // The other axis keeps its anchors.
    low[axis] = from;
    high[axis] = to;
    part.SetAnchorMin(low);
    part.SetAnchorMax(high);
}
