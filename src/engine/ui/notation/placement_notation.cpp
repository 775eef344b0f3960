/*
 * Turns the placement keys of an interface node into anchors, a pivot, a position and a size
 * delta. `Read` takes `at` first, then the anchors and pivot, then each axis in turn. That order
 * matters: the axis step adds margins to the position already read and chooses its case by the
 * anchors. A malformed preset or size is reported with its location, and reading carries on.
 */
#include "engine/ui/notation/placement_notation.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/data/fields.h"
#include "engine/ui/layout/layout_group.h"

namespace {

// The order is a grid of three columns, bottom row first, because `ReadAnchorPoint` computes the
// fractions from the index: "top-left" is at 6, so column 0 and row 2, which halve to (0, 1).
constexpr std::array<std::string_view, 9> PRESETS{"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                                  "right",       "top-left", "top",          "top-right"};

/// Without a size a node fills its parent, unless it is put somewhere: then it is as large as its text or group.
DataNode SizeAlong(int axis, const DataNode& keys, const RectPlacement& placement) {
    const DataNode& size = keys["size"];
    if (size.IsList()) return size.Items().size() == 2 ? size[static_cast<size_t>(axis)] : size;
    if (!size.IsNull()) return size;
    // Anchors that lie apart on this axis mean fill even when `anchor` is given, so one node can
    // stretch along x and fit its content along y.
    if (placement.anchorMin[axis] != placement.anchorMax[axis] || !keys.Has("anchor")) return "fill";
    if (keys.Has("image") && !keys.Has("row") && !keys.Has("column") && !keys.Has("grid")) {
        Content::ReportError(keys["anchor"].location, "an anchored image needs a size");
    }
    return "auto";
}

void ReadAnchors(const DataNode& keys, RectPlacement& placement) {
    const DataNode& anchor = keys["anchor"];
    if (anchor.Items().size() == 4) {
        const auto corners = ReadContent<Vector4>(anchor);
        placement.anchorMin = {corners.x, corners.y};
        placement.anchorMax = {corners.z, corners.w};
    } else {
        placement.anchorMin = placement.anchorMax = ReadAnchorPoint(anchor);
    }
    // A named anchor doubles as the pivot, so "top-left" lays the node's own top left corner on
    // that point. A list does not: without a `pivot` key it gets the centre.
    placement.pivot = ReadAnchorPoint(keys.Has("pivot") || anchor.IsList() ? keys["pivot"] : anchor);
}

void ReadAxis(int axis, const DataNode& keys, RectPlacement& placement) {
    const auto margins = ReadContent<Margins>(keys["margin"]);
    const float low = axis == 0 ? margins.left : margins.bottom;
    const float high = axis == 0 ? margins.right : margins.top;
    const DataNode size = SizeAlong(axis, keys, placement);
    float& anchorMin = placement.anchorMin[axis];
    float& anchorMax = placement.anchorMax[axis];
    if (size.Text() == "fill") {
        if (anchorMin == anchorMax) std::tie(anchorMin, anchorMax) = std::pair(0.0f, 1.0f);
        placement.sizeDelta[axis] = -low - high;
        // With margins 10 and 30 and a pivot of 0.5, the size delta is -40 and the position moves
        // by -10, which leaves the low edge 10 inside and the high edge 30 inside.
        placement.anchoredPosition[axis] += low - (low + high) * placement.pivot[axis];
        return;
    }
    if (!size.IsNumber() && size.Text() != "auto") {
        Content::ReportError(keys["size"].location, "a size is a number, fill or auto, or two of them");
    }
    placement.fitsContent[axis] = size.Text() == "auto";
    placement.sizeDelta[axis] = size.Float();
    // A fixed or fitted size heeds only the margin at the parent's edge that it is anchored to; a
    // centred node ignores both.
    if (anchorMax == 0) placement.anchoredPosition[axis] += low;
    if (anchorMin == 1) placement.anchoredPosition[axis] -= high;
}

}  // namespace

RectPlacement RectPlacement::Read(const DataNode& keys) {
    RectPlacement placement;
    placement.anchoredPosition = ReadContent<Vector2>(keys["at"]);
    ReadAnchors(keys, placement);
    for (int axis : {0, 1}) ReadAxis(axis, keys, placement);
    return placement;
}

Vector2 ReadAnchorPoint(const DataNode& value) {
    const Vector2 centre(0.5f);
    if (!value.IsString()) return ReadContent(value, centre);
    const auto preset = std::ranges::find(PRESETS, value.Text());
    if (preset == PRESETS.end()) {
        Content::ReportError(value.location, "\"" + value.Text() + "\" is not center, top, left, top-left or the like");
        return centre;
    }
    const auto cell = preset - PRESETS.begin();
    return Vector2(cell % 3, cell / 3) / 2;
}

DataNode RectPlacement::KeysOf(const DataNode& node) {
    DataNode keys = DataNode::Map();
    for (const char* key : {"size", "anchor", "at", "pivot", "margin"}) {
        if (!node[key].IsNull()) keys.Set(key, node[key]);
    }
    return keys;
}
