#pragma once

#include "engine/ui/graphics/graphic.h"

namespace Vornack::Utility {

/// A graphic that takes part in layout and catches touches, but draws nothing. Content calls it `HitArea`.
using EmptyRect = HitArea;

}  // namespace Vornack::Utility
