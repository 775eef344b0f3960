#pragma once

#include <optional>

#include "foundation/utilities/range.h"

/// The part of a swing's arc that one frame has to sweep. Times count loops of the swing animation.
struct SwingSweep {
    /// Nothing before the hit window, or once it has been swept to its end. `window` is in fractions of a loop.
    static std::optional<SwingSweep> Next(float time, float previousTime, RangeF window);

    float time = 0;  ///< What counts as swept afterwards.
    float from = 0;  ///< Fractions of the arc.
    float to = 1;
    int minimumRays = 1;
    bool newLoop = false;  ///< What was hit before may be hit again.
};
