#pragma once

#include "engine/core/enum.h"

/// Which hit and break sounds a resource node plays in place of those of its kind.
ENUM(ResourceSoundOverride, None, Furniture, Masonry, Custom);
