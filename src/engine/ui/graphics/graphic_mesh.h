#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"

class Texture;

struct GraphicVertex {
    Vector2 position;
    Vector2 uv;  ///< (0, 0) is the texture's top left corner.
};

/// The points p for which Dot(normal, p) + offset is not negative.
struct HalfPlane {
    Vector2 normal;
    float offset = 0;
};

/// A convex polygon of one texture and colour.
struct GraphicPatch {
    /// The uv rectangle's lowest corner lands on the place's top left one.
    static GraphicPatch Quad(Texture* texture, const Rect& place, const Rect& uv = {0, 0, 1, 1});

    /// Cuts away what lies outside; fewer than three corners are left when that is everything.
    void Clip(const HalfPlane& kept);

    Texture* texture = nullptr;  ///< None for plain colour.
    std::vector<GraphicVertex> corners;
    Color color;
    bool tinted = true;     ///< Whether the graphic's colour applies; its alpha always does.
    bool underlay = false;  ///< Fades ahead of the rest, so that it does not darken what lies over it.
    float edge = 0;         ///< Above 0, the texture is a distance field cut at this value.
};

/// What a graphic draws, in its own space, back to front.
using GraphicMesh = std::vector<GraphicPatch>;
