#pragma once

#include "engine/audio/samples.h"

struct SoundRecipe;

/// Renders a recipe. The same recipe always gives the same samples. Safe on any thread.
Samples Synthesize(const SoundRecipe& recipe);
