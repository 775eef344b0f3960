#include "engine/render/overlay.h"

#include <algorithm>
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
