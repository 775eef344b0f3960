#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/synthesis/sound_recipe.h"

/// The mono samples of one note at full gain. They start and end in silence; `seed` picks the noise.
std::vector<float> RenderNote(const Timbre& timbre, float hertz, float duration, std::uint32_t seed);
