/*
 * Makes textured quads and cuts convex polygons along a line.
 */
#include "engine/ui/graphics/graphic_mesh.h"

#include <algorithm>

GraphicPatch GraphicPatch::Quad(Texture* texture, const Rect& place, const Rect& uv) {
    GraphicPatch patch;
    patch.texture = texture;
    // Starts at the bottom left and goes by the top left. The uv's y is flipped, as it counts down
    // from the texture's top.
    patch.corners = {{{place.x, place.y}, {uv.x, uv.YMax()}},
                     {{place.x, place.YMax()}, {uv.x, uv.y}},
                     {{place.XMax(), place.YMax()}, {uv.XMax(), uv.y}},
                     {{place.XMax(), place.y}, {uv.XMax(), uv.YMax()}}};
    return patch;
}

void GraphicPatch::Clip(const HalfPlane& kept) {
    const auto depth = [&](const GraphicVertex& corner) { return Dot(kept.normal, corner.position) + kept.offset; };
    if (std::ranges::all_of(corners, [&](const GraphicVertex& corner) { return depth(corner) >= 0; })) return;

    std::vector<GraphicVertex> inside;
    for (size_t at = 0; at < corners.size(); ++at) {
        const GraphicVertex& from = corners[at];
        const GraphicVertex& to = corners[(at + 1) % corners.size()];
        if (depth(from) > 0) inside.push_back(from);
        // Exactly one end is inside, so the division below is never by zero. Keeping x up to 4 on
        // an edge from 0 to 10 gives depths 4 and -6, so the cut falls at 0.4, for position and uv
        // alike.
        if ((depth(from) > 0) != (depth(to) > 0)) {
            const float crossing = depth(from) / (depth(from) - depth(to));
            inside.push_back({Lerp(from.position, to.position, crossing), Lerp(from.uv, to.uv, crossing)});
        }
    }
    corners = std::move(inside);
}
