/*
 * Turns a part of a model document into a shape. The part's key picks a builder from a table,
 * which reads its values at the asked level of detail; the result is then widened, tapered and
 * roughened as the part and the detail ask. Builders throw std::invalid_argument on faulty values,
 * which is caught in one place and reported at the part's location. A summary of the making can be
 * had without building, from the same side and rock counts.
 */
#include "engine/render/models/part_shape.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/assets/content.h"
#include "engine/data/fields.h"

namespace {

int SidesOf(const DataNode& part, int fallback, ShapeDetail detail) {
    int sides = Math::Clamp(part["sides"].Int(fallback), 3, 128);
    // The share is rounded up, less a little, so that two thirds of six sides are four.
    int kept = static_cast<int>(std::ceil(sides * detail.sides - 0.01f));
    // The floor of four never adds sides: a part written with 3 stays at 3, while 8 sides at a
    // share of two thirds become 6.
    return Math::Min(sides, Math::Max(4, kept));
}

int RockDivisions(const DataNode& part, ShapeDetail detail) {
    int divisions = Math::Clamp(part["detail"].Int(), 0, 5);
    return detail.roughRocks ? Math::Max(divisions - 1, 0) : divisions;
}

/// The area of a shape of so many sides whose corners lie on the unit circle.
float PolygonArea(int sides) {
    return sides * std::sin(2 * Math::PI / sides) / 2;
}

/// Widens a round shape of fewer sides about its axis to the area of the shape as written.
void KeepArea(Shape& shape, const DataNode& part, int fallback, ShapeDetail detail) {
    int written = SidesOf(part, fallback, ShapeDetail::FULL);
    int kept = SidesOf(part, fallback, detail);
    if (kept >= written) return;
    float widening = std::sqrt(PolygonArea(written) / PolygonArea(kept));
    // Every round shape turns about y, the torus lying flat as well.
    for (Vector3& point : shape.points) point = {point.x * widening, point.y, point.z * widening};
}

/// A part with the value of its shape's key.
struct ShapeData {
    int Sides() const { return SidesOf(part, fallbackSides, detail); }
    float Bevel() const { return detail.bevels ? part["bevel"].Float() : 0; }
    // A bare number is the radius itself; in a list it comes first.
    float Radius() const { return value.IsList() ? value[0].Float() : ReadContent<float>(value); }

    // A part that spans from `on` to `to` takes its length from those two points, so a second
    // number is not read. The torus gets its second number here as well.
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
    int fallbackSides;
};

Shape Rock(const ShapeData& data) {
    // The detail as written, not the reduced one, sets the default roughness, so a coarser rock
    // keeps the same amount: 0.06 at detail 0, 0.02 at detail 2. A part with its own `jitter`
    // skips this, since ReadPartShape applies that one after the scaling.
    int detail = Math::Clamp(data.part["detail"].Int(), 0, 5);
    Shape shape = Shapes::Geosphere(0.5f, RockDivisions(data.part, data.detail));
    if (!data.part.Has("jitter")) shape.Jitter(0.06f / (1 + detail), data.seed);
    Vector3 size = ReadContent<Vector3>(data.value);
    // Tipped over, so that it rests on a face and no corner sticks up.
    for (Vector3& point : shape.points) point = Quat::Euler(32, data.seed * 47 % 360, 0) * point * size;
    return shape;
}

Shape Plate(const ShapeData& data) {
    Shape shape = Shapes::Prism(data.Points(3), data.part["depth"].Float(0.1f), data.Bevel(), true);
    // A quarter turn about x lays the outline flat: (1, 2, 0) becomes (1, 0, -2). Being a turn and
    // not a mirroring, it leaves the faces' winding as it was.
    for (Vector3& point : shape.points) point = {point.x, point.z, -point.y};
    return shape;
}

Shape Polyhedron(const ShapeData& data) {
    Shape shape{ReadContent<std::vector<Vector3>>(data.value),
                ReadContent<std::vector<std::vector<int>>>(data.part["faces"])};
    // Faces index into the points, so each index is checked here before later steps follow it.
    auto unknown = [&](int point) { return point < 0 || point >= shape.points.size(); };
    if (shape.faces.empty()) throw std::invalid_argument("the points need faces");
    for (const std::vector<int>& face : shape.faces) {
        if (face.size() < 3 || std::ranges::any_of(face, unknown)) throw std::invalid_argument("a face is faulty");
    }
    return shape;
}

// Zero `sides` marks a shape that is not round: it is neither widened by KeepArea nor given a side
// count by MakingOf.
struct ShapeKind {
    std::string_view key;
    Shape (*build)(const ShapeData& data);
    int sides = 0;  ///< When the part gives none, for a round shape.
    bool bevelled = false;
};

// Order matters when a part has several of these keys: the first in the table wins, so `box` beats
// `sphere`.
const ShapeKind KINDS[] = {
    {"box", [](const ShapeData& d) { return Shapes::Box(ReadContent<Vector3>(d.value), d.Bevel()); }, 0, true},
    {"sphere", [](const ShapeData& d) { return Shapes::Sphere(d.Radius(), d.Sides()); }, 8},
    {"dome", [](const ShapeData& d) { return Shapes::Dome(d.Radius(), d.Sides()); }, 8},
    {"cylinder", [](const ShapeData& d) { return Shapes::Cylinder(d.Radius(), d.Height(), d.Sides(), d.Bevel()); }, 8,
     true},
    {"cone", [](const ShapeData& d) { return Shapes::Cone(d.Radius(), d.Height(), d.Sides()); }, 8},
    {"capsule", [](const ShapeData& d) { return Shapes::Capsule(d.Radius(), d.Height(), d.Sides()); }, 8},
    {"torus",
     [](const ShapeData& d) {
         // The tube's own sides are not thinned by the detail, only those around the ring.
         return Shapes::Torus(d.Radius(), d.Height(), d.Sides(), Math::Clamp(d.part["tubeSides"].Int(4), 3, 32));
     },
     10},
    {"lathe", [](const ShapeData& d) { return Shapes::Lathe(d.Points(2), d.Sides()); }, 8},
    {"prism", [](const ShapeData& d) { return Shapes::Prism(d.Points(3), d.part["height"].Float(0.1f), d.Bevel()); }, 0,
     true},
    {"rock", Rock},
    {"plate", Plate, 0, true},
    {"points", Polyhedron},
};

const ShapeKind* KindOf(const DataNode& part) {
    auto kind = std::ranges::find_if(KINDS, [&](const ShapeKind& candidate) { return part.Has(candidate.key); });
    return kind == std::end(KINDS) ? nullptr : &*kind;
}

// These keys adjust a shape but choose none; a part with only these has no shape.
constexpr std::string_view OPTIONS[] = {"sides", "tubeSides", "bevel", "detail", "height",
                                        "depth", "faces",     "top",   "jitter", "seed"};

}  // namespace

const ShapeDetail ShapeDetail::FULL{};
const ShapeDetail ShapeDetail::COARSE{.roughRocks = true};
// Two thirds of the sides, but no fewer than a square's, keep a round outline round in a shadow.
const ShapeDetail ShapeDetail::OUTLINE{.sides = 2.0f / 3, .bevels = false, .roughRocks = true};

// Empty without a report when the part names no shape, and empty with one when its values are
// faulty.
std::optional<Shape> ReadPartShape(const DataNode& part, int seed, ShapeDetail detail) {
    const ShapeKind* kind = KindOf(part);
    if (!kind) return std::nullopt;

    try {
        // A seed on the part replaces the caller's, for the builder and the jitter alike.
        seed = part["seed"].Int(seed);
        Shape shape = kind->build({part, part[kind->key], seed, detail, kind->sides});
        if (detail.keepsArea && kind->sides > 0) KeepArea(shape, part, kind->sides, detail);
        if (part.Has("top")) shape.Taper(part["top"].Float());
        // Jitter comes last, so that neither the widening nor the taper stretches its offsets.
        if (part.Has("jitter")) shape.Jitter(part["jitter"].Float(), seed);
        return shape;
    } catch (const std::invalid_argument& fault) {
        Content::ReportError(part.location, fault.what());
        return std::nullopt;
    }
}

// Must follow the builders' own choices of sides, bevel and rock divisions. It reports no errors,
// and a field that does not apply to the kind stays zero or false.
ShapeMaking MakingOf(const DataNode& part, ShapeDetail detail) {
    const ShapeKind* kind = KindOf(part);
    if (!kind) return {};
    return {kind->sides > 0 ? SidesOf(part, kind->sides, detail) : 0,
            kind->bevelled && detail.bevels && part["bevel"].Float() > 0,
            kind->key == "rock" ? RockDivisions(part, detail) : 0};
}

bool IsShapeKey(std::string_view key) {
    return std::ranges::find(KINDS, key, &ShapeKind::key) != std::end(KINDS) ||
           std::ranges::find(OPTIONS, key) != std::end(OPTIONS);
}
