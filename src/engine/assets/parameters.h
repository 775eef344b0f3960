#pragma once

#include "engine/data/data_node.h"

/// Replaces `$name` and `$(name)` throughout a node by the values of a map of parameters.
void SubstituteParameters(DataNode& node, const DataNode& parameters);
