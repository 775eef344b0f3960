/*
 * Turns a line of points into a flat ribbon of triangles, rebuilt for each camera that draws it.
 * Every point becomes two vertices, set apart across both the line and the camera's forward
 * direction, and neighbouring pairs are joined by two triangles.
 */
#include "engine/render/line_renderer.h"

#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("width", width);
    fields("widthAlong", widthAlong);
    fields("colorAlong", colorAlong);
    fields("additive", additive);
}

Bounds LineRenderer::GetBounds() {
    // Without points the bounds shrink to the object's position, not to the world's origin.
    Bounds bounds(_points.empty() ? GetTransform()->Position() : _points.front(), Vec3::ZERO);
    for (Vector3 point : _points) bounds.Encapsulate(point);
    bounds.Expand(width);
    return bounds;
}

void LineRenderer::Draw(const Camera& camera, OverlayList& list) {
    // Two points are the least that make a ribbon, and they keep `last` above 0 for the division
    // below.
    if (_points.size() < 2 || !camera.Sees(GetObject()->Layer())) return;

    Vector3 sight = camera.GetTransform()->Forward();
    int last = static_cast<int>(_points.size()) - 1;
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int i = 0; i <= last; ++i) {
        float along = static_cast<float>(i) / last;
        // The heading runs from the previous point to the next, which mitres the corners; an end
        // point stands in for its missing neighbour.
        Vector3 heading = _points[Math::Min(i + 1, last)] - _points[Math::Max(i - 1, 0)];
        Vector3 aside = Normalized(Cross(heading, sight)) * (width * widthAlong.Evaluate(along) / 2);
        Color shown = color * colorAlong.Evaluate(along);
        vertices.insert(vertices.end(), {{_points[i] - aside, {}, shown}, {_points[i] + aside, {}, shown}});
        // The last pair starts no new quad: three points give six vertices and twelve indices.
        if (std::uint32_t left = 2 * i; i < last) {
            indices.insert(indices.end(), {left, left + 1, left + 2, left + 1, left + 3, left + 2});
        }
    }
    list.Add({.depthTest = true,
              .sortingOrder = sortingOrder,
              .distance = camera.SortingDistance(_points.front()),
              .additive = additive,
              .fogged = true},
             vertices, indices);
}
