// The node keys `only:` and `landscape:`.

#include "engine/data/fields.h"
#include "engine/scene/node_builder.h"
#include "engine/ui/notation/placement_notation.h"
#include "ui/orientation/rect_transform_data.h"

namespace {

DataNode PlacementData(const DataNode& keys, const DataNode& rotation) {
    const RectPlacement placement = RectPlacement::Read(keys);
    // The values go in by position and must follow the field order of RectTransformData; two
    // swapped vectors would still compile and misplace the rectangle.
    return WriteData(RectTransformData{placement.anchoredPosition, placement.anchorMin, placement.anchorMax,
                                       placement.pivot, placement.sizeDelta, ReadContent<Vector3>(rotation)});
}

void RewriteOnly(const DataNode& value, DataNode& node) {
    const std::string& name = value.Text();
    // Any other text passes through unchanged, so the enum's own spelling works as well.
    const DataNode activeAt = name == "portrait" ? "Portrait" : name == "landscape" ? "Landscape" : value;
    NodeShorthand::AddDefaults(node, "ActivityOrientationListener", DataNode::Map({{"activeAt", activeAt}}));
}

void RewriteLandscape(const DataNode& value, DataNode& node) {
    // Portrait comes from `upright` if given, else from the node's own placement keys. Landscape
    // starts as a copy with the given keys merged in, so it need only name what differs: with the
    // node anchored left, a landscape of just `at: [40, 0]` stays anchored left.
    const DataNode portrait = value.Has("upright") ? value["upright"] : RectPlacement::KeysOf(node);
    DataNode landscape = portrait;
    landscape.Merge(value);
    NodeShorthand::AddDefaults(
        node, "RectTransformOrientationListener",
        DataNode::Map({{"portraitData", PlacementData(portrait, node["rotation"])},
                       {"landscapeData",
                        PlacementData(landscape, value.Has("rotation") ? value["rotation"] : node["rotation"])}}));
}

const NodeShorthand ONLY("only", &RewriteOnly);
const NodeShorthand LANDSCAPE("landscape", &RewriteLandscape);

}  // namespace
