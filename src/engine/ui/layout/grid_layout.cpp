/*
 * Measures and places children in equal cells. Both passes take their columns and rows from
 * CellCounts, which reads the node's current width, so the width must be settled before heights
 * are measured. The cells are aligned as one block, and a short last row starts at the block's
 * left edge.
 */
#include "engine/data/fields.h"
#include "engine/ui/layout/layout_group.h"

REGISTER_COMPONENT(GridLayout);

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cellSize", cellSize);
    fields("spacing", spacing);
    fields("columns", columns);
    fields("rows", rows);
}

LayoutSizes GridLayout::MeasureLayout(int axis) const {
    const int children = static_cast<int>(Members().size());
    const float padded = Padding().Total(axis);
    // With neither count set, one column is the minimum and a roughly square grid is preferred: 10
    // children ask for 4 columns.
    if (axis == 0 && columns <= 0 && rows <= 0) {
        return {padded + cellSize.x, padded + SpanOf(Math::CeilToInt(std::sqrt(children)), 0)};
    }
    const float length = padded + SpanOf(CellCounts(children)[axis], axis);
    return {length, length};
}

void GridLayout::ArrangeLayout(int axis) {
    const std::vector<RectTransform*> members = Members();
    const Vector2Int counts = CellCounts(static_cast<int>(members.size()));
    const float start = AlignedInset(axis, SpanOf(counts[axis], axis));
    for (int at = 0; at < std::ssize(members); ++at) {
        const Vector2 cell(at % counts.x, at / counts.x);
        members[at]->PlaceAlong(axis, start + (cell * (cellSize + spacing))[axis], cellSize[axis]);
    }
}

Vector2Int GridLayout::CellCounts(int children) const {
    if (children == 0) return {0, 0};
    // The 0.01 keeps a rounding error from costing a column: 320 inside, cells of 100 and gaps of
    // 10 give 330.01 / 110, so 3.
    int across = Math::FloorToInt((InnerLength(0) + spacing.x + 0.01f) / (cellSize.x + spacing.x));
    if (rows > 0) across = (children + rows - 1) / rows;
    if (columns > 0) across = columns;
    across = Math::Clamp(across, 1, children);
    return {across, (children + across - 1) / across};
}

float GridLayout::SpanOf(int cells, int axis) const {
    return cells > 0 ? static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}
