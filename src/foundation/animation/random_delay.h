#pragma once

#include "engine/math/curve.h"

class DataNode;
class Fields;
class Reader;

/// Seconds drawn between two bounds, each a curve that is read at a random time.
struct RandomDelay {
    float Sample() const;
    void Describe(Fields& fields);

    Curve min;
    Curve max;  ///< Without keys, the same as `min`.
};

/// In data: a constant, `[min, max]`, or `{min: curve, max: curve}`.
bool ReadValue(RandomDelay& delay, const DataNode& node, Reader& reader);
