#pragma once

/// The room that something asks for on one axis. A negative value leaves the question to others.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  ///< Its share of the room that is left over.
};

/// A component that tells layouts how much room its node needs.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    /// Widths (axis 0) are settled before heights are asked for.
    virtual LayoutSizes MeasureLayout(int axis) const = 0;
    /// Of a node's sources, the highest priority that answers counts.
    virtual int LayoutPriority() const { return 0; }
};

/// A component that sets the rectangle of its own node or those of its children.
class LayoutController {
public:
    virtual ~LayoutController() = default;

    virtual void ArrangeLayout(int axis) = 0;
    virtual bool ArrangesChildren() const = 0;
};
