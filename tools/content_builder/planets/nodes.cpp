/*
 * Builds the small data nodes from which documents are put together, rounding positions but
 * leaving rotations in full precision.
 */
#include "content_builder/planets/nodes.h"

#include <cmath>

namespace Planets {

DataNode Map(std::initializer_list<DataNode::Entry> entries) {
    return DataNode::Map(entries);
}

DataNode List(std::initializer_list<DataNode> items) {
    return DataNode::List(items);
}

DataNode Number(float value) {
    // Computed in double, as 1e4 is one: 0.123456 becomes 1235 / 1e4, which is 0.1235.
    return std::round(value * 1e4) / 1e4;
}

DataNode Numbers(Vector2 value) {
    return List({Number(value.x), Number(value.y)});
}

DataNode Numbers(Vector3 value) {
    return List({Number(value.x), Number(value.y), Number(value.z)});
}

DataNode Posed(DataNode node, const Pose& pose) {
    const Quaternion& turn = pose.rotation;
    node.Set("position", Numbers(pose.position));
    node.Set("rotation", List({turn.x, turn.y, turn.z, turn.w}));
    return node;
}

}  // namespace Planets
