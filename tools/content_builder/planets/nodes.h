#pragma once

#include "content_builder/planets/grid.h"
#include "engine/data/data_node.h"

/// Shorthands for writing content from code.
namespace Planets {

DataNode Map(std::initializer_list<DataNode::Entry> entries);
DataNode List(std::initializer_list<DataNode> items);
/// To a tenth of a millimetre, which keeps the files small.
DataNode Number(float value);
DataNode Numbers(Vector2 value);
DataNode Numbers(Vector3 value);
/// Gives a node its `position` and `rotation`.
DataNode Posed(DataNode node, const Pose& pose);

}  // namespace Planets
