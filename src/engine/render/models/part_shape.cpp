#include "engine/render/models/part_shape.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/content.h"
#include "engine/data/fields.h"

namespace {

/// A part with the value of its shape's key.
struct ShapeData {
    int Sides(int fallback) const {
        int sides = Math::Clamp(part["sides"].Int(fallback), 3, 128);
        // Two thirds of the sides, but no fewer than a square's, keep a round outline round in a shadow.
        return detail == ShapeDetail::Outline ? Math::Min(sides, Math::Max(4, (sides * 2 + 2) / 3)) : sides;
    }
    float Bevel() const { return detail == ShapeDetail::Outline ? 0 : part["bevel"].Float(); }
    float Radius() const { return value.IsList() ? value[0].Float() : ReadContent<float>(value); }

    float Height() const {
        if (part.Has("to")) return Distance(ReadContent<Vector3>(part["on"]), ReadContent<Vector3>(part["to"]));
        if (!value[1].IsNumber()) throw std::invalid_argument("the shape needs two numbers");
        return value[1].Float();
    }

    std::vector<Vector2> Points(std::size_t least) const {
        auto points = ReadContent<std::vector<Vector2>>(value);
        if (points.size() < least) throw std::invalid_argument("the shape has too few points");
        return points;
    }

    const DataNode& part;
    const DataNode& value;
    int seed;
    ShapeDetail detail;
};

Shape Rock(const ShapeData& data) {
    int detail = Math::Clamp(data.part["detail"].Int(), 0, 5);
    Shape shape = Shapes::Geosphere(0.5f, data.detail != ShapeDetail::Full ? Math::Max(detail - 1, 0) : detail);
    if (!data.part.Has("jitter")) shape.Jitter(0.06f / (1 + detail), data.seed);
    Vector3 size = ReadContent<Vector3>(data.value);
    // Tipped over, so that it rests on a face and no corner sticks up.
    for (Vector3& point : shape.points) point = Quat::Euler(32, data.seed * 47 % 360, 0) * point * size;
    return shape;
}

Shape Plate(const ShapeData& data) {
    Shape shape = Shapes::Prism(data.Points(3), data.part["depth"].Float(0.1f), data.Bevel(), true);
    for (Vector3& point : shape.points) point = {point.x, point.z, -point.y};
    return shape;
}

Shape Polyhedron(const ShapeData& data) {
    Shape shape{ReadContent<std::vector<Vector3>>(data.value),
                ReadContent<std::vector<std::vector<int>>>(data.part["faces"])};
    auto unknown = [&](int point) { return point < 0 || point >= shape.points.size(); };
    if (shape.faces.empty()) throw std::invalid_argument("the points need faces");
    for (const std::vector<int>& face : shape.faces) {
        if (face.size() < 3 || std::ranges::any_of(face, unknown)) throw std::invalid_argument("a face is faulty");
    }
    return shape;
}

struct ShapeKind {
    std::string_view key;
    Shape (*build)(const ShapeData& data);
};

const ShapeKind KINDS[] = {
    {"box", [](const ShapeData& d) { return Shapes::Box(ReadContent<Vector3>(d.value), d.Bevel()); }},
    {"sphere", [](const ShapeData& d) { return Shapes::Sphere(d.Radius(), d.Sides(8)); }},
    {"dome", [](const ShapeData& d) { return Shapes::Dome(d.Radius(), d.Sides(8)); }},
    {"cylinder", [](const ShapeData& d) { return Shapes::Cylinder(d.Radius(), d.Height(), d.Sides(8), d.Bevel()); }},
    {"cone", [](const ShapeData& d) { return Shapes::Cone(d.Radius(), d.Height(), d.Sides(8)); }},
    {"capsule", [](const ShapeData& d) { return Shapes::Capsule(d.Radius(), d.Height(), d.Sides(8)); }},
    {"torus",
     [](const ShapeData& d) {
         return Shapes::Torus(d.Radius(), d.Height(), d.Sides(10), Math::Clamp(d.part["tubeSides"].Int(4), 3, 32));
     }},
    {"lathe", [](const ShapeData& d) { return Shapes::Lathe(d.Points(2), d.Sides(8)); }},
    {"prism", [](const ShapeData& d) { return Shapes::Prism(d.Points(3), d.part["height"].Float(0.1f), d.Bevel()); }},
    {"rock", Rock},
    {"plate", Plate},
    {"points", Polyhedron},
};

constexpr std::string_view OPTIONS[] = {"sides", "tubeSides", "bevel", "detail", "height",
                                        "depth", "faces",     "top",   "jitter", "seed"};

}  // namespace

std::optional<Shape> ReadPartShape(const DataNode& part, int seed, ShapeDetail detail) {
    auto kind = std::ranges::find_if(KINDS, [&](const ShapeKind& candidate) { return part.Has(candidate.key); });
    if (kind == std::end(KINDS)) return std::nullopt;

    try {
        seed = part["seed"].Int(seed);
        Shape shape = kind->build({part, part[kind->key], seed, detail});
        if (part.Has("top")) shape.Taper(part["top"].Float());
        if (part.Has("jitter")) shape.Jitter(part["jitter"].Float(), seed);
        return shape;
    } catch (const std::invalid_argument& fault) {
        Content::ReportError(part.location, fault.what());
        return std::nullopt;
    }
}

bool IsShapeKey(std::string_view key) {
    return std::ranges::find(KINDS, key, &ShapeKind::key) != std::end(KINDS) ||
           std::ranges::find(OPTIONS, key) != std::end(OPTIONS);
}
