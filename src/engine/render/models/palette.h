#pragma once

#include <optional>
#include <string_view>

#include "engine/math/color.h"

/// The named colours of `content/palette/`, which all content may use.
namespace Palette {

/// A name or "#rrggbb". Each "+" after it makes it lighter and warmer, each "-" darker and cooler.
std::optional<Color> Find(std::string_view name);

}  // namespace Palette
