#include "engine/render/models/model_composer.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/data/fields.h"
#include "engine/render/models/model_forms.h"
#include "engine/render/models/model_library.h"
#include "engine/render/models/palette.h"
#include "engine/render/models/part_shape.h"

namespace {

constexpr int MAX_NESTING = 24;
/// The share of the triangles that a caster may keep and still be kept.
constexpr float CASTER_SHARE = 0.9f;
/// The lighter ways of making a part, of which each form of a model takes the lightest that strays little enough.
constexpr ShapeDetail LIGHTER_WAYS[] = {
    {.sides = 0.8f, .keepsArea = true},
    {.sides = 2.0f / 3, .keepsArea = true},
    {.sides = 0.5f, .keepsArea = true},
    {.bevels = false, .keepsArea = true},
    {.sides = 0.8f, .bevels = false, .keepsArea = true},
    {.sides = 2.0f / 3, .bevels = false, .roughRocks = true, .keepsArea = true},
    {.sides = 0.5f, .bevels = false, .roughRocks = true, .keepsArea = true},
    {.roughRocks = true, .keepsArea = true},
};
/// A part with more triangles, such as a sea, is only ever drawn as written or left out.
constexpr std::size_t MOST_RESHAPED_TRIANGLES = 256;
constexpr std::string_view PART_KEYS[] = {
    "use",      "parts", "recolor", "icon",   "at",   "on",  "to",   "rotate", "scale", "color", "glow",
    "topColor", "vary",  "smooth",  "mirror", "ring", "arc", "axis", "repeat", "step",  "morph", "joint"};

/// What a part takes over from the groups around it.
struct Surroundings {
    Matrix4 matrix = Mat4::IDENTITY;
    std::vector<const DataNode*> recolorings;  ///< Outermost first.
    const DataNode* color = nullptr;
    float glow = 0;
    bool smooth = false;
    bool mirrored = false;
    int joint = -1;
    int nesting = 0;
};

std::optional<Vector3> AxisNamed(const DataNode& name) {
    if (name.Text() == "x") return Vec3::RIGHT;
    if (name.Text() == "y") return Vec3::UP;
    if (name.Text() == "z") return Vec3::FORWARD;
    if (!name.IsNull()) Content::ReportError(name.location, "an axis is x, y or z");
    return std::nullopt;
}

/// The lowest and the highest y.
Vector2 HeightRange(const std::vector<Vector3>& points) {
    auto [lowest, highest] = std::ranges::minmax(points, {}, [](Vector3 point) { return point.y; });
    return {lowest.y, highest.y};
}

Color ResolveColor(const DataNode& written, const Surroundings& around) {
    std::string name = written.Text();
    for (auto recoloring = around.recolorings.rbegin(); recoloring != around.recolorings.rend(); ++recoloring) {
        std::size_t shading = name.find_last_not_of("+-") + 1;
        if (const DataNode* other = (*recoloring)->Find(name.substr(0, shading)))
            name.replace(0, shading, other->Text());
    }
    if (std::optional<Color> color = Palette::Find(name)) return *color;
    Content::ReportError(written.location, "the palette has no colour '" + name + "'");
    return Color::MAGENTA;
}

void Paint(MeshData& mesh, const DataNode& part, const Surroundings& around) {
    Color bottom;
    Color top;
    if (const DataNode* color = around.color) {
        bottom = ResolveColor(color->IsList() ? (*color)[0] : *color, around);
        top = color->IsList() ? ResolveColor((*color)[1], around) : bottom;
    }
    std::optional<Color> lid =
        part.Has("topColor") ? std::optional(ResolveColor(part["topColor"], around)) : std::nullopt;
    Vector2 heights = HeightRange(mesh.positions);
    float vary = part["vary"].Float();

    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        Vector3 normal = mesh.normals[i];
        Color color = Lerp(bottom, top, Math::InverseLerp(heights.x, heights.y, mesh.positions[i].y));
        if (lid && normal.y > 0.3f) color = *lid;
        // The corners of a face share its normal, and so its shade.
        float shade = 1 + vary * std::sin(Dot(normal, Vector3(37, 59, 83)));
        mesh.colors[i] = (color * shade).WithAlpha(color.a);
        mesh.glow[i] = around.glow;
    }
}

/// Builds one pose of a model: at rest, or at the full weight of its blend shape.
class Composer {
public:
    /// Collects the coarse pieces of a caster and the ways of making each part as well when it is given lists for them.
    Composer(bool morphed, std::vector<MeshData>* casterPieces = nullptr, std::vector<PartForms>* partForms = nullptr)
        : _morphed(morphed), _casterPieces(casterPieces), _partForms(partForms) {}

    void Add(const DataNode& parts, const Surroundings& around) {
        if (parts.IsList()) {
            for (const DataNode& part : parts.Items()) Add(part, around);
        } else if (!parts.IsMap()) {
            Content::ReportError(parts.location, "a part of a model must be a map");
        } else if (around.nesting > MAX_NESTING) {
            Content::ReportError(parts.location, "the model uses itself");
        } else {
            CheckKeys(parts);
            AddCopies(parts, around);
        }
    }

    bool Morphs() const { return _morphs; }
    MeshData TakeMesh() { return std::move(_mesh); }

private:
    static void CheckKeys(const DataNode& part) {
        for (const auto& [key, value] : part.Entries()) {
            if (IsShapeKey(key) || std::ranges::find(PART_KEYS, key) != std::end(PART_KEYS)) continue;
            Content::ReportError(value.location, "a part of a model has no key '" + key + "'");
        }
    }

    void AddCopies(const DataNode& part, const Surroundings& around) {
        int ring = part["ring"].Int(1);
        float turn = part.Has("arc") ? part["arc"].Float() / Math::Max(ring - 1, 1) : 360.0f / Math::Max(ring, 1);
        Vector3 axis = AxisNamed(part["axis"]).value_or(Vec3::UP);
        Vector3 step = ReadContent<Vector3>(part["step"]);
        std::optional<Vector3> mirror = AxisNamed(part["mirror"]);

        for (int side = 0; side < (mirror ? 2 : 1); ++side) {
            Matrix4 parent = side == 0 ? around.matrix : around.matrix * Mat4::Scale(Vec3::ONE - *mirror * 2);
            Surroundings copy = around;
            copy.mirrored = around.mirrored != (side == 1);
            for (int spoke = 0; spoke < ring; ++spoke) {
                for (int row = 0; row < part["repeat"].Int(1); ++row) {
                    copy.matrix =
                        parent * Mat4::Rotate(Quat::AngleAxis(turn * spoke, axis)) * Mat4::Translate(step * row);
                    AddPart(part, copy);
                }
            }
        }
    }

    void AddPart(const DataNode& part, Surroundings around) {
        around.matrix = around.matrix * Pose(part);
        around.glow = part["glow"].Float(around.glow);
        around.smooth = part["smooth"].Bool(around.smooth);
        ++around.nesting;
        if (const DataNode* color = part.Find("color")) around.color = color;
        if (const DataNode* recoloring = part.Find("recolor")) around.recolorings.push_back(recoloring);
        if (part.Has("joint")) around.joint = AddJoint(part["joint"], around);

        int seed = static_cast<int>(_mesh.positions.size());
        if (std::optional<Shape> shape = ReadPartShape(part, seed)) {
            // Where a coarse shape stands out of the fine one it shades the model's own faces and whatever meets
            // them, such as the next tile. A limb moves, and its caster passes unseen.
            ShapeDetail casterDetail = around.joint >= 0 ? ShapeDetail::OUTLINE : ShapeDetail::COARSE;
            MeshData faces = Faces(*shape, part, around);
            if (!faces.positions.empty()) AppendPart(_mesh, faces);
            if (_partForms) AddPartForms(std::move(faces), *shape, part, seed, around, MakingOf(part, casterDetail));
            if (_casterPieces) AddCasterPiece(*ReadPartShape(part, seed, casterDetail), part, around);
        }
        if (part.Has("use")) AddModel(part["use"], around);
        if (part.Has("parts")) Add(part["parts"], around);
    }

    Matrix4 Pose(const DataNode& part) {
        _morphs |= part.Has("morph");
        auto read = [&](std::string_view key, Vector3 fallback) {
            Vector3 atRest = ReadContent(part[key], fallback);
            return _morphed ? ReadContent(part["morph"][key], atRest) : atRest;
        };
        Vector3 position = read("at", read("on", Vec3::ZERO));
        Quaternion rotation = Quat::Euler(read("rotate", Vec3::ZERO));
        if (part.Has("to")) rotation = Quat::FromToRotation(Vec3::UP, read("to", Vec3::UP) - position) * rotation;
        return Mat4::TRS(position, rotation, read("scale", Vec3::ONE));
    }

    int AddJoint(const DataNode& names, const Surroundings& around) {
        const std::string& name = (names.IsList() ? names[around.mirrored ? 1 : 0] : names).Text();
        if (std::ranges::find(_mesh.joints, name, &MeshJoint::name) != _mesh.joints.end()) {
            Content::ReportError(names.location, "the model already has a joint '" + name + "'");
            return around.joint;
        }
        _mesh.joints.push_back({name, around.joint, Vector3(around.matrix[3])});
        return static_cast<int>(_mesh.joints.size()) - 1;
    }

    /// The shadow map shows outlines alone: a coarse shape, with shared vertices.
    void AddCasterPiece(Shape shape, const DataNode& part, const Surroundings& around) {
        MeshData piece = Outline(shape, part, around);
        if (!piece.positions.empty()) _casterPieces->push_back(std::move(piece));
    }

    /// The part as written, each lighter way of making it that has fewer triangles, and the part left out.
    void AddPartForms(MeshData faces, const Shape& shape, const DataNode& part, int seed, const Surroundings& around,
                      ShapeMaking cast) {
        PartForms& ways = _partForms->emplace_back();
        ways.push_back({std::move(faces), Outline(shape, part, around)});
        std::vector<ShapeMaking> made{MakingOf(part, ShapeDetail::FULL)};
        ways[0].cast = made[0] == cast;
        // Only limbs are made more lightly. The flat faces of what stands still, a tile, a tree or a stone, are drawn
        // large and each turn of a side shows, while the thousand tiles of a planet would pay for the measuring. That
        // takes time that grows with the square of the triangles, so a large part is left as written as well.
        bool reshaped = around.joint >= 0 && ways[0].faces.triangles.size() <= MOST_RESHAPED_TRIANGLES * 3;
        for (ShapeDetail detail : LIGHTER_WAYS) {
            if (!reshaped) break;
            ShapeMaking making = MakingOf(part, detail);
            if (std::ranges::find(made, making) != made.end()) continue;
            made.push_back(making);
            if (std::optional<Shape> lighter = ReadPartShape(part, seed, detail)) {
                ways.push_back({Faces(*lighter, part, around), Outline(*lighter, part, around), 0, 0, making == cast});
            }
        }
        ways.emplace_back();
        if (_morphed) return;
        // Left out or as written, nothing needs measuring.
        reshaped ? MeasureStraying(ways, ShapeKey(part, seed), around.matrix, !around.smooth) : MeasureLeftOut(ways);
    }

    /// Names the shape of a part before it is posed.
    static std::string ShapeKey(const DataNode& part, int seed) {
        // Only rocks and roughened shapes depend on the seed.
        std::string key = part.Has("rock") || part.Has("jitter") ? std::to_string(seed) : "";
        for (const auto& [name, value] : part.Entries()) {
            if (!IsShapeKey(name) && name != "on" && name != "to") continue;
            key += ';' + name + '=';
            AppendText(value, key);
        }
        return key;
    }

    static void AppendText(const DataNode& value, std::string& text) {
        text += value.IsList() ? '[' : value.IsMap() ? '{' : '\'';
        text += value.Text();
        for (const DataNode& item : value.Items()) AppendText(item, text);
        for (const auto& [name, item] : value.Entries()) {
            text += name;
            AppendText(item, text);
        }
        text += value.IsList() ? ']' : value.IsMap() ? '}' : '\'';
    }

    /// The shape posed, painted and faceted as the part asks.
    static MeshData Faces(Shape shape, const DataNode& part, const Surroundings& around) {
        StandOnItsBase(shape, part);
        MeshData piece = shape.ToMesh(around.smooth);
        if (piece.positions.empty()) return piece;
        Paint(piece, part, around);
        MeshData posed;
        posed.Append(piece, around.matrix);
        posed.vertexJoints.assign(posed.positions.size(), around.joint);
        return posed;
    }

    /// The shape posed, with shared vertices.
    static MeshData Outline(Shape shape, const DataNode& part, const Surroundings& around) {
        StandOnItsBase(shape, part);
        MeshData posed;
        posed.Append(shape.ToMesh(true), around.matrix);
        posed.vertexJoints.assign(posed.positions.size(), around.joint);
        return posed;
    }

    static void StandOnItsBase(Shape& shape, const DataNode& part) {
        if (part.Has("on") || part.Has("to")) shape.Translate(Vec3::DOWN * HeightRange(shape.points).x);
    }

    void AddModel(const DataNode& address, const Surroundings& around) {
        if (const DataNode* model = Models::Definition(address.Text())) {
            Add(*model, around);
        } else {
            Content::ReportError(address.location, "there is no model '" + address.Text() + "'");
        }
    }

    bool _morphed;
    bool _morphs = false;
    MeshData _mesh;
    std::vector<MeshData>* _casterPieces;
    std::vector<PartForms>* _partForms;
};

/// The coarse pieces that are not small beside the whole model, and so leave a shadow of their own.
MeshData JoinCasterPieces(const std::vector<MeshData>& pieces, const std::vector<MeshData>& morphedPieces,
                          const MeshData& model) {
    Vector3 size = model.CalculateBounds().Size();
    float least = Math::Max(size.x, Math::Max(size.y, size.z)) * SMALL_PART;
    bool morphs = morphedPieces.size() == pieces.size();
    std::vector<MeshData> kept;
    std::vector<MeshData> morphedKept;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Vector3 pieceSize = pieces[i].CalculateBounds().Size();
        if (Math::Max(pieceSize.x, Math::Max(pieceSize.y, pieceSize.z)) < least) continue;
        kept.push_back(pieces[i]);
        if (morphs) morphedKept.push_back(morphedPieces[i]);
    }
    // A blend shape moves the pieces, and what one hides at rest may show.
    if (model.blendShape.empty()) HideInnerFaces(kept);
    MeshData caster;
    for (std::size_t i = 0; i < kept.size(); ++i) AppendPart(caster, kept[i], morphs ? &morphedKept[i] : nullptr);
    if (!model.blendShape.empty() && caster.blendShape.size() != caster.positions.size()) return model;
    return caster;
}

}  // namespace

MeshData ComposeModel(const DataNode& model, MeshData* caster, ModelParts* parts) {
    std::vector<MeshData> pieces;
    std::vector<MeshData> morphedPieces;
    Composer atRest(false, caster ? &pieces : nullptr, parts ? &parts->atRest : nullptr);
    atRest.Add(model, {});
    MeshData mesh = atRest.TakeMesh();
    if (atRest.Morphs()) {
        Composer morphed(true, caster ? &morphedPieces : nullptr, parts ? &parts->morphed : nullptr);
        morphed.Add(model, {});
        mesh.blendShape = morphed.TakeMesh().positions;
    }
    if (caster) *caster = JoinCasterPieces(pieces, morphedPieces, mesh);
    return mesh;
}

Asset<Mesh> ComposeModelMesh(const DataNode& model) {
    MeshData caster;
    ModelParts parts;
    MeshData composed = ComposeModel(model, &caster, &parts);
    // A blend shape moves the parts, and what one hides at rest may show.
    if (composed.blendShape.empty()) {
        MeshData seen = HideInnerFaces(parts.atRest);
        seen.joints = std::move(composed.joints);
        composed = std::move(seen);
    }
    auto mesh = MakeShared<Mesh>(std::move(composed));
    // A caster that saves little is not worth its own vertices.
    if (caster.triangles.size() < mesh->Triangles().size() * CASTER_SHARE) mesh->SetCaster(std::move(caster));
    AddLighterForms(*mesh, parts.atRest, parts.morphed);
    return mesh;
}
