#include "engine/render/overlay.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/immortal.h"

namespace {

std::vector<OverlaySource*>& Sources() {
    return ProcessWide<std::vector<OverlaySource*>>();
}

bool LookAlike(const OverlayBatch& a, const OverlayBatch& b) {
    return a.texture == b.texture && a.grey == b.grey && a.depthTest == b.depthTest && a.additive == b.additive &&
           a.fogged == b.fogged && a.blur == b.blur;
}

/// Where a point falls in the picture, from -1 to 1 across it, and whether it lies within the depth that is drawn.
struct Projected {
    Vector2 point;
    bool inDepth = false;
};

Projected Project(const Matrix4& viewProjection, Vector3 position) {
    const Vector4 clip = viewProjection * Vector4(position, 1);
    if (!(clip.w > 0)) return {};
    return {{clip.x / clip.w, clip.y / clip.w}, -clip.w <= clip.z && clip.z <= clip.w};
}

float PerpDot(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether the two triangles `a b c` and `a c d` make a convex quad that holds every one of `inside`.
bool QuadHolds(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& inside) {
    float turn = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2 from = corners[i], edge = corners[(i + 1) % 4] - from;
        const float bend = PerpDot(edge, corners[(i + 2) % 4] - corners[(i + 1) % 4]);
        if (turn == 0) turn = bend;
        if (!(bend * turn > 0)) return false;
        for (Vector2 point : inside) {
            if (!(PerpDot(edge, point - from) * turn > 0)) return false;
        }
    }
    return true;
}

}  // namespace

void OverlayList::Add(const OverlayBatch& batch, std::span<const OverlayVertex> vertices,
                      std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    std::uint32_t first = AddVertices(batch, vertices, indices.size());
    for (std::uint32_t index : indices) _indices.push_back(first + index);
}

void OverlayList::AddQuads(const OverlayBatch& batch, std::span<const OverlayVertex> vertices) {
    std::size_t quads = vertices.size() / 4;
    if (quads == 0) return;
    std::uint32_t first = AddVertices(batch, vertices, quads * 6);
    for (std::uint32_t corner = first; corner < first + quads * 4; corner += 4) {
        _indices.insert(_indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
}

std::uint32_t OverlayList::AddVertices(const OverlayBatch& batch, std::span<const OverlayVertex> vertices,
                                       std::size_t indexCount) {
    auto first = static_cast<std::uint32_t>(_vertices.size());
    for (OverlayVertex vertex : vertices) {
        vertex.position = batch.matrix * Vector4(vertex.position, 1);
        _vertices.push_back(vertex);
    }
    _runs.push_back({batch, _indices.size(), indexCount});
    return first;
}

void OverlayList::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

const std::vector<OverlayList::Run>& OverlayList::Finish() {
    std::ranges::stable_sort(_runs, {},
                             [](const Run& run) { return std::pair(run.batch.sortingOrder, -run.batch.distance); });
    std::vector<std::uint32_t> unsorted = std::exchange(_indices, {});
    _indices.reserve(unsorted.size());
    for (const Run& run : std::exchange(_runs, {})) {
        if (_runs.empty() || !LookAlike(_runs.back().batch, run.batch))
            _runs.push_back({run.batch, _indices.size(), 0});
        _runs.back().count += run.count;
        _indices.insert(_indices.end(), unsorted.begin() + run.first, unsorted.begin() + run.first + run.count);
    }
    return _runs;
}

bool OverlayList::Covers(const Matrix4& viewProjection, Vector2 pixels) const {
    // The middles of the pixels along each edge lie half a pixel within it: whatever reaches a quarter of a pixel
    // short of the edge still holds them, and no rounding of the corners' projection comes near that.
    const Vector2 reach = Vector2(1, 1) - Vector2(0.5f, 0.5f) / pixels;
    const std::array<Vector2, 4> inside = {Vector2{-reach.x, -reach.y}, Vector2{reach.x, -reach.y},
                                           Vector2{reach.x, reach.y}, Vector2{-reach.x, reach.y}};
    for (const Run& run : _runs) {
        // Only the plain white texture is opaque whatever it is; additive triangles add to what lies beneath, and
        // fog or the depth may thin or hide them.
        const OverlayBatch& batch = run.batch;
        if (batch.texture || batch.additive || batch.fogged || batch.depthTest) continue;
        for (std::size_t i = run.first; i + 6 <= run.first + run.count; i += 3) {
            const std::uint32_t* index = &_indices[i];
            if (index[3] != index[0] || index[4] != index[2]) continue;
            std::array<Vector2, 4> corners;
            bool opaque = true;
            for (int corner = 0; corner < 4 && opaque; ++corner) {
                const OverlayVertex& vertex = _vertices[index[std::array{0, 1, 2, 5}[corner]]];
                const Projected projected = Project(viewProjection, vertex.position);
                // A distance field would cut the colour at its edge.
                opaque = vertex.color.a == 255 && vertex.edge <= 0 && projected.inDepth;
                corners[corner] = projected.point;
            }
            if (opaque && QuadHolds(corners, inside)) return true;
        }
    }
    return false;
}

const std::vector<OverlaySource*>& OverlaySource::Listed() {
    return Sources();
}

void OverlaySource::SetListed(bool listed) {
    if (std::exchange(_listed, listed) == listed) return;
    if (listed) {
        Sources().push_back(this);
    } else {
        std::erase(Sources(), this);
    }
}
