#pragma once

#include <vector>

#include "engine/ui/graphics/graphic_mesh.h"

class Canvas;
class Graphic;
class RectTransform;

/// A graphic that shows, with all that it inherits from the nodes above it. Good until the tree changes.
struct ShownGraphic {
    /// The edges of its clips, in its own space.
    std::vector<HalfPlane> ClipEdges() const;

    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    float alpha = 1;  ///< Of its groups.
    float blur = 0;   ///< Of the nearest enabled `MotionBlur` at or above it.
    bool hittable = false;
    std::vector<const RectTransform*> clips;
};

enum class WalkPurpose { Drawing, Touching };

/// The active, enabled graphics of a root canvas, back to front. Only `Touching` works out what is hittable.
std::vector<ShownGraphic> CollectGraphics(const Canvas& root, WalkPurpose purpose);
