#pragma once

#include <array>
#include <optional>

#include "engine/math/vector.h"

class DataNode;

/// What the keys `size`, `anchor`, `at`, `pivot` and `margin` come to.
struct RectPlacement {
    /// Errors are logged with their place.
    static RectPlacement Read(const DataNode& keys);

    /// Those of a node's keys that place it.
    static DataNode KeysOf(const DataNode& node);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    std::array<bool, 2> fitsContent{};  ///< By axis.
};

/// Reads "top-left" and its like, or `[x, y]`, as fractions of a rectangle; the centre for null.
Vector2 ReadAnchorPoint(const DataNode& value);
