#include "engine/render/models/model_forms.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "engine/core/immortal.h"

namespace {

/// How far a part of a form may stray, as a share of the model's size: each a form of its own, the finest first.
/// Seen on the screen, the first of a model 200 pixels tall strays by a pixel and a half.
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

/// The farthest that a corner of `from` lies from the surface of `to`.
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

int TriangleCount(const MeshData& mesh) {
    return static_cast<int>(mesh.triangles.size() / 3);
}

/// A form of the model: the lightest way of making each part within `allowed`.
struct Choice {
    std::vector<int> ways;
    float straying = 0;
    int triangles = 0;
};

/// Each part may also stray as far as `least` allows it, which the straying of the choice leaves out.
Choice Choose(const std::vector<PartForms>& parts, float allowed, const std::vector<float>& least = {}) {
    Choice choice;
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const PartForms& ways = parts[part];
        float reach = least.empty() ? allowed : Math::Max(allowed, least[part]);
        int chosen = 0;
        for (int way = 1; way < std::ssize(ways); ++way) {
            int triangles = TriangleCount(ways[way].faces);
            int best = TriangleCount(ways[chosen].faces);
            if (ways[way].straying <= reach &&
                (triangles < best || (triangles == best && ways[way].straying < ways[chosen].straying))) {
                chosen = way;
            }
        }
        choice.ways.push_back(chosen);
        // What a part may stray anyhow is not counted.
        if (least.empty() || ways[chosen].straying > least[part]) {
            choice.straying = Math::Max(choice.straying, ways[chosen].straying);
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
        AppendPart(form, parts[part][way].*side, morphed.empty() ? nullptr : &(morphed[part][way].*side));
    }
    return form;
}

}  // namespace

void AppendPart(MeshData& model, const MeshData& part, const MeshData* morphed) {
    model.Append(part);
    model.vertexJoints.insert(model.vertexJoints.end(), part.vertexJoints.begin(), part.vertexJoints.end());
    if (morphed) model.blendShape.insert(model.blendShape.end(), morphed->positions.begin(), morphed->positions.end());
}

float Straying(const MeshData& a, const MeshData& b) {
    return Math::Max(FarthestCorner(a, b), FarthestCorner(b, a));
}

void AddLighterForms(Mesh& mesh, const std::vector<PartForms>& parts, const std::vector<PartForms>& morphed) {
    bool morphs = !mesh.Data().blendShape.empty();
    if (TriangleCount(mesh.Data()) < LEAST_TRIANGLES || (morphs && morphed.size() != parts.size())) return;
    float size = Largest(mesh.GetBounds().Size());

    int lightest = TriangleCount(mesh.Data());
    for (float share : VIEW_STRAYING) {
        Choice choice = Choose(parts, size * share);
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
        Choice choice = Choose(parts, size * share, cast);
        if (choice.triangles > lightest * LIGHTER) continue;
        lightest = choice.triangles;
        mesh.AddCasterForm(Join(choice, parts, morphed, &PartForm::outline), choice.straying);
    }
}

void MeasureStraying(PartForms& ways, const std::string& shapeKey, const Matrix4& matrix) {
    // The lengths and angles of the matrix's axes, exactly.
    std::string key = shapeKey;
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
            known != cache.strayings.end() && known->second.size() == ways.size()) {
            for (std::size_t i = 0; i < ways.size(); ++i) ways[i].straying = known->second[i];
            return;
        }
    }
    std::vector<float> strayings;
    for (PartForm& way : ways) {
        // A part left out is missed by its whole size.
        way.straying = way.outline.positions.empty() ? Largest(ways[0].outline.CalculateBounds().Size())
                                                     : Straying(way.outline, ways[0].outline);
        strayings.push_back(way.straying);
    }
    std::scoped_lock lock(cache.mutex);
    cache.strayings.insert_or_assign(std::move(key), std::move(strayings));
}
