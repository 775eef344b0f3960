#pragma once

#include <optional>
#include <string_view>

#include "engine/render/models/shapes.h"

class DataNode;

/// How finely a shape is made: as written, or for where only its outline counts.
enum class ShapeDetail {
    Full,
    Coarse,   ///< A rougher rock, which stays within the fine one.
    Outline,  ///< Coarse, with fewer sides and without bevels, which stand out of the fine shape in places.
};

/// The primitive that a part of a model describes, tapered and roughened but not yet placed. `seed` is used when the
/// part gives none. Faults are logged with their place.
std::optional<Shape> ReadPartShape(const DataNode& part, int seed, ShapeDetail detail = ShapeDetail::Full);
/// Whether a key of a part belongs to its shape.
bool IsShapeKey(std::string_view key);
