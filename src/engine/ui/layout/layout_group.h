#pragma once

#include <vector>

#include "engine/ui/layout/layout.h"

/// Room inside or around a rectangle. In data: one number, `[sides, topAndBottom]` or `[left, top, right, bottom]`.
struct Margins {
    /// The left or top one.
    float Leading(int axis) const { return axis == 0 ? left : top; }
    float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
    bool operator==(const Margins&) const = default;

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

class DataNode;
class Reader;
bool ReadValue(Margins& margins, const DataNode& node, Reader& reader);
DataNode WriteValue(const Margins& margins);

/// Base of the components that arrange their node's children. A disabled group leaves them where they are.
class LayoutGroup : public LayoutComponent, public LayoutSource, public LayoutController {
public:
    const Margins& Padding() const { return padding; }
    void SetPadding(const Margins& value) { Change(padding, value); }
    /// Where the children gather in spare room: 0 is left or bottom, 1 right or top.
    Vector2 ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(Vector2 value) { Change(childAlignment, value); }

    bool ArrangesChildren() const override { return true; }
    void Describe(Fields& fields) override;

protected:
    void OnChildrenChanged() override { MarkDirty(); }

    /// Without those that are inactive, await destruction or ignore the layout.
    std::vector<RectTransform*> Members() const;
    /// The length inside the padding.
    float InnerLength(int axis) const;
    /// The distance from the left or top edge at which something of this length starts.
    float AlignedInset(int axis, float length) const;

private:
    Margins padding;
    Vector2 childAlignment{0.5f, 0.5f};
};

/// Children side by side. A child keeps its size on an axis unless it stretches there, and then shares the spare room,
/// or has a size fitter or layout element that decides it.
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }

    LayoutSizes MeasureLayout(int axis) const override;
    void ArrangeLayout(int axis) override;
    void Describe(Fields& fields) override;

protected:
    explicit LinearLayout(int mainAxis) : _mainAxis(mainAxis) {}

private:
    void ArrangeAlong();
    void ArrangeAcross();

    float spacing = 0;
    bool reverse = false;

    int _mainAxis;
};

/// From left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

/// From the top down.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Children in equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 value) { Change(cellSize, value); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(Vector2 value) { Change(spacing, value); }
    /// 0 for as many as fit, or as the number of rows needs.
    int Columns() const { return columns; }
    void SetColumns(int count) { Change(columns, count); }
    void SetRows(int count) { Change(rows, count); }

    LayoutSizes MeasureLayout(int axis) const override;
    void ArrangeLayout(int axis) override;
    void Describe(Fields& fields) override;

private:
    /// The columns and rows that this many children take.
    Vector2Int CellCounts(int children) const;
    float SpanOf(int cells, int axis) const;

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    int columns = 0;
    int rows = 0;
};
