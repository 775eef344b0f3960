#pragma once

#include <optional>
#include <string_view>

#include "engine/render/models/shapes.h"

class DataNode;

/// How finely a shape is made: as written, or lighter for where it is small on the screen or only its outline counts.
struct ShapeDetail {
    float sides = 1;  ///< The share of a round shape's sides that is kept, but no fewer than a square's.
    bool bevels = true;
    bool roughRocks = false;  ///< A rock one division rougher, which stays within the fine one.
    /// A round shape of fewer sides is widened to the area across of the shape as written, so that it strays outwards
    /// as well as inwards and does not look smaller.
    bool keepsArea = false;

    bool operator==(const ShapeDetail&) const = default;

    static const ShapeDetail FULL;
    static const ShapeDetail COARSE;  ///< A rougher rock.
    /// Rougher rocks, two thirds of the sides and no bevels, which stand out of the fine shape in places.
    static const ShapeDetail OUTLINE;
};

/// What decides how many faces a shape of a part has. Two details that make the same shape of a part make equal ones.
struct ShapeMaking {
    int sides = 0;
    bool bevelled = false;
    int rockDivisions = 0;

    bool operator==(const ShapeMaking&) const = default;
};

ShapeMaking MakingOf(const DataNode& part, ShapeDetail detail);
/// The primitive that a part of a model describes, tapered and roughened but not yet placed. `seed` is used when the
/// part gives none. Faults are logged with their place.
std::optional<Shape> ReadPartShape(const DataNode& part, int seed, ShapeDetail detail = ShapeDetail::FULL);
/// Whether a key of a part belongs to its shape.
bool IsShapeKey(std::string_view key);
