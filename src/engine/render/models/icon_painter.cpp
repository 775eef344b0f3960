/*
 * Paints a mesh into an icon on the processor. `Project` turns the model, fits it to the picture
 * and lights its vertices, `FillTriangle` paints the triangles against a shared depth list, and
 * `AddOutline` then rings whatever was painted. The outline tells painted pixels by their alpha,
 * so it must come after all triangles.
 */
#include "engine/render/models/icon_painter.h"

#include <algorithm>

namespace {

constexpr float OUTLINE_WIDTH = 0.028f;  // Of the icon's size.
constexpr Color OUTLINE_COLOR = Color::FromRgb(0x2b2442);

/// A vertex in the picture: x and y in pixels, z away from the eye.
struct PaintedVertex {
    Vector3 point;
    Color color;
};

/// Studio lighting, for a normal in view space: a warm key from the upper left and a cool fill and rim.
Color Shade(Color albedo, Vector3 normal, float glow) {
    constexpr Color KEY{0.52f, 0.46f, 0.36f};
    constexpr Color FILL_BELOW{0.52f, 0.5f, 0.66f};
    constexpr Color FILL_ABOVE{0.72f, 0.75f, 0.84f};
    float key = Math::Clamp01(Dot(normal, Normalized(Vector3(-0.5f, 0.7f, -0.55f))));
    // Strongest where the surface turns edge-on to the eye, and absent where the normal points
    // well to the left.
    float rim = std::pow(1 - std::abs(normal.z), 3.0f) * Math::Clamp01(normal.x + 0.3f) * 0.22f;
    float gleam = std::pow(key, 14.0f) * 0.1f;
    Color lit = albedo * (Lerp(FILL_BELOW, FILL_ABOVE, normal.y * 0.5f + 0.5f) + KEY * key);
    return Lerp(lit + Color::WHITE * (rim + gleam), albedo * 1.1f, glow).WithAlpha(1);
}

std::vector<PaintedVertex> Project(const MeshData& mesh, const IconPose& pose, float size) {
    Quaternion turn =
        Quat::Euler(0, 0, pose.view.z) * Quat::Euler(-pose.view.x, 0, 0) * Quat::Euler(0, 180 + pose.view.y, 0);
    MeshData turned;
    // `Append` turns the normals too and fills missing lists, so each can be indexed below. It
    // keeps the vertex order, which lets `PaintIcon` use the original triangles.
    turned.Append(mesh, Mat4::Rotate(turn));
    Bounds bounds = turned.CalculateBounds();
    float reach = Math::Max(Math::Max(bounds.extents.x, bounds.extents.y), 1e-4f);
    // At zoom 1 the longer half extent takes 0.452 of the size, leaving room for the outline: in a
    // picture of 128 pixels the model reaches 57.9 from the centre.
    float scale = size * (0.48f - OUTLINE_WIDTH) * pose.zoom / reach;
    Vector3 centre = bounds.center + Vec3::UP * bounds.Size().y * (pose.focus - 0.5f);

    std::vector<PaintedVertex> vertices;
    for (std::size_t i = 0; i < turned.positions.size(); ++i) {
        Vector3 point = (turned.positions[i] - centre) * scale;
        // Rows count downwards, so y is flipped.
        vertices.push_back({{size / 2 + point.x, size / 2 - point.y, point.z},
                            Shade(turned.colors[i].ToColor(), turned.normals[i], turned.glow[i])});
    }
    return vertices;
}

void FillTriangle(Bitmap& picture, std::vector<float>& depths, const PaintedVertex& a, const PaintedVertex& b,
                  const PaintedVertex& c) {
    auto side = [](Vector3 from, Vector3 to, float x, float y) {
        return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
    };
    float area = side(a.point, b.point, c.point.x, c.point.y);
    // Positive areas run clockwise in the picture and face the eye. The rest are back faces or
    // edge-on, whose zero area could not be divided by.
    if (area <= 0) return;

    Vector3 min = ComponentMax(ComponentMin(a.point, ComponentMin(b.point, c.point)), Vec3::ZERO);
    Vector3 max = ComponentMax(a.point, ComponentMax(b.point, c.point));
    for (int y = static_cast<int>(min.y); y <= max.y && y < picture.height; ++y) {
        for (int x = static_cast<int>(min.x); x <= max.x && x < picture.width; ++x) {
            // Weights are taken at the pixel's centre. For corners (0, 0), (10, 0), (0, 10) the
            // area is 100, and pixel (2, 3) gets 0.4, 0.25 and 0.35.
            float ofA = side(b.point, c.point, x + 0.5f, y + 0.5f) / area;
            float ofB = side(c.point, a.point, x + 0.5f, y + 0.5f) / area;
            float ofC = 1 - ofA - ofB;
            // The slight tolerance keeps rounding from opening gaps along edges that triangles
            // share.
            if (ofA < -1e-4f || ofB < -1e-4f || ofC < -1e-4f) continue;
            float depth = a.point.z * ofA + b.point.z * ofB + c.point.z * ofC;
            if (depth >= depths[y * picture.width + x]) continue;
            depths[y * picture.width + x] = depth;
            picture.At(x, y) = a.color * ofA + b.color * ofB + c.color * ofC;
        }
    }
}

/// Fills the empty pixels near painted ones, by distances swept through the picture and back.
void AddOutline(Bitmap& picture, float width) {
    std::vector<float> distances;
    distances.reserve(picture.pixels.size());
    for (Color32 pixel : picture.pixels) distances.push_back(pixel.a > 0 ? 0 : Math::INFINITE);

    int row = picture.width;
    int count = static_cast<int>(distances.size());
    const std::pair<int, float> steps[] = {{1, 1}, {row, 1}, {row - 1, 1.41f}, {row + 1, 1.41f}};
    for (int direction : {1, -1}) {
        // Each pass looks back at four neighbours it has already visited. Starting at `row + 1`
        // keeps the farthest offset inside the list: with 100 pixels in rows of 10, the pass back
        // starts at 88 and reads up to 99.
        for (int n = row + 1; n < count; ++n) {
            int i = direction > 0 ? n : count - 1 - n;
            for (auto [offset, length] : steps) {
                distances[i] = std::min(distances[i], distances[i - offset * direction] + length);
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        // Distance 0 is the model itself and stays as painted. The last pixel fades: at width
        // 3.584, alpha is 0.584 at distance 4, and distance 5 stays empty.
        if (distances[i] > 0 && distances[i] < width + 1)
            picture.pixels[i] = OUTLINE_COLOR.WithAlpha(width + 1 - distances[i]);
    }
}

}  // namespace

Bitmap PaintIcon(const MeshData& mesh, const IconPose& pose, int size) {
    // Painted at twice the size and halved last, so the outline's width is measured on the doubled
    // picture.
    Bitmap picture(size * 2, size * 2);
    std::vector<float> depths(picture.pixels.size(), Math::INFINITE);
    std::vector<PaintedVertex> vertices = Project(mesh, pose, picture.width);
    const std::vector<int>& corners = mesh.triangles;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        FillTriangle(picture, depths, vertices[corners[i]], vertices[corners[i + 1]], vertices[corners[i + 2]]);
    }
    AddOutline(picture, picture.width * OUTLINE_WIDTH);
    return picture.Halved();
}
