#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synthesis/sound_recipe.h"

/// The recipes in `content/sounds/`, by name.
namespace RecipeBook {

std::vector<std::string> Names();

/// None for an unknown name. Faults in the recipe are reported with their file and line.
std::optional<SoundRecipe> Find(std::string_view name);

}  // namespace RecipeBook
