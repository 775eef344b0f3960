#include "engine/render/models/model_forms.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <span>
#include <unordered_map>

#include "engine/core/immortal.h"

namespace {

/// How far a part of a form may stray, as a share of the model's size: each a form of its own, the finest first.
constexpr float VIEW_STRAYING[] = {1.0f / 128, 1.0f / 64, 1.0f / 32, 1.0f / 16, 1.0f / 8};
/// The same for the shadow map, whose edges are soft.
constexpr float CASTER_STRAYING[] = {1.0f / 64, 1.0f / 32, 1.0f / 16, 1.0f / 8, 1.0f / 4};
/// The share of the triangles of the next finer form that a form may keep and still be kept.
constexpr float LIGHTER = 0.9f;
/// A model with fewer triangles has too little to gain.
constexpr int LEAST_TRIANGLES = 64;

float Largest(Vector3 size) {
    return Math::Max(size.x, Math::Max(size.y, size.z));
}

/// The nearest point of the triangle to the point.
Vector3 ClosestOnTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c) {
    Vector3 ab = b - a, ac = c - a, ap = point - a;
    float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = point - b;
    float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = point - c;
    float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float scale = 1 / (va + vb + vc);
    return a + ab * (vb * scale) + ac * (vc * scale);
}

/// The widest of the triangles of `from` that face a way that no triangle of `to` faces: across their longest side.
float WidestTurned(const MeshData& from, const MeshData& to) {
    auto normal = [](const MeshData& mesh, std::size_t i) {
        Vector3 a = mesh.positions[mesh.triangles[i]];
        return Cross(mesh.positions[mesh.triangles[i + 1]] - a, mesh.positions[mesh.triangles[i + 2]] - a);
    };
    std::vector<Vector3> ways;
    for (std::size_t i = 0; i + 2 < to.triangles.size(); i += 3) {
        Vector3 way = normal(to, i);
        if (SqrMagnitude(way) > 1e-12f) ways.push_back(Normalized(way));
    }
    float widest = 0;
    for (std::size_t i = 0; i + 2 < from.triangles.size(); i += 3) {
        Vector3 way = normal(from, i);
        float area = Magnitude(way);
        if (area < 1e-6f || std::ranges::any_of(ways, [&](Vector3 other) { return Dot(other, way) > area * 0.9998f; }))
            continue;
        Vector3 a = from.positions[from.triangles[i]], b = from.positions[from.triangles[i + 1]],
                c = from.positions[from.triangles[i + 2]];
        float longest = Math::Max(Distance(a, b), Math::Max(Distance(b, c), Distance(c, a)));
        widest = Math::Max(widest, area / longest);
    }
    return widest;
}

/// Flat faces show each in a shade of its own, and where faces turn, the shades move over the whole of their width.
float TurnedWidth(const MeshData& a, const MeshData& b) {
    return Math::Max(WidestTurned(a, b), WidestTurned(b, a));
}

/// A part left out is missed by its whole size: where it meets the rest of the model, none of it lies farther from the
/// rest than the diagonal of its box.
float LeftOutStraying(const PartForms& ways) {
    return Magnitude(ways[0].outline.CalculateBounds().Size());
}

int TriangleCount(const MeshData& mesh) {
    return static_cast<int>(mesh.triangles.size() / 3);
}

/// A form of the model: the lightest way of making each part within `allowed`.
struct Choice {
    std::vector<int> ways;
    float straying = 0;
    int triangles = 0;
};

/// Each part may also stray as far as `least` allows it, which the straying of the choice leaves out. `error` is the
/// straying, or the change that the view sees.
Choice Choose(const std::vector<PartForms>& parts, float PartForm::* error, float allowed,
              const std::vector<float>& least = {}) {
    Choice choice;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const PartForms& ways = parts[part];
        float reach = least.empty() ? allowed : Math::Max(allowed, least[part]);
        int chosen = 0;
        for (int way = 1; way < std::ssize(ways); ++way) {
            int triangles = TriangleCount(ways[way].faces);
            int best = TriangleCount(ways[chosen].faces);
            if (ways[way].*error <= reach &&
                (triangles < best || (triangles == best && ways[way].*error < ways[chosen].*error))) {
                chosen = way;
            }
        }
        choice.ways.push_back(chosen);
        // What a part may stray anyhow is not counted.
        if (least.empty() || ways[chosen].*error > least[part]) {
            choice.straying = Math::Max(choice.straying, ways[chosen].*error);
        }
        choice.triangles += TriangleCount(ways[chosen].faces);
    }
    return choice;
}

MeshData Join(const Choice& choice, const std::vector<PartForms>& parts, const std::vector<PartForms>& morphed,
              MeshData PartForm::* side) {
    MeshData form;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        int way = choice.ways[part];
        const PartForm& made = parts[part][way];
        bool hidden = side == &PartForm::faces && way == 0 && !made.hiders.empty() &&
                      std::ranges::all_of(made.hiders, [&](int hider) { return choice.ways[hider] == 0; });
        AppendPart(form, hidden ? made.seen : made.*side, morphed.empty() ? nullptr : &(morphed[part][way].*side));
    }
    return form;
}

/// The space inside a part as written: behind all the planes of its faces.
struct Solid {
    std::vector<Vector4> planes;  ///< The outward normal, and its distance from the origin.
    Bounds bounds;
    int joint = -1;

    explicit Solid(const MeshData& outline)
        : bounds(outline.CalculateBounds()), joint(outline.vertexJoints.empty() ? -1 : outline.vertexJoints[0]) {
        for (std::size_t i = 0; i + 2 < outline.triangles.size(); i += 3) {
            Vector3 a = outline.positions[outline.triangles[i]];
            Vector3 normal =
                Cross(outline.positions[outline.triangles[i + 1]] - a, outline.positions[outline.triangles[i + 2]] - a);
            if (SqrMagnitude(normal) > 1e-12f) planes.emplace_back(Normalized(normal), Dot(Normalized(normal), a));
        }
    }

    /// Whether the point lies at least `depth` behind every plane; a negative depth lets it stand out so far.
    bool Holds(Vector3 point, float depth) const {
        return !planes.empty() && std::ranges::all_of(planes, [&](Vector4 plane) {
            return Dot(Vector3(plane), point) - plane.w <= -depth;
        });
    }
};

/// Whether a triangle lies inside the solid, rather than on its surface.
bool Inside(const Solid& solid, Vector3 a, Vector3 b, Vector3 c) {
    // Corners may touch the surface; the middle, and so the face, may not.
    constexpr float TOUCH = 1e-4f;
    return solid.Holds((a + b + c) / 3, TOUCH) && solid.Holds(a, -TOUCH) && solid.Holds(b, -TOUCH) &&
           solid.Holds(c, -TOUCH);
}

/// The faces of the part whose triangles are not hidden, with only the vertices that those use.
MeshData Keep(const MeshData& faces, const std::vector<bool>& hidden) {
    MeshData kept;
    std::vector<int> places(faces.positions.size(), -1);
    for (std::size_t i = 0; i < faces.triangles.size(); ++i) {
        if (hidden[i / 3]) continue;
        int& place = places[faces.triangles[i]];
        if (place < 0) {
            int vertex = faces.triangles[i];
            place = static_cast<int>(kept.positions.size());
            kept.positions.push_back(faces.positions[vertex]);
            kept.normals.push_back(faces.normals[vertex]);
            kept.uvs.push_back(faces.uvs[vertex]);
            kept.colors.push_back(faces.colors[vertex]);
            kept.glow.push_back(faces.glow[vertex]);
            if (!faces.vertexJoints.empty()) kept.vertexJoints.push_back(faces.vertexJoints[vertex]);
        }
        kept.triangles.push_back(place);
    }
    return kept;
}

}  // namespace

void AppendPart(MeshData& model, const MeshData& part, const MeshData* morphed) {
    model.Append(part);
    model.vertexJoints.insert(model.vertexJoints.end(), part.vertexJoints.begin(), part.vertexJoints.end());
    if (morphed) model.blendShape.insert(model.blendShape.end(), morphed->positions.begin(), morphed->positions.end());
}

float FarthestCorner(const MeshData& from, const MeshData& to) {
    const std::vector<Vector3>& corners = to.positions;
    const std::vector<int>& triangles = to.triangles;
    // In squares of distances. A corner nearer than the farthest so far changes nothing, and is left at once.
    float farthest = 0;
    for (Vector3 point : from.positions) {
        float nearest = Math::INFINITE;
        for (std::size_t i = 0; i + 2 < triangles.size() && nearest > farthest; i += 3) {
            Vector3 closest =
                ClosestOnTriangle(point, corners[triangles[i]], corners[triangles[i + 1]], corners[triangles[i + 2]]);
            nearest = Math::Min(nearest, SqrMagnitude(closest - point));
        }
        farthest = Math::Max(farthest, nearest);
    }
    return std::sqrt(farthest);
}

/// How far the ways of making parts stray, by the part's shape and the metric of its matrix.
struct StrayingCache {
    std::mutex mutex;
    std::unordered_map<std::string, std::vector<float>> strayings;
};

float Straying(const MeshData& a, const MeshData& b) {
    return Math::Max(FarthestCorner(a, b), FarthestCorner(b, a));
}

/// Marks the triangles of `faces` that lie inside one of the solids on the same joint, and answers whether any does.
bool MarkHidden(const MeshData& faces, const Solid& own, std::span<const Solid> solids, std::vector<bool>& hidden,
                std::vector<int>& hiders) {
    hidden.assign(faces.triangles.size() / 3, false);
    Bounds bounds = faces.CalculateBounds();
    for (std::size_t other = 0; other < solids.size() && !faces.triangles.empty(); ++other) {
        const Solid& solid = solids[other];
        if (&solid == &own || solid.joint != own.joint || !solid.bounds.Intersects(bounds)) continue;
        bool hides = false;
        for (std::size_t i = 0; i < hidden.size(); ++i) {
            if (hidden[i]) continue;
            hidden[i] =
                Inside(solid, faces.positions[faces.triangles[i * 3]], faces.positions[faces.triangles[i * 3 + 1]],
                       faces.positions[faces.triangles[i * 3 + 2]]);
            hides |= hidden[i];
        }
        if (hides) hiders.push_back(static_cast<int>(other));
    }
    return !hiders.empty();
}

MeshData HideInnerFaces(std::vector<PartForms>& parts) {
    std::vector<Solid> solids;
    for (const PartForms& ways : parts) solids.emplace_back(ways[0].outline);
    MeshData model;
    std::vector<bool> hidden;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        PartForm& written = parts[part][0];
        if (MarkHidden(written.faces, solids[part], solids, hidden, written.hiders)) {
            written.seen = Keep(written.faces, hidden);
        }
        AppendPart(model, written.hiders.empty() ? written.faces : written.seen);
    }
    return model;
}

void HideInnerFaces(std::vector<MeshData>& pieces) {
    std::vector<Solid> solids;
    for (const MeshData& piece : pieces) solids.emplace_back(piece);
    std::vector<bool> hidden;
    std::vector<int> hiders;
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        hiders.clear();
        if (MarkHidden(pieces[piece], solids[piece], solids, hidden, hiders))
            pieces[piece] = Keep(pieces[piece], hidden);
    }
}

void AddLighterForms(Mesh& mesh, const std::vector<PartForms>& parts, const std::vector<PartForms>& morphed) {
    bool morphs = !mesh.Data().blendShape.empty();
    // A model that stands still has only its parts left out to offer, which shows wherever it is large enough to
    // matter.
    if (mesh.Data().joints.empty() || TriangleCount(mesh.Data()) < LEAST_TRIANGLES ||
        (morphs && morphed.size() != parts.size()))
        return;
    float size = Largest(mesh.GetBounds().Size());

    int lightest = TriangleCount(mesh.Data());
    for (float share : VIEW_STRAYING) {
        Choice choice = Choose(parts, &PartForm::change, size * share);
        if (choice.triangles > lightest * LIGHTER) continue;
        lightest = choice.triangles;
        mesh.AddForm(Join(choice, parts, morphed, &PartForm::faces), choice.straying);
    }
    // A lighter caster makes each part at least as lightly as the caster does.
    std::vector<float> cast;
    for (const PartForms& ways : parts) {
        bool small = Largest(ways[0].outline.CalculateBounds().Size()) < size * SMALL_PART;
        auto caster = std::ranges::find(ways, true, &PartForm::cast);
        cast.push_back(small ? ways.back().straying : caster != ways.end() ? caster->straying : 0);
    }
    lightest = TriangleCount(mesh.CasterData());
    for (float share : CASTER_STRAYING) {
        Choice choice = Choose(parts, &PartForm::straying, size * share, cast);
        if (choice.triangles > lightest * LIGHTER) continue;
        lightest = choice.triangles;
        mesh.AddCasterForm(Join(choice, parts, morphed, &PartForm::outline), choice.straying);
    }
}

void MeasureLeftOut(PartForms& ways) {
    ways.back().straying = ways.back().change = LeftOutStraying(ways);
}

void MeasureStraying(PartForms& ways, const std::string& shapeKey, const Matrix4& matrix, bool flat) {
    // The lengths and angles of the matrix's axes, exactly.
    std::string key = shapeKey + (flat ? "flat" : "smooth");
    for (int i = 0; i < 3; ++i) {
        for (int j = i; j < 3; ++j) {
            float metric = Dot(Vector3(matrix[i]), Vector3(matrix[j]));
            key.append(reinterpret_cast<const char*>(&metric), sizeof metric);
        }
    }
    StrayingCache& cache = ProcessWide<StrayingCache>();
    {
        std::scoped_lock lock(cache.mutex);
        if (auto known = cache.strayings.find(key);
            known != cache.strayings.end() && known->second.size() == ways.size() * 2) {
            for (std::size_t i = 0; i < ways.size(); ++i) {
                ways[i].straying = known->second[i * 2];
                ways[i].change = known->second[i * 2 + 1];
            }
            return;
        }
    }
    std::vector<float> measured;
    for (PartForm& way : ways) {
        if (way.outline.positions.empty()) {
            way.straying = way.change = LeftOutStraying(ways);
        } else {
            way.straying = Straying(way.outline, ways[0].outline);
            way.change = flat ? Math::Max(way.straying, TurnedWidth(way.faces, ways[0].faces)) : way.straying;
        }
        measured.insert(measured.end(), {way.straying, way.change});
    }
    std::scoped_lock lock(cache.mutex);
    cache.strayings.insert_or_assign(std::move(key), std::move(measured));
}
