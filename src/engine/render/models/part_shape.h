#pragma once

#include <optional>
#include <string_view>

#include "engine/render/models/shapes.h"

class DataNode;

/// The primitive that a part of a model describes, tapered and roughened but not yet placed. `seed` is used when the
/// part gives none. Faults are logged with their place.
std::optional<Shape> ReadPartShape(const DataNode& part, int seed);
/// Whether a key of a part belongs to its shape.
bool IsShapeKey(std::string_view key);
