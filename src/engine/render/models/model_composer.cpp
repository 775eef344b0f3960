#include "engine/render/models/model_composer.h"

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/data/fields.h"
#include "engine/render/models/model_library.h"
#include "engine/render/models/palette.h"
#include "engine/render/models/part_shape.h"

namespace {

constexpr int MAX_NESTING = 24;
/// A part smaller than this share of its model, such as an eye or a button, leaves no shadow of its own.
constexpr float SMALL_PART = 0.1f;
/// The share of the triangles that a caster may keep and still be kept.
constexpr float CASTER_SHARE = 0.9f;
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
    /// Collects the coarse pieces of a caster as well when it is given a list for them.
    Composer(bool morphed, std::vector<MeshData>* casterPieces = nullptr)
        : _morphed(morphed), _casterPieces(casterPieces) {}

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
            AddShape(*shape, part, around);
            if (_casterPieces) {
                // Where a coarse shape stands out of the fine one it shades the model's own faces and whatever meets
                // them, such as the next tile. A limb moves, and its caster passes unseen.
                ShapeDetail detail = around.joint >= 0 ? ShapeDetail::Outline : ShapeDetail::Coarse;
                AddCasterPiece(*ReadPartShape(part, seed, detail), part, around);
            }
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

    void AddShape(Shape& shape, const DataNode& part, const Surroundings& around) {
        if (part.Has("on") || part.Has("to")) shape.Translate(Vec3::DOWN * HeightRange(shape.points).x);
        MeshData piece = shape.ToMesh(around.smooth);
        if (piece.positions.empty()) return;
        Paint(piece, part, around);
        _mesh.Append(piece, around.matrix);
        _mesh.vertexJoints.resize(_mesh.positions.size(), around.joint);
    }

    /// The shadow map shows outlines alone: a coarse shape, with shared vertices.
    void AddCasterPiece(Shape shape, const DataNode& part, const Surroundings& around) {
        if (part.Has("on") || part.Has("to")) shape.Translate(Vec3::DOWN * HeightRange(shape.points).x);
        MeshData piece;
        piece.Append(shape.ToMesh(true), around.matrix);
        piece.vertexJoints.assign(piece.positions.size(), around.joint);
        if (!piece.positions.empty()) _casterPieces->push_back(std::move(piece));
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
};

/// The coarse pieces that are not small beside the whole model, and so leave a shadow of their own.
MeshData JoinCasterPieces(const std::vector<MeshData>& pieces, const std::vector<MeshData>& morphedPieces,
                          const MeshData& model) {
    Vector3 size = model.CalculateBounds().Size();
    float least = Math::Max(size.x, Math::Max(size.y, size.z)) * SMALL_PART;
    bool morphs = morphedPieces.size() == pieces.size();
    MeshData caster;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Vector3 pieceSize = pieces[i].CalculateBounds().Size();
        if (Math::Max(pieceSize.x, Math::Max(pieceSize.y, pieceSize.z)) < least) continue;
        caster.Append(pieces[i]);
        caster.vertexJoints.insert(caster.vertexJoints.end(), pieces[i].vertexJoints.begin(),
                                   pieces[i].vertexJoints.end());
        if (morphs) {
            caster.blendShape.insert(caster.blendShape.end(), morphedPieces[i].positions.begin(),
                                     morphedPieces[i].positions.end());
        }
    }
    if (!model.blendShape.empty() && caster.blendShape.size() != caster.positions.size()) return model;
    return caster;
}

}  // namespace

MeshData ComposeModel(const DataNode& model, MeshData* caster) {
    std::vector<MeshData> pieces;
    std::vector<MeshData> morphedPieces;
    Composer atRest(false, caster ? &pieces : nullptr);
    atRest.Add(model, {});
    MeshData mesh = atRest.TakeMesh();
    if (atRest.Morphs()) {
        Composer morphed(true, caster ? &morphedPieces : nullptr);
        morphed.Add(model, {});
        mesh.blendShape = morphed.TakeMesh().positions;
    }
    if (caster) *caster = JoinCasterPieces(pieces, morphedPieces, mesh);
    return mesh;
}

Asset<Mesh> ComposeModelMesh(const DataNode& model) {
    MeshData caster;
    auto mesh = MakeShared<Mesh>(ComposeModel(model, &caster));
    // A caster that saves little is not worth its own vertices.
    if (caster.triangles.size() < mesh->Triangles().size() * CASTER_SHARE) mesh->SetCaster(std::move(caster));
    return mesh;
}
